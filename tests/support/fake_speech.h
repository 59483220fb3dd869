// SPDX-License-Identifier: GPL-3.0-or-later
// Fakes of the speech runtime for tests: an engine enumerator over a list of mode names, a
// recording engine and the two audio destinations, registered in the COM class registry in
// place of the real classes for the lifetime of a FakeSpeechRuntime.
//
//   FakeSpeechRuntime runtime({"Mode A", "Mode B"});
//   TVorpethSpeech speech;                       // enumerates the fake modes
//   speech.Select("mode b");
//   runtime.ClearLog();
//   speech.Speak();
//   EXPECT_EQ(runtime.Calls({"TextData", "AudioReset"}),
//             (std::vector<std::string>{R"(TextData "20\r\n")"}));
//
// Every call is appended to one log, one line per call:
//   CoCreate TTSEnumerator | CoCreate MMAudioDest | CoCreate AudioDestFile
//   Enum.Reset | Enum.Skip 2 | Enum.Next 1 | Enum.Select "Mode A"
//   TextData "a\r\n"     (the bytes before the terminating NUL, escaped as in C: \r \n \t
//                         \0 \\ \" and \xNN for other control bytes; bytes of 0x80 and above
//                         as they are, so UTF-8 text reads as itself. " unterminated" is
//                         appended when the last byte is not a NUL)
//   AudioReset | Register 3 | UnRegister 3   (the key handed out / passed in)
//   PitchGet | PitchSet 65535 | RealTimeGet | RealTimeSet 0 | SpeedGet | SpeedSet 180
//   File.Set "out.wav" 1 | File.Flush
// A call that a failure knob makes fail is still logged. The exact bytes, size, sink and IID
// of every TextData are kept in TextDataCalls().
//
// Everything runs on the calling thread; the fakes never post to an apartment. Notifications
// reach the registered sinks only when a test fires them through FakeEngine.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/com.h"
#include "platform/speechapi/speech.h"

namespace fake_speech {

// How the engine of one mode behaves.
struct EngineConfig {
  bool hasAttributes = true;  // answers ITTSAttributesA
  bool hasDialogs = true;     // answers ITTSDialogsA
  // Attribute ranges (requests beyond them are clamped) and the values a new engine starts
  // with.
  WORD minPitch = 50, maxPitch = 400, pitch = 120;
  DWORD minRealTime = 50, maxRealTime = 400, realTime = 100;
  DWORD minSpeed = 80, maxSpeed = 450, speed = 175;
};

// One mode the enumerator lists: its description (filled from the name, with a mode GUID
// unique to its position) and the behaviour of its engine. Tests may change either before
// the mode is enumerated or selected.
struct FakeMode {
  TTSMODEINFOA info{};
  EngineConfig engine;
};

// Failure knobs. S_OK means "do not fail"; any other value is the result returned.
struct Failures {
  HRESULT createEnumerator = S_OK;  // CoCreateInstance of the enumerator class
  HRESULT createDevice = S_OK;      // ... of the sound-device destination
  HRESULT createFile = S_OK;        // ... of the wave-file destination
  // The n-th call (1-based, counted over Reset, Skip, Next and Select together, from the
  // runtime's start) returns enumResult; 0 = never.
  std::uint32_t enumFailAtCall = 0;
  // Every call of the named enumerator method ("Reset", "Skip", "Next", "Select") returns
  // enumResult; empty = none.
  std::string enumFailMethod;
  // What a failing enumerator call returns, having done nothing (S_FALSE from Next: nothing
  // fetched).
  HRESULT enumResult = E_FAIL;
  HRESULT textData = S_OK;
  HRESULT audioReset = S_OK;
  HRESULT registerSink = S_OK;
  HRESULT unRegister = S_OK;
  HRESULT fileSet = S_OK;
};

// The arguments of one TextData call.
struct TextDataCall {
  std::string bytes;  // exactly dwSize bytes of the data, terminating NUL included
  DWORD size = 0;
  VOICECHARSET charset = 0;
  DWORD flags = 0;
  IUnknown* sink = nullptr;  // the notify sink passed (not counted; for identity only)
  IID sinkIid{};
};

struct State;

// The recording engine. All three interfaces are inherited; QueryInterface refuses the
// attributes or dialogs interface when the mode's EngineConfig says so.
class FakeEngine final : public ComObject<ITTSCentralA, ITTSAttributesA, ITTSDialogsA> {
 public:
  FakeEngine(std::shared_ptr<State> state, std::string modeName, const EngineConfig& config, IUnknown* audio);
  ~FakeEngine() override;

  HRESULT QueryInterface(const IID& iid, void** object) override;

  // ITTSCentralA
  HRESULT TextData(VOICECHARSET charset, DWORD flags, SDATA text, IUnknown* notify, const IID& notifyIid) override;
  HRESULT AudioReset() override;
  HRESULT Register(IUnknown* notify, const IID& notifyIid, DWORD* key) override;
  HRESULT UnRegister(DWORD key) override;
  // ITTSAttributesA
  HRESULT PitchGet(WORD* pitch) override;
  HRESULT PitchSet(WORD pitch) override;
  HRESULT RealTimeGet(DWORD* realTime) override;
  HRESULT RealTimeSet(DWORD realTime) override;
  HRESULT SpeedGet(DWORD* speed) override;
  HRESULT SpeedSet(DWORD speed) override;

  // Calls the method on every registered notify sink, in key order; returns S_OK when all
  // answered S_OK, otherwise the first other result.
  HRESULT FireAudioStart(QWORD timeStamp = 0);
  HRESULT FireAudioStop(QWORD timeStamp = 0);
  HRESULT FireVisual(DWORD hints, PTTSMOUTH mouth, QWORD timeStamp = 0, char16_t ipa = u'a', char enginePhoneme = 'a');
  HRESULT FireAttribChanged(DWORD attribute);
  // Calls the buffer sinks of the texts queued so far (held by the engine until AudioReset
  // or its destruction), oldest first; same result rule.
  HRESULT FireTextDataDone(DWORD flags = 0);
  HRESULT FireTextDataStarted();
  HRESULT FireBookMark(DWORD mark);
  HRESULT FireWordPosition(DWORD byteOffset);

  const std::string& ModeName() const { return modeName_; }
  // The destination the engine was bound to (counted by the engine).
  IUnknown* Audio() const { return audio_.get(); }
  std::size_t RegisteredSinks() const { return sinks_.size(); }
  // The registered notify sinks in key order (not counted; for identity only).
  std::vector<ITTSNotifySinkA*> Sinks() const;
  std::size_t PendingBufferSinks() const { return bufSinks_.size(); }
  WORD Pitch() const { return config_.pitch; }
  DWORD RealTime() const { return config_.realTime; }
  DWORD Speed() const { return config_.speed; }

 private:
  template <class F>
  HRESULT ForEachSink(F call);
  template <class F>
  HRESULT ForEachBufferSink(F call);

  std::shared_ptr<State> state_;
  std::string modeName_;
  EngineConfig config_;
  ComPtr<IUnknown> audio_;
  std::map<DWORD, ComPtr<ITTSNotifySinkA>> sinks_;
  std::vector<ComPtr<ITTSBufNotifySink>> bufSinks_;
};

// The wave-file destination: records Set and counts Flush.
class FakeAudioFile final : public ComObject<IAudioFile> {
 public:
  explicit FakeAudioFile(std::shared_ptr<State> state);
  ~FakeAudioFile() override;
  HRESULT Set(const char16_t* fileName, DWORD flags) override;
  HRESULT Flush() override;
  int FlushCount() const { return flushes_; }
  const std::u16string& FileName() const { return fileName_; }

 private:
  std::shared_ptr<State> state_;
  std::u16string fileName_;
  int flushes_ = 0;
};

// The sound-device destination: nothing to do but exist.
class FakeAudioDevice final : public ComObject<IAudioMultiMediaDevice> {
 public:
  explicit FakeAudioDevice(std::shared_ptr<State> state);
  ~FakeAudioDevice() override;

 private:
  std::shared_ptr<State> state_;
};

// Installs the fake enumerator and destinations for its lifetime (restoring the classes
// registered before) and owns the shared log. Main thread; one at a time.
class FakeSpeechRuntime {
 public:
  explicit FakeSpeechRuntime(std::vector<std::string> modeNames = {"Mode A"});
  ~FakeSpeechRuntime();
  FakeSpeechRuntime(const FakeSpeechRuntime&) = delete;
  FakeSpeechRuntime& operator=(const FakeSpeechRuntime&) = delete;

  // Every call so far, one line each (see the top of this file).
  const std::vector<std::string>& log() const;
  // The log lines that start with one of the prefixes, in order.
  std::vector<std::string> Calls(std::initializer_list<std::string_view> prefixes) const;
  void ClearLog();
  const std::vector<TextDataCall>& TextDataCalls() const;

  Failures& failures();
  FakeMode& mode(std::size_t index);
  // Appends a mode; it is listed by enumerations that start after this.
  void AddMode(const std::string& name);

  // The most recently created engine that is still alive, or null.
  FakeEngine* engine() const;
  // The most recently created file destination that is still alive, or null.
  FakeAudioFile* file() const;
  int EnginesCreated() const;
  int EnginesAlive() const;
  int FilesAlive() const;
  int DevicesAlive() const;
  int EnumeratorsAlive() const;
  // Calls made to enumerators so far (what enumFailAtCall counts).
  std::uint32_t EnumCalls() const;

 private:
  std::shared_ptr<State> state_;
  ScopedClassRegistration enumerator_;
  ScopedClassRegistration device_;
  ScopedClassRegistration file_;
};

// The log text of a byte block (see the top of this file), without the quotes.
std::string EscapeBytes(std::string_view bytes);

}  // namespace fake_speech
