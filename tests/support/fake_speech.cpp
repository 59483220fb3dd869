// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_speech.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace fake_speech {

// The one record behind a runtime and all fakes it creates. Each of them holds it through a
// shared_ptr, so an engine or file that outlives the runtime can still log and remove itself from
// the lists.
struct State {
  std::vector<std::string> log;
  std::vector<TextDataCall> textData;
  std::vector<FakeMode> modes;
  Failures failures;
  std::vector<FakeEngine*> engines;   // alive, in creation order
  std::vector<FakeAudioFile*> files;  // alive, in creation order
  // Counts engines ever created and does not go down, unlike the size of the engines list. After
  // one re-selection it is 2 while one engine is alive.
  int enginesCreated = 0;
  int devices = 0;
  int enumerators = 0;
  // Runs on for the whole life of the state, across enumerators. Clearing the log does not restart
  // it, so a failure set by call number counts from the first enumerator call.
  std::uint32_t enumCalls = 0;
  // Shared by all engines, so a key is not reused after a re-selection. It starts at 1 because
  // Register writes 0 to the key when it fails.
  DWORD nextKey = 1;

  void Log(std::string line) { log.push_back(std::move(line)); }
};

namespace {

// N is deduced from the array, so the limit follows the field. Longer text is cut to N - 1 bytes
// to leave room for the NUL: a field of 8 takes at most 7. The length is needed because a
// string_view need not end in a NUL.
template <std::size_t N>
void CopyText(char (&field)[N], std::string_view text) {
  const std::size_t n = std::min(text.size(), N - 1);
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

FakeMode MakeMode(const std::string& name, std::size_t index) {
  FakeMode mode;
  TTSMODEINFOA& info = mode.info;
  info.gEngineID = MakeGuid("{E0000000-0000-4000-8000-00000000FA4E}");
  info.gModeID = MakeGuid("{F0000000-0000-4000-8000-000000000000}");
  // Makes the ids differ even when names repeat. Index 1 gives a first field of F0000001, and
  // Select can tell two modes with the same name apart by it.
  info.gModeID.Data1 += static_cast<std::uint32_t>(index);
  CopyText(info.szMfgName, "Tumblewick Tests");
  CopyText(info.szProductName, "Fake Speech");
  CopyText(info.szModeName, name);
  info.language.LanguageID = 0x0409;
  CopyText(info.language.szDialect, "Standard");
  CopyText(info.szSpeaker, "Speaker " + std::to_string(index + 1));
  CopyText(info.szStyle, "Plain");
  info.wGender = GENDER_FEMALE;
  info.wAge = 30;
  info.dwFeatures = TTSFEATURE_PITCH | TTSFEATURE_SPEED | TTSFEATURE_VISUAL;
  // Only what the mode announces. Whether an engine really offers attributes and dialogs is
  // decided by its EngineConfig in QueryInterface, so a test can make the two disagree.
  info.dwInterfaces = TTSI_ITTSCENTRAL | TTSI_ITTSATTRIBUTES | TTSI_ITTSDIALOGS;
  info.dwEngineFeatures = 0;
  return mode;
}

// Quotes inside the bytes are escaped first, so the outer pair marks the ends without doubt.
std::string Quoted(std::string_view bytes) { return "\"" + EscapeBytes(bytes) + "\""; }

// Walks the modes in the shared state with its own position. Each method logs itself, then asks
// Fail and only then does its work, so a forced failure is visible in the log but leaves the
// position where it was.
class FakeEnum final : public ComObject<ITTSEnumA> {
 public:
  explicit FakeEnum(std::shared_ptr<State> state) : state_(std::move(state)) { ++state_->enumerators; }
  ~FakeEnum() override { --state_->enumerators; }

  HRESULT Next(ULONG count, TTSMODEINFOA* modes, ULONG* fetched) override {
    state_->Log("Enum.Next " + std::to_string(count));
    // Cleared before any early return, so that a caller does not read a stale count after a
    // failure.
    if (fetched) *fetched = 0;
    if (const HRESULT hr = Fail("Next"); hr != S_OK) return hr;
    // By COM custom the count may be left out only when exactly one element is asked for, since
    // the result code then tells whether it arrived.
    if (!modes || (!fetched && count != 1)) return E_POINTER;
    ULONG n = 0;
    while (n < count && position_ < state_->modes.size()) modes[n++] = state_->modes[position_++].info;
    if (fetched) *fetched = n;
    // S_FALSE means fewer than asked for. At position 4 of 4 modes, Next 1 copies nothing and
    // returns S_FALSE.
    return n == count ? S_OK : S_FALSE;
  }
  HRESULT Skip(ULONG count) override {
    state_->Log("Enum.Skip " + std::to_string(count));
    if (const HRESULT hr = Fail("Skip"); hr != S_OK) return hr;
    position_ += count;
    if (position_ <= state_->modes.size()) return S_OK;
    // Stops at the end: with 3 modes, position 2 and Skip 5, the sum of 7 is cut back to 3, and
    // the next fetch finds nothing.
    position_ = state_->modes.size();
    return S_FALSE;
  }
  HRESULT Reset() override {
    state_->Log("Enum.Reset");
    if (const HRESULT hr = Fail("Reset"); hr != S_OK) return hr;
    position_ = 0;
    return S_OK;
  }
  // Finds the mode by its id among all modes. The current position plays no part and is not moved.
  HRESULT Select(const GUID& modeId, ITTSCentralA** central, IUnknown* audio) override {
    const auto mode = std::find_if(state_->modes.begin(), state_->modes.end(),
                                   [&](const FakeMode& m) { return m.info.gModeID == modeId; });
    // A known mode is logged by name, which reads better in expectations. An unknown id is logged
    // as the GUID itself.
    state_->Log("Enum.Select " + (mode == state_->modes.end() ? GuidToString(modeId) : Quoted(mode->info.szModeName)));
    if (central) *central = nullptr;
    // Runs before an engine is made, so a forced failure leaves the count of created engines
    // unchanged.
    if (const HRESULT hr = Fail("Select"); hr != S_OK) return hr;
    if (!central) return E_POINTER;
    if (mode == state_->modes.end()) return E_INVALIDARG;
    // The engine gets a copy of the mode's settings, so later changes to the mode affect only
    // engines created afterwards. detach hands the one reference to the caller, who has to release
    // it.
    ComPtr<FakeEngine> engine = MakeCom<FakeEngine>(state_, mode->info.szModeName, mode->engine, audio);
    *central = static_cast<ITTSCentralA*>(engine.detach());
    return S_OK;
  }

 private:
  // Counts the call even when it succeeds. A call number fails one single call, and 0 matches none
  // because counting starts at 1. A method name fails all calls of that method until it is
  // changed.
  HRESULT Fail(std::string_view method) {
    const Failures& f = state_->failures;
    ++state_->enumCalls;
    if (f.enumFailAtCall == state_->enumCalls || f.enumFailMethod == method) return f.enumResult;
    return S_OK;
  }

  std::shared_ptr<State> state_;
  std::size_t position_ = 0;
};

}  // namespace

// Makes bytes readable in the log. Bytes from 0x80 up pass unchanged, so UTF-8 text such as
// "wörds.wav" stays legible.
std::string EscapeBytes(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    switch (c) {
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\0':
        out += "\\0";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      default: {
        // Plain char may be signed. Without the cast a UTF-8 byte such as 0xC3 would be negative
        // there, count as less than 0x20 and be escaped.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
          // Exactly enough for a backslash, an x, two digits and the NUL: 0x1B becomes \x1B.
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02X", u);
          out += hex;
        } else {
          out += c;
        }
      }
    }
  }
  return out;
}

// ---- FakeEngine ---------------------------------------------------------------------------

FakeEngine::FakeEngine(std::shared_ptr<State> state, std::string modeName, const EngineConfig& config, IUnknown* audio)
    : state_(std::move(state)), modeName_(std::move(modeName)), config_(config), audio_(audio) {
  ++state_->enginesCreated;
  // Appended at the end, so the last entry is the newest living engine. The pointer carries no
  // reference and is taken out again by the destructor.
  state_->engines.push_back(this);
}

FakeEngine::~FakeEngine() { std::erase(state_->engines, this); }

// Hides the attributes or dialogs interface when the settings say so, although the class
// implements both. Other interfaces go to the common implementation.
HRESULT FakeEngine::QueryInterface(const IID& iid, void** object) {
  if ((iid == IID_ITTSAttributesA && !config_.hasAttributes) || (iid == IID_ITTSDialogsA && !config_.hasDialogs)) {
    // COM requires the out pointer to be null when the interface is refused.
    if (object) *object = nullptr;
    return E_NOINTERFACE;
  }
  return ComObject::QueryInterface(iid, object);
}

HRESULT FakeEngine::TextData(VOICECHARSET charset, DWORD flags, SDATA text, IUnknown* notify, const IID& notifyIid) {
  TextDataCall call;
  // Copies exactly the given size, so NULs inside or at the end are kept for the tests to compare.
  if (text.pData) call.bytes.assign(static_cast<const char*>(text.pData), text.dwSize);
  call.size = text.dwSize;
  call.charset = charset;
  call.flags = flags;
  call.sink = notify;
  call.sinkIid = notifyIid;
  std::string_view shown = call.bytes;
  const bool terminated = !shown.empty() && shown.back() == '\0';
  if (terminated) shown.remove_suffix(1);
  // One closing NUL is left out of the line, and its absence is marked instead: "a\r\n" against
  // "a\r\n" unterminated. This has to come before the move below, because shown looks into the
  // bytes of call.
  state_->Log("TextData " + Quoted(shown) + (terminated ? "" : " unterminated"));
  state_->textData.push_back(std::move(call));
  // Checked after logging and recording, so a test can see what was handed over even when queueing
  // fails.
  if (FAILED(state_->failures.textData)) return state_->failures.textData;
  if (!text.pData) return E_POINTER;
  if (notify && notifyIid == IID_ITTSBufNotifySink) {
    ComPtr<ITTSBufNotifySink> sink;
    // The sink is held from here until a successful AudioReset or the engine's end. A sink passed
    // with another interface id is recorded but not kept.
    if (SUCCEEDED(notify->QueryInterface(IID_ITTSBufNotifySink, sink.put_void()))) bufSinks_.push_back(std::move(sink));
  }
  return S_OK;
}

HRESULT FakeEngine::AudioReset() {
  state_->Log("AudioReset");
  if (FAILED(state_->failures.audioReset)) return state_->failures.audioReset;
  // Drops the pending buffers without telling their sinks. After a forced failure they stay
  // queued.
  bufSinks_.clear();
  return S_OK;
}

// Each way to fail logs a bare "Register" and uses up no key, so the next success continues the
// sequence without a gap. The forced failure is tested ahead of the arguments.
HRESULT FakeEngine::Register(IUnknown* notify, const IID& notifyIid, DWORD* key) {
  if (key) *key = 0;
  if (FAILED(state_->failures.registerSink)) {
    state_->Log("Register");
    return state_->failures.registerSink;
  }
  ComPtr<ITTSNotifySinkA> sink;
  if (!notify || !key) {
    state_->Log("Register");
    return E_POINTER;
  }
  if (notifyIid != IID_ITTSNotifySinkA || FAILED(notify->QueryInterface(IID_ITTSNotifySinkA, sink.put_void()))) {
    state_->Log("Register");
    return E_NOINTERFACE;
  }
  *key = state_->nextKey++;
  sinks_[*key] = std::move(sink);
  state_->Log("Register " + std::to_string(*key));
  return S_OK;
}

HRESULT FakeEngine::UnRegister(DWORD key) {
  state_->Log("UnRegister " + std::to_string(key));
  if (FAILED(state_->failures.unRegister)) return state_->failures.unRegister;
  // erase returns how many entries it removed: 1 for a known key, 0 for one that is unknown or
  // already cancelled, which gives E_INVALIDARG.
  return sinks_.erase(key) ? S_OK : E_INVALIDARG;
}

HRESULT FakeEngine::PitchGet(WORD* pitch) {
  state_->Log("PitchGet");
  if (!pitch) return E_POINTER;
  *pitch = config_.pitch;
  return S_OK;
}
HRESULT FakeEngine::PitchSet(WORD pitch) {
  state_->Log("PitchSet " + std::to_string(pitch));
  // A value out of range is clamped and still answered with S_OK, so a caller learns the real
  // limit only by reading back. With limits 50 and 400, setting 65535 leaves 400 and setting 0
  // leaves 50.
  config_.pitch = std::clamp(pitch, config_.minPitch, config_.maxPitch);
  return S_OK;
}
HRESULT FakeEngine::RealTimeGet(DWORD* realTime) {
  state_->Log("RealTimeGet");
  if (!realTime) return E_POINTER;
  *realTime = config_.realTime;
  return S_OK;
}
HRESULT FakeEngine::RealTimeSet(DWORD realTime) {
  state_->Log("RealTimeSet " + std::to_string(realTime));
  config_.realTime = std::clamp(realTime, config_.minRealTime, config_.maxRealTime);
  return S_OK;
}
HRESULT FakeEngine::SpeedGet(DWORD* speed) {
  state_->Log("SpeedGet");
  if (!speed) return E_POINTER;
  *speed = config_.speed;
  return S_OK;
}
HRESULT FakeEngine::SpeedSet(DWORD speed) {
  state_->Log("SpeedSet " + std::to_string(speed));
  // Same rule as for pitch: with limits 80 and 450, the largest DWORD leaves 450 and 0 leaves 80.
  config_.speed = std::clamp(speed, config_.minSpeed, config_.maxSpeed);
  return S_OK;
}

// The pointers carry no reference of their own. A caller that needs a sink beyond its registration
// must take one.
std::vector<ITTSNotifySinkA*> FakeEngine::Sinks() const {
  std::vector<ITTSNotifySinkA*> out;
  for (const auto& entry : sinks_) out.push_back(entry.second.get());
  return out;
}

// All sinks are called even after one has failed, and the first answer other than S_OK is
// returned: S_OK, E_FAIL, S_FALSE gives E_FAIL. Without sinks the result is S_OK.
template <class F>
HRESULT FakeEngine::ForEachSink(F call) {
  // A copy: a handler may register, unregister or release the engine's last outside
  // reference while it runs.
  std::vector<ComPtr<ITTSNotifySinkA>> sinks;
  for (const auto& entry : sinks_) sinks.push_back(entry.second);
  // Keeps the engine alive until the loop is done, even if a handler releases it.
  ComPtr<FakeEngine> self(this);
  HRESULT result = S_OK;
  for (const auto& sink : sinks) {
    const HRESULT hr = call(sink.get());
    if (hr != S_OK && result == S_OK) result = hr;
  }
  return result;
}

// Works like ForEachSink for the sinks of pending buffers, with the same copy and the same self
// reference. Each event goes to all pending buffers, not just to the oldest.
template <class F>
HRESULT FakeEngine::ForEachBufferSink(F call) {
  std::vector<ComPtr<ITTSBufNotifySink>> sinks = bufSinks_;
  ComPtr<FakeEngine> self(this);
  HRESULT result = S_OK;
  for (const auto& sink : sinks) {
    const HRESULT hr = call(sink.get());
    if (hr != S_OK && result == S_OK) result = hr;
  }
  return result;
}

HRESULT FakeEngine::FireAudioStart(QWORD timeStamp) {
  return ForEachSink([&](ITTSNotifySinkA* s) { return s->AudioStart(timeStamp); });
}
HRESULT FakeEngine::FireAudioStop(QWORD timeStamp) {
  return ForEachSink([&](ITTSNotifySinkA* s) { return s->AudioStop(timeStamp); });
}
HRESULT FakeEngine::FireVisual(DWORD hints, PTTSMOUTH mouth, QWORD timeStamp, char16_t ipa, char enginePhoneme) {
  return ForEachSink([&](ITTSNotifySinkA* s) { return s->Visual(timeStamp, ipa, enginePhoneme, hints, mouth); });
}
HRESULT FakeEngine::FireAttribChanged(DWORD attribute) {
  return ForEachSink([&](ITTSNotifySinkA* s) { return s->AttribChanged(attribute); });
}
// Reports the buffers as done but leaves them pending. Only AudioReset removes them, so firing
// this twice reaches the same sinks twice.
HRESULT FakeEngine::FireTextDataDone(DWORD flags) {
  return ForEachBufferSink([&](ITTSBufNotifySink* s) { return s->TextDataDone(0, flags); });
}
HRESULT FakeEngine::FireTextDataStarted() {
  return ForEachBufferSink([&](ITTSBufNotifySink* s) { return s->TextDataStarted(0); });
}
HRESULT FakeEngine::FireBookMark(DWORD mark) {
  return ForEachBufferSink([&](ITTSBufNotifySink* s) { return s->BookMark(0, mark); });
}
HRESULT FakeEngine::FireWordPosition(DWORD byteOffset) {
  return ForEachBufferSink([&](ITTSBufNotifySink* s) { return s->WordPosition(0, byteOffset); });
}

// ---- Destinations ---------------------------------------------------------------------------

FakeAudioFile::FakeAudioFile(std::shared_ptr<State> state) : state_(std::move(state)) { state_->files.push_back(this); }
FakeAudioFile::~FakeAudioFile() { std::erase(state_->files, this); }

HRESULT FakeAudioFile::Set(const char16_t* fileName, DWORD flags) {
  const std::u16string name = fileName ? std::u16string(fileName) : std::u16string();
  // The name is converted to UTF-8 so that it can be compared with a literal in a test. A null
  // name is logged as an empty one.
  state_->Log("File.Set " + Quoted(QString::fromStdU16String(name).toStdString()) + " " + std::to_string(flags));
  if (FAILED(state_->failures.fileSet)) return state_->failures.fileSet;
  if (!fileName) return E_POINTER;
  // Changed only on success, so a refused call leaves the earlier name in place.
  fileName_ = name;
  return S_OK;
}

HRESULT FakeAudioFile::Flush() {
  state_->Log("File.Flush");
  // Counted in the file itself and not in the log, so clearing the log does not affect it.
  ++flushes_;
  return S_OK;
}

// Devices are only counted. No list is kept, as there is no lookup for them like the ones for
// engines and files.
FakeAudioDevice::FakeAudioDevice(std::shared_ptr<State> state) : state_(std::move(state)) { ++state_->devices; }
FakeAudioDevice::~FakeAudioDevice() { --state_->devices; }

// ---- FakeSpeechRuntime -----------------------------------------------------------------------

namespace {
// Builds the function that stands in for creating one COM class. The knob is a pointer to a member
// of Failures and is read at each call, so a test can switch the failure on after the runtime was
// built.
template <class T>
ClassFactory FakeFactory(std::shared_ptr<State> state, std::string name, HRESULT Failures::*knob) {
  return [state = std::move(state), name = std::move(name), knob](const IID& iid, void** object) -> HRESULT {
    state->Log("CoCreate " + name);
    if (FAILED(state->failures.*knob)) return state->failures.*knob;
    ComPtr<T> instance = MakeCom<T>(state);
    // QueryInterface takes the caller's reference and instance drops its own on return. If the
    // interface is not supported, the new object is destroyed here.
    return instance->QueryInterface(iid, object);
  };
}

// The position of a name in the list becomes the mode's index, which sets its id and speaker
// number.
std::shared_ptr<State> MakeState(const std::vector<std::string>& names) {
  auto state = std::make_shared<State>();
  for (std::size_t i = 0; i < names.size(); ++i) state->modes.push_back(MakeMode(names[i], i));
  return state;
}
}  // namespace

FakeSpeechRuntime::FakeSpeechRuntime(std::vector<std::string> modeNames)
    : state_(MakeState(modeNames)),
      enumerator_(CLSID_TTSEnumerator, FakeFactory<FakeEnum>(state_, "TTSEnumerator", &Failures::createEnumerator)),
      device_(CLSID_MMAudioDest, FakeFactory<FakeAudioDevice>(state_, "MMAudioDest", &Failures::createDevice)),
      file_(CLSID_AudioDestFile, FakeFactory<FakeAudioFile>(state_, "AudioDestFile", &Failures::createFile)) {}

FakeSpeechRuntime::~FakeSpeechRuntime() = default;

const std::vector<std::string>& FakeSpeechRuntime::log() const { return state_->log; }

// Returns the matching lines in log order, whatever the order of the prefixes. They match from the
// start of a line: "Enum." takes in all enumerator calls, "Register" does not take in
// "UnRegister".
std::vector<std::string> FakeSpeechRuntime::Calls(std::initializer_list<std::string_view> prefixes) const {
  std::vector<std::string> out;
  for (const std::string& line : state_->log)
    for (const std::string_view prefix : prefixes)
      if (line.starts_with(prefix)) {
        out.push_back(line);
        // Ends the prefix loop, so a line that matches two prefixes is listed once.
        break;
      }
  return out;
}

// Clears only the records. Failures, the enumerator call count, the next key and the living
// objects stay as they are.
void FakeSpeechRuntime::ClearLog() {
  state_->log.clear();
  state_->textData.clear();
}

const std::vector<TextDataCall>& FakeSpeechRuntime::TextDataCalls() const { return state_->textData; }
Failures& FakeSpeechRuntime::failures() { return state_->failures; }
// An index out of range throws. The reference refers into the list, so it must not be kept across
// AddMode, which may move the modes.
FakeMode& FakeSpeechRuntime::mode(std::size_t index) { return state_->modes.at(index); }
void FakeSpeechRuntime::AddMode(const std::string& name) {
  // The current size is the next free index. With two modes present, the new one gets id F0000002
  // and "Speaker 3".
  state_->modes.push_back(MakeMode(name, state_->modes.size()));
}
// The newest engine still alive, without a reference. When it is destroyed, an older one that is
// still held comes back to the end of the list.
FakeEngine* FakeSpeechRuntime::engine() const { return state_->engines.empty() ? nullptr : state_->engines.back(); }
FakeAudioFile* FakeSpeechRuntime::file() const { return state_->files.empty() ? nullptr : state_->files.back(); }
int FakeSpeechRuntime::EnginesCreated() const { return state_->enginesCreated; }
int FakeSpeechRuntime::EnginesAlive() const { return static_cast<int>(state_->engines.size()); }
int FakeSpeechRuntime::FilesAlive() const { return static_cast<int>(state_->files.size()); }
int FakeSpeechRuntime::DevicesAlive() const { return state_->devices; }
int FakeSpeechRuntime::EnumeratorsAlive() const { return state_->enumerators; }
std::uint32_t FakeSpeechRuntime::EnumCalls() const { return state_->enumCalls; }

}  // namespace fake_speech
