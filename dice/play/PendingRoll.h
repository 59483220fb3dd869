// SPDX-License-Identifier: GPL-3.0-or-later
// The roll being keyed in, before it is rolled: dice of a first kind stacked by repeated
// keys, further kinds added, a modifier typed digit by digit after its sign, advantage or
// disadvantage for a single d20. Every limit of the notation (kMaxDice, kMaxModifier) is
// checked here; a key that would break one changes nothing and says so in its result.
#pragma once

#include <cstdint>
#include <vector>

#include "dice/notation/DiceNotation.h"
#include "dice/notation/DicePool.h"

namespace dice {

// The digits a modifier may have: those of kMaxModifier.
constexpr int DigitsOf(std::int32_t value) { return value < 10 ? 1 : 1 + DigitsOf(value / 10); }
inline constexpr int kMaxModifierDigits = DigitsOf(kMaxModifier);

class PendingRoll {
 public:
  enum class Digit { Added, NoSign, TooMany };
  // What Backspace took away: the modifier's last digit, or its sign when no digit followed it.
  struct Removed {
    enum class Kind { Nothing, Digit, Sign } kind = Kind::Nothing;
    int value = 0;  // the digit, or the sign (1 or -1)
  };

  // Nothing keyed in (no die yet); the other keys then do nothing.
  bool Empty() const { return count_ <= 0; }
  // True while the roll is only Count() dice of Sides(), as the plain die keys make it.
  bool IsPlain() const;
  // The dice of the first kind: their number and their sides (0 while empty).
  std::int32_t Count() const { return count_; }
  std::int32_t Sides() const { return sides_; }
  DiceSpec Spec() const;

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
  // nothing once the modifier takes no more digits.
  Removed RemoveLast();
  void Clear();

 private:
  std::int32_t Dice() const;

  std::int32_t sides_ = 0;  // the first kind; 0 while empty
  std::int32_t count_ = 0;
  std::vector<DiceGroup> extra_;  // kinds added with Shift, after the first
  int sign_ = 1;
  std::int32_t modifier_ = 0;  // its value, without the sign
  int digits_ = -1;            // digits typed since the sign; -1 while no modifier is being typed
  Advantage advantage_ = Advantage::None;
};

}  // namespace dice
