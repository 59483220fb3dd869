// SPDX-License-Identifier: GPL-3.0-or-later
// Every phrase of a roll, spoken and written, for the plain keys, table play and the player's
// own keys: the dice as spoken and as the history writes them, each key's answer, the result
// and its history line, the help texts. The texts keep the window's translation context (TMain), so
// the string tables translate them wherever they are built.
#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "dice/notation/DiceNotation.h"
#include "dice/notation/RollExpression.h"
#include "dice/notation/Roller.h"

namespace dice {

// A number as the voice reads it in the language of the string table: the default locale's
// digits (the program sets it to the table's language at start), never grouped, since
// espeak-ng reads a group separator as a break ("1 234" in French is heard as "one,
// two hundred thirty-four").
QString Number(std::int32_t value);

// format with its first placeholder ("%s", "%d") replaced by argument; the system's own
// formats keep their stored form.
QString FormatArg(QString format, QLatin1String placeholder, const QString& argument);

// What a finished roll says after its dice, and the line the history gets.
struct RolledText {
  QString result;  // spoken after the dice: ' rolled 11', 'rolled a natural 20. Good job master!'
  QString line;    // the history line: '3d6 rolled 11', 'Longsword 1d8+3 rolled 9'
  QString brief;   // the result alone, for brief speech: '11', 'natural 20'
};

// How a roll is written and read back: as the keys have always written theirs ('2d6 rolled 7',
// '1d20+5 rolled 17', the dice read as one list), or in the notation with each term's dice in
// brackets ('4d6kh3 rolled 14 [6, 1 dropped, 5, 3]'). A keyed roll with advantage is written
// in the notation: the keys' own form has no word for the dropped d20.
enum class RollForm { Keys, Notation };

// One roll made, as the history keeps it: what was rolled, every die of it, its label (a saved
// roll's name, a typed roll's label, or empty) and its line as RollPhrases::Rolled wrote it.
struct HistoryEntry {
  RollExpression roll;
  RollResult result;
  QString label;
  RollForm form = RollForm::Notation;
  QString line;
  // An entry kept from an earlier session: its dice as Space read them then (its result is not
  // kept), and when that session began.
  bool earlier = false;
  QString dice;
  QString session;
};

class RollPhrases {
 public:
  // A die as spoken after its count: 'd8', 'percentage dice' (the d100).
  static QString Die(std::int32_t sides);
  // A number and a kind of dice as spoken: '1 d8', '3 percentage dice'.
  static QString CountedDice(std::int32_t count, std::int32_t sides);
  // A keyed roll written as the keys write it: how its history line begins ('1d20+5',
  // '2d6+1d8'), and what Enter repeats while it waits ('1d20 advantage').
  static QString KeyedDice(const RollExpression& roll);
  // The single dice of a roll: '4', '4 and 3', '4, 3 and 6'.
  static QString DiceList(const std::vector<std::int32_t>& faces);

  // The plain roll (count dice of one kind, nothing else): the dice as its history line
  // begins ('3d6', '1percentage dice'). Its result's natural phrases are for a single d20
  // only and follow the dice with no space between.
  static QString PlainDice(std::int32_t count, std::int32_t sides);

  // Every roll made, keyed, typed or saved: what is said before it is drawn ('d6' after a plain
  // roll's count, 'Longsword: d8 plus 3', 'd20 with advantage,'), then its result, history line
  // and brief result (the one writer of the history), and its single dice as Space reads them.
  static QString DiceSpoken(const RollExpression& roll, const QString& label, RollForm form);
  static RolledText Rolled(const RollExpression& roll, const RollResult& result, const QString& label, RollForm form);
  static QString EntryDice(const HistoryEntry& entry);

  // The answers of the keys that change a pending roll.
  static QString Sign(int sign);  // 'plus', 'minus'
  static QString SignFirst();     // a digit with no sign before it
  static QString TooManyDigits();
  static QString TooManyDice(std::int32_t most);                      // most: the dice a roll may have
  static QString AdvantageWord(RollExpression::Advantage advantage);  // 'advantage', 'disadvantage'
  static QString AdvantageForSingleD20();
  static QString NoSavedRoll(int slot);
  // The keys of a pending roll with nothing pending: before any roll, and after one.
  static QString DieKeyFirst();
  static QString RollAlreadyMade();
  // A die key's answer when it ends advantage: '2, advantage dropped'.
  static QString AdvantageDropped(const QString& answer);
  // Backspace with nothing to take away.
  static QString NothingToDelete();

  // Rolls in the dice notation (typed and saved). The roll in words: '4 d6 keep highest 3',
  // 'd20 plus 5 with advantage', '8 d10, successes on 7 or more'.
  static QString SpokenRoll(const RollExpression& roll);
  // The roll in its normalised notation with the table's die letter: '4d6kh3', '1d20+5 adv'.
  static QString WrittenRoll(const RollExpression& roll);
  // What is said before it is drawn: the label, if any, then the roll in words.
  static QString NotationDice(const RollExpression& roll, const QString& label);
  // Its result ('rolled 14', '3 successes', 'plus 2', the naturals of a single kept d20) and
  // its history line: the label, the roll as written, the result, then the single dice in
  // brackets, each term in its own, with the words 'dropped', 'rerolled' and 'exploded'
  // after the dice they name: '4d6kh3 rolled 14 [6, 5, 3, 1 dropped]'. A term that reached
  // a limit of draws (of a die, or of the roll) says so after both. Brief speech says the result alone.
  static RolledText NotationResult(const RollExpression& roll, const RollResult& result, const QString& label);
  // The single dice as Space reads them: '6, 5, 3 and 1 dropped'.
  static QString NotationDiceList(const RollExpression& roll, const RollResult& result);
  // A typed line that is no roll: 'Cannot roll: the roll is empty.'
  static QString NotRolled(const QString& error);

  // The typed roll line: its name (also what opening it says), what leaving it says, the
  // echo of a character typed after before ('plus', 'bang', 'greater or equal'), what
  // Backspace removed, and the answers of Backspace and Up or Down with nothing to give.
  static QString RollLine();
  static QString RollLineClosed();
  static QString Typed(QChar typed, QChar before);
  static QString Deleted(const QString& removed);
  static QString LineEmpty();
  static QString NoEarlierRolls();

  static QString Repeating(const QString& line);

  // The review of the history: an entry with its place ('3 of 12: 2d20 rolled 23'), the word
  // past its oldest or newest entry, and what any key says with no roll at all.
  static QString ReviewEntry(int position, int count, const QString& line);
  static QString ReviewFirst();
  static QString ReviewLast();
  static QString NoRollYet();
  static QString Copied();
  static QString BriefOn();   // 'brief'
  static QString BriefOff();  // 'full'
  static QString SavedOn(int slot);
  // The rate keys' answers, with the rate in words a minute: 'faster, 212', 'slowest, 80'.
  static QString RateStepped(bool faster, std::uint32_t rate);
  static QString RateAtLimit(bool faster, std::uint32_t rate);
  // The voice keys' answers: voices passed over since they cannot speak, and no other voice.
  static QString CannotBeUsed(const QStringList& voices);
  static QString NoOtherVoice();
  // Said after a change that holds for this session only; error: why the settings file was not
  // changed.
  static QString CouldNotSave(const QString& error);
  static QString SlotsOneToNine();
  static QString SlotHolds(int slot, const QString& name);
  static QString Help();
  // Each saved roll: 'Control 1: Longsword, d8 plus 3.'; with none, where they are saved.
  static QString SavedRolls(const std::vector<SavedRoll>& saved);
};

}  // namespace dice
