// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/notation/RollLine.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "dice/notation/RollParser.h"

namespace dice {

namespace {

class LineText {
  Q_DECLARE_TR_FUNCTIONS(RollParser)
};

// 'Nx ' before a roll: its count and where the roll begins, or -1 when it has none.
const QRegularExpression& RepeatPrefix() {
  static const QRegularExpression prefix(QStringLiteral("^\\s*(\\d+)\\s*[xX]\\s+"));
  return prefix;
}

}  // namespace

bool IsSeveralRolls(QStringView line) {
  return line.contains(QLatin1Char(';')) || RepeatPrefix().match(line.toString()).hasMatch();
}

RollLine ReadRollLine(QStringView line) {
  RollLine read;
  const QList<QStringView> parts = line.split(QLatin1Char(';'));
  for (qsizetype i = 0; i < parts.size(); ++i) {
    // Columns count from the part's first character.
    QStringView text = parts[i].trimmed();
    RollPart part;
    if (const QRegularExpressionMatch repeat = RepeatPrefix().match(text.toString()); repeat.hasMatch()) {
      bool ok = false;
      part.times = repeat.captured(1).toInt(&ok);
      if (!ok || part.times < 2 || part.times > kMaxRepeat) {
        //: %1: the count written before a roll, %2: the most rolls one repeat makes.
        read.error = dice::LineText::tr("a repeat makes 2 to %2 rolls, not %1").arg(repeat.captured(1)).arg(kMaxRepeat);
        read.parts.clear();
        return read;
      }
      text = text.sliced(repeat.capturedLength());
    }
    const ParsedRoll parsed = ParseRoll(text);
    if (!parsed.roll) {
      //: A roll of several that cannot be rolled; %1: its place in the line, %2: why.
      read.error = parts.size() > 1 ? dice::LineText::tr("roll %1: %2").arg(i + 1).arg(parsed.error) : parsed.error;
      read.parts.clear();
      return read;
    }
    part.roll = *parsed.roll;
    part.label = parsed.label;
    read.parts.push_back(std::move(part));
  }
  return read;
}

}  // namespace dice
