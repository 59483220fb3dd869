// SPDX-License-Identifier: GPL-3.0-or-later
// The rules behind the player's own controls, without widgets or speech: stepping through the
// history by ear, the rate and voice steps, the confirmation before a saved roll is replaced,
// and the digit of a Control key whatever the keyboard layout makes of Shift with it.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <optional>

class QKeyEvent;

namespace ui {

// The history as the review keys walk it: entries oldest first, a position, and the entry
// last spoken. A new entry puts the position back on the newest.
class HistoryReview {
 public:
  enum class Move { older, newer, oldest, newest };
  struct Step {
    enum class Kind { entry, first, last, empty };
    Kind kind = Kind::empty;
    int position = 0;  // 1-based from the oldest, for an entry
    int count = 0;
    QString line;  // the entry as written, for an entry
  };

  void Add(const QString& line);
  // Moves and says what to speak: the entry there, or first/last when the move would pass an
  // end (the position stays), or empty with no entries.
  Step Go(Move move);
  // The entry last spoken by a move, or the newest after a new entry; empty with none.
  QString LastSpoken() const;
  int Count() const { return static_cast<int>(lines_.size()); }

 private:
  QStringList lines_;  // oldest first
  int position_ = 0;   // 0-based; lines_.size() - 1 after a new entry
  int spoken_ = -1;
};

// The rate one step faster or slower within the voice's range: a tenth of the range (at least
// one word a minute), stopping at the limit; none when already there.
std::optional<std::uint32_t> StepRate(std::uint32_t rate, std::uint32_t minimum, std::uint32_t maximum, bool faster);

// The index of the voice after (or before) current in a list of count voices, going round at
// the ends; current -1 (not in the list) starts from the first.
int StepVoice(int current, int count, bool next);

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

// The digit 0 to 9 of a key of the main row, for Control and Control+Shift: the key itself
// when it is a digit, else, where scanCodesAreKeycodes, the key's place on the keyboard (its
// scan code), since with Shift most layouts send '!', '"' or '&' there, and AZERTY sends '&'
// even without it. -1 for any other key, and for the keypad.
int DigitRowKey(const QKeyEvent& key, bool scanCodesAreKeycodes);

// Whether the platform's scan codes are X keycodes (evdev code + 8): true on X11 and Wayland.
bool ScanCodesAreKeycodes();

}  // namespace ui
