// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fairness/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include <QString>

#include "dice/notation/RollParser.h"
#include "dice/odds/Distribution.h"
#include "tools/fairness/Statistics.h"

namespace fairness {
namespace {

// The attribute lets the compiler check the arguments against the format. The result holds at most
// 255 characters; anything longer is cut.
[[gnu::format(printf, 1, 2)]] std::string Printf(const char* format, ...) {
  char buffer[256];
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

// Small values switch to scientific form, where four decimals would lose their digits: 0.05 gives
// 0.0500 and 0.0000123 gives 1.23e-05. NaN, the mark of a test that was not made, is caught first
// because it would fail the comparison and be printed as a number.
std::string FormatP(double p) {
  if (std::isnan(p)) return "-";
  if (p >= 1e-4) return Printf("%.4f", p);
  return Printf("%.2e", p);
}

}  // namespace

dice::RollResult ProgramRoll(const dice::RollExpression& roll) { return dice::Roll(roll); }

// Makes all the rolls in one pass, counting each value and each pair of classes, then works out
// both tests and the worst value from those counts. Expects rolls to be positive, as the shares
// divide by it.
RowResult AnalyseRow(const RowSpec& spec, std::int64_t rolls) {
  RowResult row;
  row.name = spec.name;
  row.rolls = rolls;

  const std::vector<double>& exact = spec.exact;
  // An expected count is rolls times probability, so the least probability is kMinExpected /
  // rolls: 5e-7 for ten million rolls.
  const std::vector<Cell> cells = PoolCells(exact, kMinExpected / static_cast<double>(rolls));
  row.pairs = rolls / 2;
  // A pair's chance is the product of two class chances, so each class needs the square root of
  // the pair threshold. Ten million rolls make five million pairs, and sqrt(5 / 5000000) is 0.001.
  // A single roll makes no pair and would divide by zero, hence the empty list.
  const std::vector<Cell> classes =
      row.pairs > 0 ? PoolCells(exact, std::sqrt(kMinExpected / static_cast<double>(row.pairs))) : std::vector<Cell>{};
  std::vector<std::size_t> classOf(exact.size(), 0);
  for (std::size_t c = 0; c < classes.size(); ++c)
    for (int i = classes[c].first; i <= classes[c].last; ++i) classOf[static_cast<std::size_t>(i)] = c;
  const std::size_t classCount = classes.size();

  std::vector<std::int64_t> byValue(exact.size(), 0);
  // A square table in one row: the first roll's class picks the row, the second's the column.
  std::vector<std::int64_t> byPair(classCount * classCount, 0);
  std::size_t previous = 0;
  for (std::int64_t r = 0; r < rolls; ++r) {
    const std::int64_t value = spec.roll();
    const std::int64_t index = value - spec.lowest;
    // Tested while still signed; after the cast a negative index would turn into a huge one.
    if (index < 0 || index >= static_cast<std::int64_t>(exact.size()))
      throw std::runtime_error("a roll of " + spec.name + " gave " + std::to_string(value));
    const auto i = static_cast<std::size_t>(index);
    ++byValue[i];
    // Even rolls open a pair and odd ones close it. When rolls is odd the last one counts among
    // the values but in no pair: five rolls give the pairs 0-1 and 2-3.
    if (r % 2 == 0) {
      previous = i;
    } else {
      ++byPair[classOf[previous] * classCount + classOf[i]];
    }
  }

  const auto n = static_cast<double>(rolls);
  std::vector<std::int64_t> byCell;
  std::vector<double> cellP;
  for (const Cell& cell : cells) {
    std::int64_t observed = 0;
    for (int i = cell.first; i <= cell.last; ++i) observed += byValue[static_cast<std::size_t>(i)];
    byCell.push_back(observed);
    cellP.push_back(cell.p);
  }
  row.cells = static_cast<int>(cells.size());
  row.chiSquare = PearsonChiSquare(byCell, cellP, n);
  // The counts must add up to rolls, which takes away one degree of freedom. A single cell leaves
  // none, so there is no p.
  row.df = row.cells - 1;
  row.p = row.df > 0 ? ChiSquarePValue(row.chiSquare, row.df) : std::numeric_limits<double>::quiet_NaN();

  for (std::size_t i = 0; i < exact.size(); ++i) {
    const double deviation = static_cast<double>(byValue[i]) / n - exact[i];
    // The first value is taken whatever its gap, so the row has a worst value even when every gap
    // is zero. On a tie the lower value stays.
    if (i == 0 || std::fabs(deviation) > std::fabs(row.worstDeviation)) {
      row.worstValue = spec.lowest + static_cast<std::int64_t>(i);
      row.worstDeviation = deviation;
      // The standard deviation of the value's count. For 1d2 over ten million rolls it is about
      // 1581, so a share off by 0.0002, or 2000 rolls, has a z of about 1.26.
      const double spread = std::sqrt(n * exact[i] * (1.0 - exact[i]));
      row.worstZ = spread > 0 ? deviation * n / spread : 0.0;  // no spread: a certain or impossible value
    }
  }

  row.pairClasses = static_cast<int>(classCount);
  if (classCount > 1) {
    // The class chances are known beforehand, not estimated from the rolls, so only the fixed
    // number of pairs costs a degree of freedom: six classes give 36 cells and 35 degrees. With
    // one class every pair falls into the same cell and there is nothing to test.
    row.pairDf = static_cast<int>(classCount * classCount) - 1;
    std::vector<double> pairP(classCount * classCount);
    for (std::size_t a = 0; a < classCount; ++a)
      for (std::size_t b = 0; b < classCount; ++b) pairP[a * classCount + b] = classes[a].p * classes[b].p;
    row.pairChiSquare = PearsonChiSquare(byPair, pairP, static_cast<double>(row.pairs));
    row.pairP = ChiSquarePValue(row.pairChiSquare, row.pairDf);
  } else {
    row.pairP = std::numeric_limits<double>::quiet_NaN();
  }
  return row;
}

// Builds the roll directly, without the parser. Each die shows at least 1, so the lowest total is
// count, matching element 0 of SumDistribution.
RowSpec DiceSumRow(int count, int sides, const Roller& roll) {
  // What the keys roll for count presses of one die key.
  dice::RollExpression dice;
  dice.dice.push_back({});
  dice.dice.front().count = count;
  dice.dice.front().sides = sides;
  return {std::to_string(count) + "d" + std::to_string(sides), count, SumDistribution(count, sides),
          [dice, roll] { return std::int64_t{roll(dice).total}; }};
}

std::vector<RowSpec> ReportRows(const Roller& roll) {
  std::vector<RowSpec> rows;
  // Counts vary fastest: 1d2, 2d2, 5d2, then 1d4. Reordering either list changes which rolls of
  // the stream each row gets.
  for (const int sides : kDieKinds)
    for (const int count : kDiceCounts) rows.push_back(DiceSumRow(count, sides, roll));
  return rows;
}

std::vector<RowResult> RunReport(std::int64_t rolls, const Roller& roll) {
  std::vector<RowResult> results;
  for (const RowSpec& spec : ReportRows(roll)) results.push_back(AnalyseRow(spec, rolls));
  return results;
}

// Leaves the constant out; PoolLowest carries it, so the two must be used together. With advantage
// or disadvantage the dice terms are not looked at.
std::vector<double> PoolDistribution(const dice::RollExpression& roll) {
  if (roll.advantage != dice::RollExpression::Advantage::None) {
    // Of 400 equally likely pairs, 2k - 1 have k as the higher; the lower mirrors it.
    std::vector<double> p(20);
    for (int k = 1; k <= 20; ++k) {
      // For a kept 20 advantage has 39 ways and disadvantage 1; for a kept 1 it is the other way
      // round.
      const int ways = roll.advantage == dice::RollExpression::Advantage::Advantage ? 2 * k - 1 : 41 - 2 * k;
      p[static_cast<std::size_t>(k - 1)] = ways / 400.0;
    }
    return p;
  }
  // Each kind's sum counted exactly, the kinds convolved as the odds convolve them.
  dice::Distribution total;
  // Each kind is entered from 0 instead of its true minimum, which PoolLowest adds back. For
  // 2d6+1d8 the 11 and 8 values combine into 18.
  for (const dice::DiceTerm& term : roll.dice)
    total = dice::Convolve(total, dice::Distribution(0, SumDistribution(term.count, term.sides)));
  return total.Weights();
}

// The total when every die shows 1: -3 + 2 + 1 = 0 for 2d6+1d8-3. With advantage only one die is
// kept, so 1d20+5 adv starts at 6.
std::int64_t PoolLowest(const dice::RollExpression& roll) {
  std::int64_t lowest = roll.constant;
  if (roll.advantage != dice::RollExpression::Advantage::None) return lowest + 1;
  for (const dice::DiceTerm& term : roll.dice) lowest += term.count;
  return lowest;
}

RowSpec PoolRow(std::string name, const Roller& roll) {
  const dice::ParsedRoll parsed = dice::ParseRoll(QString::fromStdString(name));
  if (!parsed.roll) throw std::runtime_error("no roll: " + name);
  const dice::RollExpression dice = *parsed.roll;
  // The name is moved only now, after the parser and the error text have used it.
  return {std::move(name), PoolLowest(dice), PoolDistribution(dice),
          [dice, roll] { return std::int64_t{roll(dice).total}; }};
}

std::vector<RowSpec> PoolRows(const Roller& roll) {
  return {
      PoolRow("1d20 adv", roll),
      PoolRow("1d20 dis", roll),
      PoolRow("1d20+5 adv", roll),
      PoolRow("2d6+1d8", roll),
      PoolRow("2d6+1d8-3", roll),
      PoolRow("1d100+1d2", roll),
      PoolRow("1d4+1d6+1d8+1d10+1d12+1d20", roll),
  };
}

std::vector<RowResult> RunPoolReport(std::int64_t rolls, const Roller& roll) {
  std::vector<RowResult> results;
  for (const RowSpec& spec : PoolRows(roll)) results.push_back(AnalyseRow(spec, rolls));
  return results;
}

std::string FormatTable(const std::vector<RowResult>& rows) {
  // Ten characters for the names, more when a row's name is longer.
  int width = 10;
  // The width is settled over all rows before anything is printed, because the header and every
  // row share it. The precision star in printf takes an int, hence the cast.
  for (const RowResult& r : rows) width = std::max(width, static_cast<int>(r.name.size()));
  std::string out = Printf("%-*s %5s %12s %6s %8s | %11s %5s %6s | %6s %13s %6s %8s\n", width, "dice", "cells",
                           "chi-square", "df", "p", "worst (pp)", "at", "z", "pairs", "chi-square", "df", "p");
  for (const RowResult& r : rows) {
    out +=
        Printf("%-*s %5d %12.2f %6d %8s | %+11.5f %5lld %+6.2f | %6d %13.2f %6d %8s\n", width, r.name.c_str(), r.cells,
               r.chiSquare, r.df, FormatP(r.p).c_str(), r.worstDeviation * 100.0, static_cast<long long>(r.worstValue),
               r.worstZ, r.pairClasses * r.pairClasses, r.pairChiSquare, r.pairDf, FormatP(r.pairP).c_str());
  }
  return out;
}

std::string FormatSummary(const std::vector<RowResult>& rows) {
  double lowest = 1;
  std::string where = "-";
  int tests = 0;
  for (const RowResult& r : rows) {
    for (const auto& [p, what] : {std::pair{r.p, "totals"}, std::pair{r.pairP, "pairs"}}) {
      // A test that was not made neither counts towards the bound nor competes for the lowest p.
      if (std::isnan(p)) continue;
      ++tests;
      // Less or equal, so that a p of exactly 1 still names its row; among equal values the later
      // one is named. The bound multiplies the lowest p by the number of tests, up to 1: 0.002
      // among 48 tests gives 0.096.
      if (p <= lowest) {
        lowest = p;
        where = r.name + " " + what;
      }
    }
  }
  return "\ncells: totals, sparse tails pooled so that each cell expects at least 5 rolls.\n"
         "worst: the total whose share of the rolls is furthest from its exact share, the gap in\n"
         "  percentage points of all rolls and in standard errors (z).\n"
         "pairs: consecutive rolls taken two at a time, totals in classes, class-by-class cells.\n"
         "For a fair roll every p is uniform on 0..1, so a few below 0.05 are expected among " +
         std::to_string(tests) + " tests.\nLowest p: " + FormatP(lowest) + " (" + where +
         "); Bonferroni bound for the table: " + FormatP(std::min(1.0, lowest * tests)) + "\n";
}

}  // namespace fairness
