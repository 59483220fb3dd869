// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/notation/Roller.h"

#include <algorithm>

#include "platform/Random.h"

namespace dice {

namespace {

TermRoll RollTerm(const DiceTerm& term, const DieSource& source) {
  TermRoll roll;
  const auto draw = [&] { return term.kind == DieKind::Fate ? source(3) - 1 : source(term.sides) + 1; };
  const std::int32_t maxExtra = RollLimits::kMaxExtraDice;
  std::int32_t extra = 0;
  roll.dice.reserve(static_cast<std::size_t>(term.count));

  // Dice still to draw: the count, then one more for every explosion.
  std::int32_t pending = term.count;
  while (pending > 0) {
    --pending;
    std::int32_t face = draw();
    if (term.reroll != Reroll::None) {
      bool again = term.rerollOn.Matches(face);
      while (again) {
        if (extra >= maxExtra) {
          roll.capped = true;
          break;
        }
        roll.dice.push_back({face, false, true, false});
        ++extra;
        face = draw();
        again = term.reroll == Reroll::WhileMatching && term.rerollOn.Matches(face);
      }
    }
    RolledDie die{face, true, false, false};
    if (term.explode && term.explode->Matches(face)) {
      if (extra < maxExtra) {
        die.exploded = true;
        ++extra;
        ++pending;
      } else {
        roll.capped = true;
      }
    }
    roll.dice.push_back(die);
  }

  // Keep or drop among the final faces; equal faces keep the earlier die.
  if (term.selection != Selection::None) {
    std::vector<std::size_t> final;
    final.reserve(roll.dice.size());
    for (std::size_t i = 0; i < roll.dice.size(); ++i)
      if (!roll.dice[i].rerolled) final.push_back(i);
    const auto keep = static_cast<std::size_t>(term.KeptOf(static_cast<std::int32_t>(final.size())));
    const bool highest = term.selection == Selection::KeepHighest || term.selection == Selection::DropLowest;
    const auto before = [&](std::size_t a, std::size_t b) {
      const std::int32_t fa = roll.dice[a].face;
      const std::int32_t fb = roll.dice[b].face;
      if (fa != fb) return highest ? fa > fb : fa < fb;
      return a < b;
    };
    if (keep < final.size()) {
      std::nth_element(final.begin(), final.begin() + static_cast<std::ptrdiff_t>(keep), final.end(), before);
      for (auto i = final.begin() + static_cast<std::ptrdiff_t>(keep); i != final.end(); ++i)
        roll.dice[*i].kept = false;
    }
  }

  for (const RolledDie& die : roll.dice) {
    if (!die.kept) continue;
    if (term.success) {
      if (term.success->Matches(die.face)) ++roll.successes;
      if (term.failure && term.failure->Matches(die.face)) ++roll.failures;
    } else {
      roll.value += die.face;
    }
  }
  if (term.success) roll.value = roll.successes - roll.failures;
  return roll;
}

}  // namespace

bool RollResult::Capped() const {
  return std::any_of(terms.begin(), terms.end(), [](const TermRoll& t) { return t.capped; });
}

RollResult Roll(const RollExpression& roll) {
  return Roll(roll, [](std::int32_t range) { return Random(range); });
}

RollResult Roll(const RollExpression& roll, const DieSource& source) {
  RollResult result;
  result.total = roll.constant;
  result.terms.reserve(roll.dice.size());
  for (const DiceTerm& term : roll.dice) {
    result.terms.push_back(RollTerm(term, source));
    result.total += term.sign * result.terms.back().value;
  }
  if (roll.dice.size() == 1) {
    const DiceTerm& term = roll.dice.front();
    const TermRoll& dice = result.terms.front();
    if (term.kind == DieKind::Numbered && term.sides == 20 && term.sign > 0 && !term.success) {
      const auto kept = std::count_if(dice.dice.begin(), dice.dice.end(), [](const RolledDie& d) { return d.kept; });
      if (kept == 1)
        result.singleD20 =
            std::find_if(dice.dice.begin(), dice.dice.end(), [](const RolledDie& d) { return d.kept; })->face;
    }
  }
  return result;
}

}  // namespace dice
