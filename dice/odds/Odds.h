// SPDX-License-Identifier: GPL-3.0-or-later
// The odds of a roll before it is thrown, as one value: the question's chance, or the roll's
// average, range and most likely total, exact wherever the work fits the time bound,
// otherwise from a seeded simulation through the roller itself. OddsPhrases only words it.
//
// Exact, per dice term (RollExpression.h says what a term rolls):
//   - one die's chain of draws (its rerolls and the dice its explosions add, at most
//     RollLimits::kMaxDrawsPerDie draws) by a walk over the draws, and the term's n dice as
//     n independent chains convolved;
//   - keep and drop: order statistics by the face where the kept dice end, the dice better
//     than it summed as independent draws of the better faces. Among exploding dice, while
//     no chain can reach its limit (below 1e-8, which moves no chance by as much as a
//     millionth of a percentage point): kh and kl where the faces that explode
//     come first in the order of the keep (a negative binomial number of them) or last
//     (only the chains' ending faces are kept); dh and dl where they come first (they are
//     all kept, beside the best of the ending faces);
//   - success counting: the same with each face worth +1, 0 or -1;
// and the terms convolved, each with its sign, plus the constant. Weights whose sum at a
// distribution's end stays below 1e-18 are left out as the work goes; large sums go by the
// discrete Fourier transform. The rest is simulated: keep or drop among other exploding
// dice, rolls that may reach the limit of a roll's draws (above 1e-8), and rolls whose
// exact work would exceed OddsLimits::kExactBudget. A simulation takes each term's exact
// average where it has one (a sum's; a keep's or drop's among dice that do not explode, by
// order statistics) as a control variate for its chances, and says its average exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "dice/notation/RollExpression.h"
#include "dice/odds/Distribution.h"

namespace dice {

struct OddsLimits {
  // The work the exact computation may do, in multiply-adds or their equal in time (about
  // 40 ms on the development machine); a roll that needs more is simulated.
  static constexpr double kExactBudget = 1.4e8;
  // A simulation makes as many rolls as take this many draws (on average; in a keep or drop
  // each counts 1.5 times, over more than kLargePool dice twice), between the two bounds
  // below: 40,000 rolls of a roll of 30 dice, 600 of one that keeps among 1000, about 20 ms.
  static constexpr std::int64_t kSimulatedDraws = 1'200'000;
  static constexpr double kLargePool = 64;
  static constexpr std::int32_t kMinSimulatedRolls = 20;
  static constexpr std::int32_t kMaxSimulatedRolls = 200'000;
  // The simulation's fixed seed: the same question always gets the same answer.
  static constexpr std::uint32_t kSimulationSeed = 20'250'101;
  // The chance that a chain of draws reaches its limit, below which a method that leaves
  // the limit out counts as exact: no chance it answers moves by as much as this.
  static constexpr double kNegligible = 1e-8;
  // A simulation whose chances are less sure than this at 95 % (half a percentage point)
  // says them in whole percent.
  static constexpr double kTenthsMargin = 0.005;
  // Weights at a distribution's ends whose sum is below this are left out.
  static constexpr double kTail = 1e-18;
};

// The totals a roll can give at all, however unlikely: what tells "impossible" from "very
// unlikely", since a weight far in a tail can underflow to 0 or be left out. Each term's
// own, with its dice's limit of draws; the limit of a roll's draws is left out.
struct TotalRange {
  std::int64_t lowest = 0;
  std::int64_t highest = 0;
};
TotalRange TermRange(const DiceTerm& term, std::int32_t maxDraws = RollLimits::kMaxDrawsPerDie);
TotalRange RollRange(const RollExpression& roll);

// The exact distribution of one term's value, before its sign, with at most maxDraws draws
// of a die (the roller's limit; tests try smaller ones). Empty when the term has no exact
// method here or its work would exceed budget multiply-adds.
std::optional<Distribution> ExactTermDistribution(const DiceTerm& term,
                                                  std::int32_t maxDraws = RollLimits::kMaxDrawsPerDie,
                                                  double budget = OddsLimits::kExactBudget);
// The exact distribution of the roll's total, or empty as above (budget for all terms).
std::optional<Distribution> ExactDistribution(const RollExpression& roll, double budget = OddsLimits::kExactBudget);

// The draws a roll of roll takes on average, rerolls and explosions included.
double ExpectedDraws(const RollExpression& roll);
// The rolls a simulation of roll makes (OddsLimits).
std::int32_t SimulatedRolls(const RollExpression& roll);
// The totals of rolls rolls through the roller (Roll with FastDraws seeded with seed), each
// total's weight its share of the rolls.
Distribution SimulatedDistribution(const RollExpression& roll, std::int32_t rolls, std::uint32_t seed);

struct RollOdds {
  Distribution distribution;  // of the total
  TotalRange range;
  // The average: exact when the distribution is, and for the terms without keep or drop
  // (a sum's average is the sum of its dice's) when it is simulated.
  double mean = 0;
  std::int32_t simulatedRolls = 0;  // 0 when exact
  // From a simulation, the half width of the 95 % interval of its chances (the widest over
  // the totals) and of its average (0 where every term's average is exact).
  double chanceMargin = 0;
  double meanMargin = 0;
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

// A question of odds: ROLL ?N (at least N), ?<=N (at most N), or ? alone (the summary).
struct OddsQuestion {
  enum class Kind : std::uint8_t { Summary, AtLeast, AtMost };
  Kind kind = Kind::Summary;
  std::int64_t number = 0;
  bool operator==(const OddsQuestion&) const = default;
};

// The answer to a question, every number in it decided; only the words are left.
// From a simulation, the chance and the average in tenths as sure as the simulation is:
// whole percent when its chances are less sure than OddsLimits::kTenthsMargin (between 1
// and 99 percent), and the average to the power of ten (a tenth at least) its margin reaches.
struct OddsReply {
  OddsQuestion question;
  bool simulated = false;
  TotalRange range;
  // AtLeast and AtMost: the chance as said.
  Chance chance;
  // Summary: the average in tenths, the most likely totals (ascending; from a simulation
  // one), and whether every total of the range is as likely as any other.
  std::int64_t meanTenths = 0;
  std::vector<std::int64_t> modes;
  bool everyTotalAlike = false;
};

// The answer to question about roll. A number outside the range, or one the whole range
// reaches, needs no distribution.
OddsReply AnswerQuestion(const RollExpression& roll, const OddsQuestion& question);

}  // namespace dice
