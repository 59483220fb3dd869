// SPDX-License-Identifier: GPL-3.0-or-later
// The odds of a roll before it is thrown: the distribution of its total, exact wherever the
// work fits the time bound, otherwise from a seeded simulation through the roller itself.
//
// Exact, per dice term (RollExpression.h says what a term rolls):
//   - plain dice: the faces convolved (fair dice by sliding sums);
//   - rerolls and explosions, the limit of RollLimits::kMaxExtraDice extra dice included:
//     every sequence of draws is counted by how many extra dice it took before its last
//     final face, and once the limit is reached the rest are plain draws (a closed sum of
//     convolutions, no walk over draws);
//   - keep and drop: order statistics, a walk over the faces from the best down that counts
//     how many dice show each face (binomially) and sums the kept ones;
//   - success counting: the same with each face worth +1, 0 or -1;
// and the terms convolved, each with its sign, plus the constant. Two cases are exact only
// while the limit of extra dice cannot matter (below 1e-12): keep or drop among dice that
// reroll, and dice that reroll once and explode; beyond that, and for keep or drop among
// exploding dice, the roll is simulated. So is every roll whose exact work would exceed
// OddsLimits::kExactBudget (such as 1000d1000, or 1000d6kh500).
#pragma once

#include <cstdint>
#include <optional>

#include "dice/notation/RollExpression.h"
#include "dice/notation/Roller.h"
#include "dice/odds/Distribution.h"

namespace dice {

struct OddsLimits {
  // The work the exact computation may do, in multiply-adds or their equal in time (about
  // 10 ms on the development machine); a roll that needs more is simulated.
  static constexpr double kExactBudget = 1e7;
  // A simulation rolls as many times as make this many dice at most (RollExpression's
  // MaxDiceDrawn, extra dice included), between the two bounds below: 3,000 rolls of a roll
  // of 1000 dice, 100,000 of a roll of 30 or fewer. 3 million dice take 10 to 35 ms, the
  // most for dice that reroll or explode.
  static constexpr std::int64_t kSimulatedDice = 3'000'000;
  static constexpr std::int32_t kMinSimulatedRolls = 3'000;
  static constexpr std::int32_t kMaxSimulatedRolls = 100'000;
  // The simulation's fixed seed: the same question always gets the same answer.
  static constexpr std::uint32_t kSimulationSeed = 20'250'101;
  // The chance that the limit of extra dice changes a roll, below which a method that
  // leaves the limit out is still exact.
  static constexpr double kNegligible = 1e-12;
};

// The totals a roll can give at all, however unlikely: what tells "impossible" from "very
// unlikely", since a weight far in a tail can underflow to 0.
struct TotalRange {
  std::int64_t lowest = 0;
  std::int64_t highest = 0;
};
TotalRange TermRange(const DiceTerm& term, std::int32_t maxExtra = RollLimits::kMaxExtraDice);
TotalRange RollRange(const RollExpression& roll);

// The exact distribution of one term's value, before its sign, with at most maxExtra extra
// dice (the roller's limit; tests try smaller ones). Empty when the term has no exact
// method here or its work would exceed budget multiply-adds.
std::optional<Distribution> ExactTermDistribution(const DiceTerm& term,
                                                  std::int32_t maxExtra = RollLimits::kMaxExtraDice,
                                                  double budget = OddsLimits::kExactBudget);
// The exact distribution of the roll's total, or empty as above (budget for all terms).
std::optional<Distribution> ExactDistribution(const RollExpression& roll, double budget = OddsLimits::kExactBudget);

// The rolls a simulation of roll makes (OddsLimits).
std::int32_t SimulatedRolls(const RollExpression& roll);
// The totals of rolls rolls, drawn from a generator of the simulation's own seeded with
// seed, each total's weight its share of the rolls. Each roll follows the roller's rules and
// order of draws (SimulatedTotal) without its record of every die.
Distribution SimulatedDistribution(const RollExpression& roll, std::int32_t rolls, std::uint32_t seed);
// One simulated roll's total with draws from source: the roller's Roll(roll, source).total
// for the same draws.
std::int64_t SimulatedTotal(const RollExpression& roll, const DieSource& source);

struct RollOdds {
  Distribution distribution;  // of the total
  TotalRange range;
  std::int32_t simulatedRolls = 0;  // 0 when exact
  bool Exact() const { return simulatedRolls == 0; }
  // The most likely totals. From a simulation, the middle of the densest stretch of totals
  // one hundredth of the range wide, so that a wide roll's noise does not pick one.
  std::vector<std::int64_t> Modes() const;
};

// The odds of roll: exact when ExactDistribution gives them, otherwise simulated.
RollOdds ComputeOdds(const RollExpression& roll);

// A chance as said aloud: rounded to tenths of a percent, halves away from zero; below
// 0.05 % it is "less than 0.1 %" and above 99.95 % "more than 99.9 %" unless the roll
// cannot fail, so that only the impossible is 0 % and only the certain 100 %.
struct Chance {
  enum class Kind : std::uint8_t { Impossible, BelowTenth, Tenths, AboveLastTenth, Certain };
  Kind kind = Kind::Impossible;
  std::int32_t tenths = 0;  // of a percent, 1..999 for Tenths; 0 and 1000 at the ends
  bool operator==(const Chance&) const = default;
};
Chance RoundChance(double probability, bool possible, bool certain);

// x rounded to a whole number of tenths (x * 10, halves away from zero). Within 1e-7 tenths
// of a half counts as the half: the weights' rounding must not turn 79.75 into 79.7.
std::int64_t RoundToTenths(double x);

}  // namespace dice
