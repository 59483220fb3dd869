// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/Dispatcher.h"

#include <QByteArray>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/tts/DispatcherConnection.h"
#include "platform/tts/Engine.h"
#include "platform/tts/Guid.h"
#include "platform/tts/SpeechPaths.h"

namespace tts {
namespace {

// Each flag is an independent atomic, so the application may set it from one thread while engines
// read it from another; no order between the two flags is promised.
std::atomic<bool> g_screenReaderRunning{false};
std::atomic<bool> g_followScreenReader{false};
// When a screen reader last appeared while engines followed it (steady clock, ms); -1: never.
std::atomic<std::int64_t> g_cameAtMs{-1};

// Milliseconds on the steady clock, which a change of the wall clock does not move. Only
// differences between two readings mean anything.
std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

constexpr const char* kServerDefaultVoice = "the server's default voice";

// value in [low, high] onto [-100, 100], mid onto 0, each side linearly (rounded).
int Centred(int value, int low, int mid, int high) {
  if (value <= mid) return -((mid - value) * 200 + (mid - low)) / (2 * (mid - low));
  return ((value - mid) * 200 + (high - mid)) / (2 * (high - mid));
}

// A notify sink registered with the own voice's engine: everything but AttribChanged, which
// the two-path engine sends itself.
class OwnSinkFilter final : public ComObject<ITTSNotifySinkA> {
 public:
  explicit OwnSinkFilter(ComPtr<ITTSNotifySinkA> sink) : sink_(std::move(sink)) {}
  // Swallowed because the attribute setters of PathEngine set the own voice too and then post the
  // change themselves; passed on, one change would reach the sink twice.
  HRESULT AttribChanged(DWORD) override { return S_OK; }
  HRESULT AudioStart(QWORD t) override { return sink_->AudioStart(t); }
  HRESULT AudioStop(QWORD t) override { return sink_->AudioStop(t); }
  HRESULT Visual(QWORD t, char16_t ipa, char phoneme, DWORD hints, PTTSMOUTH mouth) override {
    return sink_->Visual(t, ipa, phoneme, hints, mouth);
  }

 private:
  const ComPtr<ITTSNotifySinkA> sink_;
};

// The COM face of the two-path engine. Texts and resets go to the shared SpeechPaths core; this
// class checks arguments, keeps the attribute values, and mirrors attributes and sink
// registrations onto the own voice when there is one.
class PathEngine final : public ComObject<ITTSCentralA, ITTSAttributesA, ITTSDialogsA> {
 public:
  // The own voice is moved into the core, so from here on it is reached through core_->Own(),
  // which may be null.
  PathEngine(const VoiceInfo& voice, ComPtr<ITTSCentralA> own, bool follow)
      : core_(std::make_shared<SpeechPaths>(voice, std::move(own), follow)) {
    core_->SetServerLanguage(voice.languages.empty() ? std::string() : voice.languages.front().tag);
    SpeechPaths::Follow(core_);
    if (core_->Own()) (void)core_->Own()->QueryInterface(IID_ITTSAttributesA, ownAttributes_.put_void());
  }

  // The alive flag is cleared before anything is torn down, and the rest runs inside
  // CatchToHResult because an exception leaving a destructor would end the program.
  ~PathEngine() override {
    core_->state->alive.store(false, std::memory_order_release);
    // Nothing reaches the sinks any more (alive is false).
    ownAttributes_ = nullptr;
    (void)CatchToHResult([&] {
      core_->state->RemoveAllSinks();
      core_->Close();
    });
  }

  // ITTSCentralA
  HRESULT TextData(VOICECHARSET charset, DWORD flags, SDATA text, IUnknown* notify, const IID& notifyIid) override {
    try {
      if (charset != CHARSET_TEXT || flags != 0) return E_INVALIDARG;
      // A null pointer is accepted only with size 0, which counts as an empty text.
      if (text.dwSize > kMaxTextBytes || (!text.pData && text.dwSize > 0)) return E_INVALIDARG;
      ComPtr<ITTSBufNotifySink> sink;
      if (notify) {
        if (!(notifyIid == IID_ITTSBufNotifySink)) return E_INVALIDARG;
        RETURN_IF_FAILED(notify->QueryInterface(IID_ITTSBufNotifySink, sink.put_void()));
      }
      std::shared_ptr<Apartment> apartment = CoGetApartment();
      // A text without a sink may come from a thread that has no apartment; one with a sink may
      // not.
      if (sink && !apartment) return CO_E_NOTINITIALIZED;
      std::string_view raw =
          text.pData ? std::string_view(static_cast<const char*>(text.pData), text.dwSize) : std::string_view();
      // The text ends at its first NUL even when dwSize counts more: the 6 bytes "Hi", NUL, "abc"
      // are spoken as "Hi". Without a NUL, find gives npos and the whole buffer is kept.
      raw = raw.substr(0, raw.find('\0'));
      return core_->Speak(raw, std::move(sink), std::move(apartment));
    }
    CATCH_RETURN()
  }

  HRESULT AudioReset() override {
    return CatchToHResult([&] { core_->Reset(); });
  }

  // The sink is registered twice: with the engine's own state, whose key the caller gets, and,
  // through OwnSinkFilter, with the own voice. ownKeys_ joins the two keys so that UnRegister can
  // undo both.
  HRESULT Register(IUnknown* notify, const IID& notifyIid, DWORD* key) override {
    RETURN_IF_FAILED(core_->state->Register(notify, notifyIid, key));
    if (ITTSCentralA* own = core_->Own()) {
      try {
        ComPtr<ITTSNotifySinkA> sink;
        (void)notify->QueryInterface(IID_ITTSNotifySinkA, sink.put_void());
        DWORD ownKey = 0;
        auto filter = MakeCom<OwnSinkFilter>(std::move(sink));
        // If the own voice refuses the filter, the first registration is taken back and the
        // caller's key zeroed, so the sink does not stay registered for one path only.
        if (FAILED(own->Register(static_cast<ITTSNotifySinkA*>(filter.get()), IID_ITTSNotifySinkA, &ownKey))) {
          (void)core_->state->UnRegister(*key);
          *key = 0;
          return E_FAIL;
        }
        std::lock_guard lock(keysMutex_);
        ownKeys_[*key] = ownKey;
      }
      CATCH_RETURN()
    }
    return S_OK;
  }

  HRESULT UnRegister(DWORD key) override {
    // A key the state does not know returns here, before the map is touched. A known key has no
    // map entry when there is no own voice.
    RETURN_IF_FAILED(core_->state->UnRegister(key));
    std::lock_guard lock(keysMutex_);
    if (auto it = ownKeys_.find(key); it != ownKeys_.end()) {
      if (ITTSCentralA* own = core_->Own()) (void)own->UnRegister(it->second);
      ownKeys_.erase(it);
    }
    return S_OK;
  }

  // ITTSAttributesA
  HRESULT PitchGet(WORD* pitch) override { return Get(pitch_, pitch); }
  // The value is clamped before it is compared, so two different values above the maximum count as
  // one change. Setting the value already held, the initial default included, sends nothing to
  // either path and notifies nobody.
  HRESULT PitchSet(WORD pitch) override {
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    if (!Store(pitch_, pitch)) return S_OK;
    core_->SetPitch(DispatcherPitch(pitch));
    if (ownAttributes_) (void)ownAttributes_->PitchSet(pitch);
    return Changed(TTSNSAC_PITCH);
  }
  HRESULT RealTimeGet(DWORD* realTime) override { return Get(realTime_, realTime); }
  // Goes to the own voice alone; the core is given no such value for the server.
  HRESULT RealTimeSet(DWORD realTime) override {
    realTime = std::clamp(realTime, kMinRealTime, kMaxRealTime);
    if (!Store(realTime_, realTime)) return S_OK;
    if (ownAttributes_) (void)ownAttributes_->RealTimeSet(realTime);
    return Changed(TTSNSAC_REALTIME);
  }
  HRESULT SpeedGet(DWORD* speed) override { return Get(speed_, speed); }
  HRESULT SpeedSet(DWORD speed) override {
    speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    if (!Store(speed_, speed)) return S_OK;
    core_->SetRate(DispatcherRate(speed));
    if (ownAttributes_) (void)ownAttributes_->SpeedSet(speed);
    return Changed(TTSNSAC_SPEED);
  }

 private:
  template <class T>
  HRESULT Get(const T& field, T* out) {
    if (!out) return E_POINTER;
    std::lock_guard lock(attributesMutex_);
    *out = field;
    return S_OK;
  }
  // False when the value was already set.
  template <class T>
  bool Store(T& field, T value) {
    std::lock_guard lock(attributesMutex_);
    // Exchange and comparison happen under one lock, so of two threads setting the same new value
    // just one sees a change and notifies.
    return std::exchange(field, value) != value;
  }

  // The value is set; a lost change notification is not the caller's failure.
  HRESULT Changed(DWORD attribute) {
    (void)CatchToHResult(
        [&] { core_->state->PostToSinks([attribute](ITTSNotifySinkA& s) { s.AttribChanged(attribute); }); });
    return S_OK;
  }

  const std::shared_ptr<SpeechPaths> core_;
  // Null when there is no own voice; the setters then skip it.
  ComPtr<ITTSAttributesA> ownAttributes_;

  // Guards ownKeys_ alone.
  std::mutex keysMutex_;
  std::map<DWORD, DWORD> ownKeys_;  // our key → the own voice's

  // Guards the three values below and is held only inside Get and Store, so no call to the core,
  // the own voice or a sink is made under it.
  std::mutex attributesMutex_;
  WORD pitch_ = kDefaultPitch;
  DWORD speed_ = kDefaultSpeed;
  DWORD realTime_ = kDefaultRealTime;
};

// Fixed namespace of this engine's GUIDs, apart from the espeak-ng engine's.
const QUuid kDispatcherNamespace = QUuid::fromString(QStringLiteral("{3c0f5a52-8d1e-4b7a-a6c2-5f9e0d4b7e11}"));

// A version 5 UUID is a hash of namespace and name, so the same name gives the same GUID in every
// run, and changing either gives a different one.
GUID DispatcherGuid(const QByteArray& name) { return ToGuid(QUuid::createUuidV5(kDispatcherNamespace, name)); }

ModeEntry DispatcherMode(const std::string& name, const std::string& language, const std::string& version) {
  ModeEntry m;
  m.voice.name = name;
  m.voice.identifier = language;  // the language the connection asks for; empty: none
  if (!language.empty()) m.voice.languages.push_back({0, language});
  TTSMODEINFOA& info = m.info;
  info.gEngineID = DispatcherEngineGuid();
  // Built from the language alone, so a new server version or display name keeps the mode's GUID.
  // The default-voice mode has an empty language and hashes just "mode:".
  info.gModeID = DispatcherGuid(QByteArray::fromStdString("mode:" + language));
  CopyField(info.szMfgName, kDispatcherManufacturer);
  CopyField(info.szProductName, std::string(kDispatcherManufacturer) + " " + version);
  CopyField(info.szModeName, std::string(kDispatcherManufacturer) + ": " + name);
  info.language.LanguageID = LanguageIdForTag(language);
  CopyField(info.language.szDialect, language);
  CopyField(info.szSpeaker, name);
  CopyField(info.szStyle, "Normal");
  info.wGender = GENDER_NEUTRAL;
  // What the server does for any client: speaks any word, sets rate and pitch. It reports
  // neither mouth shapes nor word positions.
  info.dwFeatures = TTSFEATURE_ANYWORD | TTSFEATURE_SPEED | TTSFEATURE_PITCH;
  info.dwInterfaces = TTSI_ITTSCENTRAL | TTSI_ITTSATTRIBUTES | TTSI_ITTSDIALOGS;
  return m;
}

}  // namespace

// 50 characters give 2000 + 200 * 50 = 12000 ms. The count is capped at 4194304 before the
// multiplication, so a huge one can neither turn negative in the cast nor overflow.
std::chrono::milliseconds LengthBound(std::size_t codePoints) {
  return std::chrono::milliseconds(2000 + 200 * static_cast<std::int64_t>(std::min<std::size_t>(codePoints, 1u << 22)));
}

GUID DispatcherEngineGuid() {
  static const GUID g = DispatcherGuid(QByteArrayLiteral("engine:speech-dispatcher"));
  return g;
}

void SetScreenReaderRunning(bool running) {
  // exchange returns the previous value, so only a change from false to true tells the engines;
  // repeating true does nothing. The flag is already set when they are told, and the time is kept
  // only if TellScreenReaderCame returns true.
  if (!g_screenReaderRunning.exchange(running) && running && SpeechPaths::TellScreenReaderCame())
    g_cameAtMs.store(NowMs());
}

std::chrono::milliseconds SocketWaitBound() {
  const std::int64_t came = g_cameAtMs.load();
  if (came < 0) return kConnectBound;
  // What is left of the 3000 ms since the reader came, but never under 600 ms: 1000 ms after it
  // came the bound is 2000 ms, after 2800 ms it is 600 rather than 200, and long afterwards left
  // is negative and 600 still holds.
  const std::int64_t left = came + kStartingReaderWait.count() - NowMs();
  return std::max(kConnectBound, std::chrono::milliseconds(left));
}
bool ScreenReaderRunning() { return g_screenReaderRunning.load(); }

void SetFollowScreenReader(bool follow) { g_followScreenReader.store(follow); }
bool FollowScreenReader() { return g_followScreenReader.load(); }

// The socket is looked at only when no screen reader runs. True does not mean that a server
// answers.
bool DispatcherOffered() { return ScreenReaderRunning() || ServerSocketPresent(); }

std::vector<ModeEntry> DispatcherModes(std::string_view textLanguage) {
  std::string language = LanguageTagFromLocale(textLanguage);
  // The first mode thus always has a language, which keeps its GUID apart from that of the
  // default-voice mode below.
  if (language.empty()) language = "en";
  const std::string version = TUMBLEWICK_SPEECHD_VERSION;
  return {DispatcherMode("the default output module's voice for " + language, language, version),
          DispatcherMode(kServerDefaultVoice, std::string(), version)};
}

std::vector<ModeEntry> OrderKinds(std::vector<ModeEntry> espeak, std::vector<ModeEntry> dispatcher,
                                  bool dispatcherFirst) {
  std::vector<ModeEntry>& first = dispatcherFirst ? dispatcher : espeak;
  std::vector<ModeEntry>& second = dispatcherFirst ? espeak : dispatcher;
  // Both lists are by-value parameters, so their entries can be moved out. first is a reference,
  // hence the explicit move in the return; without it the whole list would be copied.
  first.insert(first.end(), std::make_move_iterator(second.begin()), std::make_move_iterator(second.end()));
  return std::move(first);
}

int DispatcherRate(DWORD wordsPerMinute) {
  // Clamped while still unsigned: a DWORD such as 0xFFFFFFFF cast to int first would become -1 and
  // end up as the slowest rate instead of the fastest.
  return Centred(static_cast<int>(std::clamp(wordsPerMinute, kMinSpeed, kMaxSpeed)), static_cast<int>(kMinSpeed),
                 static_cast<int>(kDefaultSpeed), static_cast<int>(kMaxSpeed));
}

int DispatcherPitch(WORD hertz) {
  return Centred(std::clamp(hertz, kMinPitch, kMaxPitch), kMinPitch, kDefaultPitch, kMaxPitch);
}

HRESULT SelectSpeechPath(const ModeEntry& server, ComPtr<ITTSCentralA> own, bool follow, IUnknown* audio,
                         ITTSCentralA** central) {
  if (!central) return E_POINTER;
  *central = nullptr;
  if (!audio) return E_INVALIDARG;
  try {
    // The server plays its own audio: only the sound device fits.
    ComPtr<IAudioMultiMediaDevice> device;
    // The device pointer serves only as a test of the destination's kind and is released on
    // return.
    if (FAILED(audio->QueryInterface(IID_IAudioMultiMediaDevice, device.put_void()))) return E_INVALIDARG;
    // On success detach hands the engine's reference to the caller, who must release it. If
    // construction throws, *central is still null.
    ComPtr<PathEngine> engine = MakeCom<PathEngine>(server.voice, std::move(own), follow);
    *central = static_cast<ITTSCentralA*>(engine.detach());
    return S_OK;
  }
  CATCH_RETURN()
}

}  // namespace tts
