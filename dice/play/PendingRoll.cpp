// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/play/PendingRoll.h"

#include <algorithm>

namespace dice {

bool PendingRoll::IsPlain() const { return extra_.empty() && modifier_ == 0 && advantage_ == Advantage::None; }

DiceSpec PendingRoll::Spec() const {
  DiceSpec spec;
  if (count_ > 0) spec.groups.push_back({count_, sides_});
  spec.groups.insert(spec.groups.end(), extra_.begin(), extra_.end());
  spec.modifier = sign_ * modifier_;
  spec.advantage = advantage_;
  return spec;
}

std::int32_t PendingRoll::Dice() const {
  std::int32_t dice = count_;
  for (const DiceGroup& group : extra_) dice += group.count;
  return dice;
}

std::int32_t PendingRoll::Stack(std::int32_t sides) {
  if (sides == sides_ && extra_.empty()) {
    if (Dice() >= kMaxDice) return 0;
    ++count_;
    advantage_ = Advantage::None;  // no longer a single d20
    digits_ = -1;
    return count_;
  }
  Clear();
  sides_ = sides;
  count_ = 1;
  return count_;
}

std::int32_t PendingRoll::AddKind(std::int32_t sides) {
  if (Dice() >= kMaxDice) return 0;
  std::int32_t count = 0;
  if (count_ <= 0) {
    sides_ = sides;
    count = count_ = 1;
  } else if (sides == sides_) {
    count = ++count_;
  } else {
    auto group = std::find_if(extra_.begin(), extra_.end(), [sides](const DiceGroup& g) { return g.sides == sides; });
    if (group == extra_.end()) group = extra_.insert(extra_.end(), {0, sides});
    count = ++group->count;
  }
  // Advantage belongs to a single d20; a die added ends the modifier being typed.
  if (!IsSingleD20(Spec().groups)) advantage_ = Advantage::None;
  digits_ = -1;
  return count;
}

void PendingRoll::Sign(int sign) {
  sign_ = sign < 0 ? -1 : 1;
  modifier_ = 0;
  digits_ = 0;
}

PendingRoll::Digit PendingRoll::AddDigit(int digit) {
  if (digits_ < 0) return Digit::NoSign;
  if (digits_ >= kMaxModifierDigits) return Digit::TooMany;
  modifier_ = modifier_ * 10 + digit;
  ++digits_;
  return Digit::Added;
}

bool PendingRoll::SetAdvantage(Advantage advantage) {
  digits_ = -1;
  if (!IsSingleD20(Spec().groups)) return false;
  advantage_ = advantage;
  return true;
}

PendingRoll::Removed PendingRoll::RemoveLast() {
  if (digits_ > 0) {
    const int digit = modifier_ % 10;
    modifier_ /= 10;
    --digits_;
    return {Removed::Kind::Digit, digit};
  }
  if (digits_ == 0) {
    const int sign = sign_;
    sign_ = 1;
    digits_ = -1;
    return {Removed::Kind::Sign, sign};
  }
  return {};
}

void PendingRoll::Clear() { *this = PendingRoll(); }

}  // namespace dice
