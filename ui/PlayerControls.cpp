// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlayerControls.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

namespace ui {

void HistoryReview::Add(const QString& line) {
  lines_.append(line);
  position_ = spoken_ = Count() - 1;
}

HistoryReview::Step HistoryReview::Go(Move move) {
  if (lines_.isEmpty()) return {};
  int target = position_;
  switch (move) {
    case Move::older:
      if (position_ == 0) return {Step::Kind::first, position_ + 1, Count(), {}};
      target = position_ - 1;
      break;
    case Move::newer:
      if (position_ == Count() - 1) return {Step::Kind::last, position_ + 1, Count(), {}};
      target = position_ + 1;
      break;
    case Move::oldest:
      target = 0;
      break;
    case Move::newest:
      target = Count() - 1;
      break;
  }
  position_ = spoken_ = target;
  return {Step::Kind::entry, target + 1, Count(), lines_[target]};
}

QString HistoryReview::LastSpoken() const { return spoken_ >= 0 ? lines_[spoken_] : QString(); }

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

bool SaveConfirmation::Press(int slot, bool occupied, Clock::time_point now) {
  if (!occupied) {
    slot_ = 0;
    return true;
  }
  if (slot_ == slot && now - asked_ <= kConfirmWindow) {
    slot_ = 0;
    return true;
  }
  slot_ = slot;
  asked_ = now;
  return false;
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
