// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/notation/Roller.h"

#include <algorithm>

#include "platform/Random.h"

namespace dice {

namespace {

// The whole roll's draws: made so far, and the written dice not yet begun (each of which
// will draw once).
struct RollDraws {
  std::int32_t drawn = 0;
  std::int32_t waiting = 0;
  // One more draw for a reroll or an explosion, with room kept for the dice to come.
  bool Room() const { return drawn + waiting < RollLimits::kMaxDraws; }
};

// One term's dice drawn from source (any callable giving 0..range-1), into roll.
template <class Source>
void RollTerm(const DiceTerm& term, Source& source, TermRoll& roll, RollDraws& all) {
  roll.dice.clear();
  roll.value = 0;
  roll.successes = 0;
  roll.failures = 0;
  roll.capped = false;
  const auto draw = [&] { return term.kind == DieKind::Fate ? source(3) - 1 : source(term.sides) + 1; };
  const std::int32_t maxDraws = RollLimits::kMaxDrawsPerDie;
  roll.dice.reserve(static_cast<std::size_t>(term.count));

  // Each die of the count is a chain: its draws, rerolls and the dice its explosions add,
  // at most maxDraws of them; the last one keeps its face.
  for (std::int32_t die = 0; die < term.count; ++die) {
    --all.waiting;
    std::int32_t drawn = 0;
    for (bool more = true; more;) {
      std::int32_t face = draw();
      ++drawn;
      ++all.drawn;
      if (term.reroll != Reroll::None) {
        bool again = term.rerollOn.Matches(face);
        while (again) {
          if (drawn >= maxDraws || !all.Room()) {
            roll.capped = true;
            break;
          }
          roll.dice.push_back({face, false, true, false});
          face = draw();
          ++drawn;
          ++all.drawn;
          again = term.reroll == Reroll::WhileMatching && term.rerollOn.Matches(face);
        }
      }
      more = term.explode && term.explode->Matches(face);
      if (more && (drawn >= maxDraws || !all.Room())) {
        roll.capped = true;
        more = false;
      }
      roll.dice.push_back({face, true, false, more});
    }
  }

  // Keep or drop among the final faces; equal faces keep the earlier die.
  if (term.selection != Selection::None) {
    thread_local std::vector<std::size_t> final;
    final.clear();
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
}

template <class Source>
void RollAll(const RollExpression& roll, Source& source, RollResult& result) {
  result.total = roll.constant;
  result.singleD20 = 0;
  result.terms.resize(roll.dice.size());
  RollDraws all;
  for (const DiceTerm& term : roll.dice) all.waiting += term.count;
  for (std::size_t i = 0; i < roll.dice.size(); ++i) {
    RollTerm(roll.dice[i], source, result.terms[i], all);
    result.total += roll.dice[i].sign * result.terms[i].value;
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
  RollAll(roll, source, result);
  return result;
}

void Roll(const RollExpression& roll, FastDraws& source, RollResult& result) { RollAll(roll, source, result); }

}  // namespace dice
