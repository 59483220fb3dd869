// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the stored layout to the screen and each caption to its control, whatever font the
// desktop gives and whatever scale it draws at. The stored layout is the size at scale 1;
// where it does not fit the screen's available area, StoredLayout lays it out smaller, and
// FitCaption keeps a one-line label's text inside the label.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace ui {

// The share of `stored` (at most 1) that fits into `available`.
double ScaleToFit(QSize stored, QSize available);

// A window's stored layout: its size and, for every control placed on it (not the insides of
// a scroll area, which lay themselves out), the geometry and the font's pixel size as they are
// when it is made.
class StoredLayout {
 public:
  // Records `window` as it is now. The controls in `keepFont` keep their font at any scale.
  StoredLayout(QWidget& window, std::vector<QWidget*> keepFont);

  QSize Size() const { return size_; }
  double Scale() const { return scale_; }
  // The pixel size of `control`'s font at the current scale: its stored size scaled (0 for a
  // control that is not recorded or has no font of its own).
  int PixelSize(const QWidget& control) const;

  // Lays the window out at `scale` times its stored size: every edge of every control moved
  // to the same share of its place (so that controls that touched still touch), every font
  // but the kept ones scaled alike, and the window fixed at that size. 1 is the stored layout.
  void Apply(double scale);

 private:
  struct Control {
    QWidget* widget;
    QRect geometry;
    int pixelSize;  // 0: the control's font is its parent's
  };

  QWidget& window_;
  QSize size_;
  int windowPixelSize_;
  std::vector<Control> controls_;
  double scale_ = 1.0;
};

// Shows `text` on `label`'s one line in its font at `pixelSize` if it fits, else in the
// largest smaller pixel size down to 80% of `pixelSize` that fits; if none does, at that
// smallest size shortened with "…", the whole text then in the tooltip. A label without an
// accessible name of its own is given the whole text as its name, so a screen reader never
// reads the shortened one. Returns whether the whole text is shown.
bool FitCaption(QLabel& label, const QString& text, int pixelSize);

}  // namespace ui
