// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/play/RollMemory.h"

#include <utility>

namespace dice {

// Holds the history the review keys walk, and the question a key asks before it replaces or clears
// something. Add puts an entry last and moves both position_ and spoken_ onto it; Go moves the two
// together, so the next step starts from the entry last read.
void HistoryReview::Add(HistoryEntry entry) {
  entries_.push_back(std::move(entry));
  position_ = spoken_ = Count() - 1;
}

HistoryReview::Step HistoryReview::Go(Move move) {
  if (entries_.empty()) return {};
  int target = position_;
  switch (move) {
    case Move::older:
      // At an end nothing moves; the position given counts from 1.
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
  const HistoryEntry& entry = entries_[static_cast<std::size_t>(target)];
  return {Step::Kind::entry, target + 1, Count(), entry.line, entry.earlier};
}

// A fresh object resets the entries and both indexes together.
void HistoryReview::Clear() { *this = HistoryReview(); }

QString HistoryReview::LastSpoken() const {
  const HistoryEntry* entry = LastSpokenEntry();
  return entry ? entry->line : QString();
}

const HistoryEntry* HistoryReview::LastSpokenEntry() const {
  return spoken_ >= 0 ? &entries_[static_cast<std::size_t>(spoken_)] : nullptr;
}

bool SaveConfirmation::Press(int slot, bool occupied, Clock::time_point now) {
  // The window includes its last instant. On occupied slots, quick presses of 3, 4, 3 ask three
  // times, as 4 takes the place of 3.
  if (!occupied || (slot_ == slot && now - asked_ <= kConfirmWindow)) {
    // Forgets the question, so the next press on an occupied slot asks again.
    slot_ = 0;
    return true;
  }
  slot_ = slot;
  asked_ = now;
  return false;
}

}  // namespace dice
