// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/Worker.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/tts/Engine.h"
#include "platform/tts/Mouth.h"
#include "platform/tts/SpeechStatus.h"

namespace tts {

// ---- Worker -------------------------------------------------------------------------------

namespace {

// The synthesis in progress (worker thread only): the text, its output, the sample count
// written so far and the events espeak-ng reported ahead of their samples.
struct Synthesis {
  struct Event {
    std::int64_t sample = 0;
    bool word = false;  // a word, else a phoneme
    std::uint32_t offset = 0;
    std::string ipa;
  };

  std::shared_ptr<TextJob> job;
  SpeechWorker* worker = nullptr;
  int sampleRate = 0;
  std::int64_t written = 0;
  std::deque<Event> pending;  // by sample position
  bool aborted = false;       // AudioReset, release or a raised floor
  bool failed = false;        // the output failed

  void Collect(const espeak_EVENT* e) {
    Event ev;
    ev.sample = static_cast<std::int64_t>(std::max(e->audio_position, 0)) * sampleRate / 1000;
    if (e->type == espeakEVENT_WORD) {
      if (e->length <= 0) return;  // espeak-ng reports an empty word at some clause ends
      ev.word = true;
      // text_position counts code points from 1
      ev.offset = job->text.RawOffset(static_cast<std::size_t>(std::max(e->text_position, 1) - 1));
    } else if (e->type == espeakEVENT_PHONEME) {
      ev.ipa.assign(e->id.string, strnlen(e->id.string, sizeof e->id.string));
    } else {
      return;  // sentence and clause ends, the end of the text; plain text has no marks
    }
    const auto later = std::upper_bound(pending.begin(), pending.end(), ev.sample,
                                        [](std::int64_t s, const Event& x) { return s < x.sample; });
    pending.insert(later, std::move(ev));
  }

  void Fire(const Event& ev) {
    const std::shared_ptr<TextJob>& j = job;
    if (ev.word) {
      j->output->Mark(
          j->generation, [j, offset = ev.offset] { j->DeliverWordPosition(offset); }, Nothing);
    } else {
      const char16_t ipa = FirstIpaUnit(ev.ipa);
      const char engine = !ev.ipa.empty() && static_cast<unsigned char>(ev.ipa[0]) < 0x80 ? ev.ipa[0] : '_';
      j->output->Mark(
          j->generation, [j, ipa, engine, mouth = MouthForPhoneme(ev.ipa)] { j->DeliverVisual(ipa, engine, mouth); },
          Nothing);
    }
  }

  // A word or phoneme that was not heard is not reported.
  static void Nothing() {}

  bool Write(const short* samples, std::size_t count) {
    if (count == 0) return true;
    // An output shared with other engines is not flushed by this engine's AudioReset: the
    // text stops here, before its next samples.
    if (job->abort.load(std::memory_order_acquire)) return aborted = true, false;
    const HRESULT hr = job->output->Write(samples, count, job->generation);
    if (hr == E_ABORT)
      aborted = true;
    else if (FAILED(hr))
      failed = true;
    return SUCCEEDED(hr);
  }

  // One chunk: samples are written up to each pending event's position, then the event is
  // handed to the output as a mark, so it fires when that sample is heard.
  int Chunk(const short* wav, int numSamples, const espeak_EVENT* events) {
    if (job->abort.load(std::memory_order_acquire)) return aborted = true, 1;
    worker->FreeDropped();  // texts another engine dropped while this one speaks
    for (const espeak_EVENT* e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) Collect(e);
    const std::size_t count = wav && numSamples > 0 ? static_cast<std::size_t>(numSamples) : 0;
    std::size_t done = 0;
    while (!pending.empty() && pending.front().sample < written + static_cast<std::int64_t>(count)) {
      const std::int64_t at = std::max<std::int64_t>(pending.front().sample - written, 0);
      const std::size_t upto = std::max(done, static_cast<std::size_t>(at));
      if (!Write(wav + done, upto - done)) return 1;
      done = upto;
      Fire(pending.front());
      pending.pop_front();
    }
    if (!Write(wav + done, count - done)) return 1;
    written += static_cast<std::int64_t>(count);
    if (job->abort.load(std::memory_order_acquire)) return aborted = true, 1;
    return 0;
  }
};

Synthesis* g_synthesis = nullptr;  // the worker's synthesis in progress (worker thread only)

// espeak-ng's synth callback: 0 goes on, 1 stops the synthesis.
int SynthCallback(short* wav, int numSamples, espeak_EVENT* events) {
  if (!g_synthesis) return 1;
  int result = 1;
  if (FAILED(CatchToHResult([&] { result = g_synthesis->Chunk(wav, numSamples, events); }))) {
    g_synthesis->failed = true;
    return 1;
  }
  return result;
}

// Short buffers (espeak-ng 1.51 hands out about 50 ms per call whatever is asked for), so a
// stop takes effect at once and the first samples are out quickly.
constexpr int kBufferMs = 20;
constexpr auto kInitTimeout = std::chrono::seconds(10);

struct Holder {
  std::mutex mutex;
  std::shared_ptr<SpeechWorker> worker;
  // At exit the worker is stopped and joined even if engines were never released.
  ~Holder() {
    if (worker) worker->Shutdown();
  }
};

}  // namespace

std::shared_ptr<SpeechWorker> SpeechWorker::Instance() {
  static Holder holder;
  std::lock_guard lock(holder.mutex);
  if (!holder.worker) holder.worker.reset(new SpeechWorker);
  return holder.worker;
}

SpeechWorker::SpeechWorker() {
  thread_ = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
}

SpeechWorker::~SpeechWorker() { Shutdown(); }

bool SpeechWorker::Ready() {
  std::unique_lock lock(mutex_);
  initDone_.wait_for(lock, kInitTimeout, [this] { return initialised_; });
  return initialised_ && ready_;
}

void SpeechWorker::Initialize() {
  const int options = espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_PHONEME_IPA | espeakINITIALIZE_DONT_EXIT;
  const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBufferMs, nullptr, options);
  const char* version = espeak_Info(nullptr);
  std::vector<VoiceInfo> voices;
  if (rate > 0) {
    espeak_SetSynthCallback(&SynthCallback);
    for (const espeak_PARAMETER p :
         {espeakVOLUME, espeakRANGE, espeakPUNCTUATION, espeakCAPITALS, espeakWORDGAP, espeakINTONATION})
      defaults_.emplace_back(p, espeak_GetParameter(p, 0));
    const espeak_VOICE** list = espeak_ListVoices(nullptr);
    for (std::size_t i = 0; list && list[i]; ++i) {
      const espeak_VOICE& v = *list[i];
      if (!v.identifier) continue;
      VoiceInfo info;
      info.name = v.name ? v.name : "";
      info.identifier = v.identifier;
      info.gender = v.gender;
      info.age = v.age;
      // languages: a priority byte, a NUL-terminated tag, repeated; a zero byte ends the list
      for (const char* p = v.languages; p && *p;) {
        const int priority = static_cast<unsigned char>(*p++);
        const std::size_t n = std::strlen(p);
        info.languages.push_back({priority, std::string(p, n)});
        p += n + 1;
      }
      voices.push_back(std::move(info));
    }
  }
  std::lock_guard lock(mutex_);
  sampleRate_ = rate;
  version_ = version ? version : "";
  voices_ = std::move(voices);
  ready_ = rate > 0;
  initialised_ = true;
  initDone_.notify_all();
}

void SpeechWorker::Run(std::stop_token stop) {
  Initialize();
  for (;;) {
    std::shared_ptr<TextJob> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, stop, [this] { return !queue_.empty() || !dropped_.empty(); });
      if (stop.stop_requested()) break;
      std::vector<std::shared_ptr<TextJob>> dropped;
      dropped.swap(dropped_);
      hasDropped_.store(false, std::memory_order_relaxed);
      if (queue_.empty()) {
        lock.unlock();
        dropped.clear();  // freed here, not on the thread that reset its engine
        continue;
      }
      job = std::move(queue_.front());
      queue_.pop_front();
      job->engine->queuedBytes -= job->cost;
      job->generation = generation_;
      current_ = job;
      lock.unlock();
    }
    if (FAILED(CatchToHResult([&] { Speak(job); }))) (void)CatchToHResult([&] { job->Close(TextJob::End::failed); });
    std::lock_guard lock(mutex_);
    current_.reset();
  }
  if (ready_) espeak_Terminate();
}

namespace {
// Ends a text whose output failed, and says why on standard error: once per failed text.
void EndFailed(const std::shared_ptr<TextJob>& job, const std::string& why) {
  if (job->Closed()) return;
  std::fprintf(stderr, "tumblewick: speech output failed: %s\n", why.empty() ? "unknown error" : why.c_str());
  ReportSoundOutput(false);
  job->Close(TextJob::End::failed);
}
}  // namespace

void SpeechWorker::Speak(const std::shared_ptr<TextJob>& job) {
  if (!ready_) return job->Close(TextJob::End::failed);
  const std::string& voice = job->engine->voice.identifier;
  if (loadedVoice_ != voice) {
    loadedVoice_.clear();
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) return job->Close(TextJob::End::failed);
    loadedVoice_ = voice;
  }
  // Every parameter the API can set goes back to espeak-ng's default before each text, so
  // that none of them carries over from one text (or engine) to the next. Texts cannot reach
  // espeak-ng's embedded commands at all (SpokenText blanks control characters).
  for (const auto& [parameter, value] : defaults_)
    espeak_SetParameter(static_cast<espeak_PARAMETER>(parameter), value, 0);
  espeak_SetParameter(espeakRATE, job->engine->rate.load(std::memory_order_relaxed), 0);
  espeak_SetParameter(espeakPITCH, job->engine->pitch.load(std::memory_order_relaxed), 0);

  job->engine->RememberStarted(job);
  // A text cut off before it started does not open the output (a hung server would hold
  // the worker there).
  if (job->abort.load(std::memory_order_acquire)) return job->Close(TextJob::End::aborted);
  AudioOutput& output = *job->output;
  if (FAILED(output.Open(sampleRate_))) return EndFailed(job, output.ErrorText());
  ReportSoundOutput(true);
  output.Mark(job->generation, [job] { job->DeliverTextDataStarted(); });
  output.Mark(job->generation, [job] { job->DeliverAudioStart(); });

  Synthesis synthesis;
  synthesis.job = job;
  synthesis.worker = this;
  synthesis.sampleRate = sampleRate_;
  g_synthesis = &synthesis;
  // Plain text: UTF-8, nothing in it is markup (no espeakSSML) or phoneme input (no
  // espeakPHONEMES).
  const espeak_ERROR result = espeak_Synth(job->text.Text().c_str(), job->text.Text().size() + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8, nullptr, nullptr);
  g_synthesis = nullptr;
  if (synthesis.aborted || job->abort.load(std::memory_order_acquire)) return job->Close(TextJob::End::aborted);
  if (synthesis.failed) return EndFailed(job, output.ErrorText());
  if (result != EE_OK) return job->Close(TextJob::End::failed);
  for (const Synthesis::Event& ev : synthesis.pending) synthesis.Fire(ev);
  // A text whose end is never heard (the server went away first) ends as aborted.
  const auto cutOff = [job] { job->Close(TextJob::End::aborted); };
  output.Mark(
      job->generation, [job] { job->DeliverAudioStop(); }, cutOff);
  output.Mark(
      job->generation, [job] { job->DeliverTextDataDone(); }, cutOff);
}

void SpeechWorker::FreeDropped() {
  if (!hasDropped_.load(std::memory_order_relaxed)) return;
  std::vector<std::shared_ptr<TextJob>> dropped;
  std::lock_guard lock(mutex_);
  dropped.swap(dropped_);
  hasDropped_.store(false, std::memory_order_relaxed);
}

HRESULT SpeechWorker::Enqueue(std::shared_ptr<TextJob> job) {
  {
    std::lock_guard lock(mutex_);
    if (shutDown_) return E_FAIL;
    job->cost = job->text.Footprint() + kTextOverheadBytes;
    EngineState& engine = *job->engine;
    if (engine.queuedBytes + job->cost > kMaxQueuedBytes) return kQueueFull;
    engine.queuedBytes += job->cost;
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
  return S_OK;
}

std::uint64_t SpeechWorker::Cancel(EngineState* owner, std::shared_ptr<TextJob>* current) {
  bool freeing = false;
  std::uint64_t floor = 0;
  {
    std::lock_guard lock(mutex_);
    floor = ++generation_;
    std::deque<std::shared_ptr<TextJob>> kept;
    for (auto& job : queue_) {
      if (job->engine.get() != owner) {
        kept.push_back(std::move(job));
      } else {
        // The worker frees the dropped texts: a queue of large ones takes a while.
        dropped_.push_back(std::move(job));
        hasDropped_.store(true, std::memory_order_relaxed);
        freeing = true;
      }
    }
    queue_.swap(kept);
    owner->queuedBytes = 0;
    if (current_ && current_->engine.get() == owner) {
      current_->abort.store(true, std::memory_order_release);
      if (current) *current = current_;
    }
  }
  if (freeing) wake_.notify_one();
  return floor;
}

void SpeechWorker::Shutdown() {
  std::shared_ptr<TextJob> current;
  std::deque<std::shared_ptr<TextJob>> dropped;
  std::uint64_t floor = 0;
  {
    std::lock_guard lock(mutex_);
    if (shutDown_) return;
    shutDown_ = true;
    dropped.swap(queue_);
    for (auto& job : dropped_) dropped.push_back(std::move(job));
    dropped_.clear();
    current = current_;
    floor = ++generation_;
    if (current) current->abort.store(true, std::memory_order_release);
  }
  if (current) current->output->Flush(floor);  // a Write waiting for buffer space returns
  thread_.request_stop();
  if (thread_.joinable()) {
    if (thread_.get_id() == std::this_thread::get_id())
      thread_.detach();
    else
      thread_.join();
  }
}

}  // namespace tts
