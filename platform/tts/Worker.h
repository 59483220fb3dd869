// The speech worker: the one thread of the process that owns espeak-ng (a single global
// instance, not thread-safe). Every engine queues its texts here; the worker speaks them in
// order, synchronously, through a synth callback with short buffers, into each text's audio
// output, and attaches every notification to the sample it belongs to (AudioOutput::Mark).
//
// Notifications reach the sinks through the apartment of the thread that queued the text
// (buffer sink) or registered the sink (notify sinks). Every posted call checks a liveness
// token first, so nothing reaches a sink after its engine was released or its registration
// cancelled.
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
#include <vector>

#include "platform/com/com.h"
#include "platform/tts/AudioOutput.h"
#include "platform/tts/Voices.h"
#include "speech/speech.h"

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

  struct Registration {
    DWORD key = 0;
    ComPtr<ITTSNotifySinkA> sink;
    std::shared_ptr<Apartment> apartment;
    std::shared_ptr<std::atomic<bool>> live;
  };

  // Posts call to every registered notify sink, each through its own apartment. Any thread.
  void PostToSinks(std::function<void(ITTSNotifySinkA&)> call);
  // Registers a sink; returns its key (never 0).
  DWORD AddSink(ComPtr<ITTSNotifySinkA> sink, std::shared_ptr<Apartment> apartment);
  // Cancels a registration; false for an unknown key.
  bool RemoveSink(DWORD key);
  // Cancels every registration (the engine is going away).
  void RemoveAllSinks();
  // Notes an output the engine's texts went to, so that AudioReset can flush it.
  void RememberOutput(const std::shared_ptr<AudioOutput>& output);
  // The outputs still alive that the engine's texts went to.
  std::vector<std::shared_ptr<AudioOutput>> Outputs();
  // Notes a text the worker started (worker thread), so that AudioReset can end every text
  // still owed its closing notifications, also one that was fully written and still plays.
  void RememberStarted(const std::shared_ptr<TextJob>& job);
  // The started texts still alive.
  std::vector<std::shared_ptr<TextJob>> Started();

 private:
  std::mutex mutex_;
  std::vector<Registration> sinks_;
  DWORD nextKey_ = 1;
  std::vector<std::weak_ptr<AudioOutput>> outputs_;
  std::vector<std::weak_ptr<TextJob>> started_;
};

// One queued text and the state of its notifications. The Deliver* calls run where the
// output runs marks (the worker, or the output's own thread); Close may run on any thread.
// All of them keep the order TextDataStarted, AudioStart, ..., AudioStop, TextDataDone, and
// none posts anything once the text is closed.
struct TextJob {
  std::shared_ptr<EngineState> engine;
  std::string text;                    // valid UTF-8 without NUL (invalid bytes became U+FFFD)
  std::vector<std::uint32_t> offsets;  // byte offset in the caller's text of each code point
  std::shared_ptr<AudioOutput> output;
  ComPtr<ITTSBufNotifySink> bufSink;     // may be null
  std::shared_ptr<Apartment> apartment;  // of the caller of TextData; null when bufSink is
  std::uint64_t generation = 0;          // set by the worker, under its lock, when it starts the text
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

// Copies a caller's text for speaking: up to the first NUL, invalid UTF-8 replaced by U+FFFD,
// and the byte offset of every code point kept for WordPosition.
void PrepareText(std::string_view raw, std::string* text, std::vector<std::uint32_t>* offsets);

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

  // Queues a text; false once the worker has shut down. Any thread.
  bool Enqueue(std::shared_ptr<TextJob> job);
  // Drops the queued texts of owner and aborts its text in progress, if any (returned in
  // *current; it is not waited for). Raises the generation: the returned floor is above every
  // generation handed out so far. Any thread; returns at once.
  std::uint64_t Cancel(const EngineState* owner, std::shared_ptr<TextJob>* current);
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
  std::shared_ptr<TextJob> current_;
  std::uint64_t generation_ = 1;

  // Worker thread only.
  std::string loadedVoice_;

  std::jthread thread_;
};

}  // namespace tts
