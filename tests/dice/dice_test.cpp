// SPDX-License-Identifier: GPL-3.0-or-later
// A roll keyed in draws through the program's generator exactly as the window always has:
// one Random(sides) + 1 per die, in the order keyed (advantage: two Random(20)), and nothing
// else, so a seed gives the same rolls. The keys build the roll (PendingRoll), the roller
// draws it.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

#include "dice/notation/RollParser.h"
#include "dice/notation/Roller.h"
#include "dice/play/PendingRoll.h"
#include "platform/Random.h"

namespace {

struct Keyed {
  const char* name;  // the same roll in the notation, then why the case is there
  std::function<void(dice::PendingRoll&)> keys;
  std::vector<std::int32_t> sides;  // of every draw, in order
  // The total from the faces drawn.
  std::function<std::int32_t(const std::vector<std::int32_t>&)> total;
};

std::int32_t Sum(const std::vector<std::int32_t>& faces) { return std::accumulate(faces.begin(), faces.end(), 0); }

TEST(KeyedRoll, IsTheNotationsRollAndDrawsEachDieThroughRandomInTheOrderKeyed) {
  const Keyed cases[] = {
      {"1d20", [](dice::PendingRoll& p) { p.Stack(20); }, {20}, Sum},
      {"2d6",
       [](dice::PendingRoll& p) {
         p.Stack(6);
         p.Stack(6);
       },
       {6, 6},
       Sum},
      {"5d100",
       [](dice::PendingRoll& p) {
         for (int i = 0; i < 5; ++i) p.Stack(100);
       },
       {100, 100, 100, 100, 100},
       Sum},
      {"2d6+1d8-3",
       [](dice::PendingRoll& p) {
         p.Stack(6);
         p.Stack(6);
         p.AddKind(8);
         p.Sign(-1);
         p.AddDigit(3);
       },
       {6, 6, 8},
       [](const std::vector<std::int32_t>& f) { return Sum(f) - 3; }},
      {"2d6+1d8: Shift on a kind already there joins its dice",
       [](dice::PendingRoll& p) {
         p.AddKind(6);
         p.AddKind(8);
         p.AddKind(6);
       },
       {6, 6, 8},
       Sum},
      {"1d20 adv",
       [](dice::PendingRoll& p) {
         p.Stack(20);
         p.SetAdvantage(dice::Advantage::Advantage);
       },
       {20, 20},
       [](const std::vector<std::int32_t>& f) { return std::max(f[0], f[1]); }},
      {"1d20+5 dis",
       [](dice::PendingRoll& p) {
         p.Stack(20);
         p.SetAdvantage(dice::Advantage::Disadvantage);
         p.Sign(1);
         p.AddDigit(5);
       },
       {20, 20},
       [](const std::vector<std::int32_t>& f) { return std::min(f[0], f[1]) + 5; }},
  };
  for (const Keyed& c : cases) {
    SCOPED_TRACE(c.name);
    dice::PendingRoll pending;
    c.keys(pending);
    // The roll the notation writes so: a keyed roll saved compares equal to the same roll read
    // back from the settings file.
    const QString notation = QString::fromUtf8(c.name).section(QLatin1Char(':'), 0, 0);
    EXPECT_EQ(pending.Expression(), dice::ParseRoll(notation).roll.value_or(dice::RollExpression{}));
    SetRandSeed(99);
    std::vector<std::int32_t> expected;
    for (const std::int32_t sides : c.sides) expected.push_back(Random(sides) + 1);
    const std::int32_t afterwards = Random(1 << 30);

    SetRandSeed(99);
    const dice::RollResult roll = dice::Roll(pending.Expression());
    std::vector<std::int32_t> faces;
    for (const dice::TermRoll& term : roll.terms)
      for (const dice::RolledDie& die : term.dice) faces.push_back(die.face);
    EXPECT_EQ(faces, expected);
    EXPECT_EQ(roll.total, c.total(expected));
    // It draws nothing beyond its dice: the next draw is the one that followed them.
    EXPECT_EQ(Random(1 << 30), afterwards);
  }
}

// The draw of every die, Random(sides) + 1 (the keyed rolls above), is uniform over 1..sides:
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
