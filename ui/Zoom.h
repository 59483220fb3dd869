// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the window's zoom, without widgets: the steps from 50 % to 400 %, the keys and
// the wheel that take them, the percentage the settings file writes, and how much larger the
// desktop's own font asks the text to be.
#pragma once

#include <QString>

#include <optional>

class QKeyEvent;

namespace ui {

inline constexpr int kZoomDefault = 100;
inline constexpr int kZoomMin = 50;
inline constexpr int kZoomMax = 400;

// The zoom one step larger or smaller: 50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250,
// 300, 400; from a percentage between two steps, the next step that way. None at the limit.
std::optional<int> StepZoom(int percent, bool larger);

enum class ZoomKey { none, larger, smaller, reset };

// Control with plus or equals (main row, with or without Shift, or keypad), minus (main row or
// keypad), or 0 (main row or keypad): larger, smaller, back to 100 %.
ZoomKey ZoomKeyOf(const QKeyEvent& key);

// A wheel turned with Control: the wheel's eighths of a degree are added up, and each notch
// (120, or a touchpad's many small deltas making one) is one step, larger away from the player.
class ZoomWheel {
 public:
  // The steps the wheel turned by (positive: larger), the rest kept for the next turn.
  int Turn(int angleDelta);

 private:
  int rest_ = 0;
};

// The zoom as the settings file writes it: a whole number of percent from 50 to 400, spaces
// around it allowed; none otherwise.
std::optional<int> ZoomFromText(const QString& text);

// The desktop's application font's size in points, as a share of the size the window's fonts are
// drawn at today: the desktops' defaults (Qt's own 9, KDE's 10, GNOME's 11 points) and anything
// smaller keep the stored sizes; a larger font makes the text larger by as much, up to four times.
inline constexpr double kDefaultDesktopPoints = 11.0;
double DesktopFontScale(double pointSize);

}  // namespace ui
