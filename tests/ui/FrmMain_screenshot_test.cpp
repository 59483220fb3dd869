// SPDX-License-Identifier: GPL-3.0-or-later
// The window as an X server draws it: the test starts its own Xvfb, shows the window with a
// few rolls in its history, grabs it from the server and finds the layout's rectangles in
// the picture (the raised key-hint panels, the sunken about panel, the history's white
// page), and the about panel's texts drawn whole on their lines.
//
// The same program runs three ways (tests/ui/CMakeLists.txt): with the machine's fonts;
// with only DejaVu's (TW_FONTS=dejavu: what a fresh Debian has); and at twice the size on a
// 1280x800 screen (QT_SCALE_FACTOR=2, TW_SCREEN=1280x800x24), where the window must fit the
// screen with every caption and the newest history line readable. Each grab is saved in the
// working directory as FrmMain-screenshot<the way>.png.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "fake_speech.h"
#include "platform/Application.h"
#include "platform/EventLoop.h"
#include "platform/Random.h"
#include "platform/com/com.h"
#include "ui/AboutSettings.h"
#include "ui/Contrast.h"
#include "ui/FocusRing.h"
#include "ui/FrmMain.h"

extern char** environ;

namespace {

// The way this run draws (see the top): its environment.
std::string Env(const char* name, const char* fallback = "") {
  const char* value = std::getenv(name);
  return value ? value : fallback;
}
bool OnlyDejaVu() { return Env("TW_FONTS") == "dejavu"; }
std::string Way() {
  std::string way;
  if (!Env("QT_SCALE_FACTOR").empty() && Env("QT_SCALE_FACTOR") != "1") way += "-" + Env("QT_SCALE_FACTOR") + "x";
  if (!Env("TW_DESKTOP_POINTS").empty()) way += "-" + Env("TW_DESKTOP_POINTS") + "pt";
  if (OnlyDejaVu()) way += "-dejavu";
  return way;
}

// The window's grab from the X server (in the server's pixels), saved under the run's name.
QImage Grab(TMain& window, const char* what) {
  const QImage image = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const QString file =
      QDir::current().filePath(QString::fromStdString("FrmMain-" + std::string(what) + Way() + ".png"));
  EXPECT_TRUE(image.save(file)) << file.toStdString();
  return image;
}

// An Xvfb of our own on a display it picks itself (-displayfd).
class XServer {
 public:
  explicit XServer(const std::string& screen) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (pid_ > 0) {
      // The server writes its display number once it accepts connections.
      std::string number;
      pollfd wait{fds[0], POLLIN, 0};
      char c = 0;
      while (poll(&wait, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
      if (!number.empty()) display_ = ":" + number;
    }
    close(fds[0]);
  }
  ~XServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

struct Span {
  int x0, x1;  // inclusive
};

// Rectangles outlined by a one-pixel bevel: top and left edges in `topLeft`, bottom and
// right edges in `bottomRight`, at least minSize wide and high.
std::vector<QRect> FindBevels(const QImage& image, QRgb topLeft, QRgb bottomRight, int minSize) {
  auto at = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; };
  topLeft &= 0xFFFFFFu;
  bottomRight &= 0xFFFFFFu;
  std::vector<QRect> found;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width();) {
      if (at(x, y) != topLeft || (x > 0 && at(x - 1, y) == topLeft)) {
        ++x;
        continue;
      }
      int x1 = x;
      while (x1 + 1 < image.width() && at(x1 + 1, y) == topLeft) ++x1;
      // The top edge ends where the right edge (bottom-right colour) begins.
      const int right = x1 + 1;
      int y1 = y;
      while (y1 + 1 < image.height() && at(x, y1 + 1) == topLeft) ++y1;
      const int bottom = y1 + 1;
      const bool closed = right < image.width() && bottom < image.height() && right - x + 1 >= minSize &&
                          bottom - y + 1 >= minSize && at(right, y + 1) == bottomRight &&
                          at(right, bottom - 1) == bottomRight && at(x + 1, bottom) == bottomRight &&
                          at(right - 1, bottom) == bottomRight;
      if (closed) found.emplace_back(QPoint(x, y), QPoint(right, bottom));
      x = x1 + 1;
    }
  }
  return found;
}

// The longest run of colour along a row or a column.
Span LongestRun(const QImage& image, QRgb colour, std::optional<int> row, std::optional<int> column) {
  colour &= 0xFFFFFFu;
  const int n = row ? image.width() : image.height();
  Span best{-1, -2}, current{-1, -2};
  for (int i = 0; i < n; ++i) {
    const QRgb p = (row ? image.pixel(i, *row) : image.pixel(*column, i)) & 0xFFFFFFu;
    if (p == colour) {
      if (current.x0 < 0) current = {i, i};
      current.x1 = i;
      if (current.x1 - current.x0 > best.x1 - best.x0) best = current;
    } else {
      current = {-1, -2};
    }
  }
  return best;
}

bool Near(const QRect& a, const QRect& b, int slack) {
  return std::abs(a.left() - b.left()) <= slack && std::abs(a.top() - b.top()) <= slack &&
         std::abs(a.right() - b.right()) <= slack && std::abs(a.bottom() - b.bottom()) <= slack;
}

std::string Describe(const std::vector<QRect>& rects) {
  std::string s;
  for (const QRect& r : rects)
    s += " (" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height()) + ")";
  return s;
}

TEST(Screenshot, TheDrawnWindowMatchesTheLayout) {
  fake_speech::FakeSpeechRuntime runtime;
  TMain window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  if (window.devicePixelRatio() != 1.0 || !Env("TW_DESKTOP_POINTS").empty())
    GTEST_SKIP() << "the stored layout's places are those at scale 1 and the desktop's default font";

  // A few rolls, so the history shows lines, newest first.
  auto* timer = window.findChild<QTimer*>(QStringLiteral("rollTimer"));
  SetRandSeed(20u);
  // One d6, two d20 stacked, one d100; each rolled when the timer ticks.
  const std::vector<std::vector<const char*>> rolls = {{"Action3"}, {"D20", "D20"}, {"Action7"}};
  for (const auto& keys : rolls) {
    for (const char* name : keys) window.findChild<QAction*>(QString::fromLatin1(name))->trigger();
    QSignalSpy tick(timer, &QTimer::timeout);
    ASSERT_TRUE(tick.wait(5000));
  }
  auto* history = window.findChild<QTextEdit*>(QStringLiteral("History"));
  ASSERT_EQ(history->toPlainText().count(QLatin1Char('\n')), 2);
  QCoreApplication::processEvents();
  QTest::qWait(0);

  const QImage image = Grab(window, "screenshot");
  ASSERT_EQ(image.size(), QSize(778, 407));

  // The key-hint panels, raised: light top-left edges, dark bottom-right edges.
  const QWidget* hint = window.findChild<QWidget*>(QStringLiteral("Panel3"));
  const QPalette palette = hint->palette();
  const std::vector<QRect> raised =
      FindBevels(image, palette.color(QPalette::Light).rgb(), palette.color(QPalette::Dark).rgb(), 20);
  for (const char* name :
       {"Panel1", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7", "Panel8", "Panel9", "Panel10", "Panel11"}) {
    SCOPED_TRACE(name);
    const auto* panel = window.findChild<QWidget*>(QString::fromLatin1(name));
    const QRect expected(panel->mapTo(&window, QPoint(0, 0)), panel->size());
    EXPECT_TRUE(std::any_of(raised.begin(), raised.end(), [&](const QRect& r) { return Near(r, expected, 1); }))
        << "raised bevels found:" << Describe(raised);
  }

  // The about panel, sunken: the same colours the other way round, at its place.
  const QRect about(88, 288, 177, 89);
  const std::vector<QRect> sunken =
      FindBevels(image, palette.color(QPalette::Dark).rgb(), palette.color(QPalette::Light).rgb(), 20);
  EXPECT_TRUE(std::any_of(sunken.begin(), sunken.end(), [&](const QRect& r) { return Near(r, about, 1); }))
      << "sunken bevels found:" << Describe(sunken);

  // The history's page: the white area right of the keypad, inside the pane's frame,
  // measured along a row under the lines and down the page's left margin.
  const QRgb page = history->viewport()->palette().color(QPalette::Base).rgb();
  const int frame = history->frameWidth();
  const Span across = LongestRun(image, page, 300, std::nullopt);
  const Span down = LongestRun(image, page, std::nullopt, across.x0 + 1);
  EXPECT_NEAR(across.x0, 353 + frame, 1);
  EXPECT_NEAR(across.x1, 777 - frame, 1);
  EXPECT_NEAR(down.x0, 0 + frame, 1);
  EXPECT_NEAR(down.x1, 384 - frame, 1);

  // The link is drawn in blue.
  const auto* link = window.findChild<QLabel*>(QStringLiteral("Label2"));
  const QRect linkArea(link->mapTo(&window, QPoint(0, 0)), link->size());
  bool blue = false;
  for (int y = linkArea.top(); y <= linkArea.bottom() && !blue; ++y)
    for (int x = linkArea.left(); x <= linkArea.right() && !blue; ++x)
      blue = (image.pixel(x, y) & 0xFFFFFFu) == 0x0000FFu;
  EXPECT_TRUE(blue);
}

// The pixels of `area` (device pixels of the grab) that differ from `background`: the ink of
// what is drawn there, as its bounding box.
QRect InkOf(const QImage& image, const QRect& area, QRgb background) {
  background &= 0xFFFFFFu;
  QRect ink;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFFu) != background) ink |= QRect(x, y, 1, 1);
  return ink;
}

QRect OnWindow(const QWidget& window, const QWidget& w) { return {w.mapTo(&window, QPoint(0, 0)), w.size()}; }

QRect InDevicePixels(const QRect& r, double ratio) {
  return {QPoint(int(std::lround(r.left() * ratio)), int(std::lround(r.top() * ratio))),
          QSize(int(std::lround(r.width() * ratio)), int(std::lround(r.height() * ratio)))};
}

// Each about text is drawn whole on its label's one line, or shortened with "…" and then
// whole in the tooltip and to a screen reader; either way what is shown is drawn in full,
// from the label's left edge to the end of the shown text, not wrapped onto a hidden line.
void ExpectAboutTextsDrawnWhole(const TMain& window, const QImage& image) {
  const double ratio = window.devicePixelRatio();
  const QWidget* panel = window.findChild<QWidget*>(QStringLiteral("Panel12"));
  const QRgb background = panel->palette().color(QPalette::Window).rgb();
  const struct {
    const char* label;
    const char* text;
  } about[] = {{"Label3", TUMBLEWICK_ABOUT_COPYRIGHT},
               {"Label1", TUMBLEWICK_ABOUT_AUTHOR},
               {"Label4", TUMBLEWICK_ABOUT_EMAIL},
               {"Label2", TUMBLEWICK_ABOUT_URL}};
  for (const auto& a : about) {
    SCOPED_TRACE(a.label);
    const auto* label = window.findChild<QLabel*>(QString::fromLatin1(a.label));
    const QString whole = QString::fromUtf8(a.text);
    const QString shown = label->text();
    if (OnlyDejaVu()) {
      EXPECT_EQ(QFontInfo(label->font()).family(), QStringLiteral("DejaVu Sans"));
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))->text(QAccessible::Name), whole);
    if (shown == whole) {
      EXPECT_TRUE(label->toolTip().isEmpty());
    } else {
      EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
      EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
      EXPECT_EQ(label->toolTip(), whole);
    }
    // The shown text fits the label at the size it is drawn in.
    const double advance = QFontMetricsF(label->font()).horizontalAdvance(shown);
    EXPECT_LE(advance, label->contentsRect().width()) << shown.toStdString();
    // Drawn whole: the ink reaches the end of the shown text's line.
    const QRect area = InDevicePixels(OnWindow(window, *label), ratio);
    const QRect ink = InkOf(image, area, background);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.right(), area.left() + advance * ratio - 3 * ratio)
        << "drawn up to x=" << ink.right() - area.left() << " of " << advance * ratio << " for '" << shown.toStdString()
        << "'";
  }
}

// Every caption (labels, buttons) fits its control in the font it is drawn in: on its one
// line, or, for a label that wraps its words (the answer of odds), on the lines it takes.
void ExpectCaptionsFit(const TMain& window) {
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    const auto* label = qobject_cast<const QLabel*>(w);
    const QString text = button ? button->text() : label ? label->text() : QString();
    if (text.isEmpty()) continue;
    SCOPED_TRACE(w->objectName().toStdString() + ": " + text.toStdString());
    const QFontMetrics metrics(w->font());
    const QRect room = label ? label->contentsRect() : QRect();
    if (label && label->wordWrap() && QFontMetricsF(w->font()).horizontalAdvance(text) > room.width()) {
      const QRect lines = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
      EXPECT_LE(lines.width(), room.width());
      EXPECT_LE(lines.height(), room.height());
      continue;
    }
    if (label) {
      EXPECT_LE(QFontMetricsF(w->font()).horizontalAdvance(text), label->contentsRect().width());
    } else {
      EXPECT_LE(metrics.tightBoundingRect(text).width(), w->width() - 2);
    }
    EXPECT_LE(metrics.tightBoundingRect(text).height(), w->height());
  }
}

TEST(Screenshot, TheAboutPanelShowsItsTextsWholeInTheDesktopsFonts) {
  fake_speech::FakeSpeechRuntime runtime;
  TMain window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  // At scale 1 and the default font the panel keeps its stored size and place.
  if (window.devicePixelRatio() == 1.0 && Env("TW_DESKTOP_POINTS").empty()) {
    EXPECT_EQ(OnWindow(window, *window.findChild<QWidget*>(QStringLiteral("Panel12"))), QRect(88, 288, 177, 89));
  }
  ExpectCaptionsFit(window);
  ExpectAboutTextsDrawnWhole(window, Grab(window, "about"));
}

// At twice the size on a 1280x800 screen (640x400 at scale 2) the stored 778x385 cannot fit:
// the window is laid out smaller to fit, every caption still fits its control and is drawn at
// least as large as at scale 1, and the newest history line is shown whole in the history's
// large font.
TEST(Screenshot, AtTwiceTheSizeTheWholeWindowIsOnTheScreen) {
  fake_speech::FakeSpeechRuntime runtime;
  TMain window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const double ratio = window.devicePixelRatio();
  if (ratio < 2.0) GTEST_SKIP() << "runs at twice the size (QT_SCALE_FACTOR=2)";
  // 1280x800 in the server's pixels (to a pixel at three times, 1280 / 3 not being whole).
  const QSize device = window.screen()->geometry().size() * ratio;
  ASSERT_LE(std::abs(device.width() - 1280), ratio);
  ASSERT_LE(std::abs(device.height() - 800), ratio);

  const QRect screen = window.screen()->availableGeometry();
  const auto describe = [](const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  };
  EXPECT_TRUE(screen.contains(window.frameGeometry()))
      << "window " << describe(window.frameGeometry()) << " on screen " << describe(screen);
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    EXPECT_TRUE(window.rect().contains(OnWindow(window, *w))) << w->objectName().toStdString();
    const int stored = w->property("fontPixelSize").toInt();
    if (stored > 0) {
      EXPECT_GE(w->font().pixelSize() * ratio, stored) << w->objectName().toStdString();
    }
  }
  ExpectCaptionsFit(window);

  // A long line: 2d6+1d8+3 and its total.
  auto* timer = window.findChild<QTimer*>(QStringLiteral("rollTimer"));
  auto* history = window.findChild<QTextEdit*>(QStringLiteral("History"));
  SetRandSeed(20u);
  for (const char* name : {"Action3", "Action3", "AddAction4"})
    window.findChild<QAction*>(QString::fromLatin1(name))->trigger();
  QTest::keyClick(history, Qt::Key_Plus);
  QTest::keyClick(history, Qt::Key_3);
  QSignalSpy tick(timer, &QTimer::timeout);
  ASSERT_TRUE(tick.wait(5000));
  QCoreApplication::processEvents();
  const QTextBlock newest = history->document()->firstBlock();
  ASSERT_TRUE(newest.text().startsWith(QStringLiteral("2d6+1d8+3 rolled "))) << newest.text().toStdString();

  EXPECT_EQ(history->font().pixelSize(), 35);
  const QWidget* page = history->viewport();
  const QRectF block = history->document()->documentLayout()->blockBoundingRect(newest);
  EXPECT_EQ(history->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(QRectF(page->rect()).contains(block))
      << "the newest line takes " << block.width() << "x" << block.height() << " of " << page->width() << "x"
      << page->height();
  for (int i = 0; i < newest.layout()->lineCount(); ++i)
    EXPECT_LE(newest.layout()->lineAt(i).naturalTextWidth(), page->width());

  const QImage image = Grab(window, "screenshot");
  EXPECT_EQ(image.size(), window.size() * ratio);
  // The line's ink is on the page, inside it.
  const QRect pageArea = InDevicePixels(OnWindow(window, *page), ratio);
  const QRect ink = InkOf(image, pageArea, page->palette().color(QPalette::Base).rgb());
  EXPECT_FALSE(ink.isEmpty());
  EXPECT_TRUE(pageArea.contains(ink));
  ExpectAboutTextsDrawnWhole(window, image);
}

// ---- For a weak eye: every zoom, palette and scale, measured from the pixels ----------------

struct Look {
  const char* name;
  QPalette palette;
};

// The palettes a player may give the desktop: the style's own (light), a dark one whose link
// and highlight are a common blue too dark for it, and a high-contrast one.
std::vector<Look> Looks() {
  QPalette dark(QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  dark.setColor(QPalette::HighlightedText, Qt::black);
  dark.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
  QPalette contrast(Qt::black);
  contrast.setColor(QPalette::Base, Qt::black);
  contrast.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
  contrast.setColor(QPalette::HighlightedText, Qt::black);
  contrast.setColor(QPalette::Link, QColor(0xff, 0xff, 0x00));
  return {{"light", QApplication::style()->standardPalette()}, {"dark", dark}, {"contrast", contrast}};
}

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

// The contrast of what is drawn in `area` against its background: the most frequent colour is
// the background, the pixel that stands out most from it the text's colour.
double MeasuredContrast(const QImage& image, const QRect& area, QRgb* background = nullptr) {
  const QRect inside = area.intersected(image.rect());
  QMap<QRgb, int> counts;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[At(image, x, y)];
  QRgb most = 0;
  int best = -1;
  for (auto it = counts.begin(); it != counts.end(); ++it)
    if (it.value() > best) {
      best = it.value();
      most = it.key();
    }
  double ratio = 1.0;
  for (auto it = counts.begin(); it != counts.end(); ++it)
    ratio = std::max(ratio, ui::ContrastRatio(QColor(it.key()), QColor(most)));
  if (background) *background = most;
  return ratio;
}

struct Measure {
  std::string what;
  double ratio;
};

// Every text of the window (labels, buttons, the history's page, the status line) at least
// 4.5:1 against what it is drawn on.
std::vector<Measure> ExpectTextContrast(const TMain& window, const QImage& image, int ring) {
  const double ratio = window.devicePixelRatio();
  std::vector<Measure> measured;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    const auto* label = qobject_cast<const QLabel*>(w);
    const auto* page = qobject_cast<const QTextEdit*>(w);
    QRect area;
    if (label && !label->text().isEmpty()) {
      area = label->contentsRect().translated(w->mapTo(&window, QPoint(0, 0)));
    } else if (button && !button->text().isEmpty()) {
      area = OnWindow(window, *w).adjusted(3, 3, -3, -3);  // inside the button's bevel
    } else if (page) {
      area = OnWindow(window, *page->viewport()).adjusted(ring + 1, ring + 1, -ring - 1, -ring - 1);
    } else {
      continue;
    }
    // Only this control's own text: rows another label or button overlaps (the about panel's
    // labels touch by a pixel) are left out.
    for (const QWidget* other : window.findChildren<QWidget*>()) {
      if (other == w || !other->isVisible() ||
          !(qobject_cast<const QLabel*>(other) || qobject_cast<const QAbstractButton*>(other)))
        continue;
      const QRect o = OnWindow(window, *other);
      if (!o.intersects(area) || o.contains(area)) continue;
      if (o.center().y() < area.center().y())
        area.setTop(std::max(area.top(), o.bottom() + 1));
      else
        area.setBottom(std::min(area.bottom(), o.top() - 1));
    }
    const double contrast = MeasuredContrast(image, InDevicePixels(area, ratio));
    measured.push_back({w->objectName().toStdString(), contrast});
    EXPECT_GE(contrast, 4.5) << w->objectName().toStdString();
  }
  return measured;
}

// The focus ring around `ringed`: at least 2 pixels (of the desktop's scale) wide and 3:1
// against both sides, the control's inside and what is around it (next to the control's left
// edge, or its top edge).
Measure ExpectFocusRing(const TMain& window, const QImage& image, const QWidget& ringed, bool outsideLeft) {
  const double ratio = window.devicePixelRatio();
  const QRect r = InDevicePixels(OnWindow(window, ringed), ratio);
  const int x = r.center().x();
  const QRgb ring = At(image, x, r.top());
  int width = 0;
  while (r.top() + width < r.bottom() && At(image, x, r.top() + width) == ring) ++width;
  const QRgb inside = At(image, x, r.top() + width + 1);
  // Outside: the background of a strip along the edge (the history's text may run there).
  const int strip = std::max(2, int(std::lround(4 * ratio)));
  QRgb outside = 0;
  MeasuredContrast(image,
                   outsideLeft ? QRect(r.left() - strip, r.top(), strip, r.height())
                               : QRect(r.left(), r.top() - strip, r.width(), strip),
                   &outside);
  const double in = ui::ContrastRatio(QColor(ring), QColor(inside));
  const double out = ui::ContrastRatio(QColor(ring), QColor(outside));
  const std::string what = ringed.objectName().toStdString() + " ring";
  EXPECT_GE(width, std::lround(2 * ratio)) << what;
  EXPECT_EQ(At(image, r.left(), r.center().y()), ring) << what << ": the left edge too";
  EXPECT_GE(in, 3.0) << what << " against the inside";
  EXPECT_GE(out, 3.0) << what << " against the outside";
  std::printf("    %s: %d px, %.2f:1 inside, %.2f:1 outside\n", what.c_str(), width, in, out);
  return {what, std::min(in, out)};
}

// Nothing cut off: the window on the screen, every control in the window, every caption inside
// its control, the history's newest roll within the page's width.
void ExpectNothingCutOff(const TMain& window) {
  EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow()) continue;
    EXPECT_TRUE(window.rect().contains(OnWindow(window, *w))) << w->objectName().toStdString();
  }
  ExpectCaptionsFit(window);
  const auto* history = window.findChild<QTextEdit*>(QStringLiteral("History"));
  for (QTextBlock b = history->document()->firstBlock(); b.isValid(); b = b.next())
    for (int i = 0; i < b.layout()->lineCount(); ++i)
      EXPECT_LE(b.layout()->lineAt(i).naturalTextWidth(), history->viewport()->width());
}

TEST(Screenshot, AtEveryZoomAndInEveryPaletteTheTextReadsAndNothingIsCutOff) {
  fake_speech::FakeSpeechRuntime runtime;
  const QPalette before = QApplication::palette();
  for (const Look& look : Looks()) {
    QApplication::setPalette(look.palette);
    for (int zoom : {100, 200, 400}) {
      SCOPED_TRACE(std::string(look.name) + " at " + std::to_string(zoom) + " %");
      std::printf("  %s, zoom %d %%%s\n", look.name, zoom, Way().c_str());
      TMain window;
      window.SetZoom(zoom);
      window.show();
      window.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
      auto* history = window.findChild<QTextEdit*>(QStringLiteral("History"));
      auto* line = window.findChild<QLineEdit*>(QStringLiteral("RollLine"));
      // A long roll typed, one of the keys.
      SetRandSeed(7u);
      QTest::keyClick(history, Qt::Key_Slash);
      QTest::keyClicks(line, QStringLiteral("2d6+1d8+3d4kh2+5 fireball"));
      QTest::keyClick(line, Qt::Key_Return);
      window.findChild<QAction*>(QStringLiteral("D20"))->trigger();
      QSignalSpy tick(window.findChild<QTimer*>(QStringLiteral("rollTimer")), &QTimer::timeout);
      ASSERT_TRUE(tick.wait(5000));
      QCoreApplication::processEvents();
      ASSERT_TRUE(history->hasFocus());
      std::printf("    window %dx%d, history %dx%d at %d px, keypad button %d px, status line %d px\n", window.width(),
                  window.height(), history->width(), history->height(), history->font().pixelSize(),
                  window.findChild<QWidget*>(QStringLiteral("SpeedButton1"))->font().pixelSize(),
                  window.findChild<QWidget*>(QStringLiteral("SpeechStatus"))->font().pixelSize());

      const std::string name = std::string("look-") + look.name + "-" + std::to_string(zoom);
      const QImage image = Grab(window, name.c_str());
      ExpectNothingCutOff(window);
      const int ring = window.findChild<ui::FocusRing*>(QStringLiteral("FocusRing"))->Width();
      double lowest = 21;
      std::string lowestWhat;
      for (const Measure& m : ExpectTextContrast(window, image, std::max(ring, 4)))
        if (m.ratio < lowest) {
          lowest = m.ratio;
          lowestWhat = m.what;
        }
      std::printf("    lowest text contrast %.2f:1 (%s)\n", lowest, lowestWhat.c_str());
      ExpectFocusRing(window, image, *history, true);

      // The roll line open: its own ring, over the history's page.
      QTest::keyClick(history, Qt::Key_Slash);
      QTest::keyClicks(line, QStringLiteral("4d6kh3"));
      QCoreApplication::processEvents();
      const QImage open = Grab(window, (name + "-line").c_str());
      ExpectFocusRing(window, open, *line, false);
      ExpectNothingCutOff(window);

      // An answer of odds in the status line, at the history's size.
      QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(line, QStringLiteral("2d6 ?<=4"));
      QTest::keyClick(line, Qt::Key_Return);
      QCoreApplication::processEvents();
      const auto* status = window.findChild<QLabel*>(QStringLiteral("SpeechStatus"));
      EXPECT_EQ(status->text(), QStringLiteral("2 d6: 4 or less, 16.7 percent"));
      // At the history's size where half the window holds it so, else as large as it holds it.
      EXPECT_LE(status->font().pixelSize(), history->font().pixelSize());
      EXPECT_GT(status->font().pixelSize(), 13);
      std::printf("    answer at %d px in %dx%d\n", status->font().pixelSize(), status->width(), status->height());
      const QImage answered = Grab(window, (name + "-answer").c_str());
      ExpectNothingCutOff(window);
      ExpectTextContrast(window, answered, std::max(ring, 4));
    }
  }
  QApplication::setPalette(before);
}
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Only DejaVu's fonts: a fontconfig set-up of its own that knows that one folder.
  QTemporaryDir fonts;
  if (OnlyDejaVu()) {
    const char* dejavu = "/usr/share/fonts/truetype/dejavu";
    if (access(dejavu, R_OK) != 0 || !fonts.isValid()) {
      std::fprintf(stderr, "no %s (fonts-dejavu-core)\n", dejavu);
      return 1;
    }
    const std::string file = fonts.filePath(QStringLiteral("fonts.conf")).toStdString();
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                        << "  <dir>" << dejavu << "</dir>\n  <cachedir>" << fonts.path().toStdString()
                        << "/cache</cachedir>\n</fontconfig>\n";
    setenv("FONTCONFIG_FILE", file.c_str(), 1);
  }
  XServer server(Env("TW_SCREEN", "1024x768x24"));
  if (server.Display().empty()) {
    std::fprintf(stderr, "could not start Xvfb\n");
    return 1;
  }
  setenv("DISPLAY", server.Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  int rc = 1;
  {
    QApplication app(argc, argv);
    Application::SetTitle(QStringLiteral("Tumblewick"));
    // A larger desktop font (as a desktop's settings give the application font).
    if (const std::string points = Env("TW_DESKTOP_POINTS"); !points.empty()) {
      QFont font = QApplication::font();
      font.setPointSizeF(std::stod(points));
      QApplication::setFont(font);
    }
    (void)CoInitialize(nullptr);
    platform::DrainApartmentOnEventLoop();
    rc = RUN_ALL_TESTS();
    if (auto apartment = CoGetApartment()) apartment->SetWaker(nullptr);
    CoUninitialize();
  }
  return rc;
}
