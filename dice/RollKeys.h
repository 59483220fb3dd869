// SPDX-License-Identifier: GPL-3.0-or-later
// What each key of the roll does: the pending roll it changes, the words that answer it, the
// 550 ms wait after the last die key, the roll with its history line, repeat, the dice of the
// last roll, saved rolls and the two help texts. The window hands in its speech, history and
// timer through RollOutput and RollClock; tests hand in fakes and step the clock by hand.
//
// Every spoken answer follows the same discipline: a key's answer cuts off what is being
// said (StopSpeech, then Speak); the dice and the result of a roll are queued after it
// (Speak alone). A call into the output may throw; the key then ends at that call, as the
// window's handlers always have (a die key that fails to stop the speech arms no roll).
#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <vector>

#include "dice/DiceNotation.h"
#include "dice/DicePool.h"
#include "dice/PendingRoll.h"

namespace dice {

// The wait from the last die key to the roll.
inline constexpr std::chrono::milliseconds kRollDelay{550};

class RollOutput {
 public:
  virtual ~RollOutput() = default;
  // Cuts off what is being spoken and drops what is queued.
  virtual void StopSpeech() = 0;
  // Queues text after what is being spoken.
  virtual void Speak(const QString& text) = 0;
  // Adds a line at the top of the history.
  virtual void AddHistory(const QString& line) = 0;
};

// A one-shot timer: Start arms it for delay (again from now when armed), Stop disarms it. When
// it runs out, its owner calls RollKeys::Tick.
class RollClock {
 public:
  virtual ~RollClock() = default;
  virtual void Start(std::chrono::milliseconds delay) = 0;
  virtual void Stop() = 0;
};

class RollKeys {
 public:
  RollKeys(RollOutput& output, RollClock& clock) : output_(output), clock_(clock) {}

  // The saved rolls Ctrl+1 ... Ctrl+9 roll.
  void SetSavedRolls(std::vector<SavedRoll> rolls);
  const std::vector<SavedRoll>& SavedRolls() const { return saved_; }

  // F2 ... F9: a die of that kind stacked, the count spoken, the wait started again.
  void Die(std::int32_t sides);
  // Shift with F2 ... F9: a die of that kind added to the pending roll.
  void AddDie(std::int32_t sides);
  // + or -, a digit, a or d (advantage, disadvantage): true when the key changed or answered
  // a pending roll; false while nothing is pending (the key is then not the roll's).
  bool Sign(int sign);
  bool Digit(int digit);
  bool SetAdvantage(Advantage advantage);
  // Space: the single dice of the last roll, if any.
  void ReadLastDice();
  // Ctrl+1 ... Ctrl+9: the saved roll at once, dropping a pending roll; or that there is none.
  void Saved(int slot);
  // Enter: the last history line, or the roll being keyed in, again.
  void Repeat();
  // F1 and Shift+F1.
  void Help();
  void TableHelp();
  // The clock ran out: the pending roll is rolled.
  void Tick();

  const PendingRoll& Pending() const { return pending_; }
  // What Enter repeats; empty until the first die key.
  const QString& LastRoll() const { return lastRoll_; }

 private:
  // A key's answer: cuts off what is being said and speaks text.
  void StopThenSpeak(const QString& text);
  // The answer of a key that changed the pending roll: the wait starts again after it.
  void Answer(const QString& text, const QString& lastRoll);
  // What Enter repeats while a roll is pending: a plain roll's running count, which its roll
  // completes ('2' becomes '2d6 ...'), otherwise the roll as written.
  QString PendingText() const;
  void RollPlain();
  void RollSpec(const DiceSpec& spec, const QString& name);

  RollOutput& output_;
  RollClock& clock_;
  PendingRoll pending_;
  QString lastRoll_;
  std::vector<std::int32_t> lastDice_;  // the single dice of the last roll, in the order drawn
  std::vector<SavedRoll> saved_;
};

}  // namespace dice
