// SPDX-License-Identifier: GPL-3.0-or-later
// The string tables against the code: lupdate lists every text the code puts through the
// table; each table file translates every one of them, keeping its placeholders, and is
// embedded, compiled, and chosen for its locale.
//
// TW_LUPDATE (the lupdate program), TW_SOURCE_DIR (the source tree) and TW_TEXT_FOLDERS
// (the folders holding the texts, separated by ':') come from the test's environment.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cstdlib>
#include <map>
#include <ostream>
#include <string>

#include "resources/Resources.h"

// Test names and failure messages show a language as its text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

struct Message {
  QString translation;
  QString type;  // "" when finished; "unfinished", "vanished", "obsolete"
};
// (context, source) → what the table says.
using Table = std::map<std::pair<QString, QString>, Message>;

struct TsFile {
  QString language;
  Table messages;
};

TsFile ReadTs(const QString& path) {
  TsFile ts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return ts;
  }
  QXmlStreamReader xml(&file);
  QString context, source;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == u"message") ts.messages[{context, source}] = message;
      continue;
    }
    if (xml.name() == u"TS") {
      ts.language = xml.attributes().value(QStringLiteral("language")).toString();
    } else if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      source.clear();
      message = {};
    } else if (xml.name() == u"source") {
      source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      message.type = xml.attributes().value(QStringLiteral("type")).toString();
      message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return ts;
}

QString Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? QString::fromLocal8Bit(value) : QString();
}

// The texts of the code, as lupdate finds them now.
const Table& CodeTexts() {
  static const Table texts = [] {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("code.ts"));
    QStringList args{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
    for (const QString& folder : Env("TW_TEXT_FOLDERS").split(u':', Qt::SkipEmptyParts))
      args << QDir(Env("TW_SOURCE_DIR")).filePath(folder);
    args << QStringLiteral("-ts") << out;
    QProcess lupdate;
    lupdate.start(Env("TW_LUPDATE"), args);
    const bool ran =
        lupdate.waitForFinished(120000) && lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0;
    EXPECT_TRUE(ran) << "lupdate: " << lupdate.errorString().toStdString() << " "
                     << lupdate.readAllStandardError().toStdString();
    return ReadTs(out).messages;
  }();
  return texts;
}

// The placeholders of a text, in order of their numbers: %1 … %99, %L1, %n, and the
// printf-style %s and %d of the system's own formats.
std::string Placeholders(const QString& text) {
  static const QRegularExpression kPlaceholder(QStringLiteral("%(L?[0-9]{1,2}|[sdn])"));
  QStringList found;
  for (const auto& match : kPlaceholder.globalMatch(text)) found << match.captured();
  found.sort();
  return found.join(u' ').toStdString();
}

QString TsPath(const QString& language) {
  return QDir(Env("TW_SOURCE_DIR")).filePath(QStringLiteral("resources/translations/tumblewick_%1.ts").arg(language));
}

QStringList TsLanguages() {
  QStringList languages;
  const QDir folder(QDir(Env("TW_SOURCE_DIR")).filePath(QStringLiteral("resources/translations")));
  for (const QString& name : folder.entryList({QStringLiteral("tumblewick_*.ts")}, QDir::Files, QDir::Name))
    languages << name.mid(11).chopped(3);
  return languages;
}

std::string Key(const std::pair<QString, QString>& key) {
  return (key.first + QStringLiteral(": \"") + key.second + u'"').toStdString();
}

TEST(StringTables, TheCodeHasTextsAndEveryTableFileIsEmbedded) {
  ASSERT_FALSE(Env("TW_LUPDATE").isEmpty());
  ASSERT_FALSE(Env("TW_SOURCE_DIR").isEmpty());
  // The system's own texts are among what lupdate finds, so the scan reaches the code.
  EXPECT_EQ(
      CodeTexts().count({QStringLiteral("TMain"), QStringLiteral("Welcome Master Zevrin. Press F1 for instructions.")}),
      1u);
  EXPECT_EQ(CodeTexts().count({QStringLiteral("TVorpethSpeech"), QStringLiteral("Speech Engine not selected")}), 1u);
  QStringList files = TsLanguages();
  QStringList embedded = resources::StringTableLanguages();
  files.sort();
  embedded.sort();
  EXPECT_EQ(embedded.join(u' ').toStdString(), files.join(u' ').toStdString())
      << "every table file is compiled into the program";
}

// Every table file in the source tree.
class StringTable : public ::testing::TestWithParam<QString> {
 protected:
  QString Language() const { return GetParam(); }
};

TEST_P(StringTable, TranslatesEveryTextOfTheCodeAndKeepsItsPlaceholders) {
  const TsFile ts = ReadTs(TsPath(Language()));
  EXPECT_EQ(ts.language, Language());
  ASSERT_FALSE(CodeTexts().empty());
  for (const auto& [key, code] : CodeTexts()) {
    SCOPED_TRACE(Key(key));
    const auto found = ts.messages.find(key);
    if (found == ts.messages.end()) {
      ADD_FAILURE() << "missing; run the update_translations target and translate it";
      continue;
    }
    const Message& m = found->second;
    EXPECT_TRUE(m.type.isEmpty()) << "marked " << m.type.toStdString();
    EXPECT_FALSE(m.translation.isEmpty());
    EXPECT_EQ(Placeholders(m.translation), Placeholders(key.second)) << m.translation.toStdString();
    // English is the source: its table gives every text back letter for letter.
    if (Language() == u"en") {
      EXPECT_EQ(m.translation, key.second);
    }
  }
  for (const auto& [key, m] : ts.messages)
    EXPECT_EQ(CodeTexts().count(key), 1u) << Key(key) << " is no longer in the code";
}

TEST_P(StringTable, IsCompiledAsWrittenAndLoadedForItsLanguage) {
  QTranslator table;
  ASSERT_TRUE(resources::LoadStringTable(table, QLocale(Language())));
  EXPECT_EQ(resources::StringTableLanguage(table), Language());
  for (const auto& [key, m] : ReadTs(TsPath(Language())).messages)
    EXPECT_EQ(table.translate(key.first.toUtf8().constData(), key.second.toUtf8().constData()).toStdString(),
              m.translation.toStdString())
        << Key(key);
}

TEST_P(StringTable, QtsOwnTextsFollowIt) {
  // The history's context menu and --help's headings are Qt's texts (qt6-translations-l10n).
  QTranslator qt;
  if (Language() == u"en") {
    EXPECT_FALSE(resources::LoadQtTable(qt, Language())) << "English is Qt's own";
    return;
  }
  ASSERT_TRUE(resources::LoadQtTable(qt, Language()));
  EXPECT_FALSE(qt.translate("QWidgetTextControl", "&Copy").isEmpty());
  EXPECT_FALSE(qt.translate("QCommandLineParser", "Options:").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, StringTable, ::testing::ValuesIn(TsLanguages()),
                         [](const auto& param) { return param.param.toStdString(); });

TEST(StringTables, TheUserLocaleChoosesTheTableElseEnglish) {
  const struct {
    const char* locale;
    const char* table;
  } cases[] = {
      {"de_DE", "de"}, {"de_AT", "de"}, {"de_CH", "de"}, {"fr_FR", "fr"}, {"fr_CA", "fr"},
      {"fr_BE", "fr"}, {"es_ES", "es"}, {"es_MX", "es"}, {"nl_NL", "nl"}, {"nl_BE", "nl"},
      {"en_US", "en"}, {"en_GB", "en"}, {"pt_BR", "en"}, {"ja_JP", "en"}, {"C", "en"},
  };
  for (const auto& c : cases) {
    QTranslator table;
    EXPECT_TRUE(resources::LoadStringTable(table, QLocale(QString::fromLatin1(c.locale)))) << c.locale;
    EXPECT_EQ(resources::StringTableLanguage(table).toStdString(), c.table) << c.locale;
  }
  EXPECT_EQ(resources::StringTableLanguage(QTranslator()).toStdString(), "en") << "no table: the English sources";
}

}  // namespace
