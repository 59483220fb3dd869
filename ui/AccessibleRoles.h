// SPDX-License-Identifier: GPL-3.0-or-later
// The roles the window shows a screen reader beyond Qt's own: the top-level window is a frame
// (Qt makes a plain widget's window a filler, where a screen reader looks for no status bar),
// and the speech status line is its status bar, so that a screen reader's command for the
// status bar reads it.
#pragma once

namespace ui {

// Installs the accessibility factory that gives those roles; once a process, before the
// window is made (later calls do nothing). Main thread.
void InstallAccessibleRoles();

}  // namespace ui
