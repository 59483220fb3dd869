// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/odds/Distribution.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dice {

Distribution::Distribution(std::int64_t lowest, std::vector<double> weights)
    : lowest_(lowest), weights_(std::move(weights)) {
  Trim();
}

Distribution Distribution::Point(std::int64_t value, double weight) { return Distribution(value, {weight}); }

Distribution Distribution::Uniform(std::int64_t low, std::int64_t high) {
  if (high < low) throw std::invalid_argument("Distribution::Uniform: no faces");
  const auto faces = static_cast<std::size_t>(high - low + 1);
  return Distribution(low, std::vector<double>(faces, 1.0 / static_cast<double>(faces)));
}

void Distribution::Trim() {
  const auto first = std::find_if(weights_.begin(), weights_.end(), [](double w) { return w != 0; });
  lowest_ += first - weights_.begin();
  weights_.erase(weights_.begin(), first);
  while (!weights_.empty() && weights_.back() == 0) weights_.pop_back();
}

double Distribution::At(std::int64_t total) const {
  if (total < lowest_ || total > Highest()) return 0;
  return weights_[static_cast<std::size_t>(total - lowest_)];
}

double Distribution::Mass() const {
  double sum = 0;
  for (double w : weights_) sum += w;
  return sum;
}

bool Distribution::Flat() const {
  return std::all_of(weights_.begin(), weights_.end(), [&](double w) { return w == weights_.front(); });
}

double Distribution::AtLeast(std::int64_t total) const {
  // Summed from the far end, so that a small tail keeps its own precision.
  double sum = 0;
  for (std::int64_t t = Highest(); t >= std::max(total, lowest_); --t)
    sum += weights_[static_cast<std::size_t>(t - lowest_)];
  return sum;
}

double Distribution::AtMost(std::int64_t total) const {
  double sum = 0;
  for (std::int64_t t = lowest_; t <= std::min(total, Highest()); ++t)
    sum += weights_[static_cast<std::size_t>(t - lowest_)];
  return sum;
}

double Distribution::Mean() const {
  double mass = 0;
  double sum = 0;
  for (std::size_t i = 0; i < weights_.size(); ++i) {
    mass += weights_[i];
    sum += weights_[i] * static_cast<double>(i);
  }
  if (mass == 0) return 0;
  return static_cast<double>(lowest_) + sum / mass;
}

std::vector<std::int64_t> Distribution::Modes() const {
  std::vector<std::int64_t> modes;
  if (weights_.empty()) return modes;
  const double top = *std::max_element(weights_.begin(), weights_.end());
  for (std::size_t i = 0; i < weights_.size(); ++i)
    if (weights_[i] >= top * (1 - 1e-9)) modes.push_back(lowest_ + static_cast<std::int64_t>(i));
  return modes;
}

Distribution Distribution::Shifted(std::int64_t by) const {
  Distribution d = *this;
  d.lowest_ += by;
  return d;
}

Distribution Distribution::Negated() const {
  Distribution d;
  d.weights_.assign(weights_.rbegin(), weights_.rend());
  d.lowest_ = -Highest();
  return d;
}

Distribution Distribution::Scaled(double factor) const {
  Distribution d = *this;
  for (double& w : d.weights_) w *= factor;
  d.Trim();
  return d;
}

Distribution& Distribution::operator+=(const Distribution& other) {
  if (other.Empty()) return *this;
  if (Empty()) return *this = other;
  const std::int64_t low = std::min(lowest_, other.lowest_);
  const std::int64_t high = std::max(Highest(), other.Highest());
  std::vector<double> sum(static_cast<std::size_t>(high - low + 1), 0.0);
  for (std::size_t i = 0; i < weights_.size(); ++i) sum[static_cast<std::size_t>(lowest_ - low) + i] += weights_[i];
  for (std::size_t i = 0; i < other.weights_.size(); ++i)
    sum[static_cast<std::size_t>(other.lowest_ - low) + i] += other.weights_[i];
  lowest_ = low;
  weights_ = std::move(sum);
  Trim();
  return *this;
}

namespace {

// The kernel's width from which window sums beat the direct products.
constexpr std::int64_t kWindowFrom = 4;

// d convolved with `faces` equal weights each: window sums of d's running sums.
Distribution ConvolveFlat(const Distribution& d, std::int64_t lowest, std::size_t faces, double each) {
  const std::vector<double>& w = d.Weights();
  std::vector<double> prefix(w.size() + 1, 0.0);
  for (std::size_t i = 0; i < w.size(); ++i) prefix[i + 1] = prefix[i] + w[i];
  std::vector<double> out(w.size() + faces - 1, 0.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t top = std::min(i + 1, w.size());
    const std::size_t bottom = i + 1 > faces ? i + 1 - faces : 0;
    out[i] = std::max(0.0, prefix[top] - prefix[bottom]) * each;
  }
  return Distribution(d.Lowest() + lowest, std::move(out));
}

}  // namespace

Distribution Convolve(const Distribution& a, const Distribution& b) {
  if (a.Empty() || b.Empty()) return Distribution(0, {});
  if (b.Width() >= kWindowFrom && b.Flat())
    return ConvolveFlat(a, b.Lowest(), static_cast<std::size_t>(b.Width()), b.Weights().front());
  if (a.Width() >= kWindowFrom && a.Flat())
    return ConvolveFlat(b, a.Lowest(), static_cast<std::size_t>(a.Width()), a.Weights().front());
  // The narrower one outside, so that the inner loop runs long over contiguous weights.
  const Distribution& wide = a.Width() >= b.Width() ? a : b;
  const Distribution& narrow = a.Width() >= b.Width() ? b : a;
  const std::vector<double>& w = wide.Weights();
  const std::vector<double>& n = narrow.Weights();
  std::vector<double> out(w.size() + n.size() - 1, 0.0);
  for (std::size_t j = 0; j < n.size(); ++j) {
    const double nj = n[j];
    if (nj == 0) continue;
    double* o = out.data() + j;
    for (std::size_t i = 0; i < w.size(); ++i) o[i] += w[i] * nj;
  }
  return Distribution(a.Lowest() + b.Lowest(), std::move(out));
}

Distribution Power(const Distribution& d, std::int32_t n) {
  if (n < 0) throw std::invalid_argument("Power: a negative count");
  Distribution result;
  Distribution square = d;
  for (std::int32_t k = n; k > 0; k >>= 1) {
    if (k & 1) result = Convolve(result, square);
    if (k > 1) square = Convolve(square, square);
  }
  return result;
}

Distribution UniformSum(std::int32_t n, std::int64_t low, std::int64_t high) {
  if (n < 0 || high < low) throw std::invalid_argument("UniformSum: no dice");
  const auto faces = static_cast<std::size_t>(high - low + 1);
  const double each = 1.0 / static_cast<double>(faces);
  std::vector<double> w{1.0};
  std::vector<double> prefix;
  for (std::int32_t k = 0; k < n; ++k) {
    // One die more: each new weight is the sum of a window of faces old weights, times
    // 1/faces. The sum of fair dice is symmetric and unimodal, so only the lower half is
    // summed (from prefix sums that grow with it, keeping the small tail precise) and the
    // upper half mirrored.
    prefix.assign(w.size() + 1, 0.0);
    for (std::size_t i = 0; i < w.size(); ++i) prefix[i + 1] = prefix[i] + w[i];
    std::vector<double> next(w.size() + faces - 1, 0.0);
    const std::size_t half = (next.size() + 1) / 2;
    for (std::size_t i = 0; i < half; ++i) {
      const std::size_t top = std::min(i + 1, w.size());
      const std::size_t bottom = i + 1 > faces ? i + 1 - faces : 0;
      next[i] = std::max(0.0, prefix[top] - prefix[bottom]) * each;
    }
    for (std::size_t i = half; i < next.size(); ++i) next[i] = next[next.size() - 1 - i];
    w = std::move(next);
  }
  return Distribution(low * n, std::move(w));
}

double ConvolveCost(const Distribution& a, const Distribution& b) {
  const auto wa = static_cast<double>(a.Width());
  const auto wb = static_cast<double>(b.Width());
  if ((b.Width() >= kWindowFrom && b.Flat()) || (a.Width() >= kWindowFrom && a.Flat())) return 3 * (wa + wb);
  return wa * wb;
}

}  // namespace dice
