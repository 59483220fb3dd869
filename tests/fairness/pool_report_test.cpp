// SPDX-License-Identifier: GPL-3.0-or-later
// The report's rows of table play: advantage, disadvantage and mixed pools against their
// exact distributions, over the program's own roller and over rollers with known faults.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <string>

#include <QString>

#include "dice/notation/RollParser.h"
#include "dice/notation/Roller.h"
#include "platform/Random.h"
#include "tools/fairness/Report.h"

namespace {

using fairness::AnalyseRow;
using fairness::PoolRow;
using fairness::RowResult;

dice::RollExpression Notation(const char* text) { return *dice::ParseRoll(QString::fromUtf8(text)).roll; }

TEST(PoolDistribution, IsExactForAdvantageDisadvantageAndMixedKinds) {
  const auto adv = fairness::PoolDistribution(Notation("1d20 adv"));
  ASSERT_EQ(adv.size(), 20u);
  EXPECT_DOUBLE_EQ(adv.front(), 1 / 400.0);  // both dice show 1
  EXPECT_DOUBLE_EQ(adv.back(), 39 / 400.0);  // either shows 20
  const dice::RollExpression dis = Notation("1d20+5 dis");
  EXPECT_EQ(fairness::PoolLowest(dis), 6);
  EXPECT_DOUBLE_EQ(fairness::PoolDistribution(dis).front(), 39 / 400.0);
  EXPECT_DOUBLE_EQ(fairness::PoolDistribution(dis).back(), 1 / 400.0);

  const dice::RollExpression pool = Notation("2d6+1d8-3");
  const auto p = fairness::PoolDistribution(pool);
  EXPECT_EQ(fairness::PoolLowest(pool), 0);  // three dice, less 3
  ASSERT_EQ(p.size(), 18u);                  // totals 0 .. 17
  EXPECT_DOUBLE_EQ(p[0], 1 / 288.0);
  EXPECT_DOUBLE_EQ(p[3], 10 / 288.0);  // dice summing to 6: the d8 shows 1 .. 4
  EXPECT_NEAR(std::accumulate(p.begin(), p.end(), 0.0), 1.0, 1e-12);
}

// The program's own pool roll fits every row, and a seed repeats the table.
TEST(RunPoolReport, TheProgramsPoolRollFitsAndASeedRepeatsTheTable) {
  constexpr std::int64_t kRolls = 4000;
  SetRandSeed(2024);
  const auto rows = fairness::RunPoolReport(kRolls, fairness::ProgramRoll);
  ASSERT_EQ(rows.size(), fairness::PoolRows(fairness::ProgramRoll).size());
  EXPECT_EQ(rows.front().name, "1d20 adv");
  for (const RowResult& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_GT(row.p, 1e-6);
    EXPECT_GT(row.pairP, 1e-6);
  }
  const std::string table = fairness::FormatTable(rows);
  SetRandSeed(2024);
  EXPECT_EQ(fairness::FormatTable(fairness::RunPoolReport(kRolls, fairness::ProgramRoll)), table);
}

// A roller that forgets advantage rolls a plain d20: every total is possible, but their
// shares are far from those of the higher of two.
TEST(PoolRow, AdvantageLeftOutIsFound) {
  SetRandSeed(13);
  const RowResult row =
      AnalyseRow(PoolRow("1d20 adv", [](const dice::RollExpression&) { return dice::Roll(Notation("1d20")); }), 20000);
  EXPECT_LT(row.p, 1e-9);
}

// A roller that drops the last kind of a pool gives totals below the pool's least.
TEST(PoolRow, AKindLeftOutIsAnError) {
  SetRandSeed(14);
  const auto dropLast = [](dice::RollExpression roll) {
    roll.dice.pop_back();
    return dice::Roll(roll);
  };
  try {
    AnalyseRow(PoolRow("2d6+1d8", dropLast), 1000);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("2d6+1d8"), std::string::npos) << e.what();
  }
}

}  // namespace
