// SPDX-License-Identifier: GPL-3.0-or-later
// A roll of several kinds of dice with a modifier, and advantage or disadvantage for a
// single d20, drawn through the same unit as every other roll (RollDice). No Qt, so the
// fairness report can roll exactly what the window rolls.
#pragma once

#include <cstdint>
#include <vector>

namespace dice {

struct DiceGroup {
  std::int32_t count = 0;
  std::int32_t sides = 0;
  bool operator==(const DiceGroup&) const = default;
};

enum class Advantage { None, Advantage, Disadvantage };

// Dice of one or more kinds summed, plus a modifier; advantage only for a single d20.
struct DiceSpec {
  std::vector<DiceGroup> groups;
  std::int32_t modifier = 0;
  Advantage advantage = Advantage::None;
  bool operator==(const DiceSpec&) const = default;
};

// True when the dice are exactly one d20 (the roll advantage applies to).
bool IsSingleD20(const std::vector<DiceGroup>& groups);

struct PoolRoll {
  std::vector<std::int32_t> faces;  // every die drawn, in the order drawn (both d20 with advantage)
  std::int32_t kept = 0;            // with advantage or disadvantage: the d20 kept; otherwise 0
  std::int32_t total = 0;           // the dice (or the kept d20) plus the modifier
};

// Draws the groups in order, each through RollDice. With advantage or disadvantage on a
// single d20 two d20 are drawn and the higher or lower kept; on other dice it is ignored.
PoolRoll RollPool(const DiceSpec& spec);

}  // namespace dice
