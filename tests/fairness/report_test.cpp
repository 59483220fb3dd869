// SPDX-License-Identifier: GPL-3.0-or-later
// The report's rows over rollers with known faults, and over the program's own roll.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "dice/notation/RollExpression.h"
#include "dice/notation/RollParser.h"
#include "dice/notation/Roller.h"
#include "platform/Random.h"
#include "tools/fairness/Report.h"

namespace {

using fairness::AnalyseRow;
using fairness::DiceSumRow;
using fairness::RowResult;
using fairness::RowSpec;

// A roll of one die showing face.
dice::RollResult Single(std::int32_t face) {
  dice::RollResult roll;
  roll.terms.push_back({{{face, true, false, false}}, face});
  roll.total = face;
  return roll;
}

// 1, 2, ..., 6, 1, 2, ...: perfectly even totals, but every pair is (1,2), (3,4) or (5,6).
TEST(AnalyseRow, EvenCountsWithPredictablePairs) {
  int next = 0;
  const RowResult row =
      AnalyseRow(DiceSumRow(1, 6, [&](const dice::RollExpression&) { return Single(next++ % 6 + 1); }), 6000);
  EXPECT_EQ(row.cells, 6);
  EXPECT_EQ(row.df, 5);
  EXPECT_EQ(row.chiSquare, 0.0);
  EXPECT_EQ(row.p, 1.0);
  EXPECT_EQ(row.worstDeviation, 0.0);
  EXPECT_EQ(row.pairs, 3000);
  EXPECT_EQ(row.pairClasses, 6);
  EXPECT_EQ(row.pairDf, 35);
  EXPECT_LT(row.pairP, 1e-100);
}

// A d6 that turns one roll in 25 into a 6 shows up in the totals, at the 6.
TEST(AnalyseRow, ALoadedDieIsFoundAtItsFace) {
  SetRandSeed(11);
  const auto loaded = [](const dice::RollExpression&) { return Single(Random(25) == 0 ? 6 : Random(6) + 1); };
  const RowResult row = AnalyseRow(DiceSumRow(1, 6, loaded), 60000);
  EXPECT_LT(row.p, 1e-9);
  EXPECT_EQ(row.worstValue, 6);
  EXPECT_GT(row.worstDeviation, 0.02);
  EXPECT_GT(row.worstZ, 8);
}

// Sums of two d10 that repeat the previous sum one time in ten: the share of every total is
// still exact, so only the serial test can tell.
TEST(AnalyseRow, RepeatedRollsAreFoundByTheSerialTestAlone) {
  SetRandSeed(12);
  dice::RollResult last = dice::Roll(*dice::ParseRoll(u"2d10").roll);
  const RowResult row = AnalyseRow(DiceSumRow(2, 10,
                                              [&](const dice::RollExpression& roll) {
                                                if (Random(10) != 0) last = dice::Roll(roll);
                                                return last;
                                              }),
                                   200000);
  EXPECT_GT(row.p, 1e-3);
  EXPECT_LT(row.pairP, 1e-9);
}

// Any kind of roll with its own distribution and lowest value: here -1, 0 or 1 with
// probabilities 1/2, 1/4, 1/4, once fairly and once with the 1 never rolled.
TEST(AnalyseRow, ARollOfAnyDistribution) {
  const auto spec = [](bool fair) {
    return RowSpec{"step", -1, {0.5, 0.25, 0.25}, [fair]() -> std::int64_t {
                     const std::int32_t r = Random(4);
                     return r < 2 ? -1 : (r == 2 || !fair ? 0 : 1);
                   }};
  };
  SetRandSeed(13);
  const RowResult fair = AnalyseRow(spec(true), 40000);
  EXPECT_EQ(fair.name, "step");
  EXPECT_EQ(fair.cells, 3);
  EXPECT_GT(fair.p, 1e-3);
  EXPECT_GT(fair.pairP, 1e-3);
  const RowResult unfair = AnalyseRow(spec(false), 40000);
  EXPECT_LT(unfair.p, 1e-100);
  EXPECT_EQ(unfair.worstValue, 1);
  EXPECT_NEAR(unfair.worstDeviation, -0.25, 1e-12);
}

TEST(AnalyseRow, AValueOutOfRangeIsAnError) {
  for (const std::int32_t bad : {0, 7}) {
    try {
      AnalyseRow(DiceSumRow(1, 6, [&](const dice::RollExpression&) { return Single(bad); }), 10);
      ADD_FAILURE() << bad;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("1d6 gave " + std::to_string(bad)), std::string::npos) << e.what();
    }
  }
}

// The report over the program's own roll: the exact distributions fit it, and a seed
// repeats the whole table.
TEST(RunReport, TheProgramsRollFitsAndASeedRepeatsTheTable) {
  constexpr std::int64_t kRolls = 4000;
  SetRandSeed(2024);
  const auto rows = fairness::RunReport(kRolls, fairness::ProgramRoll);
  ASSERT_EQ(rows.size(), 24u);
  for (const RowResult& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.rolls, kRolls);
    EXPECT_GT(row.p, 1e-6);
    EXPECT_GT(row.pairP, 1e-6);
  }
  const std::string table = fairness::FormatTable(rows);
  SetRandSeed(2024);
  EXPECT_EQ(fairness::FormatTable(fairness::RunReport(kRolls, fairness::ProgramRoll)), table);
  SetRandSeed(2025);
  EXPECT_NE(fairness::FormatTable(fairness::RunReport(kRolls, fairness::ProgramRoll)), table);
}

}  // namespace
