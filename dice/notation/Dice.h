// SPDX-License-Identifier: GPL-3.0-or-later
// The roll: a number of dice of one kind drawn through the program's generator and summed.
// The window and the fairness report both roll through this unit.
#pragma once

#include <cstdint>
#include <vector>

namespace dice {

struct DiceRoll {
  std::vector<std::int32_t> faces;  // in the order drawn, each 1..sides
  std::int32_t total = 0;
};

// Draws count dice of sides sides, one Random(sides) + 1 each, in order. A count <= 0
// draws nothing; sides <= 0 gives faces of 1 (Random's 0 for an empty range).
DiceRoll RollDice(std::int32_t count, std::int32_t sides);

}  // namespace dice
