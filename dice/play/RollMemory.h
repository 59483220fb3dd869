// SPDX-License-Identifier: GPL-3.0-or-later
// What the roll's keys remember of the rolls made: the history as the review keys walk it, and
// the first press of a save that would replace a saved roll.
#pragma once

#include <QString>

#include <chrono>
#include <vector>

#include "dice/phrases/RollPhrases.h"

namespace dice {

// The history's entries oldest first, each with its dice, a position, and the entry last
// spoken. A new entry puts the position back on the newest, which has just been heard.
class HistoryReview {
 public:
  enum class Move { older, newer, oldest, newest };
  struct Step {
    enum class Kind { entry, first, last, empty };
    Kind kind = Kind::empty;
    int position = 0;  // 1-based from the oldest, for an entry
    int count = 0;
    QString line;          // the entry as written, for an entry
    bool earlier = false;  // the entry is of an earlier session
  };

  void Add(HistoryEntry entry);
  // Forgets every entry.
  void Clear();
  // Moves and says what to speak: the entry there, or first/last when the move would pass an
  // end (the position stays), or empty with no entries.
  Step Go(Move move);
  // The line of the entry last spoken by a move, or of the newest after a new entry; empty
  // with none.
  QString LastSpoken() const;
  // That entry itself, with its dice; null with none.
  const HistoryEntry* LastSpokenEntry() const;
  // The newest entry; null with none.
  const HistoryEntry* Newest() const { return entries_.empty() ? nullptr : &entries_.back(); }
  int Count() const { return static_cast<int>(entries_.size()); }
  // Where that entry is, counted from the newest (0); -1 with no entries.
  int LastSpokenFromNewest() const { return spoken_ >= 0 ? Count() - 1 - spoken_ : -1; }

 private:
  std::vector<HistoryEntry> entries_;  // oldest first
  int position_ = 0;
  int spoken_ = -1;
};

// Saving on a slot that holds a roll asks first; the same slot pressed again within
// kConfirmWindow replaces it.
class SaveConfirmation {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kConfirmWindow{2000};
  // True when the save is to happen now: the slot is free, or this is the second press of the
  // same slot in time. False: ask, and wait for the second press.
  bool Press(int slot, bool occupied, Clock::time_point now);

 private:
  int slot_ = 0;
  Clock::time_point asked_{};
};

}  // namespace dice
