// SPDX-License-Identifier: GPL-3.0-or-later
// The window for a weak eye, through the real window: the zoom keys and the wheel with what is
// said and kept, the window resized and zoomed with the keypad in proportion, the desktop's
// font size, the history's no-break spaces and spacing, an answer of odds at the history's
// size, and the link and the focus ring under a dark palette. What the pixels show is the
// screenshot test's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QWheelEvent>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "seed.h"
#include "ui/Contrast.h"
#include "ui/FocusRing.h"
#include "ui/HistoryText.h"
#include "ui/Zoom.h"

using namespace ui_test;
using test_support::SeedForFaces;

namespace {

// The control found, or the test program ends (a missing control is the window's fault, and
// the compiler then knows the pointer is not null).
template <class T>
T* Found(T* control, const char* name) {
  if (!control) {
    ADD_FAILURE() << "no control " << name;
    std::abort();
  }
  return control;
}

const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kKeypad = Qt::ControlModifier | Qt::KeypadModifier;

class ZoomTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    window_->SetSettingsSaver([this](const std::vector<ui::SettingChange>& changes) {
      saved_.insert(saved_.end(), changes.begin(), changes.end());
      return saveError_;
    });
  }
  template <class T = QWidget>
  T* Child(const char* name) const {
    return Found(window_->findChild<T*>(QString::fromLatin1(name)), name);
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers, QWidget* target = nullptr) {
    runtime_.ClearLog();
    QTest::keyClick(target ? target : history_.data(), key, modifiers);
  }
  void Wheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers = kCtrl) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  }
  int Pixels(const char* name) const { return Child(name)->font().pixelSize(); }
  QTextEdit& History() const { return *Child<QTextEdit>("History"); }

  std::vector<ui::SettingChange> saved_;
  QString saveError_;
};

TEST_F(ZoomTest, TheKeysStepTheZoomSayItAndKeepIt) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int zoom;
    const char* said;
  } steps[] = {
      {Qt::Key_Equal, kCtrl, 110, "zoom 110 percent"},
      {Qt::Key_Plus, kCtrl | Qt::ShiftModifier, 125, "zoom 125 percent"},  // Shift with equals
      {Qt::Key_Plus, kKeypad, 150, "zoom 150 percent"},
      {Qt::Key_Plus, kCtrl, 175, "zoom 175 percent"},  // a plus key of its own
      {Qt::Key_Minus, kCtrl, 150, "zoom 150 percent"},
      {Qt::Key_Minus, kKeypad, 125, "zoom 125 percent"},
      {Qt::Key_0, kCtrl, 100, "zoom 100 percent"},
      {Qt::Key_Minus, kCtrl, 90, "zoom 90 percent"},
      {Qt::Key_0, kKeypad, 100, "zoom 100 percent"},
  };
  std::vector<ui::SettingChange> kept;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.said);
    Press(s.key, s.modifiers);
    EXPECT_EQ(window_->Zoom(), s.zoom);
    EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QString::fromLatin1(s.said))}));
    kept.push_back({QString(), QStringLiteral("zoom"), QString::number(s.zoom)});
    EXPECT_EQ(saved_, kept);
  }
  EXPECT_TRUE(HistoryLines().isEmpty());
  EXPECT_FALSE(timer_->isActive());
  EXPECT_TRUE(shown_.Shown().isEmpty());

  // A file that cannot be written: the zoom holds for the session, and that is said after it.
  saveError_ = QStringLiteral("the disk is full");
  Press(Qt::Key_Equal, kCtrl);
  EXPECT_EQ(window_->Zoom(), 110);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("zoom 110 percent")),
                                                Said(QStringLiteral("could not save: the disk is full"))}));
  saveError_.clear();

  // At either end it says so and nothing is written.
  window_->SetZoom(400);
  saved_.clear();
  Press(Qt::Key_Plus, kCtrl);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("largest, zoom 400 percent"))}));
  window_->SetZoom(50);
  Press(Qt::Key_Minus, kCtrl);
  EXPECT_EQ(Speech(), (std::vector<std::string>{kReset, Said(QStringLiteral("smallest, zoom 50 percent"))}));
  EXPECT_TRUE(saved_.empty());
}

TEST_F(ZoomTest, ControlWithTheWheelZoomsByNotchesAndThePlainWheelScrolls) {
  QWidget* page = History().viewport();
  Wheel(page, 120);
  EXPECT_EQ(window_->Zoom(), 110);
  EXPECT_EQ(History().font().pixelSize(), 39) << "the window's zoom, not the history's own";
  Wheel(page, 60);  // half a notch of a touchpad
  EXPECT_EQ(window_->Zoom(), 110);
  Wheel(page, 60);
  EXPECT_EQ(window_->Zoom(), 125);
  Wheel(window_.get(), -240);  // over the keypad (where the buttons pass it on): two notches
  EXPECT_EQ(window_->Zoom(), 100);
  EXPECT_EQ(Speech().back(), Said(QStringLiteral("zoom 100 percent")));
  Wheel(page, 120, Qt::NoModifier);
  EXPECT_EQ(window_->Zoom(), 100);
}

TEST_F(ZoomTest, TheRollLineKeepsItsTextWhileTheZoomKeysZoom) {
  QTest::keyClick(history_.data(), Qt::Key_Slash);
  auto* line = Child<QLineEdit>("RollLine");
  ASSERT_TRUE(line->hasFocus());
  QTest::keyClicks(line, QStringLiteral("2d6"));
  Press(Qt::Key_Plus, kKeypad, line);
  Press(Qt::Key_Equal, kCtrl, line);
  EXPECT_EQ(window_->Zoom(), 125);
  EXPECT_EQ(line->text(), QStringLiteral("2d6"));
  EXPECT_TRUE(line->hasFocus());
  EXPECT_EQ(line->font().pixelSize(), 30);
}

// Every visible control inside the window, and no two keypad controls' places changed in
// proportion to each other (the keypad scaled as a whole).
void ExpectInsideAndInProportion(const TMain& window, double keypad) {
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow()) continue;
    const QRect place(w->mapTo(&window, QPoint(0, 0)), w->size());
    EXPECT_TRUE(window.rect().contains(place)) << w->objectName().toStdString();
  }
  const struct {
    const char* name;
    QRect stored;
  } keypad_[] = {
      {"SpeedButton1", {8, 67, 74, 57}}, {"SpeedButton5", {272, 179, 74, 57}}, {"Panel12", {88, 288, 177, 89}}};
  for (const auto& k : keypad_) {
    const QRect r = Found(window.findChild<QWidget*>(QString::fromLatin1(k.name)), k.name)->geometry();
    EXPECT_NEAR(r.left(), k.stored.left() * keypad, 1) << k.name;
    EXPECT_NEAR(r.width(), k.stored.width() * keypad, 1.5) << k.name;
    EXPECT_NEAR(r.height(), k.stored.height() * keypad, 1.5) << k.name;
  }
}

TEST_F(ZoomTest, ALargerWindowGivesTheHistoryItsRoomAndZoomGrowsTheKeypadAsAWhole) {
  window_->resize(1000, 560);
  QCoreApplication::processEvents();
  EXPECT_EQ(Child("History")->geometry(), QRect(353, 0, 1000 - 353, 560 - 22));
  EXPECT_EQ(Child("SpeedButton1")->geometry(), QRect(8, 67, 74, 57)) << "the keypad as stored";
  EXPECT_EQ(Child("SpeechStatus")->geometry(), QRect(0, 538, 1000, 22));
  EXPECT_EQ(Child("RollLine")->geometry(), QRect(353, 498, 647, 40));
  ExpectInsideAndInProportion(*window_, 1.0);

  // 150 %: every text half as large again, the keypad with it while the window holds it.
  window_->SetZoom(150);
  EXPECT_EQ(Pixels("History"), 53);
  EXPECT_EQ(Pixels("SpeedButton1"), 48);
  EXPECT_EQ(Pixels("RollLine"), 36);
  EXPECT_EQ(Pixels("SpeechStatus"), 20);
  ExpectInsideAndInProportion(*window_, 1.285714);  // (560 - 33) / 385 holds less than 1.5

  // Back at 100 % and at the stored size: the stored layout.
  window_->SetZoom(100);
  window_->resize(778, 407);
  QCoreApplication::processEvents();
  EXPECT_EQ(Child("History")->geometry(), QRect(353, 0, 425, 385));
  EXPECT_EQ(Pixels("History"), 35);
  ExpectInsideAndInProportion(*window_, 1.0);
}

TEST_F(ZoomTest, ZoomingInGrowsTheWindowAsFarAsTheScreenHolds) {
  const QSize room = window_->screen()->availableGeometry().size();
  Press(Qt::Key_Plus, kCtrl);
  EXPECT_EQ(window_->height(), 448) << "110 % of 407";
  EXPECT_GT(window_->width(), 778);
  for (int i = 0; i < 10; ++i) Press(Qt::Key_Plus, kCtrl);
  EXPECT_EQ(window_->Zoom(), 400);
  EXPECT_LE(window_->width(), room.width());
  EXPECT_LE(window_->height(), room.height());
  EXPECT_TRUE(window_->screen()->availableGeometry().contains(window_->frameGeometry()));
  ExpectInsideAndInProportion(*window_, Child("Panel2")->height() / 385.0);
  // The history's text as large as it can be while two lines show.
  EXPECT_GE(Pixels("History"), 35 * 2);
}

TEST_F(ZoomTest, TextFollowsTheDesktopsFontAboveItsDefault) {
  const QFont desktop = QApplication::font();
  const struct {
    double points;
    int history, button;
  } cases[] = {{9, 35, 37}, {11, 35, 37}, {22, 70, 37}, {16.5, 53, 37}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    QFont font = desktop;
    font.setPointSizeF(c.points);
    QApplication::setFont(font);
    QCoreApplication::processEvents();
    EXPECT_EQ(Pixels("History"), c.history);
    // The window grows with the text as far as the screen holds it: the keypad is never smaller.
    EXPECT_GE(Pixels("SpeedButton1"), c.button);
  }
  QApplication::setFont(desktop);
  QCoreApplication::processEvents();
  EXPECT_EQ(Pixels("History"), 35);
}

TEST_F(ZoomTest, TheHistoryHoldsEachDieToItsWordAndSetsRollsApart) {
  SeedForFaces({{6, 6}, {6, 1}, {6, 5}, {6, 3}});
  QTest::keyClick(history_.data(), Qt::Key_Slash);
  QTest::keyClicks(Child<QLineEdit>("RollLine"), QStringLiteral("4d6kh3"));
  QTest::keyClick(Child<QLineEdit>("RollLine"), Qt::Key_Return);
  Key(Qt::Key_F4);
  WaitForRoll();
  // What a screen reader and a copy read: one line per roll, plain spaces.
  ASSERT_EQ(HistoryLines().size(), 2);
  EXPECT_EQ(HistoryLines().back(), QStringLiteral("4d6kh3 rolled 14 [6, 1 dropped, 5, 3]"));
  const QTextBlock older = History().document()->lastBlock();
  EXPECT_EQ(older.text(), QStringLiteral("4d6kh3 rolled 14 [6, 1") + QChar::Nbsp + QStringLiteral("dropped, 5, 3]"));
  // Text selected in the history is copied with plain spaces too.
  History().selectAll();
  QTest::keyClick(history_.data(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("1 dropped")))
      << QGuiApplication::clipboard()->text().toStdString();
  for (QTextBlock b = History().document()->firstBlock(); b.isValid(); b = b.next()) {
    EXPECT_GE(b.blockFormat().bottomMargin(), 10) << "rolls stand apart";
    EXPECT_LT(b.blockFormat().textIndent(), 0) << "a wrapped line is indented under its roll";
  }
}

TEST(HistoryText, SpacesInsideTheBracketsHoldButThoseAfterACommaAndOutsideBreak) {
  const QChar n = QChar::Nbsp;
  const struct {
    QString line, shown;
  } cases[] = {
      {QStringLiteral("4d6kh3 rolled 14 [6, 1 dropped, 5, 3]"),
       QStringLiteral("4d6kh3 rolled 14 [6, 1") + n + QStringLiteral("dropped, 5, 3]")},
      {QStringLiteral("3d6! rolled 13 [6 exploded, 2, 4, 1] [2 gestrichen]"),
       QStringLiteral("3d6! rolled 13 [6") + n + QStringLiteral("exploded, 2, 4, 1] [2") + n +
           QStringLiteral("gestrichen]")},
      {QStringLiteral("2d20 rolled 23"), QStringLiteral("2d20 rolled 23")},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::ShownHistoryLine(c.line), c.shown) << c.line.toStdString();
}

TEST_F(ZoomTest, AnAnswerOfOddsIsShownAtTheHistorysSizeUntilTheNextRoll) {
  auto* status = Child<QLabel>("SpeechStatus");
  QTest::keyClick(history_.data(), Qt::Key_Slash);
  auto* line = Child<QLineEdit>("RollLine");
  QTest::keyClicks(line, QStringLiteral("1d20+5 adv ?15"));
  QTest::keyClick(line, Qt::Key_Return);
  const QString answer = QStringLiteral("d20 plus 5 with advantage: 15 or more, 79.8 percent");
  EXPECT_EQ(status->text(), answer);
  EXPECT_EQ(status->font().pixelSize(), History().font().pixelSize());
  EXPECT_GT(status->height(), 2 * 35) << "on two lines";
  EXPECT_LE(status->height(), window_->height() / 2);
  EXPECT_EQ(status->geometry().bottom(), window_->height() - 1);
  EXPECT_EQ(line->geometry().bottom() + 1, status->y()) << "the roll line stays above it";
  // A roll gives the status line back to the speech, at its own size.
  QTest::keyClick(line, Qt::Key_Escape);
  Key(Qt::Key_F4);
  WaitForRoll();
  EXPECT_EQ(status->geometry(), QRect(0, 385, 778, 22));
  EXPECT_EQ(status->font().pixelSize(), 13);
  EXPECT_EQ(Child("History")->geometry(), QRect(353, 0, 425, 385));
}

TEST_F(ZoomTest, TheLinkAndTheFocusRingReadUnderADarkPalette) {
  auto* ring = window_->findChild<ui::FocusRing*>(QStringLiteral("FocusRing"));
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->isVisible()) << "around the history, which holds the focus";
  EXPECT_EQ(ring->geometry(), Child("History")->geometry());
  EXPECT_GE(ring->Width(), 2);

  const QPalette before = QApplication::palette();
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  dark.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));  // 3.1:1 on the window: too dark
  QApplication::setPalette(dark);
  QCoreApplication::processEvents();
  const QColor link = Child<QLabel>("Label2")->palette().color(QPalette::WindowText);
  EXPECT_GE(ui::ContrastRatio(link, dark.color(QPalette::Window)), 4.5);
  EXPECT_GT(link.blue(), link.red()) << "still blue";
  const QColor colour = ui::FocusRingColour(window_->palette());
  EXPECT_GE(ui::ContrastRatio(colour, dark.color(QPalette::Window)), 3.0);
  EXPECT_GE(ui::ContrastRatio(colour, dark.color(QPalette::Base)), 3.0);

  QTest::keyClick(history_.data(), Qt::Key_Slash);
  EXPECT_EQ(ring->geometry(), Child("RollLine")->geometry()) << "around the roll line while it is open";
  QTest::keyClick(Child("RollLine"), Qt::Key_Escape);
  EXPECT_EQ(ring->geometry(), Child("History")->geometry());
  QApplication::setPalette(before);
}

TEST(Contrast, RatiosAsWcagComputesThem) {
  EXPECT_NEAR(ui::ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ui::ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
  // The grey that just passes on white, and the one that just does not.
  EXPECT_NEAR(ui::ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
  EXPECT_NEAR(ui::ContrastRatio(Qt::white, QColor(0x77, 0x77, 0x77)), 4.48, 0.01);
  // Readable keeps a colour that reads and mixes one that does not just far enough.
  EXPECT_EQ(ui::Readable(Qt::black, Qt::white, 4.5), QColor(Qt::black));
  const QColor mixed = ui::Readable(QColor(0, 0, 255), QColor(0x35, 0x35, 0x35), 4.5);
  EXPECT_GE(ui::ContrastRatio(mixed, QColor(0x35, 0x35, 0x35)), 4.5);
  EXPECT_LT(ui::ContrastRatio(mixed, QColor(0x35, 0x35, 0x35)), 5.0);
  EXPECT_EQ(ui::Readable(QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80), 30), QColor(Qt::black))
      << "as far as it goes: black stands out more from mid grey than white";
}

TEST(ZoomRules, StepsFromFiftyToFourHundred) {
  const struct {
    int from;
    bool larger;
    std::optional<int> to;
  } cases[] = {{100, true, 110}, {100, false, 90}, {300, true, 400}, {400, true, {}},   {50, false, {}},
               {55, false, 50},  {55, true, 67},   {120, true, 125}, {120, false, 110}, {67, false, 50}};
  for (const auto& c : cases) EXPECT_EQ(ui::StepZoom(c.from, c.larger), c.to) << c.from << (c.larger ? " +" : " -");
  ui::ZoomWheel wheel;
  EXPECT_EQ(wheel.Turn(120), 1);
  EXPECT_EQ(wheel.Turn(50), 0);
  EXPECT_EQ(wheel.Turn(50), 0);
  EXPECT_EQ(wheel.Turn(-100), 0) << "what is left of a notch turned back";
  EXPECT_EQ(wheel.Turn(-360), -3);
  for (const auto& [text, zoom] :
       {std::pair{"150", std::optional<int>(150)}, std::pair{" 400 ", std::optional<int>(400)},
        std::pair{"49", std::optional<int>()}, std::pair{"401", std::optional<int>()},
        std::pair{"1.5", std::optional<int>()}, std::pair{"", std::optional<int>()}})
    EXPECT_EQ(ui::ZoomFromText(QString::fromLatin1(text)), zoom) << text;
  for (const auto& [points, scale] : {std::pair{0.0, 1.0}, std::pair{-1.0, 1.0}, std::pair{9.0, 1.0},
                                      std::pair{11.0, 1.0}, std::pair{22.0, 2.0}, std::pair{100.0, 4.0}})
    EXPECT_DOUBLE_EQ(ui::DesktopFontScale(points), scale) << points;
}

TEST(ZoomRules, TheKeys) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    ui::ZoomKey zoom;
  } cases[] = {
      {Qt::Key_Plus, kCtrl, ui::ZoomKey::larger},
      {Qt::Key_Plus, kCtrl | Qt::ShiftModifier, ui::ZoomKey::larger},
      {Qt::Key_Equal, kCtrl, ui::ZoomKey::larger},
      {Qt::Key_Plus, kKeypad, ui::ZoomKey::larger},
      {Qt::Key_Minus, kCtrl, ui::ZoomKey::smaller},
      {Qt::Key_Minus, kKeypad, ui::ZoomKey::smaller},
      {Qt::Key_0, kCtrl, ui::ZoomKey::reset},
      {Qt::Key_0, kKeypad, ui::ZoomKey::reset},
      {Qt::Key_0, kCtrl | Qt::ShiftModifier, ui::ZoomKey::none},  // the saved rolls' key
      {Qt::Key_Plus, Qt::NoModifier, ui::ZoomKey::none},          // the modifier's sign
      {Qt::Key_Minus, Qt::AltModifier | Qt::ControlModifier, ui::ZoomKey::none},
      {Qt::Key_1, kCtrl, ui::ZoomKey::none},
  };
  for (const auto& c : cases) {
    const QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(ui::ZoomKeyOf(key), c.zoom) << c.key << " " << c.modifiers.toInt();
  }
}

}  // namespace
