// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/odds/Distribution.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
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

std::int64_t Distribution::Runs() const {
  std::int64_t runs = 0;
  for (std::size_t i = 0; i < weights_.size(); ++i)
    if (weights_[i] != 0 && (i == 0 || weights_[i] != weights_[i - 1])) ++runs;
  return runs;
}

void Distribution::TrimTails(double tail) {
  std::size_t first = 0;
  double sum = 0;
  while (first < weights_.size() && sum + weights_[first] < tail) sum += weights_[first++];
  std::size_t end = weights_.size();
  sum = 0;
  while (end > first && sum + weights_[end - 1] < tail) sum += weights_[--end];
  if (first == 0 && end == weights_.size()) return;
  weights_.erase(weights_.begin() + static_cast<std::ptrdiff_t>(end), weights_.end());
  weights_.erase(weights_.begin(), weights_.begin() + static_cast<std::ptrdiff_t>(first));
  lowest_ += static_cast<std::int64_t>(first);
  Trim();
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

struct Run {
  std::size_t from;  // offset from the distribution's lowest total
  std::size_t length;
  double weight;
};

std::vector<Run> RunsOf(const Distribution& d) {
  std::vector<Run> runs;
  const std::vector<double>& w = d.Weights();
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i] == 0) continue;
    if (!runs.empty() && runs.back().from + runs.back().length == i && runs.back().weight == w[i])
      ++runs.back().length;
    else
      runs.push_back({i, 1, w[i]});
  }
  return runs;
}

// The work of each way, in multiply-adds.
double RunsCost(double width, double otherWidth, double runs) {
  return 3 * (width + otherWidth) + 2 * runs * (width + otherWidth);
}

// d convolved with the runs of equal weights: each a window sum of d's running sums, from
// the left below d's middle and from the right above it.
Distribution ConvolveRuns(const Distribution& d, std::int64_t lowest, std::size_t width, const std::vector<Run>& runs) {
  const std::vector<double>& w = d.Weights();
  const std::size_t n = w.size();
  std::vector<double> prefix(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + w[i];
  std::vector<double> suffix(n + 1, 0.0);
  for (std::size_t i = n; i > 0; --i) suffix[i - 1] = suffix[i] + w[i - 1];
  std::size_t middle = 0;
  while (middle < n && prefix[middle + 1] < prefix[n] / 2) ++middle;
  // The sum of w[bottom..top).
  const auto window = [&](std::size_t bottom, std::size_t top) {
    if (top <= middle + 1) return std::max(0.0, prefix[top] - prefix[bottom]);
    return std::max(0.0, suffix[bottom] - suffix[top]);
  };
  std::vector<double> out(n + width - 1, 0.0);
  for (const Run& run : runs) {
    // out[i] += weight * sum of w[i - from - length + 1 .. i - from].
    for (std::size_t i = run.from; i < run.from + n + run.length - 1; ++i) {
      const std::size_t k = i - run.from;  // the window's top index into w, plus one: k + 1
      const std::size_t top = std::min(k + 1, n);
      const std::size_t bottom = k + 1 > run.length ? k + 1 - run.length : 0;
      out[i] += run.weight * window(bottom, top);
    }
  }
  return Distribution(d.Lowest() + lowest, std::move(out));
}

using Complex = std::complex<double>;

// The discrete Fourier transform of x in place (size a power of two), or its inverse
// without the division by the size: iterative radix 2, each twiddle factor computed on its
// own rather than by a running product, so that the error stays at a few units in the last
// place of the largest weight.
void Transform(std::vector<Complex>& x, bool inverse) {
  const std::size_t n = x.size();
  if (n < 2) return;
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  // The twiddle factors of the largest size asked for so far serve every smaller one.
  thread_local std::vector<Complex> twiddle;
  if (twiddle.size() < n / 2 || (twiddle.size() / (n / 2)) * (n / 2) != twiddle.size()) {
    twiddle.resize(n / 2);
    for (std::size_t k = 0; k < n / 2; ++k)
      twiddle[k] = std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
  }
  const std::size_t table = twiddle.size() * 2;  // the size the table was made for
  const double sign = inverse ? -1.0 : 1.0;
  // Plain real arithmetic: std::complex's product checks for infinities on every call.
  auto* data = reinterpret_cast<double*>(x.data());
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const std::size_t step = table / length;
    const std::size_t half = length / 2;
    for (std::size_t start = 0; start < n; start += length)
      for (std::size_t k = 0; k < half; ++k) {
        const Complex& t = twiddle[k * step];
        const double tr = t.real();
        const double ti = sign * t.imag();
        double* u = data + 2 * (start + k);
        double* v = data + 2 * (start + k + half);
        const double vr = v[0] * tr - v[1] * ti;
        const double vi = v[0] * ti + v[1] * tr;
        v[0] = u[0] - vr;
        v[1] = u[1] - vi;
        u[0] += vr;
        u[1] += vi;
      }
  }
}

// z to the n-th power by squaring, in plain real arithmetic.
Complex PowerOf(Complex z, std::int32_t n) {
  double rr = 1;
  double ri = 0;
  double br = z.real();
  double bi = z.imag();
  for (std::int32_t k = n; k > 0; k >>= 1) {
    if (k & 1) {
      const double r = rr * br - ri * bi;
      ri = rr * bi + ri * br;
      rr = r;
    }
    if (k > 1) {
      const double r = br * br - bi * bi;
      bi = 2 * br * bi;
      br = r;
    }
  }
  return {rr, ri};
}

std::size_t TransformSize(double width) {
  std::size_t n = 1;
  while (static_cast<double>(n) < width) n <<= 1;
  return n;
}

double TransformCost(double width) {
  const auto n = static_cast<double>(TransformSize(width));
  return 3 * 5.0 * n * std::log2(std::max(2.0, n));
}

// The transform's rounding leaves noise of about 1e-16 of the largest weight everywhere:
// weights below 1e-14 of it are taken as none (they sum to far below 1e-9).
Distribution FromTransform(std::int64_t lowest, const std::vector<Complex>& x, std::size_t width, double scale) {
  std::vector<double> w(width, 0.0);
  double peak = 0;
  for (std::size_t i = 0; i < width; ++i) {
    w[i] = std::max(0.0, x[i].real() * scale);
    peak = std::max(peak, w[i]);
  }
  for (double& v : w)
    if (v < peak * 1e-14) v = 0;
  return Distribution(lowest, std::move(w));
}

Distribution ConvolveByTransform(const Distribution& a, const Distribution& b) {
  const std::size_t width = static_cast<std::size_t>(a.Width() + b.Width() - 1);
  const std::size_t n = TransformSize(static_cast<double>(width));
  std::vector<Complex> x(n);
  std::vector<Complex> y(n);
  for (std::size_t i = 0; i < a.Weights().size(); ++i) x[i] = a.Weights()[i];
  for (std::size_t i = 0; i < b.Weights().size(); ++i) y[i] = b.Weights()[i];
  Transform(x, false);
  Transform(y, false);
  for (std::size_t i = 0; i < n; ++i)
    x[i] = {x[i].real() * y[i].real() - x[i].imag() * y[i].imag(),
            x[i].real() * y[i].imag() + x[i].imag() * y[i].real()};
  Transform(x, true);
  return FromTransform(a.Lowest() + b.Lowest(), x, width, 1.0 / static_cast<double>(n));
}

}  // namespace

Distribution PowerByTransform(const Distribution& d, std::int32_t n, double deviations) {
  if (n < 0) throw std::invalid_argument("PowerByTransform: a negative count");
  if (n == 0 || d.Empty()) return n == 0 ? Distribution() : Distribution(0, {});
  const double mass = d.Mass();
  const double mean = d.Mean();
  double variance = 0;
  for (std::size_t i = 0; i < d.Weights().size(); ++i) {
    const double dev = static_cast<double>(d.Lowest()) + static_cast<double>(i) - mean;
    variance += d.Weights()[i] / mass * dev * dev;
  }
  const double nn = n;
  const auto full = static_cast<std::int64_t>(nn * static_cast<double>(d.Width() - 1) + 1);
  // Only the totals within `deviations` standard deviations (and a die's width) of the mean
  // are kept; the transform's period is at least that wide, so the totals beyond fold onto
  // totals that are left out.
  const double reach = deviations * std::sqrt(nn * variance) + static_cast<double>(d.Width());
  const auto wanted = std::min<std::int64_t>(full, static_cast<std::int64_t>(std::ceil(2 * reach)) + 1);
  const std::size_t size = TransformSize(static_cast<double>(wanted));
  std::vector<Complex> x(size);
  for (std::size_t i = 0; i < d.Weights().size(); ++i) x[i % size] += d.Weights()[i];
  Transform(x, false);
  for (Complex& z : x) z = PowerOf(z, n);
  Transform(x, true);
  const std::int64_t low = n * d.Lowest();
  const std::int64_t centre =
      low + static_cast<std::int64_t>(std::llround(nn * (mean - static_cast<double>(d.Lowest()))));
  const std::int64_t first = std::clamp<std::int64_t>(centre - wanted / 2, low, low + full - wanted);
  std::vector<Complex> window(static_cast<std::size_t>(wanted));
  for (std::int64_t t = 0; t < wanted; ++t)
    window[static_cast<std::size_t>(t)] =
        x[static_cast<std::size_t>((first - low + t) % static_cast<std::int64_t>(size))];
  return FromTransform(first, window, static_cast<std::size_t>(wanted), 1.0 / static_cast<double>(size));
}

Distribution Convolve(const Distribution& a, const Distribution& b) {
  if (a.Empty() || b.Empty()) return Distribution(0, {});
  // Only the narrower one's runs are counted: the wider one is rarely a few runs, and
  // counting them costs as much as a window sum.
  const Distribution& wider = a.Width() >= b.Width() ? a : b;
  const Distribution& narrower = a.Width() >= b.Width() ? b : a;
  const auto ww = static_cast<double>(wider.Width());
  const auto wn = static_cast<double>(narrower.Width());
  const double direct = ww * wn;
  const double runs = RunsCost(ww, wn, static_cast<double>(narrower.Runs()));
  const double transform = TransformCost(ww + wn - 1);
  if (transform < std::min(direct, runs)) return ConvolveByTransform(a, b);
  if (runs < direct)
    return ConvolveRuns(wider, narrower.Lowest(), static_cast<std::size_t>(narrower.Width()), RunsOf(narrower));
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
  const Distribution& narrower = a.Width() >= b.Width() ? b : a;
  return std::min({wa * wb, RunsCost(std::max(wa, wb), std::min(wa, wb), static_cast<double>(narrower.Runs())),
                   TransformCost(wa + wb - 1)});
}

double PowerByTransformCost(const Distribution& d, std::int32_t n, double deviations) {
  double variance = 0;
  const double mass = d.Mass();
  const double mean = d.Mean();
  for (std::size_t i = 0; i < d.Weights().size(); ++i) {
    const double dev = static_cast<double>(d.Lowest()) + static_cast<double>(i) - mean;
    variance += d.Weights()[i] / mass * dev * dev;
  }
  const double reach = deviations * std::sqrt(n * variance) + static_cast<double>(d.Width());
  const double full = n * static_cast<double>(d.Width() - 1) + 1;
  // Two transforms, then the n-th power of each of its values by squaring, and the memory.
  const auto size = static_cast<double>(TransformSize(std::min(full, 2 * reach + 1)));
  return TransformCost(std::min(full, 2 * reach + 1)) * 2.0 / 3.0 + (8 * std::log2(std::max(2, n)) + 30) * size;
}

}  // namespace dice
