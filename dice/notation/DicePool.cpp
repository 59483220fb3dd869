// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/notation/DicePool.h"

#include <algorithm>

#include "dice/notation/Dice.h"

namespace dice {

bool IsSingleD20(const std::vector<DiceGroup>& groups) {
  return groups.size() == 1 && groups.front() == DiceGroup{1, 20};
}

PoolRoll RollPool(const DiceSpec& spec) {
  PoolRoll roll;
  // Both tests must hold: 2d20, or a d20 beside another group, falls through to the plain sum
  // below and kept stays 0.
  if (spec.advantage != Advantage::None && IsSingleD20(spec.groups)) {
    roll.faces = RollDice(2, 20).faces;
    roll.kept = spec.advantage == Advantage::Advantage ? std::max(roll.faces[0], roll.faces[1])
                                                       : std::min(roll.faces[0], roll.faces[1]);
    roll.total = roll.kept + spec.modifier;
    return roll;
  }
  // Starting from the modifier, 2d6 showing 3 and 5 with modifier 2 gives 2 + 8 = 10; without
  // groups the total is the modifier itself.
  roll.total = spec.modifier;
  for (const DiceGroup& group : spec.groups) {
    const DiceRoll dice = RollDice(group.count, group.sides);
    roll.faces.insert(roll.faces.end(), dice.faces.begin(), dice.faces.end());
    roll.total += dice.total;
  }
  return roll;
}

}  // namespace dice
