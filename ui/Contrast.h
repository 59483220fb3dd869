// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast between two colours as WCAG 2.2 measures it, and a palette's colour made readable
// where the palette pairs it with a background too close to it.
#pragma once

#include <QColor>

namespace ui {

// The contrast ratio of two opaque colours, 1 to 21: (L1 + 0.05) / (L2 + 0.05) of their relative
// luminances, the lighter first.
double ContrastRatio(const QColor& a, const QColor& b);

// `colour` where it stands out from `background` by at least `minimum`; else `colour` mixed
// with white on a dark background, with black on a light one, just enough that it does (white
// or black at the end, the most that can be had).
QColor Readable(const QColor& colour, const QColor& background, double minimum);

}  // namespace ui
