// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/notation/RollExpression.h"

#include <algorithm>

namespace dice {

bool Condition::Matches(std::int32_t face) const {
  switch (compare) {
    case Compare::Equal:
      return face == value;
    case Compare::Greater:
      return face > value;
    case Compare::GreaterOrEqual:
      return face >= value;
    case Compare::Less:
      return face < value;
    case Compare::LessOrEqual:
      return face <= value;
  }
  return false;
}

std::int32_t DiceTerm::KeptOf(std::int32_t n) const {
  switch (selection) {
    case Selection::None:
      return n;
    case Selection::KeepHighest:
    case Selection::KeepLowest:
      // Asking for more dice than there are keeps them all: kh3 of 2 dice gives 2.
      return std::min(n, selectionCount);
    case Selection::DropHighest:
    case Selection::DropLowest:
      // The floor of 0 stops a negative count: dropping 3 of 2 dice leaves 0.
      return std::max(0, n - selectionCount);
  }
  return n;
}

std::int32_t DiceTerm::MaxDrawsPerDie() const {
  if (explode || reroll == Reroll::WhileMatching) return RollLimits::kMaxDrawsPerDie;
  if (reroll == Reroll::Once) return 2;
  return 1;
}

bool RollExpression::CountsSuccesses() const {
  // std::all_of is true for an empty range, so without this test a roll with no dice would count
  // successes.
  return !dice.empty() &&
         std::all_of(dice.begin(), dice.end(), [](const DiceTerm& t) { return t.success.has_value(); });
}

bool RollExpression::IsFate() const {
  return !dice.empty() &&
         std::all_of(dice.begin(), dice.end(), [](const DiceTerm& t) { return t.kind == DieKind::Fate; });
}

std::int32_t RollExpression::MaxDiceDrawn() const {
  std::int32_t n = 0;
  std::int32_t written = 0;
  for (const DiceTerm& term : dice) {
    n += term.count * term.MaxDrawsPerDie();
    written += term.count;
  }
  // 2d6! gives 2 * 100 = 200, while 300d6! gives 30,000 and is cut to 20,000. The written dice set
  // the floor of that cap, since each of them is drawn at least once.
  return std::min(n, std::max(written, RollLimits::kMaxDraws));
}

}  // namespace dice
