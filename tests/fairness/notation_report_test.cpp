// SPDX-License-Identifier: GPL-3.0-or-later
// The report's rows of the dice notation: the exact distributions against values worked out
// by hand (the limit of draws per die on the smallest dice that reach it), and the program's
// own parser and roller fitting every row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>

#include "platform/Random.h"
#include "tools/fairness/NotationRows.h"

namespace {

using fairness::Distribution;

double Chance(const Distribution& d, std::int64_t value) {
  const std::int64_t i = value - d.lowest;
  return i < 0 || i >= static_cast<std::int64_t>(d.p.size()) ? 0.0 : d.p[static_cast<std::size_t>(i)];
}

double Sum(const Distribution& d) { return std::accumulate(d.p.begin(), d.p.end(), 0.0); }

double Mean(const Distribution& d) {
  double mean = 0;
  for (std::size_t i = 0; i < d.p.size(); ++i)
    mean += static_cast<double>(d.lowest + static_cast<std::int64_t>(i)) * d.p[i];
  return mean;
}

TEST(NotationDistributions, MatchWhatIsWorkedOutByHand) {
  const auto never = [](int) { return false; };

  const Distribution abilities = fairness::KeepDistribution(4, 6, 3, true);
  EXPECT_EQ(abilities.lowest, 3);
  ASSERT_EQ(abilities.p.size(), 16u);
  EXPECT_DOUBLE_EQ(Chance(abilities, 3), 1 / 1296.0);
  EXPECT_DOUBLE_EQ(Chance(abilities, 18), 21 / 1296.0);  // four 6s, or three and one lower
  EXPECT_NEAR(Mean(abilities), 15869 / 1296.0, 1e-12);

  const Distribution advantage = fairness::KeepDistribution(2, 20, 1, true);
  EXPECT_DOUBLE_EQ(Chance(advantage, 20), 39 / 400.0);
  EXPECT_DOUBLE_EQ(Chance(advantage, 1), 1 / 400.0);
  const Distribution disadvantage = fairness::KeepDistribution(2, 20, 1, false);
  EXPECT_DOUBLE_EQ(Chance(disadvantage, 1), 39 / 400.0);

  // Exploding d6: each die averages 3.5 / (1 - 1/6) = 4.2 (the limit changes it by far less
  // than 1e-12); only 1s give the least total.
  const Distribution exploding = fairness::CappedDistribution(
      3, 6, [](int f) { return f == 6; }, never, 100);
  EXPECT_EQ(exploding.lowest, 3);
  EXPECT_DOUBLE_EQ(Chance(exploding, 3), 1 / 216.0);
  // 9: three of 1..5 (19 ways), or a 6 that adds a 1 beside two 1s.
  EXPECT_DOUBLE_EQ(Chance(exploding, 9), 19 / 216.0 + 3 / 1296.0);
  EXPECT_NEAR(Sum(exploding), 1.0, 1e-12);
  EXPECT_NEAR(Mean(exploding), 12.6, 1e-9);
  // A d2 exploding with room for two draws: 1; 2 then 1; 2 then a 2 that may not explode.
  const Distribution capped = fairness::CappedDistribution(
      1, 2, [](int f) { return f == 2; }, never, 2);
  EXPECT_EQ(capped.lowest, 1);
  EXPECT_EQ(capped.p, (std::vector<double>{0.5, 0, 0.25, 0.25}));

  // Rerolled 1s: each d6 is even over 2..6, but for the 1 kept at a die's 100th draw.
  const Distribution rerolled = fairness::CappedDistribution(
      2, 6, never, [](int f) { return f == 1; }, 100);
  EXPECT_EQ(rerolled.lowest, 2);
  EXPECT_NEAR(Chance(rerolled, 2) / std::pow(6.0, -200), 1.0, 1e-9);
  EXPECT_NEAR(Chance(rerolled, 4), 1 / 25.0, 1e-15);
  EXPECT_NEAR(Chance(rerolled, 8), 5 / 25.0, 1e-15);
  // A d2 with room for two draws: a 1 drawn again may stay a 1.
  const Distribution oneReroll = fairness::CappedDistribution(
      1, 2, never, [](int f) { return f == 1; }, 2);
  EXPECT_EQ(oneReroll.p, (std::vector<double>{0.25, 0.75}));

  const Distribution successes = fairness::BinomialDistribution(8, 0.4);
  ASSERT_EQ(successes.p.size(), 9u);
  EXPECT_NEAR(Chance(successes, 0), std::pow(0.6, 8), 1e-15);
  EXPECT_NEAR(Chance(successes, 3), 56 * std::pow(0.4, 3) * std::pow(0.6, 5), 1e-15);
  EXPECT_NEAR(Sum(successes), 1.0, 1e-12);

  const Distribution fate = fairness::FateDistribution(4);
  EXPECT_EQ(fate.lowest, -4);
  EXPECT_DOUBLE_EQ(Chance(fate, -4), 1 / 81.0);
  EXPECT_DOUBLE_EQ(Chance(fate, 0), 19 / 81.0);
}

// The program's parser and roller fit every row, and a seed repeats the table.
TEST(RunNotationReport, TheProgramsRollerFitsAndASeedRepeatsTheTable) {
  constexpr std::int64_t kRolls = 4000;
  SetRandSeed(2025);
  const auto rows = fairness::RunNotationReport(kRolls);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows.front().name, "4d6kh3");
  for (const fairness::RowResult& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_GT(row.p, 1e-6);
    EXPECT_GT(row.pairP, 1e-6);
  }
  const std::string table = fairness::FormatTable(rows);
  SetRandSeed(2025);
  EXPECT_EQ(fairness::FormatTable(fairness::RunNotationReport(kRolls)), table);
}

// A roller that keeps the lowest where the highest is asked for is far from the row.
TEST(NotationRow, KeepingTheWrongDiceIsFound) {
  SetRandSeed(15);
  const fairness::RowResult row =
      fairness::AnalyseRow(fairness::NotationRow("4d6kl3", fairness::KeepDistribution(4, 6, 3, true)), 20000);
  EXPECT_LT(row.p, 1e-9);
}

}  // namespace
