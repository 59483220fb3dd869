// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Phrases.h"

#include <QLocale>

namespace ui {

QString Number(std::int32_t value) {
  QLocale locale;
  // Added to the default locale's other options, so in English 1234 gives "1234", not "1,234".
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return locale.toString(value);
}

QString FormatArg(QString format, QLatin1String placeholder, const QString& argument) {
  const qsizetype at = format.indexOf(placeholder);
  // Only the first placeholder is filled; a format without one comes back unchanged and the
  // argument is dropped.
  if (at >= 0) format.replace(at, placeholder.size(), argument);
  return format;
}

}  // namespace ui
