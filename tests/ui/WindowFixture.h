// SPDX-License-Identifier: GPL-3.0-or-later
// A shown main window over the recording speech engine, and helpers to read what the
// engine was told and what the history holds.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fake_speech.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "ui/FrmMain.h"

namespace ui_test {

inline const QString kWelcome = QStringLiteral("Welcome Master Zevrin. Press F1 for instructions.");
inline const QString kHelp = QStringLiteral(
    "We are pleased to be your magical dice, Zevrin. Roll dice by pressing the function keys.. By pressing more "
    "than once, rolls are stacked. Press enter to make me repeat the last roll. Shift F1 tells the other keys, one "
    "part at each press: the roll line and its odds, the history, the voice and the saved rolls.");

// The log line of one spoken line.
inline std::string Said(const QString& text) {
  return "TextData \"" + fake_speech::EscapeBytes(text.toStdString()) + "\\r\\n\"";
}
inline const std::string kReset = "AudioReset";

// The values Random(sides) + 1 gives after SetRandSeed(seed); the generator is left seeded
// with seed again, so the next roll draws exactly these.
inline std::vector<int> PeekRolls(std::uint32_t seed, int sides, int count) {
  SetRandSeed(seed);
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(Random(sides) + 1);
  SetRandSeed(seed);
  return values;
}

// The first seed whose next count rolls of a die with sides sum to total; the generator is
// left seeded with it.
inline std::uint32_t SeedForTotal(int sides, int count, int total) {
  for (std::uint32_t seed = 1; seed < 1000000; ++seed) {
    int sum = 0;
    for (int v : PeekRolls(seed, sides, count)) sum += v;
    if (sum == total) return seed;
  }
  ADD_FAILURE() << "no seed gives " << count << "d" << sides << " = " << total;
  return 0;
}

class WindowTest : public ::testing::Test {
 protected:
  explicit WindowTest(std::vector<std::string> modes = {"Mode A"}) : runtime_(std::move(modes)) {}

  void SetUp() override {
    Open();
    WaitForWelcome();
  }

  // Creates and shows the window, active, with the focus where it puts it; beforeShow runs
  // between the two.
  void Open(const std::function<void(TMain&)>& beforeShow = {}) {
    window_ = std::make_unique<TMain>();
    if (beforeShow) beforeShow(*window_);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    timer_ = window_->findChild<QTimer*>(QStringLiteral("rollTimer"));
    history_ = window_->findChild<QTextEdit*>(QStringLiteral("History"));
    ASSERT_NE(timer_, nullptr);
    ASSERT_NE(history_, nullptr);
  }

  void TearDown() override { window_.reset(); }

  // Waits for the welcome that FormShow speaks once the window is on screen, then forgets it.
  void WaitForWelcome() {
    const std::string welcome = Said(kWelcome);
    QTRY_VERIFY_WITH_TIMEOUT(Contains(Speech(), welcome), 5000);
    runtime_.ClearLog();
  }

  // What the engine was told since the last ClearLog: resets and texts, in order.
  std::vector<std::string> Speech() const { return runtime_.Calls({"TextData", "AudioReset"}); }
  static bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  QStringList HistoryLines() const {
    const QString text = history_->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  }

  // Waits for the pending roll (the timer's tick) with a bound.
  void WaitForRoll() {
    ASSERT_TRUE(timer_->isActive()) << "no roll pending";
    QSignalSpy tick(timer_, &QTimer::timeout);
    ASSERT_TRUE(tick.wait(5000));
  }

  void Key(Qt::Key key, QWidget* target = nullptr) { QTest::keyClick(target ? target : history_.data(), key); }

  fake_speech::FakeSpeechRuntime runtime_;
  platform::ExceptionCapture shown_;
  std::unique_ptr<TMain> window_;
  QPointer<QTimer> timer_;
  QPointer<QTextEdit> history_;
};

}  // namespace ui_test
