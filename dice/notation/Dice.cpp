// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/notation/Dice.h"

#include "platform/Random.h"

namespace dice {

DiceRoll RollDice(std::int32_t count, std::int32_t sides) {
  DiceRoll roll;
  // Must come before reserve: a negative count cast to size_t would become a huge size and the
  // reservation would fail.
  if (count <= 0) return roll;
  roll.faces.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t face = Random(sides) + 1;
    roll.faces.push_back(face);
    roll.total += face;
  }
  return roll;
}

}  // namespace dice
