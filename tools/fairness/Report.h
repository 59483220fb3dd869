// The fairness report: rolls of each die kind and dice count through a roller (the
// program's own, ui::RollDice, in the report), tested against the exact distribution.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Dice.h"

namespace fairness {

using Roller = std::function<ui::DiceRoll(std::int32_t count, std::int32_t sides)>;

// The die kinds of the program's keys and the dice counts the report sums, in the order
// the rows are rolled (one generator stream, so a seed repeats the whole table).
inline constexpr int kDieKinds[] = {2, 4, 6, 8, 10, 12, 20, 100};
inline constexpr int kDiceCounts[] = {1, 2, 5};
inline constexpr std::int64_t kDefaultRolls = 10'000'000;

// Cells are pooled until each expects at least this many rolls (or pairs).
inline constexpr double kMinExpected = 5.0;

struct RowResult {
  int count = 0;
  int sides = 0;
  std::int64_t rolls = 0;

  // Totals against their exact distribution; sparse tail totals pooled into cells.
  int cells = 0;
  double chiSquare = 0;
  int df = 0;
  double p = 0;

  // The total whose share of the rolls is furthest from its exact share: the signed
  // difference of shares, and that difference in standard errors.
  int worstTotal = 0;
  double worstDeviation = 0;
  double worstZ = 0;

  // Serial test: consecutive rolls in non-overlapping pairs (1st with 2nd, 3rd with 4th,
  // ...), each total sorted into classes of probability >= sqrt(kMinExpected / pairs),
  // the pairs' class-by-class counts against the products of the class probabilities.
  std::int64_t pairs = 0;
  int pairClasses = 0;
  double pairChiSquare = 0;
  int pairDf = 0;
  double pairP = 0;  // NaN when there are too few pairs for a test
};

// Rolls count dice of sides sides `rolls` times through roll and tests the totals.
// Throws std::runtime_error if the roller returns a total outside count..count*sides.
RowResult AnalyseRow(int count, int sides, std::int64_t rolls, const Roller& roll);

// Every die kind for every dice count, rolls each, in the report's order.
std::vector<RowResult> RunReport(std::int64_t rolls, const Roller& roll);

// The rows as a fixed-width text table, with a header line and a key below it.
std::string FormatTable(const std::vector<RowResult>& rows);

// What the columns mean, and the lowest p-value of all the rows' tests with its Bonferroni
// bound (the chance that a fair roll gives a p-value this low somewhere in the table).
std::string FormatSummary(const std::vector<RowResult>& rows);

}  // namespace fairness
