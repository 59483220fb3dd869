// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs on this desktop, asked once at start-up so that the speech
// runtime can put the screen reader's speech server first.
#pragma once

#include <chrono>

namespace a11y {

inline constexpr std::chrono::milliseconds kDetectionBudget{50};

// True when the session bus says so (org.a11y.Status.ScreenReaderEnabled, which GNOME sets
// when the user turns its screen reader on) or an application named "orca" is registered on
// the accessibility bus's desktop (how Orca shows on every desktop, also when started by
// hand). Starts no bus and no service; false at once when a bus is absent. Blocks the calling
// thread for at most about budget in all when a bus is there but slow to answer. Needs the
// QCoreApplication; any thread.
bool ScreenReaderRunning(std::chrono::milliseconds budget = kDetectionBudget);

}  // namespace a11y
