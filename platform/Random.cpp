// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"

#include <chrono>
#include <random>

namespace {
// std::mt19937's output sequence is fixed by the C++ standard; the draw below is our own,
// so a seed gives the same rolls with every standard library.
// Constructed on first use: FrmMain's unit initialisation seeds it from another object
// file's static initialiser, which may run before this file's own.
struct State {
  std::mt19937 generator;
  std::uint32_t seed = std::mt19937::default_seed;
};
State& Shared() {
  static State state;
  return state;
}
}  // namespace

void Randomize() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  SetRandSeed(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xFFFFFFFFu));
}

void SetRandSeed(std::uint32_t seed) {
  State& state = Shared();
  state.generator.seed(seed);
  state.seed = seed;
}

std::uint32_t RandSeed() { return Shared().seed; }

// Lemire's multiply-and-reject: the high 32 bits of x * range are uniform in 0..range-1
// once the few low products that would over-represent some values are drawn again.
std::int32_t Random(std::int32_t range) {
  if (range <= 0) return 0;
  const auto s = static_cast<std::uint32_t>(range);
  std::uint64_t m = std::uint64_t{static_cast<std::uint32_t>(Shared().generator())} * s;
  auto low = static_cast<std::uint32_t>(m);
  if (low < s) {
    const std::uint32_t threshold = (0u - s) % s;  // 2^32 mod s
    while (low < threshold) {
      m = std::uint64_t{static_cast<std::uint32_t>(Shared().generator())} * s;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::int32_t>(m >> 32);
}
