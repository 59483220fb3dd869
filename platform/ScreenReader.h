// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs on this desktop: asked at start-up within a bound, then
// followed while the program runs, so that the speech runtime can speak through the screen
// reader's speech server while one runs.
//
// A screen reader runs when the session bus says so (org.a11y.Status.ScreenReaderEnabled,
// which GNOME sets when the user turns its screen reader on) or an application named "orca"
// is registered on the accessibility bus's desktop (how Orca shows on every desktop, also
// when started by hand), or a process named orca connects to the accessibility bus (Orca
// does that well before it registers, and before its first words). Nothing here starts a bus or a service, and nothing
// waits on a bus beyond its budget: the buses are asked on threads of their own (plain libdbus, not Qt's connection
// manager, which one hung bus blocks for the whole process), which then watch their signals (a change of the status
// property, an application coming or going) for as long as the process lives. No Qt needed; any thread.
#pragma once

#include <chrono>
#include <functional>

namespace a11y {

inline constexpr std::chrono::milliseconds kDetectionBudget{100};
// How much longer a bus slower than that is waited for before the window is made.
inline constexpr std::chrono::milliseconds kSlowBusBudget{300};

struct Answer {
  bool running = false;  // a screen reader runs (false while not known)
  bool known = false;    // the buses answered within the budget
  // The accessibility bus (or the session bus that names it) is there but did not answer
  // within the budget: a toolkit that connects to it now would hang.
  bool busUnanswered = false;
};

// Starts following the desktop (once a process; later calls only wait and answer) and waits
// at most budget in all for the first answer. changed, when given, is called from the watch's
// threads with every later change of the answer, also with the first answer when it comes
// after the budget. Only the first call's changed is kept.
Answer WatchScreenReader(std::function<void(bool running)> changed = {},
                         std::chrono::milliseconds budget = kDetectionBudget);

// The first answer alone, for a program that lists and quits: as WatchScreenReader, false
// when not known within budget.
bool ScreenReaderRunning(std::chrono::milliseconds budget = kDetectionBudget);

// Has Qt's accessibility bridge offer the window whatever org.a11y.Status said at start-up
// (Qt 6.4 reads IsEnabled and ScreenReaderEnabled once, when its bridge starts, and follows
// neither): a screen reader started later then finds the window, as does one whose bus comes
// up later. Leaves a value the user set alone. Call before the application object exists.
void KeepToolkitBridgeOn();

// Waits at most more for a bus that did not answer within the first budget to answer
// (returns at once when each bus there has answered): a bus that is only slow then still
// gets the window. What the answer says after that wait.
Answer WaitForSlowBus(std::chrono::milliseconds more);

// Keeps Qt's accessibility bridge away from a bus that did not answer: Qt 6.4 connects to
// the accessibility bus on the window's thread with no time limit when the first window is
// shown, which a hung bus would freeze. Call before the first window is made; the window is
// then not offered to a screen reader this session. RestoreToolkitBus, after the
// first window was shown, puts the environment back for the programs this one starts.
void KeepToolkitOffBus();
void RestoreToolkitBus();

}  // namespace a11y
