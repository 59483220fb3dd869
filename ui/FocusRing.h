// SPDX-License-Identifier: GPL-3.0-or-later
// The ring drawn around the control that holds the keyboard focus (the history or the typed
// roll line), so that a weak eye sees where the keys go: at least 2 pixels wide, in the
// palette's highlight where that stands out from the window and the page by 3:1, else in the
// window's text colour.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <vector>

namespace ui {

// The ring's colour under `palette`.
QColor FocusRingColour(const QPalette& palette);

class FocusRing final : public QWidget {
 public:
  // A ring over `window`, shown around whichever of `ringed` (children of the window) has the
  // focus while the window is active.
  FocusRing(QWidget& window, std::vector<QWidget*> ringed);

  int Width() const { return width_; }
  void SetWidth(int pixels);
  // Around the ringed control with the focus, or hidden.
  void Follow();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  std::vector<QWidget*> ringed_;
  int width_ = 2;
};

}  // namespace ui
