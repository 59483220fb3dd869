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
//   4. rerolls and explosions together add at most RollLimits::kMaxExtraDice dice to a term;
//      at that limit a die keeps its face and explodes no more (the roll says so);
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
  // Dice drawn in one roll at most, counting every die that explosions and rerolls may add.
  static constexpr std::int32_t kMaxDice = 1000;
  // Dice that explosions and rerolls add to one term at most.
  static constexpr std::int32_t kMaxExtraDice = 100;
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
  // Dice that explosions and rerolls may add to this term at most.
  std::int32_t MaxExtraDice() const;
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
  // The most dice a roll of it can draw, explosions and rerolls included.
  std::int32_t MaxDiceDrawn() const;
  bool operator==(const RollExpression&) const = default;
};

}  // namespace dice
