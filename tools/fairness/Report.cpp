#include "tools/fairness/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "tools/fairness/Statistics.h"

namespace fairness {
namespace {

[[gnu::format(printf, 1, 2)]] std::string Printf(const char* format, ...) {
  char buffer[256];
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::string FormatP(double p) {
  if (std::isnan(p)) return "-";
  if (p >= 1e-4) return Printf("%.4f", p);
  return Printf("%.2e", p);
}

std::string DiceName(int count, int sides) { return std::to_string(count) + "d" + std::to_string(sides); }

}  // namespace

RowResult AnalyseRow(int count, int sides, std::int64_t rolls, const Roller& roll) {
  RowResult row;
  row.count = count;
  row.sides = sides;
  row.rolls = rolls;

  const std::vector<double> exact = SumDistribution(count, sides);
  const std::vector<Cell> cells = PoolCells(exact, kMinExpected / static_cast<double>(rolls));
  row.pairs = rolls / 2;
  const std::vector<Cell> classes =
      row.pairs > 0 ? PoolCells(exact, std::sqrt(kMinExpected / static_cast<double>(row.pairs))) : std::vector<Cell>{};
  std::vector<int> classOf(exact.size(), 0);
  for (std::size_t c = 0; c < classes.size(); ++c)
    for (int i = classes[c].first; i <= classes[c].last; ++i)
      classOf[static_cast<std::size_t>(i)] = static_cast<int>(c);
  const std::size_t classCount = classes.size();

  std::vector<std::int64_t> byTotal(exact.size(), 0);
  std::vector<std::int64_t> byPair(classCount * classCount, 0);
  std::size_t previous = 0;
  for (std::int64_t r = 0; r < rolls; ++r) {
    const std::int64_t total = roll(count, sides).total;
    const std::int64_t index = total - count;
    if (index < 0 || index >= static_cast<std::int64_t>(exact.size()))
      throw std::runtime_error("a roll of " + DiceName(count, sides) + " gave " + std::to_string(total));
    const auto i = static_cast<std::size_t>(index);
    ++byTotal[i];
    if (r % 2 == 0) {
      previous = i;
    } else {
      ++byPair[static_cast<std::size_t>(classOf[previous]) * classCount + static_cast<std::size_t>(classOf[i])];
    }
  }

  const auto n = static_cast<double>(rolls);
  std::vector<std::int64_t> byCell;
  std::vector<double> cellP;
  for (const Cell& cell : cells) {
    std::int64_t observed = 0;
    for (int i = cell.first; i <= cell.last; ++i) observed += byTotal[static_cast<std::size_t>(i)];
    byCell.push_back(observed);
    cellP.push_back(cell.p);
  }
  row.cells = static_cast<int>(cells.size());
  row.chiSquare = PearsonChiSquare(byCell, cellP, n);
  row.df = row.cells - 1;
  row.p = row.df > 0 ? ChiSquarePValue(row.chiSquare, row.df) : std::numeric_limits<double>::quiet_NaN();

  for (std::size_t i = 0; i < exact.size(); ++i) {
    const double deviation = static_cast<double>(byTotal[i]) / n - exact[i];
    if (i == 0 || std::fabs(deviation) > std::fabs(row.worstDeviation)) {
      row.worstTotal = count + static_cast<int>(i);
      row.worstDeviation = deviation;
      row.worstZ = deviation * n / std::sqrt(n * exact[i] * (1.0 - exact[i]));
    }
  }
  if (exact.size() == 1) row.worstZ = 0;  // one possible total: no spread at all

  row.pairClasses = static_cast<int>(classCount);
  row.pairDf = static_cast<int>(classCount * classCount) - 1;
  if (row.pairDf > 0) {
    std::vector<double> pairP(classCount * classCount);
    for (std::size_t a = 0; a < classCount; ++a)
      for (std::size_t b = 0; b < classCount; ++b) pairP[a * classCount + b] = classes[a].p * classes[b].p;
    row.pairChiSquare = PearsonChiSquare(byPair, pairP, static_cast<double>(row.pairs));
    row.pairP = ChiSquarePValue(row.pairChiSquare, row.pairDf);
  } else {
    row.pairDf = 0;
    row.pairP = std::numeric_limits<double>::quiet_NaN();
  }
  return row;
}

std::vector<RowResult> RunReport(std::int64_t rolls, const Roller& roll) {
  std::vector<RowResult> rows;
  for (const int sides : kDieKinds)
    for (const int count : kDiceCounts) rows.push_back(AnalyseRow(count, sides, rolls, roll));
  return rows;
}

std::string FormatTable(const std::vector<RowResult>& rows) {
  std::string out = Printf("%-6s %5s %12s %6s %8s | %11s %5s %6s | %6s %13s %6s %8s\n", "dice", "cells", "chi-square",
                           "df", "p", "worst (pp)", "at", "z", "pairs", "chi-square", "df", "p");
  for (const RowResult& r : rows) {
    out += Printf("%-6s %5d %12.2f %6d %8s | %+11.5f %5d %+6.2f | %6d %13.2f %6d %8s\n",
                  DiceName(r.count, r.sides).c_str(), r.cells, r.chiSquare, r.df, FormatP(r.p).c_str(),
                  r.worstDeviation * 100.0, r.worstTotal, r.worstZ, r.pairClasses * r.pairClasses, r.pairChiSquare,
                  r.pairDf, FormatP(r.pairP).c_str());
  }
  return out;
}

std::string FormatSummary(const std::vector<RowResult>& rows) {
  double lowest = 1;
  std::string where = "-";
  int tests = 0;
  for (const RowResult& r : rows) {
    for (const auto& [p, what] : {std::pair{r.p, "totals"}, std::pair{r.pairP, "pairs"}}) {
      if (std::isnan(p)) continue;
      ++tests;
      if (p <= lowest) {
        lowest = p;
        where = DiceName(r.count, r.sides) + " " + what;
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
