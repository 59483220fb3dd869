// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Resources.h"

#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace resources {
namespace {

const QString kFolder = QStringLiteral(":/i18n");
const QString kName = QStringLiteral("tumblewick");

}  // namespace

QStringList StringTableLanguages() {
  QStringList languages{QStringLiteral("en")};
  const QStringList files = QDir(kFolder).entryList({kName + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name);
  for (const QString& file : files) {
    const QString language = file.mid(kName.size() + 1).chopped(3);
    if (language != languages.front()) languages.append(language);
  }
  return languages;
}

bool LoadStringTable(QTranslator& translator) { return LoadStringTable(translator, QLocale()); }

bool LoadStringTable(QTranslator& translator, const QLocale& locale) {
  // QTranslator tries each of the locale's languages in turn, each with its region and
  // then without ("de_AT", then "de"), before the fallback.
  return translator.load(locale, kName, QStringLiteral("_"), kFolder) ||
         translator.load(kName + QStringLiteral("_en"), kFolder);
}

bool LoadQtTable(QTranslator& translator, const QString& language) {
  if (language == u"en") return false;
  return translator.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString StringTableLanguage(const QTranslator& translator) {
  // As the table declares it: "de", "de_DE" or "de-DE".
  const QString declared = translator.language();
  qsizetype end = 0;
  while (end < declared.size() && declared[end] != u'_' && declared[end] != u'-') ++end;
  const QString language = declared.left(end).toLower();
  return language.isEmpty() ? QStringLiteral("en") : language;
}

}  // namespace resources
