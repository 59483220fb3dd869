// SPDX-License-Identifier: GPL-3.0-or-later
// Seeding the program's generator so that a test's roll draws the faces it names.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Random.h"

namespace test_support {

// Seeds the generator with the first seed whose next draws are these faces ({sides, face}, in
// order); fails the test when no seed below two million draws them.
inline void SeedForFaces(const std::vector<std::pair<int, int>>& draws) {
  for (std::uint32_t seed = 1; seed < 2000000; ++seed) {
    SetRandSeed(seed);
    bool match = true;
    for (const auto& [sides, face] : draws) match = match && Random(sides) + 1 == face;
    if (match) {
      SetRandSeed(seed);
      return;
    }
  }
  ADD_FAILURE() << "no seed draws these faces";
}

}  // namespace test_support
