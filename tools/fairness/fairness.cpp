// SPDX-License-Identifier: GPL-3.0-or-later
// The fairness report (`make fairness`): every die kind, alone and in sums of 2 and 5, then
// advantage, disadvantage and mixed pools, then the notation's mechanics, rolled through the
// program's own generator and roll, tested against the exact distributions.
//   fairness [--seed N] [--rolls N]
// Without --seed the generator is seeded from the clock, as the program seeds it, and the
// seed is printed so the run can be repeated.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "tools/fairness/NotationRows.h"
#include "tools/fairness/Report.h"

namespace {

constexpr const char* kUsage =
    "usage: fairness [--seed N] [--rolls N]\n"
    "  --seed N   seed the generator with N (0 .. 4294967295) instead of the clock\n"
    "  --rolls N  rolls per row (default 10000000)\n";

// A whole decimal number within 0..max, nothing else.
std::optional<std::uint64_t> ParseNumber(const char* text, std::uint64_t max) {
  if (text == nullptr || *text == '\0') return std::nullopt;
  std::uint64_t value = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(*c - '0');
    if (value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::uint32_t> seed;
  std::int64_t rolls = fairness::kDefaultRolls;
  for (int i = 1; i < argc; ++i) {
    const char* option = argv[i];
    if (std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (std::strcmp(option, "--seed") == 0) {
      const auto n = ParseNumber(value, std::numeric_limits<std::uint32_t>::max());
      if (!n) {
        std::fprintf(stderr, "fairness: --seed needs a whole number from 0 to 4294967295\n%s", kUsage);
        return 2;
      }
      seed = static_cast<std::uint32_t>(*n);
      ++i;
    } else if (std::strcmp(option, "--rolls") == 0) {
      const auto n = ParseNumber(value, std::uint64_t{1} << 40);
      if (!n || *n < 2) {
        std::fprintf(stderr, "fairness: --rolls needs a whole number from 2 to 2^40\n%s", kUsage);
        return 2;
      }
      rolls = static_cast<std::int64_t>(*n);
      ++i;
    } else {
      std::fprintf(stderr, "fairness: unknown option '%s'\n%s", option, kUsage);
      return 2;
    }
  }

  if (seed) {
    SetRandSeed(*seed);
  } else {
    Randomize();
  }
  std::printf(
      "Generator: std::mt19937 (32-bit Mersenne Twister); one draw per die, unbiased by\n"
      "multiply-and-reject; the roll and the draw are the program's own.\n");
  const char* source = seed ? "given" : "from the clock, as the program seeds";
  std::printf("Seed: %u (%s). Repeat with --seed %u", RandSeed(), source, RandSeed());
  if (rolls != fairness::kDefaultRolls) {
    std::printf(" --rolls %lld", static_cast<long long>(rolls));
  } else {
    std::printf(" (make fairness SEED=%u)", RandSeed());
  }
  std::printf("\nRolls per row: %lld\n\n", static_cast<long long>(rolls));
  std::fflush(stdout);

  try {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<fairness::RowResult> rows = fairness::RunReport(rolls, fairness::ProgramRoll);
    // Then what table play rolls: advantage, disadvantage, mixed kinds and modifiers.
    const std::vector<fairness::RowResult> pools = fairness::RunPoolReport(rolls, fairness::ProgramRoll);
    // Then the notation's mechanics: keep and drop, explosions, rerolls, successes, Fate, d%.
    const std::vector<fairness::RowResult> notation = fairness::RunNotationReport(rolls);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::fputs(fairness::FormatTable(rows).c_str(), stdout);
    std::fputs("\n", stdout);
    std::fputs(fairness::FormatTable(pools).c_str(), stdout);
    std::fputs("\n", stdout);
    std::fputs(fairness::FormatTable(notation).c_str(), stdout);
    std::vector<fairness::RowResult> all = rows;
    all.insert(all.end(), pools.begin(), pools.end());
    all.insert(all.end(), notation.begin(), notation.end());
    std::fputs(fairness::FormatSummary(all).c_str(), stdout);
    std::printf("Took %.1f s.\n", took.count());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fairness: %s\n", e.what());
    return 1;
  }
  return 0;
}
