// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/play/RollMemory.h"

namespace dice {

void HistoryReview::Add(const QString& line) {
  lines_.append(line);
  position_ = spoken_ = Count() - 1;
}

HistoryReview::Step HistoryReview::Go(Move move) {
  if (lines_.isEmpty()) return {};
  int target = position_;
  switch (move) {
    case Move::older:
      if (position_ == 0) return {Step::Kind::first, position_ + 1, Count(), {}};
      target = position_ - 1;
      break;
    case Move::newer:
      if (position_ == Count() - 1) return {Step::Kind::last, position_ + 1, Count(), {}};
      target = position_ + 1;
      break;
    case Move::oldest:
      target = 0;
      break;
    case Move::newest:
      target = Count() - 1;
      break;
  }
  position_ = spoken_ = target;
  return {Step::Kind::entry, target + 1, Count(), lines_[target]};
}

QString HistoryReview::LastSpoken() const { return spoken_ >= 0 ? lines_[spoken_] : QString(); }

bool SaveConfirmation::Press(int slot, bool occupied, Clock::time_point now) {
  if (!occupied || (slot_ == slot && now - asked_ <= kConfirmWindow)) {
    slot_ = 0;
    return true;
  }
  slot_ = slot;
  asked_ = now;
  return false;
}

}  // namespace dice
