// SPDX-License-Identifier: GPL-3.0-or-later
// A probability distribution over whole-number totals, and the few operations that build a
// roll's distribution from its dice: convolution (the sum of independent parts), powers (n
// independent copies), mixtures and shifts.
//
// Weights are doubles (53-bit). Every weight is a probability in 0..1 built by sums of
// products of such (and, for fair dice, differences of increasing running sums), so its
// absolute error stays below 1e-13 even for the largest rolls (1000 dice), far below the
// 0.05 % that decides the one decimal of an answer. Ties at that decimal (79.75 %) are found
// by a tolerance where the answer is rounded, not by exact weights. The weight of a total
// far in a tail can underflow to 0 (6^-1000), so whether a total is possible at all is told
// by the roll's range, never by a weight.
#pragma once

#include <cstdint>
#include <vector>

namespace dice {

class Distribution {
 public:
  // The certain total 0.
  Distribution() : weights_{1.0} {}
  // weights[i] is the weight of lowest + i; they need not sum to 1 (a part of a mixture).
  Distribution(std::int64_t lowest, std::vector<double> weights);

  static Distribution Point(std::int64_t value, double weight = 1.0);
  // Every whole number low..high equally likely (a die).
  static Distribution Uniform(std::int64_t low, std::int64_t high);

  // The lowest and highest totals of non-zero weight; Lowest() > Highest() when Empty().
  std::int64_t Lowest() const { return lowest_; }
  std::int64_t Highest() const { return lowest_ + static_cast<std::int64_t>(weights_.size()) - 1; }
  bool Empty() const { return weights_.empty(); }
  std::int64_t Width() const { return static_cast<std::int64_t>(weights_.size()); }
  const std::vector<double>& Weights() const { return weights_; }
  double At(std::int64_t total) const;
  double Mass() const;
  // Every weight the same, as a fair die's.
  bool Flat() const;
  // The stretches of equal non-zero weights (a fair die: 1; a die rerolled once: 2).
  std::int64_t Runs() const;

  // Queries on the distribution as it stands (of a whole roll: its mass is 1).
  double AtLeast(std::int64_t total) const;
  double AtMost(std::int64_t total) const;
  double Mean() const;  // weighted by the mass; 0 when empty
  // The totals of the highest weight, ascending; weights within a relative 1e-9 of the
  // highest count as equal, since sums computed in different orders differ in the last bits.
  std::vector<std::int64_t> Modes() const;

  Distribution Shifted(std::int64_t by) const;
  Distribution Negated() const;
  Distribution Scaled(double factor) const;
  // Adds other's weights to these (a mixture of the two).
  Distribution& operator+=(const Distribution& other);
  // Leaves out the weights at either end whose sum stays below tail.
  void TrimTails(double tail);

 private:
  void Trim();

  std::int64_t lowest_ = 0;
  std::vector<double> weights_;
};

// The distribution of the sum of independent a and b. Where one of them is a few stretches
// of equal weights (a fair die, a die rerolled once), by window sums over the other's running
// sums, taken from the nearer end so that each tail keeps its own precision: O(width * runs)
// instead of O(width * faces). Where both are wide, by the discrete Fourier transform, whose
// rounding is about 1e-16 of the largest weight (weights below 1e-14 of it become none).
Distribution Convolve(const Distribution& a, const Distribution& b);
// The sum of n independent copies of d (n >= 0; the certain 0 for n = 0), by repeated squaring.
Distribution Power(const Distribution& d, std::int32_t n);
// The sum of n fair dice with faces low..high, by sliding sums: O(n^2 * faces) additions.
Distribution UniformSum(std::int32_t n, std::int64_t low, std::int64_t high);

// The sum of n independent copies of d by the discrete Fourier transform: d's transform
// raised to the n-th power. Only the totals within `deviations` standard deviations of the
// mean (and d's width) are kept; with 13 of them what is left out is far below 1e-18. The
// transform's rounding is about 1e-16 of the largest weight: weights below 1e-14 of it are
// taken as none.
Distribution PowerByTransform(const Distribution& d, std::int32_t n, double deviations);

// The work of Convolve(a, b) in multiply-adds: what the odds' time bound is reckoned in.
double ConvolveCost(const Distribution& a, const Distribution& b);
double PowerByTransformCost(const Distribution& d, std::int32_t n, double deviations);

}  // namespace dice
