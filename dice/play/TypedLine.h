// SPDX-License-Identifier: GPL-3.0-or-later
// The typed roll line without its widget: what each key in it says, Enter rolling through
// RollKeys or answering a question of odds ("1d20+5 adv ?15", OddsPhrases.h), and the lines
// typed before in this session (Up, Down). With the program's own
// voice every key is spoken as it is typed; beside a screen reader, which echoes a text
// field itself, only what the screen reader cannot know is said (a roll, an error, no earlier
// rolls), so that one voice speaks at a time; each key still cuts off what the program was
// saying.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "dice/play/RollKeys.h"

namespace dice {

class TypedLine {
 public:
  TypedLine(RollOutput& output, RollKeys& keys) : output_(output), keys_(keys) {}

  // True while the program's own voice echoes the line (false beside a screen reader).
  void SetEcho(bool echo) { echo_ = echo; }
  bool Echo() const { return echo_; }
  // Where an answer is shown as well as spoken: the window's status line. A question that
  // cannot be answered shows the empty text, which takes the answer before it away.
  void SetStatus(std::function<void(const QString&)> show) { status_ = std::move(show); }

  // The line takes the focus: 'Roll'.
  void Open();
  // A character typed after before (the one left of the cursor, or none): '4', 'bang'.
  void Typed(QChar typed, QChar before);
  // Backspace or Delete removed this text ('4 deleted'); nothing removed: 'empty'.
  void Deleted(const QString& removed);
  // The cursor moved over this character (Left, Right).
  void Passed(QChar passed);
  enum class Entered : std::uint8_t {
    Rolled,    // the window closes the line; the text is kept for Up
    Answered,  // a question answered, spoken and shown, nothing rolled: the window empties the
               // line and leaves it open for the next question; Enter on it says the answer again
    Kept,      // no roll or no question, said why; or the answer said again: the line stays
  };
  // Enter on the line's text. Several rolls joined by ';' may each have a question.
  Entered Enter(const QString& text);
  // Esc: the line closes without rolling.
  void Close();
  // Up and Down: the line to show instead of current, or nothing when there is no other.
  std::optional<QString> Older(const QString& current);
  std::optional<QString> Newer(const QString& current);

 private:
  void Say(const QString& text);
  // A line of rolls joined by ';' with a question after some of them ('1d20+5 ?15; 2d6+3'):
  // those are answered, after the others are rolled; nothing happens when one cannot be.
  Entered EnterSeveral(const QString& text);
  // A question the odds could not answer: said, and the answer before cleared.
  Entered Refused(const QString& why);
  // What a recalled line says: itself, or 'empty'.
  void SayLine(const QString& text);
  // The line kept for Up.
  void Remember(const QString& text);

  RollOutput& output_;
  RollKeys& keys_;
  bool echo_ = true;
  std::vector<QString> rolled_;  // the lines that rolled or asked, oldest first
  std::size_t position_ = 0;     // the line recalled; rolled_.size() for the line being typed
  QString draft_;                // the line being typed, kept while older ones are shown
  QString answer_;               // the last answer, until the line rolls
  std::function<void(const QString&)> status_;
};

}  // namespace dice
