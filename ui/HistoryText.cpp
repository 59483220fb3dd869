// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HistoryText.h"

namespace ui {

QString ShownHistoryLine(const QString& line) {
  QString shown = line;
  int depth = 0;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const QChar c = shown[i];
    if (c == QLatin1Char('[')) ++depth;
    // A stray ']' must not take depth below zero, or the next '[' would not count as open.
    if (c == QLatin1Char(']') && depth > 0) --depth;
    // In '[4, 1 dropped]' only the space before 'dropped' changes.
    if (c == QLatin1Char(' ') && depth > 0 && (i == 0 || shown[i - 1] != QLatin1Char(','))) shown[i] = QChar::Nbsp;
  }
  return shown;
}

}  // namespace ui
