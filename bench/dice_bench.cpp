// SPDX-License-Identifier: GPL-3.0-or-later
// The dice notation's cost: a typed line parsed and rolled through the program's generator,
// each line many times, as the window does it when Enter is pressed. Run by scripts/run-bench.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <QString>

#include "bench/Quantile.h"
#include "dice/notation/RollParser.h"
#include "dice/notation/Roller.h"
#include "platform/Random.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench::Quantile;

}  // namespace

int main() {
  constexpr int kRuns = 2001;
  Randomize();
  // 1000d1000r<=999: nearly every die at its 100 draws, the most a roll can draw (100,000).
  const char* lines[] = {"1000d6kh500",    "4d6kh3",          "1d20+5 adv", "8d10>=7f1", "3d6!",        "900d6!",
                         "100d1000r<=999", "1000d1000r<=999", "4dF+2",      "d%",        "8d6 fireball"};
  std::printf("%-44s %5s %9s %9s %9s %9s  %s\n", "parse and roll [ms]", "n", "min", "median", "p99", "max", "target");
  std::int64_t sink = 0;
  for (const char* line : lines) {
    const QString text = QString::fromUtf8(line);
    std::vector<double> ms;
    ms.reserve(kRuns);
    for (int i = 0; i < kRuns; ++i) {
      const auto start = Clock::now();
      const dice::ParsedRoll parsed = dice::ParseRoll(text);
      if (!parsed.roll) {
        std::fprintf(stderr, "dice_bench: '%s': %s\n", line, qPrintable(parsed.error));
        return 1;
      }
      sink += dice::Roll(*parsed.roll).total;
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const std::string what = std::string("'") + line + "'";
    std::printf("%-44s %5d %9.4f %9.4f %9.4f %9.4f  %s\n", what.c_str(), kRuns, Quantile(ms, 0), Quantile(ms, 0.5),
                Quantile(ms, 0.99), Quantile(ms, 1), "< 1");
  }
  // Keeps the rolls from being optimised away.
  std::printf("(sum of all totals: %lld)\n", static_cast<long long>(sink));
  return 0;
}
