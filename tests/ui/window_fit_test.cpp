// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the stored layout to the screen and a caption to its label: the scale that fits,
// the layout at a scale and back, and a label's text whole, smaller or shortened, in DejaVu
// Sans (the font a fresh Debian has, and a wide one).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QTextEdit>
#include <QWidget>

#include "ui/WindowFit.h"

namespace {

TEST(ScaleToFit, IsTheLargestShareUpToOneThatFits) {
  const struct {
    QSize available;
    double scale;
  } cases[] = {
      {{1280, 768}, 1.0},          // room to spare: the stored size
      {{778, 385}, 1.0},           // exactly
      {{640, 368}, 640.0 / 778},   // twice the size on 1280x800, a panel and a title bar off
      {{1000, 300}, 300.0 / 385},  // too low
      {{10, 10}, 0.1},             // no use smaller than a tenth
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.available.width()) + "x" + std::to_string(c.available.height()));
    EXPECT_DOUBLE_EQ(ui::ScaleToFit({778, 385}, c.available), c.scale);
  }
}

QFont PixelFont(int pixels) {
  QFont font;
  font.setPixelSize(pixels);
  return font;
}

TEST(StoredLayout, LaysTheWindowOutAtAScaleAndBack) {
  QWidget window;
  window.resize(300, 100);
  window.setFont(PixelFont(12));
  auto* left = new QLabel(QStringLiteral("L"), &window);
  left->setGeometry(0, 0, 100, 50);
  left->setFont(PixelFont(20));
  auto* middle = new QLabel(QStringLiteral("M"), &window);  // the window's font
  middle->setGeometry(100, 0, 100, 50);
  auto* history = new QTextEdit(&window);
  history->setGeometry(200, 0, 100, 100);
  history->setFont(PixelFont(35));

  ui::StoredLayout layout(window, {history});
  EXPECT_EQ(layout.Size(), QSize(300, 100));

  layout.Apply(1.0 / 3);
  EXPECT_EQ(window.size(), QSize(100, 33));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(left->geometry(), QRect(0, 0, 33, 17));
  // Neighbours stay neighbours: each edge is rounded once.
  EXPECT_EQ(middle->geometry(), QRect(33, 0, 34, 17));
  EXPECT_EQ(history->geometry(), QRect(67, 0, 33, 33));
  EXPECT_EQ(left->font().pixelSize(), 7);
  EXPECT_EQ(middle->font().pixelSize(), 4);  // inherited from the window's
  EXPECT_EQ(history->font().pixelSize(), 35);
  EXPECT_EQ(layout.PixelSize(*left), 7);
  EXPECT_EQ(layout.PixelSize(*middle), 0);

  layout.Apply(1.0);
  EXPECT_EQ(window.size(), QSize(300, 100));
  EXPECT_EQ(left->geometry(), QRect(0, 0, 100, 50));
  EXPECT_EQ(middle->geometry(), QRect(100, 0, 100, 50));
  EXPECT_EQ(history->geometry(), QRect(200, 0, 100, 100));
  EXPECT_EQ(left->font().pixelSize(), 20);
  EXPECT_EQ(middle->font().pixelSize(), 12);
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

}  // namespace
