// SPDX-License-Identifier: GPL-3.0-or-later
// The fairness report: kinds of roll made through a roller (the program's own, dice::Roll,
// in the report) and tested against their exact distributions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dice/notation/RollExpression.h"
#include "dice/notation/Roller.h"

namespace fairness {

// Rolls a roll: the sums of the keys, what table play rolls (mixed kinds, a modifier,
// advantage), the notation's mechanics.
using Roller = std::function<dice::RollResult(const dice::RollExpression& roll)>;
// The program's own roller, which every roll of the window goes through.
dice::RollResult ProgramRoll(const dice::RollExpression& roll);

// The die kinds of the program's keys and the dice counts the report sums, in the order
// the rows are rolled (one generator stream, so a seed repeats the whole table).
inline constexpr int kDieKinds[] = {2, 4, 6, 8, 10, 12, 20, 100};
inline constexpr int kDiceCounts[] = {1, 2, 5};
inline constexpr std::int64_t kDefaultRolls = 10'000'000;

// Cells are pooled until each expects at least this many rolls (or pairs).
inline constexpr double kMinExpected = 5.0;

// One kind of roll: its name in the table, its exact distribution and one roll of it.
struct RowSpec {
  std::string name;                    // e.g. "2d6"
  std::int64_t lowest = 0;             // the value whose probability is exact[0]
  std::vector<double> exact;           // probabilities of lowest, lowest + 1, ...
  std::function<std::int64_t()> roll;  // one roll's value
};

struct RowResult {
  std::string name;
  std::int64_t rolls = 0;

  // Values against their exact distribution; sparse tail values pooled into cells.
  int cells = 0;
  double chiSquare = 0;
  int df = 0;
  double p = 0;  // NaN when there is a single cell

  // The value whose share of the rolls is furthest from its exact share: the signed
  // difference of shares, and that difference in standard errors.
  std::int64_t worstValue = 0;
  double worstDeviation = 0;
  double worstZ = 0;

  // Serial test: consecutive rolls in non-overlapping pairs (1st with 2nd, 3rd with 4th,
  // ...), each value sorted into classes of probability >= sqrt(kMinExpected / pairs),
  // the pairs' class-by-class counts against the products of the class probabilities.
  std::int64_t pairs = 0;
  int pairClasses = 0;
  double pairChiSquare = 0;
  int pairDf = 0;
  double pairP = 0;  // NaN when there are too few pairs for a test
};

// Rolls spec `rolls` times and tests the values. Throws std::runtime_error if a roll gives
// a value outside the distribution.
RowResult AnalyseRow(const RowSpec& spec, std::int64_t rolls);

// The total of count dice of sides sides through roll, against SumDistribution.
RowSpec DiceSumRow(int count, int sides, const Roller& roll);

// The report's rows in order: every die kind, for each dice count.
std::vector<RowSpec> ReportRows(const Roller& roll);

// Every row of ReportRows, rolls each, in order.
std::vector<RowResult> RunReport(std::int64_t rolls, const Roller& roll);

// The exact distribution of a keyed roll's total (numbered dice added, a constant,
// advantage), from PoolLowest(roll) on: the dice sums of its kinds convolved, shifted by the
// constant; advantage (disadvantage) keeps the higher (lower) of two d20.
std::vector<double> PoolDistribution(const dice::RollExpression& roll);
std::int64_t PoolLowest(const dice::RollExpression& roll);

// The total of the keyed roll written name ('2d6+1d8-3', '1d20 adv': the keys build the
// same roll) through roll, against PoolDistribution.
RowSpec PoolRow(std::string name, const Roller& roll);

// The rows of table play, rolled after ReportRows: advantage, disadvantage, mixed kinds and
// modifiers.
std::vector<RowSpec> PoolRows(const Roller& roll);
std::vector<RowResult> RunPoolReport(std::int64_t rolls, const Roller& roll);

// The rows as a fixed-width text table with a header line.
std::string FormatTable(const std::vector<RowResult>& rows);

// What the columns mean, and the lowest p-value of all the rows' tests with its Bonferroni
// bound (the chance that a fair roll gives a p-value this low somewhere in the table).
std::string FormatSummary(const std::vector<RowResult>& rows);

}  // namespace fairness
