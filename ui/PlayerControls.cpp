// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlayerControls.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

namespace ui {

std::optional<std::uint32_t> StepRate(std::uint32_t rate, std::uint32_t minimum, std::uint32_t maximum, bool faster) {
  if (minimum > maximum) return std::nullopt;
  rate = std::clamp(rate, minimum, maximum);
  // Rounded, so that 80..450 steps by 37, not 36.
  const std::uint32_t step = std::max<std::uint32_t>(1, (maximum - minimum + 5) / 10);
  if (faster) {
    if (rate == maximum) return std::nullopt;
    return maximum - rate < step ? maximum : rate + step;
  }
  if (rate == minimum) return std::nullopt;
  return rate - minimum < step ? minimum : rate - step;
}

int StepVoice(int current, int count, bool next) {
  if (count <= 0) return -1;
  if (current < 0 || current >= count) return 0;
  return next ? (current + 1) % count : (current + count - 1) % count;
}

std::optional<std::uint32_t> RateFromFile(const QString& text, std::uint32_t minimum, std::uint32_t maximum) {
  bool ok = false;
  const qulonglong rate = text.trimmed().toULongLong(&ok);
  if (!ok || rate < minimum || rate > maximum) return std::nullopt;
  return static_cast<std::uint32_t>(rate);
}

std::vector<dice::SavedRoll> WithFileRoll(std::vector<dice::SavedRoll> rolls, int slot, const QString& value) {
  std::erase_if(rolls, [slot](const dice::SavedRoll& roll) { return roll.slot == slot; });
  if (value.isEmpty()) return rolls;
  dice::SavedRollsReader reader;
  reader.Entry(0, QString::number(slot), value, value);
  for (dice::SavedRoll& roll : reader.Take().rolls)
    rolls.insert(std::find_if(rolls.begin(), rolls.end(), [slot](const dice::SavedRoll& r) { return r.slot > slot; }),
                 std::move(roll));
  return rolls;
}

bool ScanCodesAreKeycodes() {
  const QString platform = QGuiApplication::platformName();
  return platform.startsWith(QLatin1String("xcb")) || platform.startsWith(QLatin1String("wayland"));
}

int DigitRowKey(const QKeyEvent& key, bool scanCodesAreKeycodes) {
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
