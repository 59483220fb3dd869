// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fairness/Statistics.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace fairness {
namespace {

// Computes chi-square tail probabilities, exact dice-sum distributions, and the cells and
// statistic of a Pearson test. A sum distribution can be pooled into cells, whose probabilities
// and observed counts give the statistic that ChiSquarePValue turns into a tail probability
// through GammaQ. GammaQ rejects bad arguments, settles the end points, then picks the series or
// the continued fraction by comparing x with a + 1. The functions share no mutable state.
constexpr double kEpsilon = 1e-15;
constexpr double kTiny = 1e-300;
constexpr int kMaxIterations = 10'000'000;

// e^-x x^a / Γ(a), in logarithms so that large a and x neither overflow nor underflow early.
double Prefactor(double a, double x) { return std::exp(-x + a * std::log(x) - std::lgamma(a)); }

// P(a, x) by its power series; converges fast for x < a + 1.
double LowerSeries(double a, double x) {
  double term = 1.0 / a;
  double sum = term;
  for (int n = 1; n < kMaxIterations; ++n) {
    // Term n is x^n / (a(a + 1)...(a + n)), so one factor leads from each term to the next.
    term *= x / (a + n);
    sum += term;
    if (std::fabs(term) < std::fabs(sum) * kEpsilon) return sum * Prefactor(a, x);
  }
  throw std::domain_error("incomplete gamma series did not converge");
}

// Q(a, x) by its continued fraction (modified Lentz); converges fast for x >= a + 1.
double UpperFraction(double a, double x) {
  // At least 2 when x >= a + 1, so the first division is by a nonzero number.
  double b = x + 1.0 - a;
  double c = 1.0 / kTiny;
  double d = 1.0 / b;
  double h = d;
  for (int i = 1; i < kMaxIterations; ++i) {
    const double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    // d is inverted below and c divides in the next round, so neither may be zero.
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const double delta = d * c;
    h *= delta;
    if (std::fabs(delta - 1.0) < kEpsilon) return h * Prefactor(a, x);
  }
  throw std::domain_error("incomplete gamma continued fraction did not converge");
}

}  // namespace

double GammaQ(double a, double x) {
  // The negated comparisons also reject NaN, which fails every ordering test.
  if (!(a > 0) || !(x >= 0) || std::isinf(a)) throw std::domain_error("GammaQ needs a > 0 and x >= 0");
  if (x == 0) return 1.0;
  if (std::isinf(x)) return 0.0;
  if (x < a + 1.0) return 1.0 - LowerSeries(a, x);
  return UpperFraction(a, x);
}

double ChiSquarePValue(double statistic, double df) { return GammaQ(df / 2.0, statistic / 2.0); }

std::vector<double> SumDistribution(int count, int sides) {
  if (count < 1 || sides < 1) throw std::domain_error("a sum needs at least one die of at least one side");
  // Doubles hold whole numbers exactly up to 2^53: 20d6 gives about 51.7 and passes, 21d6 about
  // 54.3 and throws.
  if (count * std::log2(static_cast<double>(sides)) >= 53.0)
    throw std::domain_error(std::to_string(count) + "d" + std::to_string(sides) + " is too many outcomes to count");
  // ways[i]: the number of the sides^k outcomes of k dice whose total is k + i.
  std::vector<double> ways(1, 1.0);
  for (int k = 0; k < count; ++k) {
    // Each die adds sides - 1 totals: for 2d6 the size goes 1, 6, 11.
    std::vector<double> next(ways.size() + static_cast<std::size_t>(sides) - 1, 0.0);
    for (std::size_t i = 0; i < ways.size(); ++i)
      for (std::size_t face = 0; face < static_cast<std::size_t>(sides); ++face) next[i + face] += ways[i];
    ways = std::move(next);
  }
  const double outcomes = std::pow(static_cast<double>(sides), count);
  for (double& w : ways) w /= outcomes;
  return ways;
}

std::vector<Cell> PoolCells(const std::vector<double>& p, double minP) {
  std::vector<Cell> cells;
  Cell open;
  bool isOpen = false;
  for (int i = 0; i < static_cast<int>(p.size()); ++i) {
    if (!isOpen) {
      open = Cell{i, i, 0.0};
      isOpen = true;
    }
    open.last = i;
    open.p += p[static_cast<std::size_t>(i)];
    if (open.p >= minP) {
      cells.push_back(open);
      isOpen = false;
    }
  }
  // With minP 0.25, {0.1, 0.2, 0.3, 0.1} closes cells 0..1 and 2..2; the leftover 0.1 widens the
  // second to 2..3 with 0.4.
  if (isOpen) {
    // The whole distribution fell short of minP, so it becomes the one cell below the minimum.
    if (cells.empty()) {
      cells.push_back(open);
    } else {
      cells.back().last = open.last;
      cells.back().p += open.p;
    }
  }
  return cells;
}

double PearsonChiSquare(const std::vector<std::int64_t>& observed, const std::vector<double>& p, double n) {
  double chi2 = 0;
  for (std::size_t i = 0; i < observed.size() && i < p.size(); ++i) {
    // This is the divisor below, so n and p[i] must be above zero.
    const double expected = n * p[i];
    const double d = static_cast<double>(observed[i]) - expected;
    chi2 += d * d / expected;
  }
  return chi2;
}

}  // namespace fairness
