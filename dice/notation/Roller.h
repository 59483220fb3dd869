// SPDX-License-Identifier: GPL-3.0-or-later
// Rolls a RollExpression: every die drawn, in order, through the program's generator (or a
// given source), with what became of it. RollExpression.h says what a term rolls. These are
// the only rules of the draws: the odds' simulation rolls through them too, with FastDraws.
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
  bool capped = false;          // explosions or rerolls stopped at a limit of RollLimits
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

// Uniform draws for many rolls in a row (the odds' simulation), not the player's generator:
// SplitMix64 (Steele, Lea and Flood), each output serving two draws, with Lemire's
// multiply-and-reject for a range without bias. Five times faster than a Mersenne Twister.
class FastDraws {
 public:
  explicit FastDraws(std::uint64_t seed) : state_(seed) {}
  // A uniform draw of 0..range-1, range >= 1.
  std::int32_t operator()(std::int32_t range) {
    const auto s = static_cast<std::uint32_t>(range);
    std::uint64_t m = std::uint64_t{Next()} * s;
    if (static_cast<std::uint32_t>(m) < s) {
      const std::uint32_t threshold = (0u - s) % s;
      while (static_cast<std::uint32_t>(m) < threshold) m = std::uint64_t{Next()} * s;
    }
    return static_cast<std::int32_t>(m >> 32);
  }

 private:
  std::uint32_t Next() {
    if (spare_) {
      spare_ = false;
      return static_cast<std::uint32_t>(buffer_ >> 32);
    }
    state_ += 0x9e3779b97f4a7c15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    buffer_ = z ^ (z >> 31);
    spare_ = true;
    return static_cast<std::uint32_t>(buffer_);
  }
  std::uint64_t state_;
  std::uint64_t buffer_ = 0;
  bool spare_ = false;
};

// Rolls through the program's generator (Random).
RollResult Roll(const RollExpression& roll);
// Rolls with faces from source: a numbered die is source(sides) + 1, a Fate die source(3) - 1.
RollResult Roll(const RollExpression& roll, const DieSource& source);
// The same rules with draws from a FastDraws, into result, whose storage is reused from one
// roll to the next.
void Roll(const RollExpression& roll, FastDraws& source, RollResult& result);

}  // namespace dice
