// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Zoom.h"

#include "ui/PlayerControls.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace ui {
namespace {

constexpr std::array kSteps = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
static_assert(kSteps.front() == kZoomMin && kSteps.back() == kZoomMax);

constexpr int kNotch = 120;  // a wheel's notch, in eighths of a degree

}  // namespace

std::optional<int> StepZoom(int percent, bool larger) {
  if (larger) {
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), percent);
    if (next == kSteps.end()) return std::nullopt;
    return *next;
  }
  const auto first = std::lower_bound(kSteps.begin(), kSteps.end(), percent);
  if (first == kSteps.begin()) return std::nullopt;
  return *(first - 1);
}

ZoomKey ZoomKeyOf(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  // Plus is Shift with equals on many layouts, a key of its own on others.
  if (modifiers != Qt::ControlModifier && modifiers != (Qt::ControlModifier | Qt::ShiftModifier)) return ZoomKey::none;
  const bool shift = modifiers & Qt::ShiftModifier;
  switch (key.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return ZoomKey::larger;
    case Qt::Key_Minus:
      return shift ? ZoomKey::none : ZoomKey::smaller;
    default:
      break;
  }
  // 0 by its place on the main row (AZERTY sends 'à' there) or on the keypad; Control+Shift+0
  // is the digit row's key of the saved rolls.
  const bool zero = key.key() == Qt::Key_0 || DigitRowKey(key, ScanCodesAreKeycodes()) == 0;
  return zero && !shift ? ZoomKey::reset : ZoomKey::none;
}

int ZoomWheel::Turn(int angleDelta) {
  rest_ += angleDelta;
  const int steps = rest_ / kNotch;
  rest_ -= steps * kNotch;
  return steps;
}

std::optional<int> ZoomFromText(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok || value < kZoomMin || value > kZoomMax) return std::nullopt;
  return value;
}

double DesktopFontScale(double pointSize) {
  if (!(pointSize > 0)) return 1.0;  // a font given in pixels, or none
  return std::clamp(pointSize / kDefaultDesktopPoints, 1.0, 4.0);
}

}  // namespace ui
