// SPDX-License-Identifier: GPL-3.0-or-later
// The odds' cost: a question typed in the roll line answered as the window answers it (the
// line split at its '?', the roll parsed, its odds computed, the answer phrased), each many
// times, against the bound of 50 ms. The questions a player asks, then the worst the
// notation allows: rolls whose exact work is over the bound, answered by the simulation.
// Run by scripts/run-bench; with questions as arguments, answers those instead.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <QString>

#include "bench/Quantile.h"
#include "dice/notation/RollParser.h"
#include "dice/odds/Odds.h"
#include "dice/phrases/OddsPhrases.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench::Quantile;

}  // namespace

int main(int argc, char** argv) {
  constexpr int kRuns = 101;
  std::vector<const char*> lines = {
      "1d20+5 adv ?15", "8d6 ?30", "4d6kh3 ?", "10d10>=7 ?5", "100d6! ?", "100d6! ?500", "20d6r<=5 ?100",
      "200d6ro<=3 ?800", "1000d6 ?3600", "100d1000 ?50000", "900d6! ?3500", "1000d1000 ?500000", "1000d6kh500 ?",
      "100d1000r<=999 ?", "10d20kh5!>=19 ?90", "500d100-500d100 ?",
      // Keep among exploding dice, questions up to the top, large keeps and sums, the worst
      // found: exact where they fit, simulated where not.
      "3d6!kh3 ?18", "10d10!<9kl10+3 ?", "1000d1000 ?1000000", "999d6kh500 ?2450", "1000d1000 ?",
      "101d1000ro<=100+699d100!>=50kh350 ?", "1000d100!>=50kh500 ?", "600d6! ?", "300d6r<=3 ?", "1000d1000kh500 ?",
      "1000d1000kh999 ?", "500d1000kh250+500d1000kl250 ?", "1000d1000!>=2 ?", "1000d6!dl1 ?",
      // Simulated, with the precision the simulation gives: chances within half a point at
      // 95 %, or (large pools) in whole percent.
      "1000d1000kh500 ?375000", "3d6!=3kh2 ?10", "4d6!dh1 ?20", "20d10!=5kh10 ?80", "50d1000kh25 ?18640",
      "40d6!=3kh20 ?100", "1000d6!=3kh500 ?2600", "10d10!<9kl10+3 ?20"};
  // Questions of one's own instead: odds_bench '2d6 ?7' ...
  if (argc > 1) lines.assign(argv + 1, argv + argc);
  std::printf("%-44s %5s %9s %9s %9s %9s  %-6s %s\n", "question answered [ms]", "n", "min", "median", "p99", "max",
              "target", "how");
  std::size_t sink = 0;
  for (const char* line : lines) {
    const QString text = QString::fromUtf8(line);
    std::vector<double> ms;
    ms.reserve(kRuns);
    QString answer;
    for (int i = 0; i < kRuns; ++i) {
      const auto start = Clock::now();
      const std::optional<dice::AskedLine> asked = dice::SplitQuestion(text);
      const dice::OddsAnswer odds = dice::AnswerOdds(*asked);
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      if (!odds.answered) {
        std::fprintf(stderr, "odds_bench: '%s': %s\n", line, qPrintable(odds.text));
        return 1;
      }
      answer = odds.text;
    }
    sink += static_cast<std::size_t>(answer.size());
    const std::string what = std::string("'") + line + "'";
    // How the answer came, asked once more outside the timing.
    const dice::ParsedRoll parsed = dice::ParseRoll(dice::SplitQuestion(text)->roll);
    const bool simulated = !dice::ExactDistribution(*parsed.roll);
    std::printf("%-44s %5d %9.3f %9.3f %9.3f %9.3f  %-6s %s\n", what.c_str(), kRuns, Quantile(ms, 0), Quantile(ms, 0.5),
                Quantile(ms, 0.99), Quantile(ms, 1), "< 50", simulated ? "simulated" : "exact");
    std::printf("    %s\n", qPrintable(answer));
  }
  std::printf("(answers' length: %zu)\n", sink);
  return 0;
}
