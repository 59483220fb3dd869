// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/phrases/OddsPhrases.h"

#include <QCoreApplication>
#include <QLocale>

#include "dice/notation/RollParser.h"
#include "dice/phrases/RollPhrases.h"

namespace dice {

namespace {

// The answers' own texts. Calls name it dice::Odds: lupdate resolves a qualified name
// without seeing the header.
class Odds {
  Q_DECLARE_TR_FUNCTIONS(Odds)
};

QString Whole(std::int64_t value) {
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return locale.toString(static_cast<qlonglong>(value));
}

bool ParseWhole(QStringView text, std::int64_t& value) {
  bool ok = false;
  // Digits only, with an optional sign: up to 15 digits, far beyond any roll's totals
  // (1000 dice of 100 draws of 1000, and the constant).
  if (text.isEmpty() || text.size() > 16) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
      return false;
  }
  const qsizetype digits = text.size() - (text.front().isDigit() ? 0 : 1);
  if (digits < 1 || digits > 15) return false;
  value = text.toLongLong(&ok);
  return ok;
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

QString OddsText(const RollExpression& roll, const OddsReply& reply) {
  const QString spoken = RollPhrases::SpokenRoll(roll);
  const bool simulated = reply.simulated;
  if (reply.question.kind == OddsQuestion::Kind::Summary) {
    const QString mean = Tenths(reply.meanTenths);
    const QString lowest = Whole(reply.range.lowest);
    const QString highest = Whole(reply.range.highest);
    const std::vector<std::int64_t>& modes = reply.modes;
    if (simulated)
      //: A roll's summary from a simulation; %1: the roll, %2: its average, %3 and %4: its lowest
      //: and highest total, %5: the most likely total.
      return dice::Odds::tr("%1: average about %2, from %3 to %4, most often about %5")
          .arg(spoken, mean, lowest, highest, Whole(modes.front()));
    if (reply.everyTotalAlike)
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

  const bool atLeast = reply.question.kind == OddsQuestion::Kind::AtLeast;
  const QString chance = ChanceText(reply.chance, simulated);
  const QString number = Whole(reply.question.number);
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
  return {true, OddsText(*parsed.roll, AnswerQuestion(*parsed.roll, *asked.question))};
}

QString CannotAnswer(const QString& why) {
  //: A question of odds that cannot be answered; %1: why, such as "unexpected 'x' at column 4".
  return dice::Odds::tr("Cannot answer: %1.").arg(why);
}

}  // namespace dice
