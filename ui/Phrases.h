// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the string table's phrases: numbers as the texts write them, and the system's own
// printf-style placeholders.
#pragma once

#include <QLatin1String>
#include <QString>

#include <cstdint>

namespace ui {

// A number as the voice reads it in the language of the string table: the default locale's
// digits (the program sets it to the table's language at start), never grouped, since
// espeak-ng reads a group separator as a break ("1 234" in French is heard as "one,
// two hundred thirty-four").
QString Number(std::int32_t value);

// format with its first placeholder ("%s", "%d") replaced by argument; the system's own
// formats keep their stored form.
QString FormatArg(QString format, QLatin1String placeholder, const QString& argument);

}  // namespace ui
