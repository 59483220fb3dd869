// SPDX-License-Identifier: GPL-3.0-or-later
// The settings document: one classifier for the reader and the writer (lines led by a vertical
// tab, a form feed or a byte order mark read as the writer edits them), the document's own edits,
// and a round trip over generated files: every value set is what the reader takes back, every
// line not edited keeps its bytes, and nothing else the reader took changes.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/SettingsDocument.h"
#include "app/SettingsFile.h"
#include "app/SettingsWriter.h"
#include "dice/notation/DiceNotation.h"
#include "dice/notation/RollParser.h"

namespace {

using app::SettingLine;
using app::SettingsDocument;
using Kind = app::SettingsLine::Kind;

// Settings text is edited through app::EditSettingsText or app::SettingsDocument and then read
// again through app::ReadSettings, so the writer and the reader are held to the same view of each
// line. Fixed cases come first, with the exact bytes expected. After them a seeded generator makes
// files and edits, and OnlyEditedLinesChanged walks the old and new lines side by side to find any
// change that was not asked for. Show makes control characters visible, in the comparisons as well
// as in the messages, while the bytes of other scripts pass through as they are.
std::string Show(const QByteArray& bytes) {
  std::string s;
  for (const char c : bytes) {
    // Where char is signed, a byte above 0x7F is negative and would pass for a control character
    // below 0x20.
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n')
      s += "\\n\n";
    else if (u < 0x20 || u == 0x7F)
      s += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0').toStdString();
    else
      s += c;
  }
  return s;
}

// Every case makes one edit, compares the bytes, and then lets the reader take the result, so a
// blank that the writer skips and the reader does not would show in the second half.
TEST(SettingsDocument, EveryBlankAndHeaderIsReadAsTheWriterEditsIt) {
  struct Case {
    const char* what;
    QByteArray before;
    SettingLine set;
    QByteArray after;
  };
  // One setting is for a section and one for the keys above all sections. A case whose key is
  // there already expects the line changed in place, with its blanks kept; the others expect a new
  // line, with the line ending the file uses.
  const SettingLine roll3{QStringLiteral("rolls"), QStringLiteral("3"), QStringLiteral("New, 1d6")};
  const SettingLine rate{{}, QStringLiteral("rate"), QStringLiteral("210")};
  const Case cases[] = {
      {"a key led by a vertical tab", "[rolls]\n\v3 = Old, 1d4\n", roll3, "[rolls]\n\v3 = New, 1d6\n"},
      {"a key led by a form feed", "\frate = 100\n", rate, "\frate = 210\n"},
      {"a byte order mark before a key",
       "[rolls]\n\xEF\xBB\xBF"
       "3 = Old, 1d4\n",
       roll3,
       "[rolls]\n\xEF\xBB\xBF"
       "3 = New, 1d6\n"},
      {"a byte order mark inside the header", "[\xEF\xBB\xBFrolls]\n", roll3, "[\xEF\xBB\xBFrolls]\n3 = New, 1d6\n"},
      {"a byte order mark before the header", "\xEF\xBB\xBF[rolls]\r\n1 = A, d6\r\n", roll3,
       "\xEF\xBB\xBF[rolls]\r\n1 = A, d6\r\n3 = New, 1d6\r\n"},
      {"blanks around the name", "[\v rolls\f]\n", roll3, "[\v rolls\f]\n3 = New, 1d6\n"},
      {"a value after a vertical tab", "rate =\v100\n", rate, "rate =\v210\n"},
      {"a commented key with a blank before it", "\v; rate = 1\n", rate, "\v; rate = 1\nrate = 210\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const app::SettingsEdit edit = app::EditSettingsText(c.before, std::span(&c.set, 1));
    ASSERT_TRUE(edit.bytes) << edit.error.toStdString();
    EXPECT_EQ(Show(*edit.bytes), Show(c.after));
    const app::SettingsFile read = app::ReadSettings(SettingsDocument::FromBytes(*edit.bytes), QStringLiteral("f"));
    if (c.set.section.isEmpty()) {
      EXPECT_EQ(read.rate, c.set.value);
    } else {
      // Just the case that starts with "1 = A" holds a second roll. Slot 3 comes last in every
      // case, so the new roll is at the back.
      ASSERT_EQ(read.rolls.size(), c.before.contains("1 = A") ? 2u : 1u);
      EXPECT_EQ(read.rolls.back().name, QStringLiteral("New"));
    }
    EXPECT_TRUE(read.rollErrors.isEmpty()) << read.rollErrors.join(QLatin1Char('\n')).toStdString();
  }
}

TEST(SettingsDocument, ValuesKeepTheirBlanksAndQuotesThroughQuoting) {
  // The last value is a null string, which Qt compares equal to an empty one, so an empty value
  // read back satisfies it.
  for (const QString& value :
       {QStringLiteral(" leading"), QStringLiteral("trailing\t"), QStringLiteral("\"quoted\""), QStringLiteral("\""),
        QStringLiteral("a = b ; c # d"), QStringLiteral("\uFEFFmark"), QStringLiteral("plain"), QString()}) {
    SettingsDocument document = SettingsDocument::FromBytes("voice = old\n");
    ASSERT_TRUE(document.Set({}, QStringLiteral("voice"), value).isEmpty());
    // The value is checked in the document at hand and then in one parsed from its bytes, since
    // quotes lost in writing would not show in the first.
    EXPECT_EQ(document.Values({}, QStringLiteral("voice")), QStringList{value}) << value.toStdString();
    EXPECT_EQ(SettingsDocument::FromBytes(document.Bytes()).Values({}, QStringLiteral("voice")), QStringList{value});
  }
  SettingsDocument document;
  // Each of these would not read back as it was set: a carriage return ends a line, and a vertical
  // tab before a key counts as a blank and not as part of the name.
  EXPECT_FALSE(document.Set({}, QStringLiteral("voice"), QStringLiteral("a\rb")).isEmpty());
  EXPECT_FALSE(document.Set({}, QStringLiteral("\vvoice"), QStringLiteral("a")).isEmpty());
  EXPECT_FALSE(document.Set(QStringLiteral("a]b"), QStringLiteral("k"), QStringLiteral("a")).isEmpty());
  EXPECT_TRUE(document.Bytes().isEmpty()) << "a refused key leaves the document as it was";
}

TEST(SettingsDocument, KeysAndSectionsAreRemovedAndAddedLineByLine) {
  SettingsDocument document = SettingsDocument::FromBytes("; mine\r\n[rolls]\r\n1 = A, d6\r\n2 = B, d8\r\n1 = C, d4");
  EXPECT_TRUE(document.Remove(QStringLiteral("Rolls"), QStringLiteral("1")));
  EXPECT_FALSE(document.Remove(QStringLiteral("rolls"), QStringLiteral("5")));
  EXPECT_EQ(Show(document.Bytes()), Show("; mine\r\n[rolls]\r\n2 = B, d8"));
  EXPECT_TRUE(document.AddSection(QStringLiteral("share")).isEmpty());
  // The name differs in case alone, so no second header may appear; the bytes compared below hold
  // one.
  EXPECT_TRUE(document.AddSection(QStringLiteral("Share")).isEmpty()) << "there already";
  EXPECT_TRUE(document.Set(QStringLiteral("share"), QStringLiteral("url"), QStringLiteral("https://x")).isEmpty());
  // The added lines take the file's \r\n, a blank line sets the new section apart, and the file
  // still ends without a line end.
  EXPECT_EQ(Show(document.Bytes()), Show("; mine\r\n[rolls]\r\n2 = B, d8\r\n\r\n[share]\r\nurl = https://x"));
  EXPECT_TRUE(document.HasSection(QStringLiteral("SHARE")));
  ASSERT_EQ(document.Entries(QStringLiteral("rolls")).size(), 1u);
  EXPECT_EQ(document.Entries(QStringLiteral("rolls")).front().value, QStringLiteral("B, d8"));
  EXPECT_EQ(document.Lines().at(0).kind, Kind::comment);
}

// ---- The round trip over generated files ---------------------------------------------------

template <typename T>
const T& Pick(std::mt19937& random, const std::vector<T>& from) {
  // The bounds of the distribution are inclusive, hence the minus one. The list must not be empty,
  // or the upper bound would wrap round to the largest number.
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}
bool Chance(std::mt19937& random, double p) { return std::bernoulli_distribution(p)(random); }

// Repeated items raise their odds: three of these nine are empty, so a third of the picks add no
// blank. The line endings below are weighted the same way, 3 to 2 to 1.
const std::vector<QByteArray> kBlanks = {"", "", "", " ", "\t", "\v", "\f", "\xEF\xBB\xBF", " \v "};
const std::vector<QByteArray> kEndings = {"\n", "\n", "\n", "\r\n", "\r\n", "\r"};
// Next to the names the reader knows stand other spellings, blanks inside the brackets, an equals
// sign in the name and a header that is not closed.
const std::vector<QByteArray> kHeaders = {"[rolls]", "[Rolls]",    "[General]",           "[general]", "[other]",
                                          "[rolls",  "[ rolls\v]", "[\xEF\xBB\xBFrolls]", "[ro=lls]",  "[share]"};
// Only some of these are ever edited; the rest, such as volume, 10 or Voice, are there to be left
// alone or to be confused with the edited ones.
const std::vector<QByteArray> kKeys = {"voice", "rate", "brief", "1", "2", "3", "9", "volume", "Voice", "10", "x y"};
const std::vector<QByteArray> kSeparators = {"=", " = ", "\t=\v", "= ", " =", "=\xEF\xBB\xBF"};
// Some are no use to their key, such as 1d for a roll or a lone quote, because the edit has to
// keep such lines too.
const std::vector<QByteArray> kValues = {
    "Mode A", "320", "true", "Longsword, 1d8+3", "\"quoted\"", "", "W\xC3\xBCrfel, 2W6",
    "a = b",  "1d",  "\"",   "  spaced  "};
const std::vector<QByteArray> kOthers = {"just words", "W\xC3\xBCrfel \xE2\x98\x83", "[", "]", "\xEF\xBB\xBF"};

QByteArray GeneratedFile(std::mt19937& random) {
  QByteArray file = Chance(random, 0.1) ? QByteArray("\xEF\xBB\xBF") : QByteArray();
  const int lines = std::uniform_int_distribution<int>(0, 24)(random);
  for (int i = 0; i < lines; ++i) {
    QByteArray line = Pick(random, kBlanks);
    // Of ten equal draws, one leaves the line to its blanks, one makes a comment, two a header,
    // one some other text, and the remaining five a key with a value.
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
      case 0:
        break;
      case 1:
        line += Chance(random, 0.5) ? "; a comment" : "# rate = 1";
        break;
      case 2:
      case 3:
        line += Pick(random, kHeaders);
        break;
      case 4:
        line += Pick(random, kOthers);
        break;
      default:
        line += Pick(random, kKeys) + Pick(random, kSeparators) + Pick(random, kValues);
        break;
    }
    line += Pick(random, kBlanks);
    file += line;
    // Every line but the last needs an ending, or two would run together. The last one goes
    // without in about one file in five, which tests adding lines after an unfinished one.
    if (i + 1 < lines || Chance(random, 0.8)) file += Pick(random, kEndings);
  }
  return file;
}

// A value as a player or the program might give it: words, blanks at either end, quotes,
// commas, the comment and header signs, other scripts, control characters, a line break.
QString GeneratedText(std::mt19937& random) {
  // The line break is in the list on purpose: it is what makes some edits be refused, which the
  // test at the end counts on.
  static const std::vector<QString> pieces = {
      QStringLiteral("Mode"), QStringLiteral(" "),      QStringLiteral("\t"),
      QStringLiteral("\""),   QStringLiteral(","),      QStringLiteral("="),
      QStringLiteral(";"),    QStringLiteral("#"),      QStringLiteral("["),
      QStringLiteral("]"),    QStringLiteral("Würfel"), QStringLiteral("\u2603"),
      QStringLiteral("\v"),   QStringLiteral("\uFEFF"), QStringLiteral("\x1B]0;x\x07"),
      QStringLiteral("1d6"),  QStringLiteral("\n")};
  QString text;
  // No pieces at all is a possible draw and gives an empty value.
  const int n = std::uniform_int_distribution<int>(0, 6)(random);
  for (int i = 0; i < n; ++i) text += Pick(random, pieces);
  return text;
}

// Each must parse, since the test uses the parsed roll without a check.
const std::vector<QString> kRolls = {QStringLiteral("1d8+3"),  QStringLiteral("d20+5 adv"),
                                     QStringLiteral("4d6kh3"), QStringLiteral("8d10>=7f1"),
                                     QStringLiteral("4dF+2"),  QStringLiteral("8d6 fireball")};

// What the reader takes from one [rolls] value on its own.
std::optional<dice::SavedRoll> RollOfValue(int slot, const QString& value) {
  // The value is read alone by a fresh reader, so the test can expect whatever that value means
  // and need not assume that a generated name comes back unchanged.
  dice::SavedRollsReader reader;
  reader.Entry(1, QString::number(slot), value, value);
  dice::SavedRolls rolls = reader.Take();
  if (rolls.rolls.empty()) return std::nullopt;
  return rolls.rolls.front();
}

// An empty result stands for a slot without a roll, so comparing two results also catches a roll
// that appeared or vanished.
std::optional<dice::SavedRoll> RollOnSlot(const app::SettingsFile& file, int slot) {
  for (const dice::SavedRoll& roll : file.rolls)
    if (roll.slot == slot) return roll;
  return std::nullopt;
}

// The order, by section and then by key, is what std::map needs to hold one value for each
// setting.
struct Key {
  QString section;
  QString key;
  bool operator<(const Key& o) const { return std::pair(section, key) < std::pair(o.section, o.key); }
};

// Whether the edited file is the original with only the edited keys' lines changed: each line of
// the original is found in order, as it was, or with a new value after its own head, or made a
// comment; the lines between are new blank lines, headers and key lines of the edited keys.
::testing::AssertionResult OnlyEditedLinesChanged(const SettingsDocument& before, const SettingsDocument& after,
                                                  const std::map<Key, QString>& edited) {
  // The section is matched by SettingsDocument::Holds, so this check takes the same sections for
  // the key's own as the document does. The key's name must match exactly, and a line of another
  // kind is never an edited one.
  const auto isEdited = [&](const QString& section, const app::SettingsLine& line) {
    if (line.kind != Kind::key) return false;
    for (const auto& [key, value] : edited)
      if (key.key == line.name && SettingsDocument::Holds({section, section.isEmpty() ? -1 : 0, 0, 0}, key.section))
        return true;
    return false;
  };
  if (before.ByteOrderMark() != after.ByteOrderMark()) return ::testing::AssertionFailure() << "byte order mark";
  const std::vector<app::SettingsLine>& old = before.Lines();
  const std::vector<app::SettingsLine>& now = after.Lines();
  // This index moves through the new lines and does not go back, so an original line that was
  // moved up counts as lost. Each side keeps its own current section, because a header may have
  // been added on one side.
  std::size_t j = 0;
  QString oldSection, newSection;
  for (std::size_t i = 0; i < old.size(); ++i) {
    const app::SettingsLine& line = old[i];
    if (line.kind == Kind::header) oldSection = line.name;
    const bool last = i + 1 == old.size();
    // Passes over inserted lines until the original line is found; running out of new lines means
    // it was dropped.
    for (;; ++j) {
      if (j == now.size()) return ::testing::AssertionFailure() << "line " << i + 1 << " lost: " << Show(line.content);
      const app::SettingsLine& there = now[j];
      // An original last line without an ending may have gained one, since something may now
      // follow it. On all other lines the ending must be the same.
      const bool endingKept = there.ending == line.ending || (last && line.ending.isEmpty());
      const bool same = there.content == line.content && endingKept;
      // The head runs up to and including the equals sign: for "rate = 100" the sign is at 5, so
      // the first 6 bytes, "rate =", must still be there. Asking first whether the line is an
      // edited key makes sure that it has such a head.
      const bool newValue = isEdited(oldSection, line) && there.kind == Kind::key && endingKept &&
                            there.content.startsWith(line.content.first(line.equals + 1));
      // An edited key's line may also be put out of use, as "rate = 1" turned into "; rate = 1",
      // with the old text whole behind the sign.
      const bool commented = isEdited(oldSection, line) && there.content == "; " + line.content && endingKept;
      if (same || newValue || commented) {
        if (there.kind == Kind::header) newSection = there.name;
        ++j;
        break;
      }
      // The section is updated before the line is judged, so a key under an added header is looked
      // up in that new section and not in the one before it.
      if (there.kind == Kind::header) newSection = there.name;
      const bool inserted = there.kind == Kind::blank || there.kind == Kind::header || isEdited(newSection, there);
      if (!inserted)
        return ::testing::AssertionFailure() << "line " << j + 1 << " of the edit is new: " << Show(there.content);
    }
  }
  // What is left after the last original line has to be an insertion as well, by the same rule as
  // between the lines.
  for (; j < now.size(); ++j) {
    const app::SettingsLine& there = now[j];
    if (there.kind == Kind::header) newSection = there.name;
    if (there.kind != Kind::blank && there.kind != Kind::header && !isEdited(newSection, there))
      return ::testing::AssertionFailure() << "line " << j + 1 << " of the edit is new: " << Show(there.content);
  }
  return ::testing::AssertionSuccess();
}

TEST(SettingsDocument, GeneratedFilesReadBackEveryValueWrittenAndKeepEveryOtherByte) {
  // A fixed seed gives the same files on every run with the same standard library, so a failure
  // can be repeated.
  std::mt19937 random(20270105);
  int edits = 0, refused = 0;
  for (int n = 0; n < 600; ++n) {
    const QByteArray file = GeneratedFile(random);
    SCOPED_TRACE("file " + std::to_string(n) + ":\n" + Show(file));
    // Checked before any edit, because a byte lost in mere parsing would otherwise be blamed on
    // the edit.
    ASSERT_EQ(SettingsDocument::FromBytes(file).Bytes(), file) << "the document is lossless";

    std::vector<SettingLine> lines;
    // When a setting is drawn twice, the list handed to the writer keeps both, while the maps keep
    // the later value. The test thus expects the last one to win.
    std::map<Key, QString> edited;
    std::map<int, QString> rollValues;
    const int count = std::uniform_int_distribution<int>(1, 4)(random);
    for (int k = 0; k < count; ++k) {
      SettingLine line;
      switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:
          line = {{}, QStringLiteral("voice"), GeneratedText(random)};
          break;
        case 1:
          line = {{}, QStringLiteral("rate"), QString::number(std::uniform_int_distribution<int>(80, 450)(random))};
          break;
        case 2:
          line = {{}, QStringLiteral("brief"), Chance(random, 0.5) ? QStringLiteral("true") : QStringLiteral("false")};
          break;
        default: {
          const int slot = std::uniform_int_distribution<int>(1, 9)(random);
          const dice::ParsedRoll parsed = dice::ParseRoll(Pick(random, kRolls));
          QString name = GeneratedText(random);
          // A name of nothing but blanks is replaced, so that every saved roll written has a name
          // to read.
          if (name.trimmed().isEmpty()) name = QStringLiteral("Roll");
          const dice::SavedRoll roll{slot, name, *parsed.roll, parsed.label};
          line = {QStringLiteral("rolls"), QString::number(slot), dice::SavedRollValue(roll)};
          // The written text is kept by slot and turned into the expected roll after the edit, in
          // the same way as a line of the file.
          rollValues[slot] = line.value;
          break;
        }
      }
      lines.push_back(line);
      edited[{line.section, line.key}] = line.value;
    }

    const app::SettingsEdit edit = app::EditSettingsText(file, lines);
    // One value that does not fit refuses the whole edit, even if the other three would, so there
    // are no bytes to compare and the loop goes on to the next file.
    if (!edit.bytes) {
      // Only a value that cannot stand on one line is refused, and nothing is said saved.
      ++refused;
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const SettingLine& l) {
        return !app::FitsOnALine(l.value);
      })) << edit.error.toStdString();
      continue;
    }
    ++edits;
    const SettingsDocument before = SettingsDocument::FromBytes(file);
    const SettingsDocument after = SettingsDocument::FromBytes(*edit.bytes);
    // The original file read the same way is the measure for every setting that was not edited,
    // odd or damaged lines included.
    const app::SettingsFile old = app::ReadSettings(before, QStringLiteral("f"));
    const app::SettingsFile next = app::ReadSettings(after, QStringLiteral("f"));

    // Every value written is what the next start reads.
    const auto value = [&](const char* key) -> std::optional<QString> {
      // Looks among the keys outside any section. An empty result means the key was not edited,
      // and the checks below then fall back on the old file's value.
      const auto it = edited.find({QString(), QString::fromLatin1(key)});
      return it == edited.end() ? std::nullopt : std::optional(it->second);
    };
    EXPECT_EQ(next.voice, value("voice").value_or(old.voice));
    EXPECT_EQ(next.rate, value("rate").value_or(old.rate));
    if (const auto brief = value("brief"))
      EXPECT_EQ(next.brief, *brief == QLatin1String("true"));
    else
      EXPECT_EQ(next.brief, old.brief);
    // All nine slots are compared and not just the written ones, so an edit that disturbs a
    // neighbouring roll is found.
    for (int slot = 1; slot <= 9; ++slot) {
      const auto written = rollValues.find(slot);
      EXPECT_EQ(RollOnSlot(next, slot),
                written != rollValues.end() ? RollOfValue(slot, written->second) : RollOnSlot(old, slot))
          << "slot " << slot;
    }
    // Every byte not edited is kept, and the edit is made once.
    EXPECT_TRUE(OnlyEditedLinesChanged(before, after, edited));
    // Making the same edit again must change nothing; a writer that added its line anew each time
    // would let the file grow with every save.
    EXPECT_EQ(Show(app::EditSettingsText(*edit.bytes, lines).bytes.value_or("")), Show(*edit.bytes));
  }
  // These guard the test itself: if nearly every edit were refused, or none, the loop could pass
  // without having tried both outcomes. Of 600 files, at least 501 must have been edited and at
  // least one refused.
  EXPECT_GT(edits, 500);
  EXPECT_GT(refused, 0);
  std::cout << edits << " generated files edited and read back, " << refused
            << " edits refused for a value that cannot stand on one line\n";
}

}  // namespace
