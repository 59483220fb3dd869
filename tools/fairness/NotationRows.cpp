// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fairness/NotationRows.h"

#include <QString>

#include <algorithm>
#include <stdexcept>

#include "dice/notation/RollParser.h"
#include "dice/notation/Roller.h"
#include "tools/fairness/Statistics.h"

namespace fairness {

namespace {

// The distribution over 0.. with its leading zeros cut.
Distribution Trimmed(std::vector<double> p, std::int64_t lowest) {
  // Finds the first value with a chance above zero. With the ends cut, a total the rules can't
  // reach at either end lies outside the distribution, so AnalyseRow throws on it. For 4d6kh3 the
  // entries 0, 1 and 2 go and lowest becomes 3.
  const auto first = std::find_if(p.begin(), p.end(), [](double x) { return x > 0; });
  lowest += first - p.begin();
  // The offset is taken first because erase invalidates the iterator.
  p.erase(p.begin(), first);
  while (!p.empty() && p.back() == 0) p.pop_back();
  return {lowest, std::move(p)};
}

}  // namespace

// Walks through every ordered outcome and counts the ways to each kept total, so its time grows
// with sides^count. For 2d20kh1 it visits 400 outcomes, 39 of which have 20 as the higher die,
// giving 39/400.
Distribution KeepDistribution(int count, int sides, int keep, bool highest) {
  double outcomes = 1;
  for (int i = 0; i < count; ++i) outcomes *= sides;
  if (count < 1 || sides < 1 || keep < 1 || keep > count || outcomes > 1e7)
    throw std::domain_error("KeepDistribution: out of range");
  // Indexed by the total itself from 0 to keep * sides; Trimmed later drops the totals below keep.
  std::vector<double> ways(static_cast<std::size_t>(keep * sides + 1), 0.0);
  std::vector<int> faces(static_cast<std::size_t>(count), 1);
  std::vector<int> sorted;
  for (;;) {
    // Sorts a copy, since the order of faces is the odometer's state.
    sorted = faces;
    if (highest)
      std::sort(sorted.begin(), sorted.end(), std::greater<>());
    else
      std::sort(sorted.begin(), sorted.end());
    int total = 0;
    for (int i = 0; i < keep; ++i) total += sorted[static_cast<std::size_t>(i)];
    ways[static_cast<std::size_t>(total)] += 1;
    // The next outcome, as an odometer.
    std::size_t digit = 0;
    while (digit < faces.size() && faces[digit] == sides) faces[digit++] = 1;
    // All digits have wrapped from sides back to 1, so the last outcome has been counted.
    if (digit == faces.size()) break;
    ++faces[digit];
  }
  for (double& w : ways) w /= outcomes;
  return Trimmed(std::move(ways), 0);
}

// Works out one die's chain draw by draw, then adds count such chains. A face in both sets is
// rerolled, because rerollOn is asked first.
Distribution CappedDistribution(int count, int sides, const std::function<bool(int)>& explodeOn,
                                const std::function<bool(int)>& rerollOn, int maxDraws) {
  if (count < 1 || sides < 1 || maxDraws < 1) throw std::domain_error("CappedDistribution: out of range");
  // One die's chain: at[drawn][total] is the chance of drawing once more after drawn draws,
  // the faces kept so far summing to total.
  const auto maxTotal = static_cast<std::size_t>(sides * maxDraws);
  std::vector<std::vector<double>> at(static_cast<std::size_t>(maxDraws), std::vector<double>(maxTotal + 1, 0.0));
  std::vector<double> chain(maxTotal + 1, 0.0);
  at[0][0] = 1;
  for (int drawn = 0; drawn < maxDraws; ++drawn) {
    // On the last permitted draw neither rule applies and the face is kept, so every chain ends
    // and the chances in chain sum to 1 apart from rounding.
    const bool room = drawn + 1 < maxDraws;
    for (std::size_t total = 0; total <= maxTotal; ++total) {
      // Row drawn is complete here, as draws only feed the row after them. A reroll moves on with
      // the total unchanged, an explosion with the face added. For 3d6! a 6 then a 4 goes from
      // at[0][0] to at[1][6] and ends in chain[10], adding 1/36.
      const double q = at[static_cast<std::size_t>(drawn)][total];
      if (q == 0) continue;
      for (int face = 1; face <= sides; ++face) {
        const auto withFace = total + static_cast<std::size_t>(face);
        if (room && rerollOn(face))
          at[static_cast<std::size_t>(drawn + 1)][total] += q / sides;
        else if (room && explodeOn(face))
          at[static_cast<std::size_t>(drawn + 1)][withFace] += q / sides;
        else
          chain[withFace] += q / sides;
      }
    }
  }
  // The dice are independent chains: count of them summed.
  std::vector<double> sum{1.0};
  for (int die = 0; die < count; ++die) {
    // Sized for the largest index, sum.size() - 1 + maxTotal.
    std::vector<double> next(sum.size() + maxTotal, 0.0);
    for (std::size_t i = 0; i < sum.size(); ++i)
      if (sum[i] != 0)
        for (std::size_t j = 0; j <= maxTotal; ++j) next[i + j] += sum[i] * chain[j];
    sum = std::move(next);
  }
  return Trimmed(std::move(sum), 0);
}

Distribution BinomialDistribution(int count, double p) {
  if (count < 0) throw std::domain_error("BinomialDistribution: out of range");
  std::vector<double> dist(static_cast<std::size_t>(count) + 1, 0.0);
  dist.front() = 1;
  for (int i = 0; i < count; ++i) {
    // Runs downwards so that dist[k - 1] still holds the chance before this trial. With p 0.4 the
    // entries go from 1 to 0.6, 0.4 and then to 0.36, 0.48, 0.16.
    for (auto k = static_cast<std::size_t>(i) + 1; k > 0; --k) dist[k] = dist[k] * (1 - p) + dist[k - 1] * p;
    // Zero successes have no lower neighbour to draw from, and dist[1] needed the old value, so
    // this comes after the loop.
    dist.front() *= 1 - p;
  }
  return {0, dist};
}

// The lowest d3 sum is count, and taking 2 off each die leaves -count. For 4dF the sums 4 to 12
// become -4 to 4.
Distribution FateDistribution(int count) {
  // Each Fate die is a d3 less 2.
  return {-count, SumDistribution(count, 3)};
}

RowSpec NotationRow(const std::string& line, const Distribution& exact) {
  const dice::ParsedRoll parsed = dice::ParseRoll(QString::fromStdString(line));
  if (!parsed.roll) throw std::invalid_argument(line + ": " + parsed.error.toStdString());
  const dice::RollExpression roll = *parsed.roll;
  // The lambda holds its own copy of the roll, so the row stays usable after parsed is gone.
  return {line, exact.lowest, exact.p, [roll] { return std::int64_t{dice::Roll(roll).total}; }};
}

std::vector<RowSpec> NotationRows() {
  const auto never = [](int) { return false; };
  // The exact rows take their cap from the roller's own limits, so the two must stay in step: a
  // different cap here would shift the expected chances.
  const int cap = dice::RollLimits::kMaxDrawsPerDie;
  return {
      NotationRow("4d6kh3", KeepDistribution(4, 6, 3, true)),
      NotationRow("2d20kh1", KeepDistribution(2, 20, 1, true)),
      NotationRow("2d20kl1", KeepDistribution(2, 20, 1, false)),
      NotationRow("3d6!", CappedDistribution(
                              3, 6, [](int face) { return face == 6; }, never, cap)),
      NotationRow("8d10>=7", BinomialDistribution(8, 0.4)),
      NotationRow("4dF", FateDistribution(4)),
      NotationRow("2d6r1", CappedDistribution(
                               2, 6, never, [](int face) { return face == 1; }, cap)),
      NotationRow("d%", {1, SumDistribution(1, 100)}),
  };
}

std::vector<RowResult> RunNotationReport(std::int64_t rolls) {
  std::vector<RowResult> results;
  for (const RowSpec& spec : NotationRows()) results.push_back(AnalyseRow(spec, rolls));
  return results;
}

}  // namespace fairness
