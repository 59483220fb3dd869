// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "ui/Contrast.h"

namespace ui {

// Keeps a see-through child widget over the focused control and paints only a frame along its
// edges. Focus changes in the application, and move, resize, show or hide events of the ringed
// controls, all lead to Follow, which looks the focus up afresh and places or hides the ring. The
// colour is worked out at each paint, so a new palette needs only a repaint.
QColor FocusRingColour(const QPalette& palette) {
  // Against both sides of the ring: the window around the control and the page inside it.
  const QColor window = palette.color(QPalette::Window);
  const QColor page = palette.color(QPalette::Base);
  for (const QColor& colour :
       {palette.color(QPalette::Highlight), palette.color(QPalette::WindowText), palette.color(QPalette::Text)})
    if (ContrastRatio(colour, window) >= 3.0 && ContrastRatio(colour, page) >= 3.0) return colour;
  // Reached when no candidate has 3:1 on both sides; this last choice is measured against the
  // window alone.
  return Readable(palette.color(QPalette::WindowText), window, 3.0);
}

FocusRing::FocusRing(QWidget& window, std::vector<QWidget*> ringed)
    : QWidget(&window), window_(window), ringed_(std::move(ringed)) {
  setObjectName(QStringLiteral("FocusRing"));
  // The ring covers the whole control, so clicks have to pass through to it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  for (QWidget* w : ringed_) w->installEventFilter(this);
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget*) { Follow(); });
}

void FocusRing::SetWidth(int pixels) {
  width_ = std::max(2, pixels);
  Follow();
  update();
}

void FocusRing::Follow() {
  QWidget* focus = QApplication::focusWidget();
  const auto it = std::find(ringed_.begin(), ringed_.end(), focus);
  // With no focus in this application the lookup gets null, matches no ringed control and hides
  // the ring.
  if (it == ringed_.end() || !(*it)->isVisible()) {
    hide();
    return;
  }
  // A control is drawn over the pane it sits in (the roll line over the history's foot), so the
  // ring is drawn over it.
  setGeometry(QRect((*it)->mapTo(&window_, QPoint(0, 0)), (*it)->size()));
  show();
  raise();
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor colour = FocusRingColour(palette());
  const QRect r = rect();
  // Capped at half of each side so opposite bands do not cross: width 8 on a control 10 high gives
  // 5.
  const int w = std::min({width_, r.width() / 2, r.height() / 2});
  painter.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
  // QRect::bottom() is the last row inside, hence the + 1: height 20 and w 2 fill rows 18 and 19.
  painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
  painter.fillRect(QRect(r.left(), r.top(), w, r.height()), colour);
  painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), colour);
}

bool FocusRing::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      Follow();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace ui
