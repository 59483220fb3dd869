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

 private:
  void Trim();

  std::int64_t lowest_ = 0;
  std::vector<double> weights_;
};

// The distribution of the sum of independent a and b. With a flat part (a fair die) wider
// than a few totals, by window sums over the other's running sums: O(width) instead of
// O(width * faces), at an absolute error of a few units in the last place of its mass.
Distribution Convolve(const Distribution& a, const Distribution& b);
// The sum of n independent copies of d (n >= 0; the certain 0 for n = 0), by repeated squaring.
Distribution Power(const Distribution& d, std::int32_t n);
// The sum of n fair dice with faces low..high, by sliding sums: O(n^2 * faces) additions.
Distribution UniformSum(std::int32_t n, std::int64_t low, std::int64_t high);

// The work of Convolve(a, b) in multiply-adds: what the odds' time bound is reckoned in.
double ConvolveCost(const Distribution& a, const Distribution& b);

}  // namespace dice
