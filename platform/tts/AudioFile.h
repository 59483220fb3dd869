// SPDX-License-Identifier: GPL-3.0-or-later
// The wave-file destination (CLSID_AudioDestFile): IAudioFile and IAudioOutputSource; the
// file itself is a FileOutput (FileOutput.h). Files are 16-bit mono PCM WAV at the engine's
// sample rate.
//
// - Set(name, AUDIOFILE_NEW or AUDIOFILE_APPEND) names the file the text queued after it is
//   written to. A name other than the open file's creates (or truncates) that file at once;
//   the name of the file already open keeps it, so texts spoken after two Sets of the same
//   name both end up in it, in order. E_POINTER for a null name, E_INVALIDARG for an empty
//   one or other flags, E_ACCESSDENIED when the file may not be written, and the path's
//   error (HRESULT_FROM_WIN32 of ERROR_PATH_NOT_FOUND, ...) or E_FAIL when it cannot be
//   created; the file named before stays current then. UTF-16 names are converted to the
//   file system's encoding.
// - Flush writes what the engine has written so far and updates the header, so the file on
//   disk is a complete, valid WAV. Any thread, also while the engine writes.
// - A file is closed when the destination has moved on to another file (or was released) and
//   the last text queued for it is done.
#pragma once

#include <memory>
#include <string>

#include "platform/speechapi/speech.h"
#include "platform/tts/AudioOutput.h"
#include "platform/tts/FileOutput.h"

namespace tts {

// The class factory of CLSID_AudioDestFile.
HRESULT CreateAudioFile(const IID& iid, void** object);

}  // namespace tts
