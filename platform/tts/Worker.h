// SPDX-License-Identifier: GPL-3.0-or-later
// The speech worker: the one thread of the process that owns espeak-ng (a single global
// instance, not thread-safe). Every engine queues its texts here; the worker speaks them in
// order, synchronously, through a synth callback with short buffers, into each text's audio
// output, and attaches every notification to the sample it belongs to (AudioOutput::Mark).
// The notifications' bookkeeping is in Notifications.h.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/com/com.h"
#include "platform/speechapi/speech.h"
#include "platform/tts/AudioOutput.h"
#include "platform/tts/Notifications.h"
#include "platform/tts/Voices.h"

namespace tts {

class SpeechWorker {
 public:
  // The process's worker, started on first use (its thread initialises espeak-ng and lists
  // the voices, once per process). Any thread.
  static std::shared_ptr<SpeechWorker> Instance();

  ~SpeechWorker();
  SpeechWorker(const SpeechWorker&) = delete;
  SpeechWorker& operator=(const SpeechWorker&) = delete;

  // Waits (bounded) for initialisation; true when espeak-ng can speak. False when its data
  // folder is missing or empty, or initialisation did not finish in time.
  bool Ready();
  // The installed voices, espeak-ng's version ("1.51") and its sample rate: only valid after
  // Ready() returned true, fixed from then on.
  const std::vector<VoiceInfo>& Voices() const { return voices_; }
  const std::string& Version() const { return version_; }
  int SampleRate() const { return sampleRate_; }

  // Queues a text. kQueueFull when its engine's texts waiting to be spoken would then hold
  // more than kMaxQueuedBytes (each counted as its footprint plus kTextOverheadBytes), E_FAIL
  // once the worker has shut down. Any thread.
  HRESULT Enqueue(std::shared_ptr<TextJob> job);
  // Drops the queued texts of owner and aborts its text in progress, if any (returned in
  // *current; it is not waited for). Raises the generation: the returned floor is above every
  // generation handed out so far. Any thread; returns at once: the worker frees the dropped
  // texts.
  std::uint64_t Cancel(EngineState* owner, std::shared_ptr<TextJob>* current);
  // Frees the texts Cancel dropped (worker thread: also between the chunks of a text).
  void FreeDropped();
  // Stops the worker: aborts the text in progress, drops the queue, joins the thread. Called
  // at process exit; later Enqueue calls fail.
  void Shutdown();

 private:
  SpeechWorker();
  void Run(std::stop_token stop);
  void Initialize();
  void Speak(const std::shared_ptr<TextJob>& job);

  // Written by the thread before it signals initialisation, fixed afterwards.
  bool ready_ = false;
  int sampleRate_ = 0;
  std::string version_;
  std::vector<VoiceInfo> voices_;

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable initDone_;
  bool initialised_ = false;  // the thread finished initialising (successfully or not)
  bool shutDown_ = false;
  std::deque<std::shared_ptr<TextJob>> queue_;
  std::vector<std::shared_ptr<TextJob>> dropped_;  // cancelled texts for the worker to free
  std::atomic<bool> hasDropped_{false};
  std::shared_ptr<TextJob> current_;
  std::uint64_t generation_ = 1;

  // Worker thread only.
  std::string loadedVoice_;
  std::vector<std::pair<int, int>> defaults_;  // espeak-ng's parameters the worker does not own

  std::jthread thread_;
};

}  // namespace tts
