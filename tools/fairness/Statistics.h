// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the fairness report: the chi-square distribution's upper tail, exact
// distributions of dice sums, and the pooling of sparse cells.
#pragma once

#include <cstdint>
#include <vector>

namespace fairness {

// The regularized upper incomplete gamma function Q(a, x) = Γ(a, x) / Γ(a), for a > 0 and
// x >= 0; relative accuracy about 1e-12 over the range the report uses (a up to 10^6).
// Throws std::domain_error for arguments outside that domain.
double GammaQ(double a, double x);

// The probability that a chi-square variable with df degrees of freedom is at least
// statistic: GammaQ(df / 2, statistic / 2).
double ChiSquarePValue(double statistic, double df);

// The exact distribution of the sum of count fair dice of sides sides: element i is the
// probability of the total count + i. Computed by convolution in whole numbers of ways, so
// exact while sides^count < 2^53 (throws std::domain_error beyond it, or for count or
// sides below 1).
std::vector<double> SumDistribution(int count, int sides);

// A run of consecutive values counted as one cell of a chi-square test.
struct Cell {
  int first = 0;  // index of the first value in the distribution
  int last = 0;   // index of the last value, inclusive
  double p = 0;   // their total probability
};

// Groups consecutive values so that every cell has probability >= minP: values are taken
// in order and added to the open cell until it reaches minP; a remainder short of minP
// joins the last cell. Values that reach minP alone stay single cells. An empty
// distribution gives no cells.
std::vector<Cell> PoolCells(const std::vector<double>& p, double minP);

// Pearson's statistic of observed counts against cell probabilities over n trials.
double PearsonChiSquare(const std::vector<std::int64_t>& observed, const std::vector<double>& p, double n);

}  // namespace fairness
