// SPDX-License-Identifier: GPL-3.0-or-later
// The window as an X server draws it: the test starts its own Xvfb, shows the window with a
// few rolls in its history, grabs it from the server and finds the layout's rectangles in
// the picture (the raised key-hint panels, the sunken about panel, the history's white
// page). The grab is saved as FrmMain-screenshot.png in the working directory.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fake_speech.h"
#include "platform/Application.h"
#include "platform/EventLoop.h"
#include "platform/Random.h"
#include "platform/com/com.h"
#include "ui/FrmMain.h"

extern char** environ;

namespace {

// An Xvfb of our own on a display it picks itself (-displayfd).
class XServer {
 public:
  XServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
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

  const QImage image = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), QSize(778, 385));
  const QString file = QDir::current().filePath(QStringLiteral("FrmMain-screenshot.png"));
  EXPECT_TRUE(image.save(file)) << file.toStdString();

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

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  XServer server;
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
    (void)CoInitialize(nullptr);
    platform::DrainApartmentOnEventLoop();
    rc = RUN_ALL_TESTS();
    if (auto apartment = CoGetApartment()) apartment->SetWaker(nullptr);
    CoUninitialize();
  }
  return rc;
}
