// SPDX-License-Identifier: GPL-3.0-or-later
// The roll being keyed in, before it is rolled, held as the RollExpression it will roll: dice
// of a first kind stacked by repeated keys, further kinds added as terms after it, a modifier
// typed digit by digit after its sign as the constant, advantage or disadvantage for a single
// d20 as the notation's 2d20kh1 or 2d20kl1. Every limit of a keyed roll (kMaxDice,
// kMaxModifier) is checked here; a key that would break one changes nothing and says so in
// its result.
#pragma once

#include <cstdint>

#include "dice/notation/RollExpression.h"

namespace dice {

// Limits of a roll keyed in.
inline constexpr std::int32_t kMaxDice = 100;      // dice in one roll, all kinds together
inline constexpr std::int32_t kMaxModifier = 999;  // three digits either way

// The digits a modifier may have: those of kMaxModifier.
constexpr int DigitsOf(std::int32_t value) { return value < 10 ? 1 : 1 + DigitsOf(value / 10); }
inline constexpr int kMaxModifierDigits = DigitsOf(kMaxModifier);

// Advantage or disadvantage as the keys give it: the notation's own.
using Advantage = RollExpression::Advantage;

class PendingRoll {
 public:
  enum class Digit { Added, NoSign, TooMany };
  // What Backspace took away: the modifier's last digit, its sign when no digit followed it, or
  // else the last die keyed in.
  struct Removed {
    enum class Kind { Nothing, Digit, Sign, Die } kind = Kind::Nothing;
    int value = 0;  // the digit, the sign (1 or -1), or the die's sides
  };

  // Nothing keyed in (no die yet); the other keys then do nothing.
  bool Empty() const { return roll_.dice.empty(); }
  // True while the roll is only Count() dice of Sides(), as the plain die keys make it.
  bool IsPlain() const;
  // The dice of the first kind: their number and their sides (0 while empty). With advantage
  // the one d20 keyed in.
  std::int32_t Count() const;
  std::int32_t Sides() const { return Empty() ? 0 : roll_.dice.front().sides; }
  // The roll as it will be rolled: its kinds in the order keyed, the modifier as its constant,
  // advantage on a single d20 as 'adv' writes it. No dice while empty.
  const RollExpression& Expression() const { return roll_; }

  // A plain die key. On a roll of only that kind the die stacks (advantage ends, a modifier
  // stays but takes no more digits); otherwise the roll starts over with one such die.
  // Returns the dice of that kind now, or 0 when kMaxDice are already stacked.
  std::int32_t Stack(std::int32_t sides);
  // Shift with a die key: one more die of that kind, after the dice already there (the first
  // die when nothing is pending). Advantage ends unless the dice stay a single d20; the
  // modifier takes no more digits. Returns the dice of that kind now, or 0 at kMaxDice.
  std::int32_t AddKind(std::int32_t sides);
  // + or - (sign > 0 or < 0): a new modifier of that sign and no digits yet.
  void Sign(int sign);
  // A digit of the modifier: only after a sign, kMaxModifierDigits at most.
  Digit AddDigit(int digit);
  // Advantage or disadvantage (not None) for a single d20; false, changing nothing else, for
  // any other dice. Either way the modifier takes no more digits.
  bool SetAdvantage(Advantage advantage);
  // Backspace: the last digit of the modifier being typed, or its sign when it has no digit yet;
  // with no modifier being typed, the last die keyed in (a d20 with advantage is one die, and
  // takes the advantage with it). The last die leaves the roll empty, modifier and all.
  // Nothing only when empty.
  Removed RemoveLast();
  void Clear();

 private:
  // The dice keyed in, all kinds together (the d20 with advantage counts once).
  std::int32_t Dice() const;
  bool IsSingleD20() const;
  void EndAdvantage();
  void SetModifier(std::int32_t value);

  RollExpression roll_;
  int sign_ = 1;
  std::int32_t modifier_ = 0;  // its value, without the sign
  int digits_ = -1;            // digits typed since the sign; -1 while no modifier is being typed
};

}  // namespace dice
