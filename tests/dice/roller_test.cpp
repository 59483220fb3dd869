// SPDX-License-Identifier: GPL-3.0-or-later
// The roller: a table of rolls over given faces (what was drawn, kept, dropped, rerolled and
// exploded, and the total), the limit of draws per die, and the draws from the program's
// generator under a seed.
#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "dice/notation/RollParser.h"
#include "dice/notation/Roller.h"
#include "platform/Random.h"

namespace {

using dice::RollExpression;
using dice::RollResult;

RollExpression Expression(const char* text) {
  const dice::ParsedRoll parsed = dice::ParseRoll(QString::fromUtf8(text));
  if (!parsed.roll) ADD_FAILURE() << text << ": " << parsed.error.toStdString();
  return parsed.roll.value_or(RollExpression{});
}

// The dice of a roll as a line: each face, then r (rerolled), x (exploded), d (dropped);
// terms parted by " | ".
std::string Marks(const RollResult& result) {
  std::string text;
  for (const dice::TermRoll& term : result.terms) {
    if (!text.empty()) text += " | ";
    std::string dice;
    for (const dice::RolledDie& die : term.dice) {
      if (!dice.empty()) dice += ' ';
      dice += std::to_string(die.face);
      if (die.rerolled) dice += 'r';
      if (die.exploded) dice += 'x';
      if (die.Dropped()) dice += 'd';
    }
    text += dice;
  }
  return text;
}

// Faces handed out in order, each checked against the range the roller asks for.
class Faces {
 public:
  Faces(std::vector<std::int32_t> faces, std::int32_t sides) : faces_(std::move(faces)), sides_(sides) {}
  std::int32_t operator()(std::int32_t range) {
    if (next_ >= faces_.size()) {
      ADD_FAILURE() << "more dice drawn than the " << faces_.size() << " given";
      return 0;
    }
    const std::int32_t face = faces_[next_++];
    if (sides_ == 0) {  // Fate: -1, 0, +1 from 0..2
      EXPECT_EQ(range, 3);
      return face + 1;
    }
    if (sides_ > 0) {
      EXPECT_EQ(range, sides_);
    }
    return face - 1;
  }
  bool AllUsed() const { return next_ == faces_.size(); }

 private:
  std::vector<std::int32_t> faces_;
  std::int32_t sides_;  // the range every draw must ask for; 0 for Fate, -1 for any
  std::size_t next_ = 0;
};

TEST(Roller, WhatBecomesOfEachDie) {
  const struct {
    const char* roll;
    std::int32_t sides;  // as Faces takes it
    std::vector<std::int32_t> faces;
    const char* marks;
    std::int32_t total;
    std::int32_t singleD20 = 0;
  } cases[] = {
      {"3d6", 6, {4, 3, 6}, "4 3 6", 13},
      {"4d6kh3", 6, {6, 1, 5, 3}, "6 1d 5 3", 14},
      // Equal faces: the earlier one is kept.
      {"4d6kh3", 6, {3, 1, 1, 5}, "3 1 1d 5", 9},
      {"4d6dl1", 6, {3, 1, 1, 5}, "3 1 1d 5", 9},
      {"4d6dh2", 6, {3, 6, 1, 6}, "3 6d 1 6d", 4},
      {"4d6kl2", 6, {3, 6, 1, 3}, "3 6d 1 3d", 4},
      {"2d20kl1", 20, {12, 7}, "12d 7", 7, 7},
      {"1d20+5 adv", 20, {12, 17}, "12d 17", 22, 17},
      {"1d20-1 dis", 20, {20, 3}, "20d 3", 2, 3},
      {"d20", 20, {20}, "20", 20, 20},
      {"1d20+5", 20, {1}, "1", 6, 1},
      // An explosion's die follows the die that exploded, and may explode in turn.
      {"3d6!", 6, {6, 6, 2, 4, 1}, "6x 6x 2 4 1", 19},
      {"2d6!>=5", 6, {5, 1, 3}, "5x 1 3", 9},
      {"2d10!<=2", 10, {2, 1, 9, 7}, "2x 1x 9 7", 19},
      {"1d20!", 20, {20, 5}, "20x 5", 25},
      // Rerolls: until the face no longer matches, or once.
      {"2d6r1", 6, {1, 1, 4, 6}, "1r 1r 4 6", 10},
      {"2d6r<=2", 6, {2, 1, 3, 5}, "2r 1r 3 5", 8},
      {"2d6ro1", 6, {1, 1, 1, 3}, "1r 1 1r 3", 4},
      // Successes, failures, and whole numbers added to the count.
      {"8d10>=7", 10, {7, 2, 10, 6, 9, 1, 7, 3}, "7 2 10 6 9 1 7 3", 4},
      {"8d10>=7f1", 10, {7, 2, 10, 6, 9, 1, 7, 3}, "7 2 10 6 9 1 7 3", 3},
      {"3d10>=7f<=2+1", 10, {1, 2, 8}, "1 2 8", 0},
      {"4d10<3", 10, {1, 2, 3, 10}, "1 2 3 10", 2},
      {"3d10>=8!", 10, {10, 8, 3, 2}, "10x 8 3 2", 2},
      {"5d10>=8-2d10>=8", 10, {9, 9, 1, 1, 1, 8, 2}, "9 9 1 1 1 | 8 2", 1},
      // Keep and drop count only the dice kept.
      {"4d10kh2>=7", 10, {7, 9, 8, 1}, "7d 9 8 1d", 2},
      // Fate dice.
      {"4dF", 0, {1, -1, 0, 1}, "1 -1 0 1", 1},
      {"4dF-2", 0, {-1, -1, 0, -1}, "-1 -1 0 -1", -5},
      // Percentile dice draw from 1..100.
      {"d%", 100, {100}, "100", 100},
      // Several terms, with signs.
      {"2d6+1d8-1d4+3", -1, {3, 5, 7, 2}, "3 5 | 7 | 2", 16},
      // Reroll, explosion and keep on one term.
      {"3d6r1kh2!", 6, {1, 6, 2, 1, 4, 3}, "1r 6x 2d 1r 4 3d", 10},
      // No single d20 is kept: no naturals.
      {"2d20", 20, {20, 1}, "20 1", 21},
      {"1d20>=10", 20, {20}, "20", 1},
      {"-1d20+30", 20, {20}, "20", 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roll);
    Faces faces(c.faces, c.sides);
    const RollResult result = dice::Roll(Expression(c.roll), std::ref(faces));
    EXPECT_TRUE(faces.AllUsed());
    EXPECT_EQ(Marks(result), c.marks);
    EXPECT_EQ(result.total, c.total);
    EXPECT_EQ(result.singleD20, c.singleD20);
    EXPECT_FALSE(result.Capped());
  }
}

TEST(Roller, SuccessesAndFailuresAreCounted) {
  Faces faces({7, 2, 10, 1, 1}, 10);
  const RollResult result = dice::Roll(Expression("5d10>=7f1"), std::ref(faces));
  ASSERT_EQ(result.terms.size(), 1u);
  EXPECT_EQ(result.terms[0].successes, 2);
  EXPECT_EQ(result.terms[0].failures, 2);
  EXPECT_EQ(result.total, 0);
}

TEST(Roller, EachDieStopsAtItsLimitOfDraws) {
  const std::int32_t limit = dice::RollLimits::kMaxDrawsPerDie;
  {
    SCOPED_TRACE("every die a 6, exploding");
    const RollResult result = dice::Roll(Expression("2d6!+1d6"), [](std::int32_t range) { return range - 1; });
    const dice::TermRoll& term = result.terms[0];
    // Each of the two dice is a chain of its own limit.
    ASSERT_EQ(term.dice.size(), static_cast<std::size_t>(2 * limit));
    EXPECT_TRUE(term.capped);
    EXPECT_TRUE(term.dice[limit - 2].exploded);
    EXPECT_FALSE(term.dice[limit - 1].exploded);  // the chain's last draw could not explode
    EXPECT_TRUE(term.dice[limit].exploded);       // the second die starts its own chain
    EXPECT_FALSE(term.dice.back().exploded);
    EXPECT_EQ(term.value, 6 * 2 * limit);
    // Only its own term is capped: the next one rolls as usual.
    EXPECT_FALSE(result.terms[1].capped);
    EXPECT_EQ(result.terms[1].dice.size(), 1u);
    EXPECT_TRUE(result.Capped());
  }
  {
    SCOPED_TRACE("every die a 1, rerolled");
    const RollResult result = dice::Roll(Expression("2d6r1"), [](std::int32_t) { return 0; });
    const dice::TermRoll& term = result.terms[0];
    // Each die is rerolled until its last draw, which keeps its 1.
    ASSERT_EQ(term.dice.size(), static_cast<std::size_t>(2 * limit));
    EXPECT_TRUE(term.capped);
    EXPECT_EQ(term.value, 2);
    EXPECT_TRUE(term.dice[limit - 2].rerolled);
    EXPECT_TRUE(term.dice[limit - 1].kept);
    EXPECT_TRUE(term.dice[limit].rerolled);
    EXPECT_TRUE(term.dice.back().kept);
  }
  {
    SCOPED_TRACE("every die a 1, rerolled once: no limit");
    const RollResult result = dice::Roll(Expression("300d6ro1"), [](std::int32_t) { return 0; });
    EXPECT_EQ(result.terms[0].dice.size(), 600u);
    EXPECT_FALSE(result.Capped());
    EXPECT_EQ(result.total, 300);
  }
  {
    SCOPED_TRACE("the whole roll's draws: every written die still drawn once");
    const std::int32_t most = dice::RollLimits::kMaxDraws;
    const RollResult result = dice::Roll(Expression("300d6!+10d6"), [](std::int32_t range) { return range - 1; });
    std::size_t drawn = 0;
    for (const dice::TermRoll& term : result.terms) drawn += term.dice.size();
    EXPECT_EQ(drawn, static_cast<std::size_t>(most));
    EXPECT_TRUE(result.terms[0].capped);
    // The chains that fit, then a die of a single draw for each written die left.
    EXPECT_EQ(result.terms[1].dice.size(), 10u);
    EXPECT_FALSE(result.terms[0].dice.back().exploded);
    const RollResult ones = dice::Roll(Expression("1000d6r1"), [](std::int32_t) { return 0; });
    EXPECT_EQ(ones.terms[0].dice.size(), static_cast<std::size_t>(most));
    EXPECT_EQ(ones.total, 1000);
  }
  {
    SCOPED_TRACE("a chain that rerolls once and explodes counts both");
    const RollResult result = dice::Roll(Expression("1d6ro1!"), [](std::int32_t range) { return range - 1; });
    EXPECT_EQ(result.terms[0].dice.size(), static_cast<std::size_t>(limit));
    EXPECT_TRUE(result.Capped());
  }
}

TEST(Roller, DrawsFromTheProgramsGenerator) {
  const RollExpression roll = Expression("6d6kh3+2dF+d%");
  SetRandSeed(20240517);
  const RollResult result = dice::Roll(roll);
  SetRandSeed(20240517);
  std::vector<std::int32_t> expected;
  for (int i = 0; i < 6; ++i) expected.push_back(Random(6) + 1);
  for (int i = 0; i < 2; ++i) expected.push_back(Random(3) - 1);
  expected.push_back(Random(100) + 1);
  std::vector<std::int32_t> drawn;
  for (const dice::TermRoll& term : result.terms)
    for (const dice::RolledDie& die : term.dice) drawn.push_back(die.face);
  EXPECT_EQ(drawn, expected);
}

// Lines made of the notation's own characters: each parses or says why, reads back from
// its normalised form, and rolls within its limit on dice, whatever the faces.
TEST(Roller, AnyLineParsesOrFailsAndRollsWithinItsLimits) {
  const std::vector<std::string> pieces = {"1",  "2",  "3", "4",  "6",   "10",  "20",    "100", "1000", "9999999",
                                           "0",  "d",  "D", "d6", "d20", "dF",  "d%",    "W",   "kh",   "kl",
                                           "dh", "dl", "k", "!",  "r",   "ro",  "f",     "<",   ">",    "=",
                                           ">=", "<=", "+", "-",  " ",   "adv", " fire", "?"};
  std::mt19937 random(12345);
  int rolled = 0;
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    const auto length = 1 + random() % 8;
    for (unsigned i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
    SCOPED_TRACE(text);
    const dice::ParsedRoll parsed = dice::ParseRoll(QString::fromStdString(text));
    if (!parsed.roll) {
      EXPECT_FALSE(parsed.error.isEmpty());
      continue;
    }
    const dice::ParsedRoll again = dice::ParseRoll(dice::RollNotation(*parsed.roll));
    ASSERT_TRUE(again.roll.has_value()) << again.error.toStdString();
    EXPECT_EQ(*again.roll, *parsed.roll);
    // The worst faces for the limit: every draw the highest, then every draw the lowest.
    for (const bool high : {true, false}) {
      const RollResult result = dice::Roll(*parsed.roll, [high](std::int32_t range) { return high ? range - 1 : 0; });
      std::size_t drawn = 0;
      for (const dice::TermRoll& term : result.terms) drawn += term.dice.size();
      EXPECT_LE(drawn, static_cast<std::size_t>(parsed.roll->MaxDiceDrawn()));
    }
    ++rolled;
  }
  EXPECT_GT(rolled, 500);  // enough good lines to mean something
}

}  // namespace
