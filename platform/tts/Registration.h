// SPDX-License-Identifier: GPL-3.0-or-later
// Installs the speech runtime's classes (the engine enumerator, the sound-device and the
// wave-file destinations) in the COM class registry. Idempotent; the program's entry calls it
// at start-up, tests that use the real runtime call it themselves.
#pragma once

namespace tts {
void RegisterClasses();
}
