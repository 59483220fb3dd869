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
      return std::min(n, selectionCount);
    case Selection::DropHighest:
    case Selection::DropLowest:
      return std::max(0, n - selectionCount);
  }
  return n;
}

std::int32_t DiceTerm::MaxExtraDice() const {
  if (explode || reroll == Reroll::WhileMatching) return RollLimits::kMaxExtraDice;
  if (reroll == Reroll::Once) return std::min(count, RollLimits::kMaxExtraDice);
  return 0;
}

bool RollExpression::CountsSuccesses() const {
  return !dice.empty() &&
         std::all_of(dice.begin(), dice.end(), [](const DiceTerm& t) { return t.success.has_value(); });
}

bool RollExpression::IsFate() const {
  return !dice.empty() &&
         std::all_of(dice.begin(), dice.end(), [](const DiceTerm& t) { return t.kind == DieKind::Fate; });
}

std::int32_t RollExpression::MaxDiceDrawn() const {
  std::int32_t n = 0;
  for (const DiceTerm& term : dice) n += term.count + term.MaxExtraDice();
  return n;
}

}  // namespace dice
