// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/phrases/RollPhrases.h"

#include <QCoreApplication>
#include <QLocale>

namespace dice {

namespace {
// The window's translation context, which the string tables have always used for these.
// Calls name it dice::Text: lupdate resolves a qualified name without seeing the header.
class Text {
  Q_DECLARE_TR_FUNCTIONS(TMain)
};

// A roll's result alone, for brief speech; d20 is the single d20's face (0 for other dice).
QString BriefResult(std::int32_t d20, std::int32_t modifier, std::int32_t total) {
  //: Brief speech: a single d20 showing 20.
  if (d20 == 20 && modifier == 0) return dice::Text::tr("natural 20");
  //: Brief speech: a single d20 showing 20, and the total with the modifier.
  if (d20 == 20) return dice::Text::tr("natural 20, total %1").arg(Number(total));
  //: Brief speech: a single d20 showing 1.
  if (d20 == 1 && modifier == 0) return dice::Text::tr("natural one");
  //: Brief speech: a single d20 showing 1, and the total with the modifier.
  if (d20 == 1) return dice::Text::tr("natural one, total %1").arg(Number(total));
  return Number(total);
}
}  // namespace

QString Number(std::int32_t value) {
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return locale.toString(value);
}

QString FormatArg(QString format, QLatin1String placeholder, const QString& argument) {
  const qsizetype at = format.indexOf(placeholder);
  if (at >= 0) format.replace(at, placeholder.size(), argument);
  return format;
}

QString RollPhrases::Die(std::int32_t sides) {
  //: The d100, spoken after the count.
  if (sides == 100) return dice::Text::tr("percentage dice");
  //: A die, spoken after the count; %1: its number of sides.
  return dice::Text::tr("d%1").arg(Number(sides));
}

QString RollPhrases::CountedDice(std::int32_t count, std::int32_t sides) {
  return dice::Text::tr("%1 %2", "a number and a kind of dice").arg(Number(count), Die(sides));
}

QString RollPhrases::KeyedDice(const RollExpression& roll) {
  // The notation in the table's own letters ("2d6+1d8+3"; "2W6+1W8+3" in German).
  QString text;
  for (const DiceTerm& term : roll.dice) {
    const std::int32_t count = roll.advantage == RollExpression::Advantage::None ? term.count : 1;
    const QString written = dice::Text::tr("%1d%2").arg(Number(count), Number(term.sides));
    text = text.isEmpty() ? written : text + QLatin1Char('+') + written;
  }
  if (roll.constant > 0) text += QLatin1Char('+') + Number(roll.constant);
  if (roll.constant < 0) text += QLatin1Char('-') + Number(-roll.constant);
  if (roll.advantage == RollExpression::Advantage::Advantage) return dice::Text::tr("%1 advantage").arg(text);
  if (roll.advantage == RollExpression::Advantage::Disadvantage) return dice::Text::tr("%1 disadvantage").arg(text);
  return text;
}

QString RollPhrases::DiceList(const std::vector<std::int32_t>& faces) {
  QString text;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const QString face = Number(faces[i]);
    if (i == 0)
      text = face;
    else if (i + 1 < faces.size())
      text = dice::Text::tr("%1, %2", "the dice of a roll").arg(text, face);
    else
      text = dice::Text::tr("%1 and %2", "the last two dice of a roll").arg(text, face);
  }
  return text;
}

QString RollPhrases::PlainDice(std::int32_t count, std::int32_t sides) {
  if (sides == 100)
    //: The d100s as the history line begins; %1: how many.
    return dice::Text::tr("%1percentage dice").arg(Number(count));
  //: The dice as the history line begins; %1: how many, %2: their number of sides.
  return dice::Text::tr("%1d%2").arg(Number(count), Number(sides));
}

namespace {

// A keyed roll of count dice of one kind and nothing else.
bool IsPlain(const RollExpression& roll) {
  return roll.dice.size() == 1 && roll.constant == 0 && roll.advantage == RollExpression::Advantage::None;
}

// The plain roll's result and line: ' rolled 11' and '3d6 rolled 11'; the natural phrases
// after the dice with no space between.
RolledText PlainResult(std::int32_t count, std::int32_t sides, std::int32_t total) {
  const QString pool = RollPhrases::PlainDice(count, sides);
  const QString brief = BriefResult(count == 1 && sides == 20 ? total : 0, 0, total);
  if (count == 1 && sides == 20 && total == 20)
    return {dice::Text::tr("rolled a natural 20. Good job master!"),
            //: %1: the dice, as "%1d%2" writes them.
            dice::Text::tr("%1rolled a natural 20. Good job master!").arg(pool), brief};
  if (count == 1 && sides == 20 && total == 1)
    return {dice::Text::tr("rolled a natural one. Yuck."),
            //: %1: the dice, as "%1d%2" writes them.
            dice::Text::tr("%1rolled a natural one. Yuck.").arg(pool), brief};
  //: The result spoken after the die; %d: the total.
  return {FormatArg(dice::Text::tr(" rolled %d"), QLatin1String("%d"), Number(total)),
          //: The history line; %1: the dice, as "%1d%2" writes them; %2: the total.
          dice::Text::tr("%1 rolled %2").arg(pool, Number(total)), brief};
}

// A keyed roll of several kinds or a modifier: the notation's result, its line written as
// the keys write it, without the brackets.
RolledText PoolResult(const RollExpression& roll, const RollResult& result) {
  const QString total = Number(result.total);
  const QString written = RollPhrases::KeyedDice(roll);
  const std::int32_t d20 = result.singleD20;
  RolledText text;
  if (d20 == 20 && roll.constant == 0) {
    text.result = dice::Text::tr("rolled a natural 20. Good job master!");
    //: %1: the roll as written, such as "1d20 advantage".
    text.line = dice::Text::tr("%1 rolled a natural 20. Good job master!").arg(written);
  } else if (d20 == 20) {
    //: %1: the total with the modifier.
    text.result = dice::Text::tr("rolled a natural 20. Good job master! Total %1.").arg(total);
    //: %1: the roll as written, such as "1d20+5"; %2: the total with the modifier.
    text.line = dice::Text::tr("%1 rolled a natural 20. Good job master! Total %2.").arg(written, total);
  } else if (d20 == 1 && roll.constant == 0) {
    text.result = dice::Text::tr("rolled a natural one. Yuck.");
    //: %1: the roll as written, such as "1d20 advantage".
    text.line = dice::Text::tr("%1 rolled a natural one. Yuck.").arg(written);
  } else if (d20 == 1) {
    //: %1: the total with the modifier.
    text.result = dice::Text::tr("rolled a natural one. Yuck. Total %1.").arg(total);
    //: %1: the roll as written, such as "1d20+5"; %2: the total with the modifier.
    text.line = dice::Text::tr("%1 rolled a natural one. Yuck. Total %2.").arg(written, total);
  } else {
    text.result = FormatArg(dice::Text::tr(" rolled %d"), QLatin1String("%d"), total);
    text.line = dice::Text::tr("%1 rolled %2").arg(written, total);
  }
  text.brief = BriefResult(d20, roll.constant, result.total);
  return text;
}

}  // namespace

QString RollPhrases::DiceSpoken(const RollExpression& roll, const QString& label, RollForm form) {
  if (form == RollForm::Keys && IsPlain(roll) && label.isEmpty()) return Die(roll.dice.front().sides);
  return NotationDice(roll, label);
}

RolledText RollPhrases::Rolled(const RollExpression& roll, const RollResult& result, const QString& label,
                               RollForm form) {
  if (form == RollForm::Notation || roll.advantage != RollExpression::Advantage::None)
    return NotationResult(roll, result, label);
  RolledText text = IsPlain(roll) ? PlainResult(roll.dice.front().count, roll.dice.front().sides, result.total)
                                  : PoolResult(roll, result);
  if (!label.isEmpty()) text.line = dice::Text::tr("%1 %2", "a saved roll in the history").arg(label, text.line);
  return text;
}

QString RollPhrases::EntryDice(const HistoryEntry& entry) {
  if (entry.earlier) return entry.dice;
  if (entry.form == RollForm::Notation || entry.roll.advantage != RollExpression::Advantage::None)
    return NotationDiceList(entry.roll, entry.result);
  std::vector<std::int32_t> faces;
  for (const TermRoll& term : entry.result.terms)
    for (const RolledDie& die : term.dice) faces.push_back(die.face);
  return DiceList(faces);
}

QString RollPhrases::Sign(int sign) { return sign > 0 ? dice::Text::tr("plus") : dice::Text::tr("minus"); }

QString RollPhrases::SignFirst() { return dice::Text::tr("Press plus or minus before the digits."); }

QString RollPhrases::TooManyDigits() { return dice::Text::tr("Three digits at most."); }

QString RollPhrases::TooManyDice(std::int32_t most) {
  //: Said when a die key would make the roll larger than it may be; %1: the most dice in one roll.
  return dice::Text::tr("%1 dice at most.").arg(Number(most));
}

QString RollPhrases::AdvantageWord(RollExpression::Advantage advantage) {
  return advantage == RollExpression::Advantage::Disadvantage ? dice::Text::tr("disadvantage")
                                                              : dice::Text::tr("advantage");
}

QString RollPhrases::AdvantageForSingleD20() {
  return dice::Text::tr("Advantage and disadvantage are for a single d20 only.");
}

QString RollPhrases::NoSavedRoll(int slot) { return dice::Text::tr("No saved roll on Control %1.").arg(Number(slot)); }

QString RollPhrases::Repeating(const QString& line) {
  //: %1: the last history line, or the count of the dice being stacked.
  return dice::Text::tr("repeating: %1").arg(line);
}

QString RollPhrases::ReviewEntry(int position, int count, const QString& line) {
  //: A history entry reviewed by ear; %1: its place counted from the oldest, %2: the number of
  //: entries, %3: the entry as the history writes it.
  return dice::Text::tr("%1 of %2: %3").arg(Number(position), Number(count), line);
}

//: Said when the review of the history would go past its oldest entry.
QString RollPhrases::ReviewFirst() { return dice::Text::tr("first"); }

//: Said when the review of the history would go past its newest entry.
QString RollPhrases::ReviewLast() { return dice::Text::tr("last"); }

QString RollPhrases::NoRollYet() { return dice::Text::tr("no roll yet"); }

//: Said when a history entry was copied to the clipboard.
QString RollPhrases::Copied() { return dice::Text::tr("copied"); }

//: Brief speech turned on: rolls say their result alone.
QString RollPhrases::BriefOn() { return dice::Text::tr("brief"); }

//: Brief speech turned off: rolls say their dice, then the result.
QString RollPhrases::BriefOff() { return dice::Text::tr("full"); }

QString RollPhrases::SavedOn(int slot) {
  //: The last roll was saved; %1: the digit that rolls it with Control.
  return dice::Text::tr("saved on Control %1").arg(Number(slot));
}

QString RollPhrases::RateStepped(bool faster, std::uint32_t rate) {
  const QString words = Number(static_cast<std::int32_t>(rate));
  //: Said at the new rate; %1: the rate in words a minute.
  return faster ? dice::Text::tr("faster, %1").arg(words) : dice::Text::tr("slower, %1").arg(words);
}

QString RollPhrases::RateAtLimit(bool faster, std::uint32_t rate) {
  const QString words = Number(static_cast<std::int32_t>(rate));
  //: Said at the top of the voice's rate; %1: the rate in words a minute.
  return faster ? dice::Text::tr("fastest, %1").arg(words) : dice::Text::tr("slowest, %1").arg(words);
}

QString RollPhrases::CannotBeUsed(const QStringList& voices) {
  //: Said when voices that could not speak were passed over; %1: their names.
  return dice::Text::tr("%1 cannot be used.").arg(voices.join(QStringLiteral(", ")));
}

//: Said when no other voice can speak.
QString RollPhrases::NoOtherVoice() { return dice::Text::tr("There is no other voice."); }

QString RollPhrases::CouldNotSave(const QString& error) {
  //: Said after a change that holds for this session only; %1: why the settings file was not changed.
  return dice::Text::tr("could not save: %1").arg(error);
}

QString RollPhrases::DieKeyFirst() { return dice::Text::tr("Press a die key first."); }

QString RollPhrases::RollAlreadyMade() {
  //: A key for a pending roll after the roll has happened.
  return dice::Text::tr("The roll has been made; press a die key to start a new one.");
}

QString RollPhrases::AdvantageDropped(const QString& answer) {
  //: %1: what the die key says, its count or its dice.
  return dice::Text::tr("%1, advantage dropped").arg(answer);
}

QString RollPhrases::NothingToDelete() { return dice::Text::tr("Nothing to delete."); }

QString RollPhrases::SlotsOneToNine() { return dice::Text::tr("Rolls are saved on Control 1 to 9."); }

QString RollPhrases::SlotHolds(int slot, const QString& name) {
  //: Saving on a slot that holds a roll; %1: the digit, %2: the saved roll's name.
  return dice::Text::tr("Control %1 holds %2; press again to replace").arg(Number(slot), name);
}

QString RollPhrases::Help() {
  return dice::Text::tr(
      "We are pleased to be your magical dice, Zevrin. Roll dice by pressing the function keys.. By pressing more "
      "than once, rolls are stacked. Press enter to make me repeat the last roll.");
}

QString RollPhrases::SavedRolls(const std::vector<SavedRoll>& saved) {
  if (saved.empty()) return dice::Text::tr("No saved rolls.") + QLatin1Char(' ') + SlotsOneToNine();
  QString text;
  for (const SavedRoll& roll : saved) {
    if (!text.isEmpty()) text += QLatin1Char(' ');
    // A line of several rolls is read as written.
    const QString dice = roll.several.isEmpty() ? SpokenRoll(roll.roll) : roll.several;
    text += roll.slot <= kKeySlots
                ? dice::Text::tr("Control %1: %2, %3.").arg(Number(roll.slot), roll.name, dice)
                //: A saved roll of the roll book, rolled by its name; %1: its name, %2: the roll in words.
                : dice::Text::tr("%1: %2.", "a saved roll of the roll book").arg(roll.name, dice);
  }
  return text;
}

}  // namespace dice
