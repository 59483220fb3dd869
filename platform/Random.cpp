#include "platform/Random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937 g_generator;
}

void Randomize() {
  SetRandSeed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}
void SetRandSeed(std::uint32_t seed) { g_generator.seed(seed); }
std::int32_t Random(std::int32_t range) {
  if (range <= 0) return 0;
  return std::uniform_int_distribution<std::int32_t>(0, range - 1)(g_generator);
}
