// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/play/PendingRoll.h"

#include <algorithm>

namespace dice {

namespace {

// A die of the keys: numbered, added, nothing else; the d100 is a numbered die of 100 sides.
DiceTerm KeyedTerm(std::int32_t sides) {
  DiceTerm term;
  // Starts at zero because the callers count the first die themselves: AddKind increments the term
  // it has just inserted, and Stack sets it to 1.
  term.count = 0;
  term.sides = sides;
  return term;
}

}  // namespace

bool PendingRoll::IsPlain() const {
  return roll_.dice.size() == 1 && roll_.constant == 0 && roll_.advantage == Advantage::None;
}

std::int32_t PendingRoll::Count() const {
  if (Empty()) return 0;
  return roll_.advantage == Advantage::None ? roll_.dice.front().count : 1;
}

std::int32_t PendingRoll::Dice() const {
  std::int32_t dice = 0;
  for (const DiceTerm& term : roll_.dice) dice += term.count;
  // A d20 with advantage is stored as two dice of which one is kept, so one is taken off: 2d20kh1
  // counts as 2 - 1 = 1 die against kMaxDice.
  return roll_.advantage == Advantage::None ? dice : dice - 1;
}

bool PendingRoll::IsSingleD20() const {
  return roll_.dice.size() == 1 && roll_.dice.front().sides == 20 && Count() == 1;
}

void PendingRoll::EndAdvantage() {
  if (roll_.advantage == Advantage::None) return;
  // Advantage is only ever set on a roll of one term, and adding a die ends it first, so the front
  // term is the d20.
  DiceTerm& d20 = roll_.dice.front();
  d20.count = 1;
  d20.selection = Selection::None;
  d20.selectionCount = 0;
  roll_.advantage = Advantage::None;
}

void PendingRoll::SetModifier(std::int32_t value) {
  modifier_ = value;
  // The value is kept unsigned so that digits can be appended to it; sign -1 with 12 typed gives a
  // constant of -12.
  roll_.constant = sign_ * modifier_;
}

std::int32_t PendingRoll::Stack(std::int32_t sides) {
  if (!Empty() && sides == Sides() && roll_.dice.size() == 1) {
    if (Dice() >= kMaxDice) return 0;
    EndAdvantage();  // no longer a single d20
    ++roll_.dice.front().count;
    digits_ = -1;
    return Count();
  }
  // Another kind, or a roll of mixed kinds, starts over: modifier, sign and advantage go with the
  // old dice.
  Clear();
  roll_.dice.push_back(KeyedTerm(sides));
  roll_.dice.front().count = 1;
  return 1;
}

std::int32_t PendingRoll::AddKind(std::int32_t sides) {
  if (Dice() >= kMaxDice) return 0;
  // Advantage belongs to a single d20: any die added ends it; a die added ends the modifier
  // being typed.
  EndAdvantage();
  digits_ = -1;
  auto term =
      std::find_if(roll_.dice.begin(), roll_.dice.end(), [sides](const DiceTerm& t) { return t.sides == sides; });
  // A kind already there grows in its place: d6, d8, d6 gives 2d6 and then 1d8. A new term comes
  // with count 0, so the increment below makes it 1.
  if (term == roll_.dice.end()) term = roll_.dice.insert(roll_.dice.end(), KeyedTerm(sides));
  return ++term->count;
}

void PendingRoll::Sign(int sign) {
  sign_ = sign < 0 ? -1 : 1;
  SetModifier(0);
  digits_ = 0;
}

PendingRoll::Digit PendingRoll::AddDigit(int digit) {
  if (digits_ < 0) return Digit::NoSign;
  if (digits_ >= kMaxModifierDigits) return Digit::TooMany;
  // Typing 1 then 2 gives 0 * 10 + 1 = 1, then 1 * 10 + 2 = 12. Leading zeros use up digits too,
  // since digits_ counts keys and not the size of the value.
  SetModifier(modifier_ * 10 + digit);
  ++digits_;
  return Digit::Added;
}

bool PendingRoll::SetAdvantage(Advantage advantage) {
  digits_ = -1;
  // Count() is 1 for a d20 that already has advantage, so one mode can be switched straight to the
  // other.
  if (!IsSingleD20()) return false;
  DiceTerm& d20 = roll_.dice.front();
  d20.count = 2;
  d20.selection = advantage == Advantage::Advantage ? Selection::KeepHighest : Selection::KeepLowest;
  d20.selectionCount = 1;
  roll_.advantage = advantage;
  return true;
}

PendingRoll::Removed PendingRoll::RemoveLast() {
  if (digits_ > 0) {
    const int digit = modifier_ % 10;
    SetModifier(modifier_ / 10);
    --digits_;
    return {Removed::Kind::Digit, digit};
  }
  // The modifier is already 0 here, whether no digit was typed or all were taken back, so the
  // constant needs no update.
  if (digits_ == 0) {
    const int sign = sign_;
    sign_ = 1;
    digits_ = -1;
    return {Removed::Kind::Sign, sign};
  }
  if (Empty()) return {};
  EndAdvantage();
  DiceTerm& last = roll_.dice.back();
  const std::int32_t sides = last.sides;
  if (last.count > 1)
    --last.count;
  else
    roll_.dice.pop_back();
  // A modifier can outlast its typing; clearing keeps it from staying behind without dice.
  if (Empty()) Clear();
  return {Removed::Kind::Die, sides};
}

void PendingRoll::Clear() { *this = PendingRoll(); }

}  // namespace dice
