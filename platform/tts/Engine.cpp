// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/Engine.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/tts/AudioOutput.h"
#include "platform/tts/Dispatcher.h"
#include "platform/tts/Voices.h"
#include "platform/tts/Worker.h"

namespace tts {
namespace {

// Gives callers COM speech engines backed by a shared speech worker, and the enumerator that lists
// and creates them. The enumerator fixes its mode list when constructed, and Select turns an entry
// into an engine, wrapped in the two-path engine where the server may speak. An engine packs each
// text into a job holding the engine's shared state, an output and an optional listener, then
// queues it on the worker. Pitch and speed go into that shared state as atomics, beside the locked
// copies the getters read. AudioReset and destruction both end in Stop, which cancels this
// engine's texts alone.
class Engine final : public ComObject<ITTSCentralA, ITTSAttributesA, ITTSDialogsA> {
 public:
  Engine(std::shared_ptr<SpeechWorker> worker, VoiceInfo voice, ComPtr<IAudioOutputSource> destination)
      : worker_(std::move(worker)),
        state_(std::make_shared<EngineState>(std::move(voice))),
        destination_(std::move(destination)),
        ownOutput_(destination_->NewEngineOutput()) {
    state_->rate.store(static_cast<int>(speed_));
    state_->pitch.store(EspeakPitch(pitch_));
  }

  ~Engine() override {
    // Comes first so that the aborts Stop causes find the engine already dead. The wrapper below
    // keeps exceptions inside, since one leaving a destructor would terminate the process.
    state_->alive.store(false, std::memory_order_release);
    // Nothing reaches the sinks any more (alive is false); on a failure the worker drops the rest.
    (void)CatchToHResult([&] {
      state_->RemoveAllSinks();
      Stop();
    });
  }

  // ITTSCentralA
  HRESULT TextData(VOICECHARSET charset, DWORD flags, SDATA text, IUnknown* notify, const IID& notifyIid) override {
    try {
      if (charset != CHARSET_TEXT || flags != 0) return E_INVALIDARG;
      // A null pointer is accepted only with size 0, which is then queued as an empty text.
      if (text.dwSize > kMaxTextBytes || (!text.pData && text.dwSize > 0)) return E_INVALIDARG;
      ComPtr<ITTSBufNotifySink> sink;
      if (notify) {
        if (!(notifyIid == IID_ITTSBufNotifySink)) return E_INVALIDARG;
        RETURN_IF_FAILED(notify->QueryInterface(IID_ITTSBufNotifySink, sink.put_void()));
      }
      // An apartment is required only for a text with a sink, as its notifications are delivered
      // there; without a sink any thread may call.
      std::shared_ptr<Apartment> apartment = CoGetApartment();
      if (sink && !apartment) return CO_E_NOTINITIALIZED;
      // Chosen once per text and kept in the job, so a later change of the destination's current
      // output does not move a text already queued.
      std::shared_ptr<AudioOutput> output = ownOutput_ ? ownOutput_ : destination_->CurrentOutput();
      if (!output) return E_FAIL;

      auto job = std::make_shared<TextJob>();
      job->engine = state_;
      const std::string_view raw =
          text.pData ? std::string_view(static_cast<const char*>(text.pData), text.dwSize) : std::string_view();
      job->text = SpokenText(raw);
      job->output = output;
      job->bufSink = std::move(sink);
      if (job->bufSink) job->apartment = std::move(apartment);
      return worker_->Enqueue(std::move(job));
    }
    CATCH_RETURN()
  }

  HRESULT AudioReset() override {
    // The sinks stay registered, unlike in the destructor, so the engine can go on speaking and
    // notifying.
    return CatchToHResult([&] { Stop(); });
  }

  HRESULT Register(IUnknown* notify, const IID& notifyIid, DWORD* key) override {
    return state_->Register(notify, notifyIid, key);
  }

  HRESULT UnRegister(DWORD key) override { return state_->UnRegister(key); }

  // ITTSAttributesA
  HRESULT PitchGet(WORD* pitch) override {
    if (!pitch) return E_POINTER;
    std::lock_guard lock(attributesMutex_);
    *pitch = pitch_;
    return S_OK;
  }
  HRESULT PitchSet(WORD pitch) override {
    // Out-of-range values are clamped, not refused: 0 becomes kMinPitch and the call still
    // succeeds.
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    {
      std::lock_guard lock(attributesMutex_);
      if (pitch == pitch_) return S_OK;
      pitch_ = pitch;
      // Stored under the lock so that two racing setters cannot leave the field and the atomic
      // with different values. Relaxed order is enough because no other data is published through
      // it.
      state_->pitch.store(EspeakPitch(pitch), std::memory_order_relaxed);
    }
    return Changed(TTSNSAC_PITCH);
  }
  HRESULT RealTimeGet(DWORD* realTime) override {
    if (!realTime) return E_POINTER;
    std::lock_guard lock(attributesMutex_);
    *realTime = realTime_;
    return S_OK;
  }
  HRESULT RealTimeSet(DWORD realTime) override {
    realTime = std::clamp(realTime, kMinRealTime, kMaxRealTime);
    {
      std::lock_guard lock(attributesMutex_);
      if (realTime == realTime_) return S_OK;
      realTime_ = realTime;
    }
    return Changed(TTSNSAC_REALTIME);
  }
  HRESULT SpeedGet(DWORD* speed) override {
    if (!speed) return E_POINTER;
    std::lock_guard lock(attributesMutex_);
    *speed = speed_;
    return S_OK;
  }
  HRESULT SpeedSet(DWORD speed) override {
    speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    {
      std::lock_guard lock(attributesMutex_);
      if (speed == speed_) return S_OK;
      speed_ = speed;
      state_->rate.store(static_cast<int>(speed), std::memory_order_relaxed);
    }
    return Changed(TTSNSAC_SPEED);
  }

 private:
  // Hz onto espeak-ng's 0..100 scale.
  static int EspeakPitch(WORD hz) {
    // Adding half the range before dividing rounds to the nearest step. kMinPitch gives 0 and
    // kMaxPitch gives 100; hz must lie between them, which the clamp in PitchSet ensures.
    return ((hz - kMinPitch) * 100 + (kMaxPitch - kMinPitch) / 2) / (kMaxPitch - kMinPitch);
  }

  // Called after attributesMutex_ is released, so a listener reading the attribute back cannot
  // block on it.
  HRESULT Changed(DWORD attribute) {
    // The value is set; a lost change notification is not the caller's failure.
    (void)CatchToHResult([&] { state_->PostToSinks([attribute](ITTSNotifySinkA& s) { s.AttribChanged(attribute); }); });
    return S_OK;
  }

  // Drops the queued texts, aborts the one in progress and flushes the engine's own output,
  // then ends every cut-off text for its listeners: the one being
  // synthesised, and one fully written whose last samples and closing notifications were
  // still waiting in the output when it was flushed.
  void Stop() {
    std::shared_ptr<TextJob> current;
    // The state's address identifies this engine's texts to the worker. The returned floor
    // separates old from new: with floor 7, started texts of generations 5 and 6 are closed below,
    // while 7 is left alone.
    const std::uint64_t floor = worker_->Cancel(state_.get(), &current);
    // Taken before the flush, which drops the marks that may hold the last references.
    const std::vector<std::shared_ptr<TextJob>> started = state_->Started();
    // Only the engine's own output is flushed: a shared one holds other engines' texts (the
    // worker stops this engine's text before its next samples there).
    if (ownOutput_) ownOutput_->Flush(floor);
    if (current) current->Close(TextJob::End::aborted);
    for (const auto& job : started)
      if (job->generation < floor) job->Close(TextJob::End::aborted);
  }

  const std::shared_ptr<SpeechWorker> worker_;
  // Shared with every queued job, so it outlives the engine while a job still refers to it.
  const std::shared_ptr<EngineState> state_;
  // Must stay declared before ownOutput_, whose initialiser calls through it.
  const ComPtr<IAudioOutputSource> destination_;
  const std::shared_ptr<AudioOutput> ownOutput_;  // null: speaks into the destination's current output

  std::mutex attributesMutex_;
  WORD pitch_ = kDefaultPitch;
  DWORD speed_ = kDefaultSpeed;
  DWORD realTime_ = kDefaultRealTime;
};

class Enumerator final : public ComObject<ITTSEnumA> {
 public:
  explicit Enumerator(std::shared_ptr<SpeechWorker> worker) : worker_(std::move(worker)) {
    const std::string text = TextLanguage();
    // When the worker is not ready its modes are left out, and the list may hold only the server's
    // modes or none.
    if (worker_->Ready()) modes_ = BuildModes(worker_->Voices(), text, UserLanguageTag(), worker_->Version());
    if (DispatcherOffered()) modes_ = OrderKinds(std::move(modes_), DispatcherModes(text), ScreenReaderRunning());
  }

  HRESULT Next(ULONG count, TTSMODEINFOA* modes, ULONG* fetched) override {
    if (fetched) *fetched = 0;
    if (count > 0 && !modes) return E_POINTER;
    // The count may be omitted only when one mode is asked for, as S_OK or S_FALSE then tells
    // whether it was filled.
    if (count > 1 && !fetched) return E_POINTER;
    ULONG n = 0;
    while (n < count && next_ < modes_.size()) modes[n++] = modes_[next_++].info;
    if (fetched) *fetched = n;
    // With three modes, asking for two at a time gives two and S_OK, then one and S_FALSE, then
    // none and S_FALSE.
    return n == count ? S_OK : S_FALSE;
  }

  HRESULT Skip(ULONG count) override {
    // Cannot wrap, since next_ never passes the end. With five modes and next_ at 3, Skip(4) finds
    // 2 left, moves to 5 and returns S_FALSE.
    const std::size_t left = modes_.size() - next_;
    next_ += std::min<std::size_t>(count, left);
    return count <= left ? S_OK : S_FALSE;
  }

  HRESULT Reset() override {
    next_ = 0;
    return S_OK;
  }

  HRESULT Select(const GUID& modeId, ITTSCentralA** central, IUnknown* audio) override {
    if (!central) return E_POINTER;
    *central = nullptr;
    const auto mode =
        std::find_if(modes_.begin(), modes_.end(), [&](const ModeEntry& m) { return m.info.gModeID == modeId; });
    if (mode == modes_.end() || !audio) return E_INVALIDARG;
    try {
      ComPtr<IAudioMultiMediaDevice> device;
      // The interface is queried only to learn the kind of destination; the pointer itself is not
      // used.
      const bool soundDevice = SUCCEEDED(audio->QueryInterface(IID_IAudioMultiMediaDevice, device.put_void()));
      if (mode->info.gEngineID == DispatcherEngineGuid()) {
        // The server's texts fall back to the first own voice when it cannot speak.
        ComPtr<ITTSCentralA> own;
        // Searched for rather than taken from the front, because the server's modes may lead the
        // list.
        const auto first = std::find_if(modes_.begin(), modes_.end(),
                                        [](const ModeEntry& m) { return m.info.gEngineID == EngineGuid(); });
        if (soundDevice && first != modes_.end()) own = MakeEngine(first->voice, audio);
        return SelectSpeechPath(*mode, std::move(own), FollowScreenReader(), audio, central);
      }
      ComPtr<ITTSCentralA> engine = MakeEngine(mode->voice, audio);
      // The server mode comes from a fresh list, so this works even when modes_ offers none. Other
      // destinations always get the plain engine.
      if (soundDevice && FollowScreenReader())
        return SelectSpeechPath(DispatcherModes(TextLanguage()).front(), std::move(engine), true, audio, central);
      *central = engine.detach();
      return S_OK;
    }
    CATCH_RETURN()
  }

 private:
  // Has no HRESULT to return, so failures leave as exceptions and callers must be inside a try
  // block.
  ComPtr<ITTSCentralA> MakeEngine(const VoiceInfo& voice, IUnknown* audio) {
    ComPtr<IAudioOutputSource> destination;
    OleCheck(audio->QueryInterface(IidOf<IAudioOutputSource>, destination.put_void()));
    ComPtr<Engine> engine = MakeCom<Engine>(worker_, voice, std::move(destination));
    return ComPtr<ITTSCentralA>(static_cast<ITTSCentralA*>(engine.get()));
  }

  const std::shared_ptr<SpeechWorker> worker_;
  std::vector<ModeEntry> modes_;
  std::size_t next_ = 0;
};

}  // namespace

HRESULT CreateEnumerator(const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // The temporary pointer holds the object until QueryInterface has added the caller's reference;
  // if iid is not supported, the object is freed here.
  return CatchToHResult([&] { return MakeCom<Enumerator>(SpeechWorker::Instance())->QueryInterface(iid, object); });
}

}  // namespace tts
