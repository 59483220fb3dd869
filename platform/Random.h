// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pseudo-random generator: one process-wide generator, seeded by Randomize.
// Main thread only.
#pragma once

#include <cstdint>

// Seeds the generator from the monotonic high-resolution clock's low 32 bits.
void Randomize();
// Seeds the generator with a fixed value (tests, a repeated fairness report).
void SetRandSeed(std::uint32_t seed);
// The seed of the last Randomize or SetRandSeed: SetRandSeed(RandSeed()) restarts the same
// sequence of draws.
std::uint32_t RandSeed();
// A uniform draw from 0 .. range-1, without bias; 0 when range <= 0.
std::int32_t Random(std::int32_t range);
