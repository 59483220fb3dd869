// SPDX-License-Identifier: GPL-3.0-or-later
// The resources embedded in the program (Qt resource system): icon, manifest and the
// compiled string tables.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace resources {

// MAINICON: eight images (48, 32, 24, 16 px; 256 colours and 32-bit), read by Qt's ico plugin.
inline constexpr char kMainIcon[] = ":/icons/MAINICON.ico";
// The 48 px image alone, as a plain PNG.
inline constexpr char kMainIconPng[] = ":/icons/MAINICON.png";
inline constexpr char kManifest[] = ":/manifest/Tumblewick.manifest";

// The languages of the embedded string tables, English (the source texts) first.
QStringList StringTableLanguages();

// Loads the string table for the user's language into translator, falling back to the
// English table; false only when no table could be loaded.
bool LoadStringTable(QTranslator& translator);
// The same for the languages of locale (its uiLanguages, most wanted first; for the system
// locale that is LANGUAGE, else LC_ALL, LC_MESSAGES, LANG).
bool LoadStringTable(QTranslator& translator, const QLocale& locale);

// Loads Qt's own table (qtbase: the history's context menu, the buttons of a message box) for
// language from the system's Qt translations (Debian's qt6-translations-l10n); false for
// English, whose texts are Qt's sources, or when the system has none for it.
bool LoadQtTable(QTranslator& translator, const QString& language);

// The language of a loaded table as a plain tag ("de", "en"); "en" for an empty
// translator, whose texts are the English sources.
QString StringTableLanguage(const QTranslator& translator);

}  // namespace resources
