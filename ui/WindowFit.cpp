// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowFit.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

int Scaled(int value, double scale) { return static_cast<int>(std::lround(value * scale)); }

// The controls placed on `parent`, and theirs in turn; a scroll area's own parts are its own.
void CollectControls(QWidget& parent, std::vector<QWidget*>& out) {
  for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    out.push_back(child);
    if (!qobject_cast<QAbstractScrollArea*>(child)) CollectControls(*child, out);
  }
}

int OwnPixelSize(const QWidget& widget) { return widget.testAttribute(Qt::WA_SetFont) ? widget.font().pixelSize() : 0; }

void SetPixelSize(QWidget& widget, int pixels) {
  QFont font = widget.font();
  font.setPixelSize(std::max(pixels, 1));
  widget.setFont(font);
}

// Whether `text` fits on one line of `room` in `font`: the advance as the label lays the line
// out (fractional, as its line breaking measures it), and the height of what is drawn (the
// stored labels are as high as their characters, not their lines).
bool Fits(const QFont& font, const QString& text, QSize room) {
  return QFontMetricsF(font).horizontalAdvance(text) <= room.width() &&
         QFontMetrics(font).tightBoundingRect(text).height() <= room.height();
}

}  // namespace

double ScaleToFit(QSize stored, QSize available) {
  if (stored.isEmpty() || available.isEmpty()) return 1.0;
  const double scale =
      std::min({1.0, double(available.width()) / stored.width(), double(available.height()) / stored.height()});
  // A window a tenth of its size shows nothing; smaller than that is no use either.
  return std::max(scale, 0.1);
}

StoredLayout::StoredLayout(QWidget& window, std::vector<QWidget*> keepFont)
    : window_(window), size_(window.size()), windowPixelSize_(OwnPixelSize(window)) {
  std::vector<QWidget*> controls;
  CollectControls(window, controls);
  for (QWidget* control : controls) {
    const bool kept = std::find(keepFont.begin(), keepFont.end(), control) != keepFont.end();
    controls_.push_back({control, control->geometry(), kept ? 0 : OwnPixelSize(*control)});
  }
}

void StoredLayout::Apply(double scale) {
  scale_ = scale;
  // The window's font first: the controls without a font of their own take it from there.
  if (windowPixelSize_ > 0) SetPixelSize(window_, Scaled(windowPixelSize_, scale));
  for (const Control& c : controls_) {
    const QRect& g = c.geometry;
    const int left = Scaled(g.left(), scale);
    const int top = Scaled(g.top(), scale);
    c.widget->setGeometry(left, top, Scaled(g.left() + g.width(), scale) - left,
                          Scaled(g.top() + g.height(), scale) - top);
    if (c.pixelSize > 0) SetPixelSize(*c.widget, Scaled(c.pixelSize, scale));
  }
  window_.setFixedSize(Scaled(size_.width(), scale), Scaled(size_.height(), scale));
}

int StoredLayout::PixelSize(const QWidget& control) const {
  for (const Control& c : controls_)
    if (c.widget == &control) return c.pixelSize > 0 ? Scaled(c.pixelSize, scale_) : 0;
  return 0;
}

bool FitCaption(QLabel& label, const QString& text, int pixelSize) {
  const QSize room = label.contentsRect().size();
  QFont font = label.font();
  bool whole = false;
  if (pixelSize > 0) {
    const int smallest = std::max(1, static_cast<int>(std::ceil(pixelSize * 0.8)));
    for (int pixels = pixelSize; pixels >= smallest && !whole; --pixels) {
      font.setPixelSize(pixels);
      whole = Fits(font, text, room);
    }
    label.setFont(font);  // the size that fits, or the smallest
  } else {
    whole = Fits(font, text, room);
  }
  if (whole) {
    label.setText(text);
    label.setToolTip(QString());
  } else {
    label.setText(QFontMetricsF(font).elidedText(text, Qt::ElideRight, room.width()));
    label.setToolTip(text);
  }
  if (label.accessibleName().isEmpty()) label.setAccessibleName(text);
  return whole;
}

}  // namespace ui
