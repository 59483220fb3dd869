// SPDX-License-Identifier: GPL-3.0-or-later
// Rolls a RollExpression: every die drawn, in order, through the program's generator (or a
// given source), with what became of it. RollExpression.h says what a term rolls.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "dice/notation/RollExpression.h"

namespace dice {

struct RolledDie {
  std::int32_t face = 0;
  bool kept = false;      // counts towards the term's value
  bool rerolled = false;  // set aside for the die after it
  bool exploded = false;  // added the die after it
  // Neither kept nor rerolled: dropped by keep or drop.
  bool Dropped() const { return !kept && !rerolled; }
  bool operator==(const RolledDie&) const = default;
};

struct TermRoll {
  std::vector<RolledDie> dice;  // in the order drawn; a die's reroll or explosion follows it
  std::int32_t value = 0;       // the kept faces summed, or successes less failures (before the sign)
  std::int32_t successes = 0;   // kept faces that count as successes
  std::int32_t failures = 0;    // kept faces that count as failures
  bool capped = false;          // explosions or rerolls stopped at RollLimits::kMaxExtraDice
};

struct RollResult {
  std::vector<TermRoll> terms;  // one per dice term of the expression, in its order
  std::int32_t total = 0;       // each term's value with its sign, plus the constant
  // The face of the single d20 the roll keeps, when it is one: the roll is one added d20
  // term that sums its dice and kept exactly one of them (1d20, 2d20kh1, adv, dis). The
  // natural 20 and natural one are for it. 0 otherwise.
  std::int32_t singleD20 = 0;

  bool Capped() const;
};

// A draw of 0..range-1, uniform.
using DieSource = std::function<std::int32_t(std::int32_t range)>;

// Rolls through the program's generator (Random).
RollResult Roll(const RollExpression& roll);
// Rolls with faces from source: a numbered die is source(sides) + 1, a Fate die source(3) - 1.
RollResult Roll(const RollExpression& roll, const DieSource& source);

}  // namespace dice
