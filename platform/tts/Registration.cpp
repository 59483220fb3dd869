// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/Registration.h"

#include "platform/com/com.h"
#include "platform/speechapi/speech.h"
#include "platform/tts/AudioFile.h"
#include "platform/tts/Engine.h"
#include "platform/tts/SoundDevice.h"

namespace tts {
// Pairs each of three class ids with the address of its factory function; no factory is called
// here, so registering opens no sound stream.
void RegisterClasses() {
  CoRegisterClass(CLSID_TTSEnumerator, &CreateEnumerator);
  CoRegisterClass(CLSID_AudioDestFile, &CreateAudioFile);
  CoRegisterClass(CLSID_MMAudioDest, &CreateSoundDevice);
}
}  // namespace tts
