// SPDX-License-Identifier: GPL-3.0-or-later
// The window in another language: the German string table installed as the program
// installs it at start, then a roll spoken and written and the controls' texts; and every
// table's captions fit their controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QTranslator>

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

// The window speaks and writes the table's words (every phrase of every key is the table of
// tests/dice/roll_keys_test.cpp, German included).
TEST_F(GermanWindowTest, ARollIsSpokenAndWrittenInGerman) {
  SeedForTotal(20, 2, 23);
  Key(Qt::Key_F8);
  Key(Qt::Key_F8);
  WaitForRoll();
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("1")), kReset, Said(QStringLiteral("2")),
                                                Said(QStringLiteral("W20")), Said(QStringLiteral("ergibt 23"))}));
  EXPECT_EQ(HistoryLines(), QStringList{QStringLiteral("2W20 ergibt 23")});
  runtime_.ClearLog();
  Key(Qt::Key_F1);
  ASSERT_EQ(Speech().size(), 2u);
  EXPECT_NE(Speech()[1].find("Würfle mit den Funktionstasten."), std::string::npos) << Speech()[1];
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
