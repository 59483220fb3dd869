// SPDX-License-Identifier: GPL-3.0-or-later
// The window in another language: the German string table installed as the program
// installs it at start, then the roll controller's spoken sequence and history lines over
// the recording engine; and every table's captions fit their controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QTranslator>

#include <numeric>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "WindowFixture.h"
#include "resources/Resources.h"

using namespace ui_test;

// Test names and failure messages show a language as its text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// Installs the string table of a language and makes it the default locale, as the
// program's entry does; undone at the end.
class ScopedStringTable {
 public:
  explicit ScopedStringTable(const QString& language) : saved_(QLocale()) {
    loaded_ = resources::LoadStringTable(table_, QLocale(language)) &&
              resources::StringTableLanguage(table_) == language && QCoreApplication::installTranslator(&table_);
    QLocale::setDefault(QLocale(language));
  }
  ~ScopedStringTable() {
    QCoreApplication::removeTranslator(&table_);
    QLocale::setDefault(saved_);
  }
  ScopedStringTable(const ScopedStringTable&) = delete;
  ScopedStringTable& operator=(const ScopedStringTable&) = delete;
  bool Loaded() const { return loaded_; }

 private:
  QTranslator table_;
  QLocale saved_;
  bool loaded_ = false;
};

// Seeds the generator so that its next draws are these faces ({sides, face}, in order).
void SeedForFaces(const std::vector<std::pair<int, int>>& draws) {
  for (std::uint32_t seed = 1; seed < 2000000; ++seed) {
    SetRandSeed(seed);
    bool match = true;
    for (const auto& [sides, face] : draws) match = match && Random(sides) + 1 == face;
    if (match) {
      SetRandSeed(seed);
      return;
    }
  }
  ADD_FAILURE() << "no seed draws these faces";
}

class GermanWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(german_.Loaded());
    Open();
    QTRY_VERIFY_WITH_TIMEOUT(Contains(Speech(), Said(kWillkommen)), 5000);
    runtime_.ClearLog();
  }

  static inline const QString kWillkommen = QStringLiteral("Willkommen, Meister Zevrin. Drücke F1 für die Anleitung.");
  ScopedStringTable german_{QStringLiteral("de")};
};

struct GermanRoll {
  Qt::Key key;
  int presses;
  int sides;
  int total;
  const char* die;     // spoken after the count
  const char* result;  // spoken after the die
  const char* line;    // the history line
};

TEST_F(GermanWindowTest, SpeaksAndWritesEveryStepInGerman) {
  const GermanRoll rolls[] = {
      {Qt::Key_F8, 2, 20, 23, "W20", "ergibt 23", "2W20 ergibt 23"},
      {Qt::Key_F8, 1, 20, 20, "W20", "Eine natürliche 20. Gut gemacht, Meister!",
       "1W20: eine natürliche 20. Gut gemacht, Meister!"},
      {Qt::Key_F8, 1, 20, 1, "W20", "Eine natürliche Eins. Igitt.", "1W20: eine natürliche Eins. Igitt."},
      {Qt::Key_F4, 3, 6, 11, "W6", "ergibt 11", "3W6 ergibt 11"},
      {Qt::Key_F9, 1, 100, 57, "Prozentwürfel", "ergibt 57", "1W100 ergibt 57"},
  };
  for (const GermanRoll& r : rolls) {
    SCOPED_TRACE(r.line);
    runtime_.ClearLog();
    SeedForTotal(r.sides, r.presses, r.total);
    for (int i = 0; i < r.presses; ++i) Key(r.key);
    WaitForRoll();
    std::vector<std::string> expected;
    for (int i = 1; i <= r.presses; ++i) {
      expected.push_back(kReset);
      expected.push_back(Said(QString::number(i)));
    }
    expected.push_back(Said(QString::fromUtf8(r.die)));
    expected.push_back(Said(QString::fromUtf8(r.result)));
    EXPECT_EQ(Speech(), expected);
    EXPECT_EQ(HistoryLines().front(), QString::fromUtf8(r.line));

    runtime_.ClearLog();
    Key(Qt::Key_Return);
    EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("Wiederholung: ") + r.line)}));
  }

  runtime_.ClearLog();
  Key(Qt::Key_F1);
  ASSERT_EQ(Speech().size(), 2u);
  EXPECT_NE(Speech()[1].find("Würfle mit den Funktionstasten."), std::string::npos) << Speech()[1];
}

TEST_F(GermanWindowTest, BigTotalsAreWrittenAsTheVoiceReadsThemWithoutGrouping) {
  // Twenty d100 total about 1000: the first seed that reaches four digits.
  std::uint32_t seed = 1;
  for (;; ++seed) {
    const std::vector<int> values = PeekRolls(seed, 100, 20);
    if (std::accumulate(values.begin(), values.end(), 0) >= 1000) break;
  }
  const std::vector<int> values = PeekRolls(seed, 100, 20);
  const int total = std::accumulate(values.begin(), values.end(), 0);
  for (int i = 0; i < 20; ++i) Key(Qt::Key_F9);
  runtime_.ClearLog();
  WaitForRoll();
  // "1.034" would be read as a break between "one" and "thirty-four".
  EXPECT_EQ(Speech().back(), Said(QStringLiteral("ergibt %1").arg(total)));
  EXPECT_EQ(HistoryLines().front(), QStringLiteral("20W100 ergibt %1").arg(total));
}

TEST_F(GermanWindowTest, ControlsAndTheirAccessibleNamesAreGerman) {
  const auto child = [this](const char* name) { return window_->findChild<QWidget*>(QString::fromLatin1(name)); };
  EXPECT_EQ(qobject_cast<QAbstractButton*>(child("SpeedButton8"))->text(), QStringLiteral("W20"));
  EXPECT_EQ(qobject_cast<QAbstractButton*>(child("Button1"))->text(), QStringLiteral("Ende"));
  EXPECT_EQ(qobject_cast<QLabel*>(child("lblActivePerson"))->text(), QStringLiteral("Würfeln"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(child("SpeedButton8"))->text(QAccessible::Name),
            QStringLiteral("W20"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(child("History"))->text(QAccessible::Name),
            QStringLiteral("Verlauf"));
  EXPECT_EQ(window_->windowTitle().left(11), QStringLiteral("Tumblewick "));
}

struct GermanTablePlay {
  std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
  std::vector<std::pair<int, int>> faces;  // the draws the roll makes: {sides, face}
  std::vector<const char*> speech;         // after the keys' own words: the dice, then the result
  const char* line;
  const char* faceList;  // what Space reads afterwards
};

TEST_F(GermanWindowTest, TablePlayIsSpokenAndWrittenInGerman) {
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const GermanTablePlay cases[] = {
      {{{Qt::Key_F8, none}, {Qt::Key_Plus, none}, {Qt::Key_5, none}},
       {{20, 12}},
       {"1", "plus", "5", "W20 plus 5", "ergibt 17"},
       "1W20+5 ergibt 17",
       "12"},
      {{{Qt::Key_F8, none}, {Qt::Key_A, none}},
       {{20, 3}, {20, 20}},
       {"1", "Vorteil", "W20 mit Vorteil,", "Eine natürliche 20. Gut gemacht, Meister!"},
       "1W20 Vorteil: eine natürliche 20. Gut gemacht, Meister! (3, 20)",
       "3 und 20"},
      {{{Qt::Key_F8, none}, {Qt::Key_Minus, none}, {Qt::Key_2, none}},
       {{20, 1}},
       {"1", "minus", "2", "W20 minus 2", "Eine natürliche Eins. Igitt. Insgesamt -1."},
       "1W20-2: eine natürliche Eins. Igitt. Insgesamt -1.",
       "1"},
      {{{Qt::Key_F4, none}, {Qt::Key_F4, none}, {Qt::Key_F5, Qt::ShiftModifier}},
       {{6, 4}, {6, 3}, {8, 6}},
       {"1", "2", "1 W8", "2 W6 plus W8", "ergibt 13"},
       "2W6+1W8 ergibt 13",
       "4, 3 und 6"},
  };
  for (const GermanTablePlay& c : cases) {
    SCOPED_TRACE(c.line);
    SeedForFaces(c.faces);
    runtime_.ClearLog();
    for (const auto& [key, modifiers] : c.keys) QTest::keyClick(history_.data(), key, modifiers);
    WaitForRoll();
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < c.speech.size(); ++i) {
      if (i < c.keys.size()) expected.push_back(kReset);
      expected.push_back(Said(QString::fromUtf8(c.speech[i])));
    }
    EXPECT_EQ(Speech(), expected);
    EXPECT_EQ(HistoryLines().front(), QString::fromUtf8(c.line));
    runtime_.ClearLog();
    Key(Qt::Key_Space);
    EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QString::fromUtf8(c.faceList))}));
  }
}

// The window in each table: every caption still fits its control in the fonts that stand in
// (a cut-off caption is lost to a player with low vision).
class CaptionFitTest : public ::testing::TestWithParam<QString> {};

TEST_P(CaptionFitTest, EveryCaptionFitsItsControl) {
  ScopedStringTable table(GetParam());
  ASSERT_TRUE(table.Loaded());
  fake_speech::FakeSpeechRuntime runtime({"Mode A"});
  platform::ExceptionCapture shown;
  TMain window;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const auto* button = qobject_cast<QAbstractButton*>(w);
    const auto* label = qobject_cast<QLabel*>(w);
    const QString text = button ? button->text() : label ? label->text() : QString();
    if (text.isEmpty() || (label && label->wordWrap())) continue;
    // What is drawn (the glyphs' ink, centred) stays inside the control's one-pixel frame:
    // "W20" in the keypad's 32-pixel font leaves a pixel each side.
    const QFontMetrics metrics(w->font());
    EXPECT_LE(metrics.tightBoundingRect(text).width(), w->width() - 2)
        << w->objectName().toStdString() << ": " << text.toStdString();
    EXPECT_LE(metrics.tightBoundingRect(text).height(), w->height()) << w->objectName().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, CaptionFitTest, ::testing::ValuesIn(resources::StringTableLanguages()),
                         [](const auto& param) { return param.param.toStdString(); });

}  // namespace
