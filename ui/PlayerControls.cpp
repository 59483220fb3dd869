// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlayerControls.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace ui {

bool ScanCodesAreKeycodes() {
  const QString platform = QGuiApplication::platformName();
  return platform.startsWith(QLatin1String("xcb")) || platform.startsWith(QLatin1String("wayland"));
}

int DigitRowKey(const QKeyEvent& key, bool scanCodesAreKeycodes) {
  // Keypad digits carry the same Qt::Key_0 to Qt::Key_9 values, so they must be turned away before
  // the digit test.
  if (key.modifiers() & Qt::KeypadModifier) return -1;
  if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) return key.key() - Qt::Key_0;
  if (!scanCodesAreKeycodes) return -1;
  // The main row's 1 to 9 are keycodes 10 to 18 and its 0 is 19, on every layout.
  const quint32 code = key.nativeScanCode();
  if (code >= 10 && code <= 18) return static_cast<int>(code) - 9;
  if (code == 19) return 0;
  return -1;
}

}  // namespace ui
