// SPDX-License-Identifier: GPL-3.0-or-later
// The report's statistics against independent closed forms and brute-force counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

#include "tools/fairness/Statistics.h"

namespace {

using fairness::Cell;
using fairness::ChiSquarePValue;
using fairness::GammaQ;
using fairness::PoolCells;
using fairness::SumDistribution;

// Q(n, x) for whole n as a Poisson tail: e^-x * sum_{k<n} x^k / k!, summed in logarithms.
double PoissonGammaQ(int n, double x) {
  // Logarithms are needed because for n = 50000 the factor e^-x underflows a double and x^k
  // overflows it.
  std::vector<double> logs;
  for (int k = 0; k < n; ++k) logs.push_back(-x + k * std::log(x) - std::lgamma(k + 1.0));
  // Factoring out the largest term keeps every exp(l - top) at 1 or less, so the sum cannot
  // overflow and terms that vanish are negligible. n must be at least 1, or there is no largest
  // element to read. For n = 1, x = 0.5 the only log is -0.5, giving e^-0.5, about 0.607.
  const double top = *std::max_element(logs.begin(), logs.end());
  double sum = 0;
  for (const double l : logs) sum += std::exp(l - top);
  return std::exp(top) * sum;
}

TEST(GammaQ, MatchesThePoissonTailForWholeA) {
  // Each a on both sides of x = a + 1, where the method changes, and far into the tails.
  const struct {
    int a;
    double x;
  } cases[] = {{1, 0.5},     {1, 30},      {2, 2.9},       {2, 3.1},       {5, 2},        {5, 12},    {5, 40},
               {50, 40},     {50, 51},     {50, 52},       {50, 90},       {500, 430},    {500, 560}, {5000, 4800},
               {5000, 5001}, {5000, 5300}, {50000, 49000}, {50000, 50600}, {50000, 52000}};
  for (const auto& c : cases) {
    const double expected = PoissonGammaQ(c.a, c.x);
    // The tolerance is relative: for a = 1, x = 30 the value is about 9.4e-14, and a fixed 1e-9
    // would accept even zero.
    EXPECT_NEAR(GammaQ(c.a, c.x), expected, 1e-9 * expected) << "a=" << c.a << " x=" << c.x;
  }
}

TEST(GammaQ, MatchesErfcForAOneHalf) {
  // Q(1/2, x) = erfc(sqrt x): one degree of freedom, down to a tail of 1e-23.
  for (const double x : {1e-6, 0.01, 0.5, 1.49, 1.51, 10.0, 50.0}) {
    // 1.49 and 1.51 lie on either side of a + 1 = 1.5.
    const double expected = std::erfc(std::sqrt(x));
    EXPECT_NEAR(GammaQ(0.5, x), expected, 1e-10 * expected) << x;
  }
}

TEST(GammaQ, EdgesAndDomain) {
  EXPECT_EQ(GammaQ(3, 0), 1.0);
  EXPECT_EQ(GammaQ(3, std::numeric_limits<double>::infinity()), 0.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // a must be above zero and x not below it; a NaN in either place must throw too, not pass
  // through as a result.
  for (const auto& [a, x] :
       {std::pair{0.0, 1.0}, std::pair{-1.0, 1.0}, std::pair{1.0, -0.5}, std::pair{nan, 1.0}, std::pair{1.0, nan}})
    EXPECT_THROW(GammaQ(a, x), std::domain_error) << a << " " << x;
}

TEST(ChiSquarePValue, TabulatedQuantiles) {
  // With 2 degrees of freedom the p-value is exp(-statistic / 2), so a statistic of 2 gives e^-1.
  const struct {
    double statistic, df, p;
  } cases[] = {{3.841458820694124, 1, 0.05},   {6.634896601021214, 1, 0.01},    {18.307038053275146, 10, 0.05},
               {20.515005652432873, 5, 0.001}, {124.34211340400407, 100, 0.05}, {2, 2, std::exp(-1.0)}};
  for (const auto& c : cases) EXPECT_NEAR(ChiSquarePValue(c.statistic, c.df), c.p, 1e-9) << c.df;
}

TEST(SumDistribution, MatchesEveryOutcomeCounted) {
  // Kept small because every outcome is enumerated; 2d100 is the largest, with 10000.
  const struct { int count, sides; } cases[] = {{1, 6}, {2, 6}, {3, 4}, {4, 2}, {3, 10}, {2, 100}, {1, 1}, {3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << "d" << c.sides);
    std::map<int, int> ways;
    const int outcomes = static_cast<int>(std::pow(c.sides, c.count));
    for (int outcome = 0; outcome < outcomes; ++outcome) {
      int total = 0;
      // Reads the outcome as a number in base sides, one digit per die, plus 1 for the face. For
      // 2d6, outcome 8 gives 8 % 6 + 1 = 3, then 1 % 6 + 1 = 2, a total of 5.
      for (int rest = outcome, k = 0; k < c.count; ++k, rest /= c.sides) total += rest % c.sides + 1;
      ++ways[total];
    }
    const std::vector<double> exact = SumDistribution(c.count, c.sides);
    // Every total from count to count * sides occurs, so equal sizes also keep the index total -
    // count in bounds.
    ASSERT_EQ(exact.size(), ways.size());
    for (const auto& [total, n] : ways)
      EXPECT_DOUBLE_EQ(exact[static_cast<std::size_t>(total - c.count)], static_cast<double>(n) / outcomes) << total;
  }
}

TEST(SumDistribution, FiveHundredSidedSumsStayExact) {
  const std::vector<double> p = SumDistribution(5, 100);
  ASSERT_EQ(p.size(), 496u);
  // There are 100^5 = 1e10 outcomes, and the comparison is exact, without tolerance.
  EXPECT_EQ(p.front(), 1e-10);  // 5: only 1+1+1+1+1
  EXPECT_EQ(p.back(), 1e-10);
  EXPECT_EQ(p[1], 5e-10);  // 6: one die shows 2
  double sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    // Turning each face f into 101 - f maps total t to 505 - t, so the distribution must mirror
    // itself exactly.
    EXPECT_EQ(p[i], p[p.size() - 1 - i]);
    sum += p[i];
  }
  EXPECT_NEAR(sum, 1.0, 1e-12);
}

TEST(SumDistribution, RejectsWhatItCannotCountExactly) {
  // 9d100 has 10^18 outcomes, more than 2^53, beyond which a double cannot hold every whole
  // number.
  for (const auto& [count, sides] : {std::pair{0, 6}, std::pair{2, 0}, std::pair{-1, 6}, std::pair{9, 100}})
    EXPECT_THROW(SumDistribution(count, sides), std::domain_error) << count << "d" << sides;
}

TEST(PoolCells, EveryCellReachesTheMinimumAndTheCellsCoverEveryValue) {
  const std::vector<std::vector<double>> distributions = {
      SumDistribution(1, 6), SumDistribution(2, 6), SumDistribution(5, 20), SumDistribution(5, 100), {0.5, 0.5},
      {0.9, 0.05, 0.05},  // short tail joins the cell before it
      {0.05, 0.9, 0.05},
  };
  for (const auto& p : distributions) {
    // A minimum of 2.0 is out of reach for probabilities that sum to 1, so everything must end in
    // a single cell.
    for (const double minP : {1e-9, 1e-4, 0.01, 0.2, 0.6, 2.0}) {
      SCOPED_TRACE(testing::Message() << p.size() << " values, minP " << minP);
      const std::vector<Cell> cells = PoolCells(p, minP);
      ASSERT_FALSE(cells.empty());
      // The first value not yet covered: each cell must start there, which rules out gaps and
      // overlaps.
      int next = 0;
      for (const Cell& cell : cells) {
        EXPECT_EQ(cell.first, next);
        double sum = 0;
        for (int i = cell.first; i <= cell.last; ++i) sum += p[static_cast<std::size_t>(i)];
        EXPECT_NEAR(cell.p, sum, 1e-15);
        // A lone cell may fall short of the minimum, as there is nothing left to join it with.
        if (cells.size() > 1) {
          EXPECT_GE(cell.p, minP);
        }
        // A value that reaches the minimum alone is never pooled with a later one.
        if (cell.last > cell.first && &cell != &cells.back()) {
          // The last cell is exempt because it absorbs a short tail: for {0.9, 0.05, 0.05} and
          // minP 0.2, the remaining 0.1 joins the 0.9.
          EXPECT_LT(p[static_cast<std::size_t>(cell.first)], minP);
        }
        next = cell.last + 1;
      }
      EXPECT_EQ(next, static_cast<int>(p.size()));
    }
  }
  EXPECT_TRUE(PoolCells({}, 0.1).empty());
  // Each face has 1/6, above 0.1, so none are pooled.
  EXPECT_EQ(PoolCells(SumDistribution(1, 6), 0.1).size(), 6u);
}

}  // namespace
