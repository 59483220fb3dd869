// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Compares two colours by their relative luminances, then uses that ratio as the pass mark in a
// stepwise search for a readable colour. Channels are made linear first, because the luminance
// weights hold only for linear light; they sum to 1, so white gives 1 and black 0.
double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Channel(double(rgb.redF())) + 0.7152 * Channel(double(rgb.greenF())) +
         0.0722 * Channel(double(rgb.blueF()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Readable(const QColor& colour, const QColor& background, double minimum) {
  if (ContrastRatio(colour, background) >= minimum) return colour;
  // Towards white where white stands out more, else towards black.
  const bool lighter = ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background);
  const QColor end = lighter ? QColor(Qt::white) : QColor(Qt::black);
  const QColor from = colour.toRgb();
  // Steps of one percent, so the first mix that passes stays closest to the original colour.
  for (int step = 1; step <= 100; ++step) {
    const float t = float(step) / 100.0f;
    const QColor mixed = QColor::fromRgbF(from.redF() + (end.redF() - from.redF()) * t,
                                          from.greenF() + (end.greenF() - from.greenF()) * t,
                                          from.blueF() + (end.blueF() - from.blueF()) * t);
    if (ContrastRatio(mixed, background) >= minimum) return mixed;
  }
  return end;
}

}  // namespace ui
