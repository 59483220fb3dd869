// SPDX-License-Identifier: GPL-3.0-or-later
// The sound-device destination (CLSID_MMAudioDest): answers IAudioMultiMediaDevice and
// hands engines its libpulse output through tts::IAudioOutputSource.
#pragma once

#include "platform/com/com.h"

namespace tts {

// Creates a sound device and queries it for iid into *object. Any thread; never waits for
// the sound server: the device connects when it first speaks, and again after the server
// went away, so a server that comes up later is used from its first text on. A text spoken
// while no server answers ends at once (TextDataDone with TTSBNS_ABORTED).
HRESULT CreateSoundDevice(const IID& iid, void** object);

}  // namespace tts
