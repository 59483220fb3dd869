// SPDX-License-Identifier: GPL-3.0-or-later
// The roll unit draws through the program's generator exactly as the window always has:
// one Random(sides) + 1 per die, in order, so a seed gives the same rolls.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "dice/notation/Dice.h"
#include "platform/Random.h"

namespace {

TEST(RollDice, DrawsEachDieThroughRandomInOrder) {
  const struct { std::int32_t count, sides; } cases[] = {{1, 20}, {2, 6}, {5, 100}, {7, 2}, {3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << "d" << c.sides);
    SetRandSeed(99);
    std::vector<std::int32_t> expected;
    for (std::int32_t i = 0; i < c.count; ++i) expected.push_back(Random(c.sides) + 1);
    const std::int32_t afterwards = Random(1 << 30);

    SetRandSeed(99);
    const dice::DiceRoll roll = dice::RollDice(c.count, c.sides);
    EXPECT_EQ(roll.faces, expected);
    EXPECT_EQ(roll.total, std::accumulate(expected.begin(), expected.end(), 0));
    // It draws nothing beyond its dice: the next draw is the one that followed them.
    EXPECT_EQ(Random(1 << 30), afterwards);
  }
}

TEST(RollDice, NoDiceDrawNothing) {
  for (const std::int32_t count : {0, -3}) {
    SetRandSeed(5);
    const std::int32_t next = Random(1 << 30);
    SetRandSeed(5);
    const dice::DiceRoll roll = dice::RollDice(count, 6);
    EXPECT_TRUE(roll.faces.empty());
    EXPECT_EQ(roll.total, 0);
    EXPECT_EQ(Random(1 << 30), next);
  }
}

// The draw of every die, Random(sides) + 1 (RollDice above), is uniform over 1..sides:
// Pearson's chi-square over 2000 draws per face stays under the bound a fair die exceeds
// with probability 1e-6 (upper quantiles of chi-square with sides - 1 degrees of freedom).
TEST(DiceFairness, EveryDieKindIsUniform) {
  const struct {
    int sides;
    double bound;
  } dice[] = {{2, 23.93}, {4, 30.66}, {6, 35.89}, {8, 40.52}, {10, 44.81}, {12, 48.87}, {20, 63.68}, {100, 180.79}};
  SetRandSeed(20240601u);
  for (const auto& die : dice) {
    SCOPED_TRACE(die.sides);
    constexpr int kPerFace = 2000;
    std::vector<int> counts(static_cast<std::size_t>(die.sides) + 1, 0);
    for (int i = 0; i < kPerFace * die.sides; ++i) {
      const int value = Random(die.sides) + 1;
      ASSERT_GE(value, 1);
      ASSERT_LE(value, die.sides);
      ++counts[static_cast<std::size_t>(value)];
    }
    double chi2 = 0;
    for (int face = 1; face <= die.sides; ++face) {
      const double d = counts[static_cast<std::size_t>(face)] - kPerFace;
      chi2 += d * d / kPerFace;
    }
    EXPECT_LT(chi2, die.bound);
  }
}

}  // namespace
