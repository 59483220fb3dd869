// SPDX-License-Identifier: GPL-3.0-or-later
// The phrases of the history over an evening: the rolls kept from earlier sessions (the
// pane's line above them, the review of one), a roll made again, a waiting roll cancelled by
// Backspace, and the question and answer of clearing the history. Context TMain, as the
// other phrases of the window.
#pragma once

#include <QString>

#include <cstdint>

namespace dice {

class HistoryPhrases {
 public:
  // The pane's line above the rolls of a session before this one; when: the session's start
  // as the language writes a date and time, or empty when unknown.
  static QString EarlierSession(const QString& when);
  // A reviewed entry of an earlier session: '3 of 12, earlier session: 2d20 rolled 23'.
  static QString ReviewEarlier(int position, int count, const QString& line);
  // Said before a roll made again: 'again', or with a plain keyed roll's count ('again, 3'),
  // which its die completes ('again, 3', 'd6', ' rolled 11').
  static QString Again(std::int32_t count);
  // A repeat as spoken: '6 rolls of 4 d6 keep highest 3: 12, 15, 9, 14, 11 and 16', after its
  // label if any ('Abilities: 6 rolls of ...'); dice: the roll in words, totals: their list.
  static QString Repeated(int times, const QString& label, const QString& dice, const QString& totals);
  // The roll book's answers: a roll saved under a new name, one replaced, deleted, renamed;
  // none of that name; no room left.
  static QString BookSaved(const QString& name);
  static QString BookReplaced(const QString& name);
  static QString BookDeleted(const QString& name);
  static QString BookRenamed(const QString& name, const QString& newName);
  static QString NoSavedRollNamed(const QString& name);
  static QString NameTaken(const QString& name);
  static QString BookFull();
  // Backspace took the last die of a waiting roll away: nothing is rolled.
  static QString Cancelled();
  // The first press of the key that clears the history, with how many rolls it holds, and
  // the answer of the second.
  static QString ClearAsked(int count);
  static QString Cleared();
  // Said after 'Cleared' when the kept history could not be emptied; why: the reason.
  static QString NotCleared(const QString& why);
};

}  // namespace dice
