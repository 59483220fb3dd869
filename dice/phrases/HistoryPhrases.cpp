// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/phrases/HistoryPhrases.h"

#include <QCoreApplication>

#include "dice/notation/DiceNotation.h"
#include "dice/phrases/RollPhrases.h"

namespace dice {

namespace {
// Calls name it dice::HistoryText: lupdate resolves a qualified name without seeing the header.
class HistoryText {
  Q_DECLARE_TR_FUNCTIONS(TMain)
};
}  // namespace

QString HistoryPhrases::EarlierSession(const QString& when) {
  //: The history pane's line above the rolls of a session before this one.
  if (when.isEmpty()) return dice::HistoryText::tr("Earlier session");
  //: The history pane's line above the rolls of a session before this one; %1: its start.
  return dice::HistoryText::tr("Earlier session, %1").arg(when);
}

QString HistoryPhrases::ReviewEarlier(int position, int count, const QString& line) {
  //: A history entry of an earlier session reviewed by ear; %1: its place counted from the
  //: oldest, %2: the number of entries, %3: the entry as the history writes it.
  return dice::HistoryText::tr("%1 of %2, earlier session: %3").arg(Number(position), Number(count), line);
}

QString HistoryPhrases::Again(std::int32_t count) {
  //: Said before a roll made again with the R key.
  if (count <= 0) return dice::HistoryText::tr("again");
  //: Said before a roll of one kind of dice made again; %1: how many, which the die follows.
  return dice::HistoryText::tr("again, %1").arg(Number(count));
}

QString HistoryPhrases::Repeated(int times, const QString& label, const QString& dice, const QString& totals) {
  //: Several rolls of one kind; %1: how many, %2: the roll in words, %3: their totals.
  const QString rolls = dice::HistoryText::tr("%1 rolls of %2: %3").arg(Number(times), dice, totals);
  return label.isEmpty() ? rolls : dice::HistoryText::tr("%1: %2", "a saved roll spoken").arg(label, rolls);
}

//: %1: the name a roll was saved under in the roll book.
QString HistoryPhrases::BookSaved(const QString& name) { return dice::HistoryText::tr("%1 saved").arg(name); }

//: %1: the saved roll whose roll was replaced.
QString HistoryPhrases::BookReplaced(const QString& name) { return dice::HistoryText::tr("%1 replaced").arg(name); }

//: %1: the saved roll deleted.
QString HistoryPhrases::BookDeleted(const QString& name) { return dice::HistoryText::tr("%1 deleted").arg(name); }

QString HistoryPhrases::BookRenamed(const QString& name, const QString& newName) {
  //: %1: the saved roll's name before, %2: after.
  return dice::HistoryText::tr("%1 renamed %2").arg(name, newName);
}

QString HistoryPhrases::NoSavedRollNamed(const QString& name) {
  //: %1: the name typed, which no saved roll has (or more than one begins with).
  return dice::HistoryText::tr("No saved roll named %1.").arg(name);
}

QString HistoryPhrases::NameTaken(const QString& name) {
  //: A rename to the name of another saved roll; %1: that name.
  return dice::HistoryText::tr("Another saved roll is named %1.").arg(name);
}

QString HistoryPhrases::BookFull() {
  //: %1: the most saved rolls the settings file holds.
  return dice::HistoryText::tr("The roll book is full: %1 rolls at most.").arg(Number(kBookSlots));
}

//: Backspace took the last die of the waiting roll away.
QString HistoryPhrases::Cancelled() { return dice::HistoryText::tr("Roll cancelled."); }

QString HistoryPhrases::ClearAsked(int count) {
  //: The first press of Control Shift Delete; %1: how many rolls the history holds, this
  //: session's and the earlier ones'.
  return dice::HistoryText::tr("Clear the whole history, %1 in all? Press again to clear.").arg(Number(count));
}

QString HistoryPhrases::Cleared() { return dice::HistoryText::tr("history cleared"); }

QString HistoryPhrases::NotCleared(const QString& why) {
  //: %1: why the history file could not be emptied.
  return dice::HistoryText::tr("The kept history could not be cleared: %1").arg(why);
}

}  // namespace dice
