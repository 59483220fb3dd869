// SPDX-License-Identifier: GPL-3.0-or-later
// Laying the stored layout out and fitting a caption to its label: the layout at any window size
// and text size, and a label's text whole, smaller or shortened, in DejaVu
// Sans (the font a fresh Debian has, and a wide one).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>

#include "ui/WindowFit.h"

namespace {

QFont PixelFont(int pixels) {
  QFont font;
  font.setPixelSize(pixels);
  return font;
}

// A window laid out as the stored one is: a keypad of two labels (one with the window's font),
// a pane right of it with a line at its foot, a status line below both.
class StoredLayoutTest : public ::testing::Test {
 protected:
  StoredLayoutTest() {
    window_.resize(300, 110);
    window_.setFont(PixelFont(12));
    left_->setGeometry(0, 0, 50, 50);
    left_->setFont(PixelFont(20));
    middle_->setGeometry(50, 0, 50, 50);
    pane_->setGeometry(100, 0, 200, 100);
    pane_->setFont(PixelFont(35));
    foot_->setGeometry(100, 80, 200, 20);
    foot_->setFont(PixelFont(10));
    status_->setGeometry(0, 100, 300, 10);
    status_->setFont(PixelFont(8));
  }
  QWidget window_;
  QLabel* left_ = new QLabel(QStringLiteral("L"), &window_);
  QLabel* middle_ = new QLabel(QStringLiteral("M"), &window_);  // the window's font
  QTextEdit* pane_ = new QTextEdit(&window_);
  QLineEdit* foot_ = new QLineEdit(&window_);
  QLabel* status_ = new QLabel(QStringLiteral("S"), &window_);
};

TEST_F(StoredLayoutTest, TheKeypadKeepsItsProportionsAndThePaneTakesTheRoom) {
  ui::StoredLayout layout(window_, {pane_, foot_, status_});
  EXPECT_EQ(layout.Size(), QSize(300, 110));
  EXPECT_EQ(layout.SizeFor(2.0, {1000, 1000}), QSize(600, 220));
  EXPECT_EQ(layout.SizeFor(2.0, {500, 150}), QSize(500, 150));
  EXPECT_EQ(layout.SizeFor(0.5, {1000, 1000}), QSize(150, 55));
  EXPECT_EQ(layout.MinimumSize(), QSize(120, 44));

  const struct {
    const char* what;
    QSize client;
    double text;
    int statusHeight;
    double keypad;
    QRect left, middle, pane, foot, status;
    int leftPixels, windowPixels, panePixels, footPixels, statusPixels;
  } cases[] = {
      // clang-format off
      {"stored", {300, 110}, 1.0, 0, 1.0, {0, 0, 50, 50}, {50, 0, 50, 50}, {100, 0, 200, 100}, {100, 80, 200, 20},
       {0, 100, 300, 10}, 20, 12, 35, 10, 8},
      {"wider", {600, 150}, 1.0, 0, 1.0, {0, 0, 50, 50}, {50, 0, 50, 50}, {100, 0, 500, 140}, {100, 120, 500, 20},
       {0, 140, 600, 10}, 20, 12, 35, 10, 8},
      {"twice in twice the room", {600, 220}, 2.0, 0, 2.0, {0, 0, 100, 100}, {100, 0, 100, 100}, {200, 0, 400, 200},
       {200, 160, 400, 40}, {0, 200, 600, 20}, 40, 24, 70, 20, 16},
      // Four times in the stored room: the status line a sixth of the window, the keypad as
      // large as the rest holds, the pane's text showing two lines, its foot a third of it.
      {"four times in the stored room", {300, 110}, 4.0, 0, 0.92, {0, 0, 46, 46}, {46, 0, 46, 46}, {92, 0, 208, 92},
       {92, 61, 208, 31}, {0, 92, 300, 18}, 18, 11, 37, 15, 15},
      {"half", {300, 110}, 0.5, 0, 0.5, {0, 0, 25, 25}, {25, 0, 25, 25}, {50, 0, 250, 105}, {50, 95, 250, 10},
       {0, 105, 300, 5}, 10, 6, 18, 5, 4},
      // A status line of a given height: under the pane alone, its font left as it was; the
      // keypad keeps its size.
      {"a high status line", {300, 110}, 1.0, 40, 1.0, {0, 0, 50, 50}, {50, 0, 50, 50}, {100, 0, 200, 70},
       {100, 50, 200, 20}, {100, 70, 200, 40}, 20, 12, 35, 10, 4},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    layout.Apply(c.client, c.text, c.statusHeight);
    EXPECT_NEAR(layout.KeypadScale(), c.keypad, 1e-9);
    EXPECT_EQ(left_->geometry(), c.left);
    EXPECT_EQ(middle_->geometry(), c.middle);
    EXPECT_EQ(pane_->geometry(), c.pane);
    EXPECT_EQ(foot_->geometry(), c.foot);
    EXPECT_EQ(status_->geometry(), c.status);
    EXPECT_EQ(left_->font().pixelSize(), c.leftPixels);
    EXPECT_EQ(middle_->font().pixelSize(), c.windowPixels);
    EXPECT_EQ(pane_->font().pixelSize(), c.panePixels);
    EXPECT_EQ(foot_->font().pixelSize(), c.footPixels);
    EXPECT_EQ(status_->font().pixelSize(), c.statusPixels);
    EXPECT_EQ(layout.PixelSize(*left_), c.leftPixels);
    EXPECT_EQ(layout.PixelSize(*middle_), 0);
    EXPECT_EQ(window_.minimumSize(), QSize(0, 0)) << "the window is not fixed";
  }
}

class FitCaptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    if (QFontInfo(font).family() != QStringLiteral("DejaVu Sans")) GTEST_SKIP() << "DejaVu Sans is not installed";
    label_.setFont(font);
  }
  // A label of the about panel's: one line, 11-pixel text.
  void Place(int width) { label_.setGeometry(0, 0, width, 13); }
  double Advance() const { return QFontMetricsF(label_.font()).horizontalAdvance(label_.text()); }
  QString AccessibleName() { return QAccessible::queryAccessibleInterface(&label_)->text(QAccessible::Name); }

  QLabel label_;
};

TEST_F(FitCaptionTest, AShortTextKeepsTheStoredSize) {
  Place(122);
  EXPECT_TRUE(ui::FitCaption(label_, QStringLiteral("dice@tumblewick.org"), 11));
  EXPECT_EQ(label_.text(), QStringLiteral("dice@tumblewick.org"));
  EXPECT_EQ(label_.font().pixelSize(), 11);
  EXPECT_TRUE(label_.toolTip().isEmpty());
}

TEST_F(FitCaptionTest, ATextTooWideForTheStoredSizeIsShownWholeInASmallerOne) {
  // What DejaVu cut to 'Tumblewick' and to 'https://example.org/' with the stored size.
  for (const auto& [text, width] : {std::pair{"Tumblewick devs", 84}, std::pair{"https://example.org/dice", 124}}) {
    SCOPED_TRACE(text);
    Place(width);
    EXPECT_TRUE(ui::FitCaption(label_, QString::fromLatin1(text), 11));
    EXPECT_EQ(label_.text(), QString::fromLatin1(text));
    EXPECT_LT(label_.font().pixelSize(), 11);
    EXPECT_GE(label_.font().pixelSize(), 9);
    EXPECT_LE(Advance(), width);
    EXPECT_TRUE(label_.toolTip().isEmpty());
  }
}

TEST_F(FitCaptionTest, ATextTooWideAtEightyPercentIsShortenedAndWholeInTheTooltipAndToAScreenReader) {
  const QString text = QStringLiteral("The Tumblewick developers and their friends");
  Place(84);
  EXPECT_FALSE(ui::FitCaption(label_, text, 11));
  EXPECT_EQ(label_.font().pixelSize(), 9);
  EXPECT_TRUE(label_.text().endsWith(QChar(0x2026))) << label_.text().toStdString();
  EXPECT_TRUE(text.startsWith(label_.text().chopped(1)));
  EXPECT_LE(Advance(), 84);
  EXPECT_EQ(label_.toolTip(), text);
  EXPECT_EQ(AccessibleName(), text);

  // Fitted again with room enough (a wider label, as at another scale): whole, no tooltip.
  Place(400);
  EXPECT_TRUE(ui::FitCaption(label_, text, 11));
  EXPECT_EQ(label_.text(), text);
  EXPECT_EQ(label_.font().pixelSize(), 11);
  EXPECT_TRUE(label_.toolTip().isEmpty());
}

TEST_F(FitCaptionTest, ALabelsOwnAccessibleNameIsKept) {
  label_.setAccessibleName(QStringLiteral("Key for D2"));
  Place(10);
  ui::FitCaption(label_, QStringLiteral("F2 and more"), 11);
  EXPECT_EQ(AccessibleName(), QStringLiteral("Key for D2"));
}

TEST_F(FitCaptionTest, AWrappedTextTakesTheLinesItNeedsInTheLargestSizeThatFitsTheHeight) {
  const QString text = QStringLiteral("d20 plus 5 with advantage: 15 or more, 79.8 percent");
  label_.setGeometry(0, 0, 300, 40);
  // Room enough: the size asked for, over several lines.
  const int high = ui::FitWrapped(label_, text, 35, 13, 300, 400);
  EXPECT_EQ(label_.font().pixelSize(), 35);
  EXPECT_EQ(label_.text(), text);
  EXPECT_TRUE(label_.wordWrap());
  EXPECT_GT(high, 2 * 35);
  EXPECT_LE(high, 400);
  // Less height: a smaller size that still shows it whole.
  const int lower = ui::FitWrapped(label_, text, 35, 13, 300, high - 1);
  EXPECT_LT(label_.font().pixelSize(), 35);
  EXPECT_LE(lower, high - 1);
  EXPECT_EQ(label_.text(), text);
  EXPECT_TRUE(label_.toolTip().isEmpty());
  // Not even the smallest fits: shortened, whole in the tooltip and to a screen reader.
  EXPECT_LE(ui::FitWrapped(label_, text, 35, 13, 300, 20), 20);
  EXPECT_EQ(label_.font().pixelSize(), 13);
  EXPECT_TRUE(label_.text().endsWith(QChar(0x2026))) << label_.text().toStdString();
  EXPECT_EQ(label_.toolTip(), text);
  EXPECT_EQ(AccessibleName(), text);
}

}  // namespace
