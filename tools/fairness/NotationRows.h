// SPDX-License-Identifier: GPL-3.0-or-later
// The report's rows of the dice notation: keep and drop, explosions, rerolls, successes,
// Fate and percentile dice, rolled through the program's own parser and roller and tested
// against exact distributions worked out here from the rules alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/fairness/Report.h"

namespace fairness {

// Exact distributions, element i the probability of the value lowest + i.
struct Distribution {
  std::int64_t lowest = 0;
  std::vector<double> p;
};

// count dice of sides sides, the highest (or lowest) keep of them summed: every outcome
// counted (sides^count at most 10^7).
Distribution KeepDistribution(int count, int sides, int keep, bool highest);

// count dice of sides sides summed, where a face in explodeOn adds a die and a face in
// rerollOn is drawn again (until it is not); each die and the dice it adds are a chain of
// at most maxDraws draws, whose last keeps its face.
Distribution CappedDistribution(int count, int sides, const std::function<bool(int)>& explodeOn,
                                const std::function<bool(int)>& rerollOn, int maxDraws);

// Successes among count dice that each succeed with probability p.
Distribution BinomialDistribution(int count, double p);

// count Fate dice (-1, 0, +1) summed.
Distribution FateDistribution(int count);

// The total of the typed line, rolled through the program's parser and roller, against the
// exact distribution.
RowSpec NotationRow(const std::string& line, const Distribution& exact);

// The rows in order: 4d6kh3, 2d20kh1, 2d20kl1, 3d6!, 8d10>=7, 4dF, 2d6r1, d%.
std::vector<RowSpec> NotationRows();
std::vector<RowResult> RunNotationReport(std::int64_t rolls);

}  // namespace fairness
