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
  if (font != widget.font()) widget.setFont(font);
}

// Whether `text` fits on one line of `room` in `font`: the advance as the label lays the line
// out (fractional, as its line breaking measures it), and the height of what is drawn (the
// stored labels are as high as their characters, not their lines).
bool Fits(const QFont& font, const QString& text, QSize room) {
  return QFontMetricsF(font).horizontalAdvance(text) <= room.width() &&
         QFontMetrics(font).tightBoundingRect(text).height() <= room.height();
}

// A window a tenth of its size shows nothing; smaller than that is no use either.
constexpr double kSmallest = 0.1;

}  // namespace

StoredLayout::StoredLayout(QWidget& window, Parts parts)
    : window_(window), parts_(parts), size_(window.size()), windowPixelSize_(OwnPixelSize(window)) {
  std::vector<QWidget*> controls;
  CollectControls(window, controls);
  for (QWidget* control : controls) {
    const int pixels = OwnPixelSize(*control);
    controls_.push_back({control, control->geometry(), pixels, pixels});
  }
}

StoredLayout::Control* StoredLayout::Find(const QWidget* widget) {
  for (Control& c : controls_)
    if (c.widget == widget) return &c;
  return nullptr;
}

QSize StoredLayout::SizeFor(double text, QSize room) const {
  const QSize wanted(Scaled(size_.width(), text), Scaled(size_.height(), text));
  return wanted.boundedTo(room).expandedTo(MinimumSize().boundedTo(room));
}

QSize StoredLayout::MinimumSize() const { return {Scaled(size_.width(), 0.4), Scaled(size_.height(), 0.4)}; }

int StoredLayout::PixelSize(const QWidget& control) const {
  for (const Control& c : controls_)
    if (c.widget == &control) return c.pixelSize > 0 ? c.current : 0;
  return 0;
}

void StoredLayout::Apply(QSize client, double text, int statusHeight) {
  Control* pane = Find(parts_.pane);
  Control* foot = Find(parts_.foot);
  Control* status = Find(parts_.status);
  if (!pane || !foot || !status || client.isEmpty()) return;
  const int width = client.width();
  const int height = client.height();

  // The status line along the bottom, at its own size; the keypad is laid out above it.
  const int storedStatus = status->geometry.height();
  const double statusScale = std::max(kSmallest, std::min(text, height / 6.0 / storedStatus));
  const int ownStatus = std::min(Scaled(storedStatus, statusScale), height - 1);
  const bool tall = statusHeight > 0;
  if (!tall) {
    status->current = std::max(1, Scaled(status->pixelSize, statusScale));
    SetPixelSize(*status->widget, status->current);
  }
  const int above = height - ownStatus;

  // The keypad keeps its proportions: as large as the text, as far as the height above the
  // status line and its share of the width hold it.
  const QSize storedKeypad(pane->geometry.left(), status->geometry.top());
  keypad_ = std::max(kSmallest, std::min({text, double(above) / storedKeypad.height(), double(width) / size_.width()}));
  if (windowPixelSize_ > 0) SetPixelSize(window_, Scaled(windowPixelSize_, keypad_));
  for (Control& c : controls_) {
    if (&c == pane || &c == foot || &c == status) continue;
    const QRect& g = c.geometry;
    const int left = Scaled(g.left(), keypad_);
    const int top = Scaled(g.top(), keypad_);
    c.widget->setGeometry(left, top, Scaled(g.left() + g.width(), keypad_) - left,
                          Scaled(g.top() + g.height(), keypad_) - top);
    if (c.pixelSize > 0) {
      c.current = std::max(1, Scaled(c.pixelSize, keypad_));
      SetPixelSize(*c.widget, c.current);
    }
  }

  // The pane takes the rest; its text as large as asked while two of its lines show. A status
  // line of a given height stands under the pane alone, so that the keypad keeps its size.
  const int paneLeft = std::min(Scaled(storedKeypad.width(), keypad_), width - 1);
  const int paneHeight = tall ? std::max(1, height - std::min(statusHeight, height - 1)) : above;
  const QRect paneRect(paneLeft, 0, width - paneLeft, paneHeight);
  pane->widget->setGeometry(paneRect);
  if (pane->pixelSize > 0) {
    const double lines = 2.5;  // two lines and the spacing around them
    pane->current = std::max(1, Scaled(pane->pixelSize, std::min(text, above / lines / pane->pixelSize)));
    SetPixelSize(*pane->widget, pane->current);
  }
  const int storedFoot = foot->geometry.height();
  const double footScale = std::max(kSmallest, std::min(text, paneHeight / 3.0 / storedFoot));
  const int footHeight = Scaled(storedFoot, footScale);
  foot->widget->setGeometry(paneLeft, paneHeight - footHeight, paneRect.width(), footHeight);
  if (foot->pixelSize > 0) {
    foot->current = std::max(1, Scaled(foot->pixelSize, footScale));
    SetPixelSize(*foot->widget, foot->current);
  }
  if (tall)
    status->widget->setGeometry(paneLeft, paneHeight, paneRect.width(), height - paneHeight);
  else
    status->widget->setGeometry(0, above, width, ownStatus);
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

int FitWrapped(QLabel& label, const QString& text, int pixelSize, int smallest, int width, int maxHeight) {
  // The label's frame, margin and indent around its text.
  const QMargins around = label.contentsMargins();
  const int edges = 2 * (label.frameWidth() + label.margin());
  const int indent = std::max(0, label.indent());
  const int textWidth = std::max(1, width - around.left() - around.right() - edges - indent);
  const int extra = around.top() + around.bottom() + edges;
  QFont font = label.font();
  smallest = std::clamp(smallest, 1, std::max(1, pixelSize));
  int needed = 0;
  bool whole = false;
  for (int pixels = std::max(1, pixelSize); pixels >= smallest && !whole; --pixels) {
    font.setPixelSize(pixels);
    needed = QFontMetrics(font).boundingRect(QRect(0, 0, textWidth, 1 << 20), Qt::TextWordWrap, text).height() + extra;
    whole = needed <= maxHeight;
  }
  label.setFont(font);
  label.setWordWrap(true);
  if (whole) {
    label.setText(text);
    label.setToolTip(QString());
    return needed;
  }
  // As many whole lines as the height holds, the last shortened.
  const QFontMetrics metrics(font);
  const int lines = std::max(1, (maxHeight - extra) / std::max(1, metrics.lineSpacing()));
  label.setText(metrics.elidedText(text, Qt::ElideRight, textWidth * lines - metrics.averageCharWidth() * 2 * lines));
  label.setToolTip(text);
  if (label.accessibleName().isEmpty()) label.setAccessibleName(text);
  return std::min(maxHeight, extra + lines * metrics.lineSpacing());
}

}  // namespace ui
