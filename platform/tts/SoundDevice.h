// The sound-device destination (CLSID_MMAudioDest): answers IAudioMultiMediaDevice and
// hands engines its libpulse output through tts::IAudioOutputSource.
#pragma once

#include "platform/com/com.h"

namespace tts {

// Creates a sound device and queries it for iid into *object. Connects to the sound server
// once first: a failure result (E_FAIL) within about a second when none can be reached, and
// *object is null. Any thread.
HRESULT CreateSoundDevice(const IID& iid, void** object);

}  // namespace tts
