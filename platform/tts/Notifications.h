// SPDX-License-Identifier: GPL-3.0-or-later
// The notification bookkeeping of the speech worker: what an engine shares with its texts
// (EngineState) and one queued text with the state of its notifications (TextJob).
//
// Notifications reach the sinks through the apartment of the thread that queued the text
// (buffer sink) or registered the sink (notify sinks). Every posted call checks a liveness
// token first, so nothing reaches a sink after its engine was released or its registration
// cancelled.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/com/com.h"
#include "platform/speechapi/speech.h"
#include "platform/tts/AudioOutput.h"
#include "platform/tts/SpokenText.h"
#include "platform/tts/Voices.h"

namespace tts {

// A time stamp for notifications: the monotonic clock in 100-ns units.
QWORD NotificationTime();

struct TextJob;

// What an engine shares with the texts it queued: its voice, its attributes (read by the
// worker before each text) and its registered notify sinks. Outlives the engine object while
// texts or posted calls still refer to it; `alive` turns false when the engine is released.
struct EngineState {
  explicit EngineState(VoiceInfo v) : voice(std::move(v)) {}

  const VoiceInfo voice;
  std::atomic<int> rate{175};  // espeakRATE, words per minute
  std::atomic<int> pitch{50};  // espeakPITCH, 0..100
  std::atomic<bool> alive{true};
  std::size_t queuedBytes = 0;  // the cost of its texts in the worker's queue (worker's lock)

  struct Registration {
    DWORD key = 0;
    ComPtr<ITTSNotifySinkA> sink;
    std::shared_ptr<Apartment> apartment;
    std::shared_ptr<std::atomic<bool>> live;
  };

  // Posts call to every registered notify sink, each through its own apartment. Any thread.
  void PostToSinks(std::function<void(ITTSNotifySinkA&)> call);
  // An engine's ITTSCentralA::Register and UnRegister: checks the arguments, takes the sink's
  // ITTSNotifySinkA and the calling thread's apartment (CO_E_NOTINITIALIZED without one).
  HRESULT Register(IUnknown* notify, const IID& notifyIid, DWORD* key) noexcept;
  HRESULT UnRegister(DWORD key) noexcept;
  // Registers a sink; returns its key (never 0).
  DWORD AddSink(ComPtr<ITTSNotifySinkA> sink, std::shared_ptr<Apartment> apartment);
  // Cancels a registration; false for an unknown key.
  bool RemoveSink(DWORD key);
  // Cancels every registration (the engine is going away).
  void RemoveAllSinks();
  // Notes a text the worker started (worker thread), so that AudioReset can end every text
  // still owed its closing notifications, also one that was fully written and still plays.
  void RememberStarted(const std::shared_ptr<TextJob>& job);
  // The started texts still alive.
  std::vector<std::shared_ptr<TextJob>> Started();

 private:
  std::mutex mutex_;
  std::vector<Registration> sinks_;
  DWORD nextKey_ = 1;
  std::vector<std::weak_ptr<TextJob>> started_;
};

// One queued text and the state of its notifications. The Deliver* calls run where the
// output runs marks (the worker, or the output's own thread); Close may run on any thread.
// All of them keep the order TextDataStarted, AudioStart, ..., AudioStop, TextDataDone, and
// none posts anything once the text is closed.
struct TextJob {
  std::shared_ptr<EngineState> engine;
  SpokenText text;
  std::shared_ptr<AudioOutput> output;
  ComPtr<ITTSBufNotifySink> bufSink;     // may be null
  std::shared_ptr<Apartment> apartment;  // of the caller of TextData; null when bufSink is
  std::uint64_t generation = 0;          // set by the worker, under its lock, when it starts the text
  std::size_t cost = 0;                  // what it counts against its engine's queue bound
  std::atomic<bool> abort{false};        // set by AudioReset / release: the synth callback stops

  void DeliverTextDataStarted();
  void DeliverAudioStart();
  void DeliverVisual(char16_t ipa, char enginePhoneme, const TTSMOUTH& mouth);
  void DeliverWordPosition(std::uint32_t byteOffset);
  void DeliverAudioStop();
  void DeliverTextDataDone();
  // Ends a text that was cut off (AudioReset, release, output failure), posting directly what
  // its listener still waits for. aborted: AudioStop if AudioStart went out, TextDataDone
  // with TTSBNS_ABORTED if TextDataStarted went out. failed: the same, but TextDataStarted is
  // sent first when it had not gone out, so every failed text ends with TextDataDone.
  enum class End { aborted, failed };
  void Close(End how);
  bool Closed();

 private:
  void PostBuf(std::function<void(ITTSBufNotifySink&)> call);

  std::mutex mutex_;
  bool closed_ = false;
  bool started_ = false;
  bool audioStarted_ = false;
  bool audioStopped_ = false;
};

}  // namespace tts
