// SPDX-License-Identifier: GPL-3.0-or-later
// A roll in the dice notation, as a value: dice terms with their mechanics, whole numbers
// summed into one constant, and how advantage was written. No Qt: the roller, the window's
// phrases and anything that computes a roll's distribution walk the same type.
//
// What one dice term rolls, in this order for every die drawn:
//   1. the die is drawn: 1..sides (Percentile: 1..100), Fate: -1, 0 or +1;
//   2. reroll: while the face matches (Once: at most one time), it is set aside and the die
//      drawn again;
//   3. explode: a final face that matches adds one more die to the term, which goes through
//      the same steps;
//   4. each die of the count and the dice its explosions add are one chain of draws, at most
//      RollLimits::kMaxDrawsPerDie of them (rerolls included), and the whole roll draws at
//      most RollLimits::kMaxDraws dice (one for each written die still to come is kept back):
//      at either limit the die keeps its face, is not rerolled and explodes no more (the
//      roll says so). A reroll once without explosions takes two draws at most and never
//      meets a limit;
// then over all the term's final faces:
//   5. selection: keep or drop the highest or lowest n (equal faces: the earlier is kept);
//   6. value: the sum of the kept faces or, with a success condition, the kept faces that
//      match it less the kept faces that match the failure condition.
// The roll's total is the sum of the terms' values, each with its sign, plus the constant.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace dice {

struct RollLimits {
  static constexpr std::int32_t kMinSides = 2;
  static constexpr std::int32_t kMaxSides = 1000;
  // Dice written in one roll at most (the counts of its terms).
  static constexpr std::int32_t kMaxDice = 1000;
  // Draws of one written die at most: the die, its rerolls and the dice its explosions add.
  // An ordinary roll never comes near it (99 sixes in a row for d6!).
  static constexpr std::int32_t kMaxDrawsPerDie = 100;
  // Draws of a whole roll at most, which bounds its time and memory (160 kB of dice, a
  // history line of some 250 kB). An ordinary roll never comes near it: 1000d6r<=5 draws
  // about 6,000 dice, give or take 170.
  static constexpr std::int32_t kMaxDraws = 20'000;
  // Any number written, and the constant of the whole roll either way.
  static constexpr std::int32_t kMaxNumber = 999999;
};

enum class Compare : std::uint8_t { Equal, Greater, GreaterOrEqual, Less, LessOrEqual };

// A set of faces: those equal to, above, at least, below or at most value.
struct Condition {
  Compare compare = Compare::Equal;
  std::int32_t value = 0;

  bool Matches(std::int32_t face) const;
  bool operator==(const Condition&) const = default;
};

enum class DieKind : std::uint8_t {
  Numbered,    // dS: 1..sides
  Percentile,  // d%: 1..100, written as typed
  Fate,        // dF: -1, 0, +1
};

enum class Selection : std::uint8_t { None, KeepHighest, KeepLowest, DropHighest, DropLowest };

enum class Reroll : std::uint8_t {
  None,
  WhileMatching,  // rN: until the face no longer matches
  Once,           // roN: one new draw at most
};

struct DiceTerm {
  std::int32_t count = 1;  // dice before explosions and rerolls, 1..RollLimits::kMaxDice
  std::int32_t sides = 6;  // 100 for Percentile, 3 for Fate
  DieKind kind = DieKind::Numbered;
  std::int32_t sign = 1;  // +1 added to the total, -1 taken away

  Reroll reroll = Reroll::None;
  Condition rerollOn;                // when reroll is not None
  std::optional<Condition> explode;  // the faces that add a die; '!' alone is = MaxFace()
  bool explodeOnMaximum = false;     // written '!' alone
  Selection selection = Selection::None;
  std::int32_t selectionCount = 0;   // n of khN, klN, dhN, dlN
  std::optional<Condition> success;  // set: the term counts successes instead of summing
  std::optional<Condition> failure;  // with success: the faces that take one away

  std::int32_t MinFace() const { return kind == DieKind::Fate ? -1 : 1; }
  std::int32_t MaxFace() const { return kind == DieKind::Fate ? 1 : sides; }
  // How many of n final dice the selection keeps (all of them with no selection).
  std::int32_t KeptOf(std::int32_t n) const;
  // Draws one written die of this term can take at most: 1, 2 for a reroll once,
  // RollLimits::kMaxDrawsPerDie with explosions or rerolls until a face does not match.
  std::int32_t MaxDrawsPerDie() const;
  bool operator==(const DiceTerm&) const = default;
};

struct RollExpression {
  enum class Advantage : std::uint8_t { None, Advantage, Disadvantage };

  std::vector<DiceTerm> dice;  // in the order written; never empty in a parsed roll
  std::int32_t constant = 0;   // the whole numbers, added and taken away
  // How the roll was written: 'adv' or 'dis' after a single d20. Its term is already the
  // 2d20kh1 or 2d20kl1 that is rolled; nothing else needs to look at this.
  Advantage advantage = Advantage::None;

  // True when the terms count successes (every dice term of a parsed roll does, or none).
  bool CountsSuccesses() const;
  // True when every dice term is Fate dice: the total is written with its sign.
  bool IsFate() const;
  // The most dice a roll of it can draw, explosions and rerolls included
  // (RollLimits::kMaxDraws at most, beyond its written dice).
  std::int32_t MaxDiceDrawn() const;
  bool operator==(const RollExpression&) const = default;
};

}  // namespace dice
