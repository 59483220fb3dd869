// SPDX-License-Identifier: GPL-3.0-or-later
// The stored layout of the main window, read back from the widgets themselves, and the
// bindings of its controls: keypad clicks, the about panel's link, Exit, Esc and close.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "speech/VorpethSpeech.h"
#include "ui/UniResources.h"

using namespace ui_test;

namespace {

// Compares the finished main window with tables of expected values, then drives its controls.
// FrameOf turns a widget's frame into one Frame value, so that a row of kControls can hold it
// beside geometry, font, cursor and accessibility, and Child finds the widget a row names. The
// fixture from WindowFixture.h supplies the window, the speech log and the messages shown.
// AboutPanelTest puts a fake browser opener on PATH before that window is built, and ExitTest runs
// a real event loop once for each way of leaving.
enum class Frame { None, Raised, Sunken, NotAFrame };

// QLabel and QTextEdit derive from QFrame, so they report None, Raised or Sunken, while the push
// and tool buttons give NotAFrame. The shape is tested before the shadow because a QFrame keeps a
// shadow value even when it draws no frame.
Frame FrameOf(const QWidget* widget) {
  const auto* frame = qobject_cast<const QFrame*>(widget);
  if (!frame) return Frame::NotAFrame;
  if (frame->frameShape() == QFrame::NoFrame) return Frame::None;
  return frame->frameShadow() == QFrame::Raised ? Frame::Raised : Frame::Sunken;
}

struct Control {
  const char* name;
  const char* cls;
  const char* parent;
  // Relative to the parent, as QWidget::geometry() reports it: Label3 at 45, 17 inside Panel12 at
  // 88, 288 is at 133, 305 in the window.
  QRect place;
  const char* family;  // requested font family
  int pixels;          // character height in pixels
  bool bold;
  Frame frame;
  Qt::CursorShape cursor;
  const char* text;  // caption ("" where the text is a build setting)
  QAccessible::Role role;
  const char* description;  // accessible description ("" for none)
};

constexpr auto A = Qt::ArrowCursor;
constexpr auto H = Qt::PointingHandCursor;
constexpr auto NF = Frame::NotAFrame;
constexpr auto MS = "MS Sans Serif";

// clang-format off
const Control kControls[] = {
    {"Panel2", "QFrame", "Main", {0, 0, 353, 385}, "Courier", 11, false, Frame::None, A, "", QAccessible::Border, ""},
    {"lblActivePerson", "QLabel", "Panel2", {4, 4, 345, 21}, MS, 24, true, Frame::None, A, "Dice Rolls",
     QAccessible::StaticText, ""},
    {"lblActivePersonAlignment", "QLabel", "Panel2", {4, 25, 345, 32}, MS, 19, true, Frame::None, A,
     "Select Dice type to Roll", QAccessible::StaticText, ""},
    {"SpeedButton1", "QToolButton", "Panel2", {8, 67, 74, 57}, "Verdana", 37, false, NF, A, "D2", QAccessible::Button, "F2"},
    {"SpeedButton3", "QToolButton", "Panel2", {96, 67, 74, 57}, "Verdana", 37, false, NF, A, "D4", QAccessible::Button, "F3"},
    {"SpeedButton6", "QToolButton", "Panel2", {184, 67, 74, 57}, "Verdana", 37, false, NF, A, "D6", QAccessible::Button, "F4"},
    {"SpeedButton4", "QToolButton", "Panel2", {272, 67, 74, 57}, "Verdana", 37, false, NF, A, "D8", QAccessible::Button, "F5"},
    {"SpeedButton2", "QToolButton", "Panel2", {8, 179, 74, 57}, "Verdana", 32, false, NF, A, "D10", QAccessible::Button, "F6"},
    {"SpeedButton7", "QToolButton", "Panel2", {96, 179, 74, 57}, "Verdana", 32, false, NF, A, "D12", QAccessible::Button, "F7"},
    {"SpeedButton8", "QToolButton", "Panel2", {184, 179, 74, 57}, "Verdana", 32, false, NF, A, "D20", QAccessible::Button, "F8"},
    {"SpeedButton5", "QToolButton", "Panel2", {272, 179, 74, 57}, "Verdana", 24, false, NF, A, "D100", QAccessible::Button, "F9"},
    {"SpeedButton9", "QToolButton", "Panel2", {8, 291, 73, 57}, MS, 19, false, NF, A, "Help", QAccessible::Button, "F1"},
    {"Panel3", "QLabel", "Panel2", {8, 128, 73, 25}, MS, 19, false, Frame::Raised, A, "F2", QAccessible::StaticText, "Key for D2"},
    {"Panel4", "QLabel", "Panel2", {96, 128, 73, 25}, MS, 19, false, Frame::Raised, A, "F3", QAccessible::StaticText, "Key for D4"},
    {"Panel5", "QLabel", "Panel2", {184, 128, 73, 25}, MS, 19, false, Frame::Raised, A, "F4", QAccessible::StaticText, "Key for D6"},
    {"Panel6", "QLabel", "Panel2", {272, 128, 73, 25}, MS, 19, false, Frame::Raised, A, "F5", QAccessible::StaticText, "Key for D8"},
    {"Panel7", "QLabel", "Panel2", {8, 240, 73, 25}, MS, 19, false, Frame::Raised, A, "F6", QAccessible::StaticText, "Key for D10"},
    {"Panel8", "QLabel", "Panel2", {96, 240, 73, 25}, MS, 19, false, Frame::Raised, A, "F7", QAccessible::StaticText, "Key for D12"},
    {"Panel9", "QLabel", "Panel2", {184, 240, 73, 25}, MS, 19, false, Frame::Raised, A, "F8", QAccessible::StaticText, "Key for D20"},
    {"Panel10", "QLabel", "Panel2", {272, 240, 73, 25}, MS, 19, false, Frame::Raised, A, "F9", QAccessible::StaticText,
     "Key for D100"},
    {"Panel1", "QLabel", "Panel2", {8, 352, 73, 25}, MS, 19, false, Frame::Raised, A, "F1", QAccessible::StaticText, "Key for Help"},
    {"Panel11", "QLabel", "Panel2", {272, 352, 73, 25}, MS, 19, false, Frame::Raised, A, "ESC", QAccessible::StaticText,
     "Key for Exit"},
    {"Button1", "QPushButton", "Panel2", {272, 290, 73, 57}, MS, 24, false, NF, A, "Exit", QAccessible::Button, "Esc"},
    {"Panel12", "QFrame", "Main", {88, 288, 177, 89}, "Courier", 11, false, Frame::Sunken, A, "", QAccessible::Border, ""},
    {"Image3", "QLabel", "Panel12", {8, 16, 32, 32}, "Courier", 11, false, Frame::None, H, "", QAccessible::Graphic, ""},
    {"Label3", "QLabel", "Panel12", {45, 17, 90, 13}, MS, 11, false, Frame::None, H, "", QAccessible::StaticText, ""},
    {"Label1", "QLabel", "Panel12", {45, 32, 84, 13}, MS, 11, false, Frame::None, H, "", QAccessible::StaticText, ""},
    {"Label4", "QLabel", "Panel12", {45, 46, 122, 13}, MS, 11, false, Frame::None, H, "", QAccessible::StaticText, ""},
    {"Label2", "QLabel", "Panel12", {45, 58, 124, 15}, MS, 11, false, Frame::None, H, "", QAccessible::StaticText,
     "Web address; click to open it in the browser"},
    {"History", "QTextEdit", "Main", {353, 0, 425, 385}, "Verdana", 35, false, Frame::Sunken, A, "",
     QAccessible::EditableText, "Rolls, newest first"},
    // The status line below the stored layout: how the speech is heard (its text follows the engine).
    {"SpeechStatus", "QLabel", "Main", {0, 385, 778, 22}, MS, 13, false, Frame::Sunken, A, "",
     QAccessible::StatusBar, "How the speech is heard"},
};
// clang-format on

// The free fonts that may stand in for each stored family.
const std::map<QString, QStringList> kStandIns = {
    {QStringLiteral("Courier"),
     {QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"), QStringLiteral("Cousine")}},
    {QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
    {QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")}},
};

class LayoutTest : public WindowTest {
 protected:
  // Searches the whole tree below the window, not just its direct children. The result is null
  // when no object has both the name and the type T, so a caller that dereferences it at once
  // relies on the widget being there.
  template <class T = QWidget>
  T* Child(const char* name) const {
    return window_->findChild<T*>(QString::fromLatin1(name));
  }
};

TEST_F(LayoutTest, ControlsHaveTheirStoredPlaceFontParentLookAndAccessibleName) {
  for (const Control& c : kControls) {
    SCOPED_TRACE(c.name);
    QWidget* w = Child(c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), c.cls);
    ASSERT_NE(w->parentWidget(), nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(c.parent));
    EXPECT_EQ(w->geometry(), c.place);
    EXPECT_TRUE(w->isVisible());

    const QFont font = w->font();
    EXPECT_EQ(font.family(), QString::fromLatin1(c.family));
    // pixelSize() is -1 for a font set in points, so this also demands that sizes are set in
    // pixels and do not vary with the screen's resolution.
    EXPECT_EQ(font.pixelSize(), c.pixels);
    EXPECT_EQ(font.bold(), c.bold);
    const QString resolved = QFontInfo(font).family();
    // Verdana passes as itself or as DejaVu Sans. The map is read only when the names differ, and
    // at() throws for a family with no entry.
    EXPECT_TRUE(resolved == font.family() || kStandIns.at(font.family()).contains(resolved))
        << "resolved to " << resolved.toStdString();

    EXPECT_EQ(FrameOf(w), c.frame);
    EXPECT_EQ(w->cursor().shape(), c.cursor);
    if (*c.text) {
      const auto* button = qobject_cast<QAbstractButton*>(w);
      const auto* label = qobject_cast<QLabel*>(w);
      const QString text = button ? button->text() : label ? label->text() : QString();
      EXPECT_EQ(text, QString::fromLatin1(c.text));
      // The caption fits its control in the font that stands in.
      const QFontMetrics metrics(font);
      // Four pixels are left for the edges: D100 in its 74-pixel button may be at most 70 wide.
      EXPECT_LE(metrics.horizontalAdvance(text), w->width() - 4) << text.toStdString();
      // The inked height is measured, not the line height: lblActivePerson asks for 24-pixel
      // characters in a label 21 high, where only the drawn glyphs can fit.
      EXPECT_LE(metrics.tightBoundingRect(text).height(), w->height());
    }

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), c.role);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    if (*c.text) {
      EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(accessible->text(QAccessible::Description), QString::fromLatin1(c.description));
  }
  // Both rows have an empty caption, so the loop only proved that their names are not empty; the
  // exact names are checked here. The pointers need no test, as the loop has already asserted
  // them.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Child("History"))->text(QAccessible::Name),
            QStringLiteral("History"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Child("Panel12"))->text(QAccessible::Name), QStringLiteral("About"));
}

// Checks each action and then that its keypad button has that very object as default action, which
// is what makes key and click run the same code.
TEST_F(LayoutTest, ActionsCarryCaptionKeyAndSidesAndTheKeypadShowsThem) {
  const struct {
    const char* action;
    const char* caption;
    const char* key;
    std::optional<int> sides;
    const char* button;
  } actions[] = {
      {"ActHelp", "Help", "F1", std::nullopt, "SpeedButton9"},
      {"Action1", "D2", "F2", 2, "SpeedButton1"},
      {"Action2", "D4", "F3", 4, "SpeedButton3"},
      {"Action3", "D6", "F4", 6, "SpeedButton6"},
      {"Action4", "D8", "F5", 8, "SpeedButton4"},
      {"Action5", "D10", "F6", 10, "SpeedButton2"},
      {"Action6", "D12", "F7", 12, "SpeedButton7"},
      {"D20", "D20", "F8", 20, "SpeedButton8"},
      {"Action7", "D100", "F9", 100, "SpeedButton5"},
  };
  for (const auto& a : actions) {
    SCOPED_TRACE(a.action);
    auto* action = window_->findChild<QAction*>(QString::fromLatin1(a.action));
    ASSERT_NE(action, nullptr);
    // A shortcut works only once its action has been added to a widget; with the window context
    // checked below it then fires whichever child has the focus.
    EXPECT_TRUE(window_->actions().contains(action));
    EXPECT_EQ(action->text(), QString::fromLatin1(a.caption));
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(a.key)));
    EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
    if (a.sides) {
      EXPECT_EQ(action->data(), QVariant(*a.sides));
    } else {
      EXPECT_FALSE(action->data().isValid());
    }
    auto* button = Child<QToolButton>(a.button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->defaultAction(), action);
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_TRUE(button->icon().isNull());
  }
}

TEST_F(LayoutTest, WindowIsAResizableCentredWindowWithItsCaption) {
  EXPECT_EQ(window_->objectName(), QStringLiteral("Main"));
  // The stored 778 x 385 and the status line's 22 below, at 100 %; it can be made larger and
  // maximised.
  EXPECT_EQ(window_->size(), QSize(778, 407));
  EXPECT_LT(window_->minimumWidth(), 778);
  EXPECT_LT(window_->minimumHeight(), 407);
  EXPECT_EQ(window_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  const Qt::WindowFlags flags = window_->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint) || !flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
  const QPoint offCentre = window_->frameGeometry().center() - window_->screen()->availableGeometry().center();
  EXPECT_LE(offCentre.manhattanLength(), 2);
  EXPECT_EQ(window_->windowTitle(), AppTitleWithVersion());
  const auto* icon = Child<QLabel>("Image3");
  EXPECT_EQ(icon->pixmap().size(), QSize(32, 32)) << "the application icon";
  // The link in the palette's link colour (blue in the default palette), underlined.
  EXPECT_EQ(Child<QLabel>("Label2")->palette().color(QPalette::WindowText), window_->palette().color(QPalette::Link));
  EXPECT_TRUE(Child<QLabel>("Label2")->font().underline());
  EXPECT_EQ(Child<QLabel>("Label2")->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
  const auto* history = Child<QTextEdit>("History");
  EXPECT_TRUE(history->isReadOnly());
  EXPECT_EQ(history->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Uses TEST and not the fixture because the state right after construction is wanted: the window
// is never shown, so nothing done at the first show has run yet.
TEST(LayoutNonVisual, SpeechAndTimerStartAsStored) {
  // Declared before the window so that it is in place when the constructor looks for engines and
  // is destroyed after the window.
  fake_speech::FakeSpeechRuntime runtime;
  TMain window;
  auto* speech = window.findChild<TVorpethSpeech*>(QStringLiteral("Speech"));
  ASSERT_NE(speech, nullptr);
  EXPECT_EQ(speech->parent(), &window);
  EXPECT_EQ(speech->Output(), soGeneral);
  EXPECT_EQ(speech->TextLines(), QStringList{QStringLiteral("20")});
  EXPECT_EQ(speech->Engines(), QStringList{QStringLiteral("Mode A")}) << "enumerated while the window is built";
  auto* timer = window.findChild<QTimer*>(QStringLiteral("rollTimer"));
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(timer->interval(), 550);
  // Qt's default coarse timer may be off by 5 percent, about 27 ms of these 550.
  EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
  EXPECT_TRUE(timer->isSingleShot());
}

TEST_F(LayoutTest, HistoryHoldsTheFocusAndNothingElseTakesIt) {
  QWidget* history = Child("History");
  EXPECT_EQ(QApplication::focusWidget(), history);
  // The search is recursive. Left out are History itself, the parts directly inside it such as its
  // viewport, and hidden widgets, among them the roll line, which appears only after a slash.
  for (QWidget* w : window_->findChildren<QWidget*>()) {
    if (w == history || !w->isVisible() || w->parentWidget() == history) continue;
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus) << "a tab stop";
  }
  QTest::keyClick(history, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), history);
  QTest::mouseClick(Child("SpeedButton8"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), history) << "speed buttons take no focus";
}

TEST_F(LayoutTest, AClickOnAKeypadButtonDoesWhatItsKeyDoes) {
  const struct {
    const char* button;
    Qt::Key key;
  } keypad[] = {{"SpeedButton1", Qt::Key_F2}, {"SpeedButton3", Qt::Key_F3}, {"SpeedButton6", Qt::Key_F4},
                {"SpeedButton4", Qt::Key_F5}, {"SpeedButton2", Qt::Key_F6}, {"SpeedButton7", Qt::Key_F7},
                {"SpeedButton8", Qt::Key_F8}, {"SpeedButton5", Qt::Key_F9}, {"SpeedButton9", Qt::Key_F1}};
  // The key, then a click on its button: a die stacks on the die its key stacked, so the
  // click is the same action; help is spoken twice. Each kind starts a stack of its own.
  for (const auto& k : keypad) {
    SCOPED_TRACE(k.button);
    runtime_.ClearLog();
    Key(k.key);
    // Must come before the roll timer's 550 ms run out, or the count would start again at 1
    // instead of reaching 2.
    QTest::mouseClick(Child(k.button), Qt::LeftButton);
    const std::vector<std::string> speech = Speech();
    if (k.key == Qt::Key_F1)
      EXPECT_EQ(speech, (std::vector<std::string>{kReset, Said(kHelp), kReset, Said(kHelp)}));
    else
      EXPECT_EQ(speech,
                (std::vector<std::string>{kReset, Said(QStringLiteral("1")), kReset, Said(QStringLiteral("2"))}));
  }
  // Help comes last in the table and leaves a pending roll alone, so the timer still runs for the
  // two d100s stacked just before.
  EXPECT_TRUE(timer_->isActive()) << "the last stack waits for its roll";
}

// The desktop's default handler is a fake xdg-open first on PATH that records its
// arguments, one line per call.
class AboutPanelTest : public LayoutTest {
 protected:
  // PATH is changed before the base class builds the window, and the script is complete on disk by
  // then. A failed ASSERT here skips the test body.
  void SetUp() override {
    ASSERT_TRUE(bin_.isValid());
    record_ = bin_.filePath(QStringLiteral("opened.txt"));
    QFile script(bin_.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // All arguments of a call go on one line, appended to opened.txt in the script's own
    // directory, found through $0; the script therefore needs no path written into it.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$(dirname \"$0\")/opened.txt\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    path_ = qgetenv("PATH");
    // The temporary directory goes first so the fake wins over an installed xdg-open; the old
    // entries stay because the script itself needs dirname.
    qputenv("PATH", QFile::encodeName(bin_.path()) + ':' + path_);
    LayoutTest::SetUp();
  }
  // The window goes first, then PATH gets back its saved value, so the tests that run later in
  // this process see the real one.
  void TearDown() override {
    LayoutTest::TearDown();
    qputenv("PATH", path_);
  }
  // A file that does not exist yet counts as no calls, which lets a test poll this. The last
  // newline would give an empty final entry, hence SkipEmptyParts.
  QStringList Opened() const {
    QFile file(record_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

  QTemporaryDir bin_;
  QString record_;
  QByteArray path_;
};

TEST_F(AboutPanelTest, OnlyTheWebAddressReactsToAClick) {
  for (const char* name : {"Image3", "Label3", "Label1", "Label4"}) QTest::mouseClick(Child(name), Qt::LeftButton);
  auto* link = Child<QLabel>("Label2");
  QTest::mouseClick(link, Qt::LeftButton);
  // The handler runs detached; by the time the link's call is recorded, an earlier one
  // would have been too.
  QTRY_VERIFY_WITH_TIMEOUT(!Opened().isEmpty(), 10000);
  EXPECT_EQ(Opened(), QStringList{link->text()});
  EXPECT_FALSE(link->text().isEmpty());
  EXPECT_TRUE(shown_.Shown().isEmpty());
  EXPECT_TRUE(Speech().empty());
}

// Esc, the Exit button and closing the window each end the event loop.
class ExitTest : public LayoutTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExitTest, EndsTheEventLoop) {
  // The order has to match kWays, and the number of entries the upper end of the Range, or a test
  // would carry the wrong name or index past the end.
  const std::function<void()> actions[] = {
      [this] { QTest::keyClick(history_.data(), Qt::Key_Escape); },
      [this] { QTest::keyClick(window_.get(), Qt::Key_Escape); },
      [this] { QTest::mouseClick(Child("Button1"), Qt::LeftButton); },
      [this] { window_->close(); },
  };
  // Guards against a way that does not work: after 10 seconds the loop ends with 99, so the test
  // fails instead of hanging.
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  bound.start(10000);
  // Queued, so it runs once exec() has started; a quit requested before that would have no effect
  // and the loop would wait for the guard.
  QTimer::singleShot(0, window_.get(), actions[GetParam()]);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(shown_.Shown().isEmpty());
}

std::string ExitName(const ::testing::TestParamInfo<int>& info) {
  static const char* const kWays[] = {"EscInHistory", "EscToWindow", "ExitButton", "CloseWindow"};
  return kWays[info.param];
}
INSTANTIATE_TEST_SUITE_P(Ways, ExitTest, ::testing::Range(0, 4), ExitName);

}  // namespace
