// SPDX-License-Identifier: GPL-3.0-or-later
// Laying the stored layout out in a window of any size at any text size, and fitting each
// caption to its control, whatever font the desktop gives and whatever scale it draws at. The
// stored layout is the window at 100 %: the keypad on the left, the history pane on the right
// with the typed roll line at its foot, the status line below both. A larger window gives the
// pane its room; larger text makes the keypad larger as a whole, as far as the window holds it.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace ui {

// A window's stored layout: its size and, for every control placed on it (not the insides of
// a scroll area, which lay themselves out), the geometry and the font's pixel size as they are
// when it is made.
class StoredLayout {
 public:
  // The parts that do not scale with the keypad: the pane right of it (from the keypad's right
  // edge to the window's, over the whole height above the status line), the line at the pane's
  // foot, and the status line along the window's bottom edge. Every other control is the
  // keypad's.
  struct Parts {
    QWidget* pane;
    QWidget* foot;
    QWidget* status;
  };
  // Records `window` as it is now.
  StoredLayout(QWidget& window, Parts parts);

  QSize Size() const { return size_; }
  // The window's size for text `text` times the stored size: the stored size as much larger (or
  // smaller), within `room`.
  QSize SizeFor(double text, QSize room) const;
  // The smallest window the layout is of use in.
  QSize MinimumSize() const;

  // The keypad's share of its stored size, and the pane's text's, as last laid out.
  double KeypadScale() const { return keypad_; }
  // The pixel size of `control`'s font as last laid out (0 for a control that is not recorded
  // or has no font of its own).
  int PixelSize(const QWidget& control) const;

  // Lays the window out in `client` with text `text` times its stored size:
  // - the status line as high as its text needs, up to a sixth of the window (or, when
  //   `statusHeight` is given, that high under the pane alone, its font left as it is);
  // - the keypad, its edges and fonts moved and scaled alike (so that controls that touched still
  //   touch), as large as the text asks where the window holds it, else as large as it holds;
  // - the pane over the rest, its font as large as the text asks, up to what shows two lines;
  //   the foot line at its bottom, up to a third of it high.
  // At the stored size and text 1 this is the stored layout.
  void Apply(QSize client, double text, int statusHeight = 0);

 private:
  struct Control {
    QWidget* widget;
    QRect geometry;
    int pixelSize;  // 0: the control's font is its parent's
    int current;    // as last laid out
  };
  Control* Find(const QWidget* widget);

  QWidget& window_;
  Parts parts_;
  QSize size_;
  int windowPixelSize_;
  std::vector<Control> controls_;
  double keypad_ = 1.0;
};

// Shows `text` on `label`'s one line in its font at `pixelSize` if it fits, else in the
// largest smaller pixel size down to 80% of `pixelSize` that fits; if none does, at that
// smallest size shortened with "…", the whole text then in the tooltip. A label without an
// accessible name of its own is given the whole text as its name, so a screen reader never
// reads the shortened one. Returns whether the whole text is shown.
bool FitCaption(QLabel& label, const QString& text, int pixelSize);

// The height a word-wrapping `label` as wide as `width` needs to show `text` whole, in the
// largest pixel size from `pixelSize` down to `smallest` with which that height is at most
// `maxHeight`; the label gets that size and the text (shortened with "…" at the smallest size
// when even that does not fit, the whole text then in the tooltip and the accessible name).
int FitWrapped(QLabel& label, const QString& text, int pixelSize, int smallest, int width, int maxHeight);

}  // namespace ui
