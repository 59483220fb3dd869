// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/OddsPhrases.h"

#include <QCoreApplication>
#include <QLocale>

#include "dice/RollParser.h"
#include "dice/RollPhrases.h"

namespace dice {

namespace {

// The answers' own texts.
class Odds {
  Q_DECLARE_TR_FUNCTIONS(Odds)
};
// The roll phrases the window already speaks ("%1 plus %2"), from its context.
class WindowText {
  Q_DECLARE_TR_FUNCTIONS(TMain)
};

QString Whole(std::int64_t value) {
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return locale.toString(static_cast<qlonglong>(value));
}

QString ConditionText(const Condition& condition) {
  const QString n = Whole(condition.value);
  switch (condition.compare) {
    case Compare::Equal:
      return n;
    case Compare::Greater:
      //: A die's faces above a number; %1: the number.
      return dice::Odds::tr("above %1").arg(n);
    case Compare::GreaterOrEqual:
      //: A die's faces of at least a number; %1: the number.
      return dice::Odds::tr("%1 or more").arg(n);
    case Compare::Less:
      //: A die's faces below a number; %1: the number.
      return dice::Odds::tr("below %1").arg(n);
    case Compare::LessOrEqual:
      //: A die's faces of at most a number; %1: the number.
      return dice::Odds::tr("%1 or less").arg(n);
  }
  return n;
}

// One dice term as spoken, its rules in the order the notation writes them.
QString TermText(const DiceTerm& term, std::int32_t count) {
  QString text;
  switch (term.kind) {
    case DieKind::Numbered:
      text = dice::WindowText::tr("%1d%2").arg(Whole(count), Whole(term.sides));
      break;
    case DieKind::Percentile:
      text = RollPhrases::CountedDice(count, 100);
      break;
    case DieKind::Fate:
      //: Fate dice (-1, 0, +1), as spoken; %1: how many.
      text = dice::Odds::tr("%1 Fate dice").arg(Whole(count));
      break;
  }
  if (term.reroll == Reroll::WhileMatching)
    //: Dice rerolled while they show certain faces; %1: the dice, %2: the faces ('1', '2 or less').
    text = dice::Odds::tr("%1 rerolling %2").arg(text, ConditionText(term.rerollOn));
  if (term.reroll == Reroll::Once)
    //: Dice rerolled once when they show certain faces; %1: the dice, %2: the faces.
    text = dice::Odds::tr("%1 rerolling %2 once").arg(text, ConditionText(term.rerollOn));
  const QString n = Whole(term.selectionCount);
  switch (term.selection) {
    case Selection::None:
      break;
    case Selection::KeepHighest:
      //: %1: the dice, %2: how many of them are kept.
      text = dice::Odds::tr("%1 keeping the highest %2").arg(text, n);
      break;
    case Selection::KeepLowest:
      //: %1: the dice, %2: how many of them are kept.
      text = dice::Odds::tr("%1 keeping the lowest %2").arg(text, n);
      break;
    case Selection::DropHighest:
      //: %1: the dice, %2: how many of them are dropped.
      text = dice::Odds::tr("%1 dropping the highest %2").arg(text, n);
      break;
    case Selection::DropLowest:
      //: %1: the dice, %2: how many of them are dropped.
      text = dice::Odds::tr("%1 dropping the lowest %2").arg(text, n);
      break;
  }
  if (term.success)
    //: Dice that count successes; %1: the dice, %2: the faces that succeed ('7 or more').
    text = dice::Odds::tr("%1 counting %2").arg(text, ConditionText(*term.success));
  if (term.failure)
    //: After the successes: the faces that take one away; %1: the roll so far, %2: the faces.
    text = dice::Odds::tr("%1, failures on %2").arg(text, ConditionText(*term.failure));
  if (term.explode && term.explodeOnMaximum)
    //: Dice that add a die when they show their highest face; %1: the dice.
    text = dice::Odds::tr("%1 exploding").arg(text);
  else if (term.explode)
    //: Dice that add a die on certain faces; %1: the dice, %2: the faces.
    text = dice::Odds::tr("%1 exploding on %2").arg(text, ConditionText(*term.explode));
  return text;
}

bool ParseWhole(QStringView text, std::int64_t& value) {
  bool ok = false;
  // Digits only, with an optional sign, at most the notation's largest number either way.
  if (text.isEmpty() || text.size() > 8) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
      return false;
  }
  value = text.toLongLong(&ok);
  return ok && value >= -RollLimits::kMaxNumber && value <= RollLimits::kMaxNumber;
}

}  // namespace

QString Tenths(std::int64_t tenths) {
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  if (tenths % 10 == 0) return locale.toString(static_cast<qlonglong>(tenths / 10));
  return locale.toString(static_cast<double>(tenths) / 10.0, 'f', 1);
}

std::optional<AskedLine> SplitQuestion(QStringView line) {
  const qsizetype mark = line.indexOf(QLatin1Char('?'));
  if (mark < 0) return std::nullopt;
  AskedLine asked;
  asked.roll = line.first(mark).trimmed().toString();
  QStringView rest = line.sliced(mark + 1).trimmed();
  OddsQuestion question;
  if (rest.isEmpty()) {
    asked.question = question;
    return asked;
  }
  question.kind = OddsQuestion::Kind::AtLeast;
  if (rest.startsWith(QLatin1String(">="))) {
    rest = rest.sliced(2).trimmed();
  } else if (rest.startsWith(QLatin1String("<="))) {
    question.kind = OddsQuestion::Kind::AtMost;
    rest = rest.sliced(2).trimmed();
  }
  if (ParseWhole(rest, question.number)) {
    asked.question = question;
  } else {
    //: The text after the roll's question mark is not a question. Keep ?15 and ?<=3 as they are.
    asked.error = dice::Odds::tr("after the '?' comes a number, such as ?15 or ?<=3, or nothing");
  }
  return asked;
}

QString SpokenRoll(const RollExpression& roll) {
  QString text;
  for (std::size_t i = 0; i < roll.dice.size(); ++i) {
    const DiceTerm& term = roll.dice[i];
    // The d20 of advantage is spoken as the one die it stands for.
    const bool advantage = roll.advantage != RollExpression::Advantage::None && roll.dice.size() == 1;
    DiceTerm spoken = term;
    if (advantage) spoken.selection = Selection::None;
    const QString part = TermText(spoken, advantage ? 1 : term.count);
    if (i == 0)
      //: A roll that starts by taking dice away; %1: the dice.
      text = term.sign > 0 ? part : dice::Odds::tr("minus %1").arg(part);
    else
      text = (term.sign > 0 ? dice::WindowText::tr("%1 plus %2") : dice::WindowText::tr("%1 minus %2")).arg(text, part);
  }
  if (roll.constant > 0) text = dice::WindowText::tr("%1 plus %2").arg(text, Whole(roll.constant));
  if (roll.constant < 0) text = dice::WindowText::tr("%1 minus %2").arg(text, Whole(-std::int64_t{roll.constant}));
  if (roll.advantage == RollExpression::Advantage::Advantage)
    text = dice::WindowText::tr("%1 with advantage").arg(text);
  if (roll.advantage == RollExpression::Advantage::Disadvantage)
    text = dice::WindowText::tr("%1 with disadvantage").arg(text);
  return text;
}

QString ChanceText(const Chance& chance, bool simulated) {
  switch (chance.kind) {
    case Chance::Kind::Impossible:
    case Chance::Kind::Certain:
      //: A chance; %1: the percentage, with its decimal when it has one.
      return dice::Odds::tr("%1 percent").arg(Tenths(chance.tenths));
    case Chance::Kind::BelowTenth:
      //: A chance below 0.05 percent that is not nil; %1: 0.1 in the language's digits.
      return dice::Odds::tr("less than %1 percent").arg(Tenths(1));
    case Chance::Kind::AboveLastTenth:
      //: A chance above 99.95 percent that is not certain; %1: 99.9 in the language's digits.
      return dice::Odds::tr("more than %1 percent").arg(Tenths(999));
    case Chance::Kind::Tenths:
      break;
  }
  if (simulated)
    //: A chance from a simulation of the roll; %1: the percentage.
    return dice::Odds::tr("about %1 percent").arg(Tenths(chance.tenths));
  return dice::Odds::tr("%1 percent").arg(Tenths(chance.tenths));
}

QString OddsText(const RollExpression& roll, const OddsQuestion& question, const RollOdds& odds) {
  const QString spoken = SpokenRoll(roll);
  const bool simulated = !odds.Exact();
  if (question.kind == OddsQuestion::Kind::Summary) {
    const QString mean = Tenths(RoundToTenths(odds.distribution.Mean()));
    const QString lowest = Whole(odds.range.lowest);
    const QString highest = Whole(odds.range.highest);
    if (simulated)
      //: A roll's summary from a simulation; %1: the roll, %2: its average, %3 and %4: its lowest
      //: and highest total, %5: the most likely total.
      return dice::Odds::tr("%1: average about %2, from %3 to %4, most often about %5")
          .arg(spoken, mean, lowest, highest, Whole(odds.Modes().front()));
    const std::vector<std::int64_t> modes = odds.Modes();
    if (odds.range.highest > odds.range.lowest &&
        static_cast<std::int64_t>(modes.size()) == odds.range.highest - odds.range.lowest + 1)
      //: A roll whose every total is equally likely; %1: the roll, %2: its average, %3 and %4:
      //: its lowest and highest total.
      return dice::Odds::tr("%1: average %2, from %3 to %4, every total as likely").arg(spoken, mean, lowest, highest);
    QString often = Whole(modes.front());
    if (modes.size() > 1 && modes.back() - modes.front() + 1 == static_cast<std::int64_t>(modes.size()))
      //: Several totals, next to each other, equally the most likely; %1: the lowest, %2: the highest.
      often = dice::Odds::tr("%1 to %2", "most likely totals").arg(often, Whole(modes.back()));
    else
      for (std::size_t i = 1; i < modes.size(); ++i)
        //: Totals equally the most likely, not next to each other; %1: those so far, %2: one more.
        often = dice::Odds::tr("%1 or %2", "most likely totals").arg(often, Whole(modes[i]));
    //: A roll's summary; %1: the roll, %2: its average, %3 and %4: its lowest and highest total,
    //: %5: the most likely total (or totals).
    return dice::Odds::tr("%1: average %2, from %3 to %4, most often %5").arg(spoken, mean, lowest, highest, often);
  }

  const bool atLeast = question.kind == OddsQuestion::Kind::AtLeast;
  const std::int64_t n = question.number;
  const double p = atLeast ? odds.distribution.AtLeast(n) : odds.distribution.AtMost(n);
  const bool possible = atLeast ? n <= odds.range.highest : n >= odds.range.lowest;
  const bool certain = atLeast ? n <= odds.range.lowest : n >= odds.range.highest;
  const QString chance = ChanceText(RoundChance(p, possible, certain), simulated);
  const QString number = Whole(n);
  if (roll.CountsSuccesses())
    return atLeast
               //: %1: the roll, %2: a number of successes, %3: the chance.
               ? dice::Odds::tr("%1: %2 or more successes, %3").arg(spoken, number, chance)
               //: %1: the roll, %2: a number of successes, %3: the chance.
               : dice::Odds::tr("%1: %2 or fewer successes, %3").arg(spoken, number, chance);
  return atLeast
             //: %1: the roll, %2: a total, %3: the chance of at least that total.
             ? dice::Odds::tr("%1: %2 or more, %3").arg(spoken, number, chance)
             //: %1: the roll, %2: a total, %3: the chance of at most that total.
             : dice::Odds::tr("%1: %2 or less, %3").arg(spoken, number, chance);
}

OddsAnswer AnswerOdds(const AskedLine& asked) {
  if (!asked.question) return {false, asked.error};
  const ParsedRoll parsed = ParseRoll(asked.roll);
  if (!parsed.roll) return {false, parsed.error};
  return {true, OddsText(*parsed.roll, *asked.question, ComputeOdds(*parsed.roll))};
}

}  // namespace dice
