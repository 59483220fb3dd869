// SPDX-License-Identifier: GPL-3.0-or-later
// The playback side of an audio destination, as the engine's worker drives it. One
// implementation per file: the sound device (libpulse) and the wave file (libsndfile).
//
// Samples are signed 16-bit mono PCM at the rate given to Open. Everything written carries
// the generation of the text it belongs to; Flush raises the generation floor, so audio of
// a text that was cut off can never reach the listener, even if a late Write races the
// flush.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/com/com.h"

namespace tts {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Prepares the output for sampleRate (worker thread). Called before the first Write of a
  // text; cheap when already open at that rate. Reopens after a failure (a sound server that
  // went away and came back). Failure result when the output cannot be opened.
  virtual HRESULT Open(int sampleRate) = 0;

  // Appends samples of the text with this generation (worker thread). May wait for buffer
  // space, but returns E_ABORT at once when a Flush raises the floor above generation, and a
  // failure when the output is lost. Samples below the floor are dropped.
  virtual HRESULT Write(const std::int16_t* samples, std::size_t count, std::uint64_t generation) = 0;

  // Runs event once the listener hears the last sample written so far for generation: for the
  // device when it plays that sample, for a file at once. Never blocks; event runs on an
  // output-owned thread or the caller's, must be cheap and must not call back into the output.
  // Dropped (never run) when a Flush raises the floor above generation. When that sample will
  // never be heard (the device failed or its stream was closed first), lost runs instead, or
  // event when lost is empty.
  virtual void Mark(std::uint64_t generation, std::function<void()> event, std::function<void()> lost = {}) = 0;

  // Discards every sample written and not yet played and every pending mark below floor, and
  // refuses later writes below it. Any thread; returns at once, never waiting on a device:
  // the device drops what it still holds as soon as it takes the request.
  virtual void Flush(std::uint64_t floor) = 0;

  // The text of the last failure, for diagnostics.
  virtual std::string ErrorText() const = 0;
};

// Answered by the destination objects (sound device, wave file): how an engine bound to a
// destination reaches its output.
struct IAudioOutputSource : IUnknown {
  static constexpr IID kIid = MakeGuid("{6F1B9E2C-3A47-4D0B-9C51-2E8A7D4F1B30}");
  // The output that text queued now is spoken into (for the wave file: the file named by the
  // last Set). Null when there is none. Main thread.
  virtual std::shared_ptr<AudioOutput> CurrentOutput() = 0;
  // An output of the engine's own, asked for once by each engine bound to the destination,
  // so that one engine's AudioReset flushes nothing of another's (the sound device: a stream
  // per engine). Null when the engines speak into CurrentOutput one after another and a
  // reset flushes nothing there (the wave file: every text in order in one file).
  virtual std::shared_ptr<AudioOutput> NewEngineOutput() = 0;

 protected:
  ~IAudioOutputSource() = default;
};

}  // namespace tts
