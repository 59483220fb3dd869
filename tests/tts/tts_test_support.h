// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the speech runtime's tests: a sink that records what the engine calls, a fake
// audio output with failure and blocking knobs and bounded waiting (wave files and
// temporary folders: tests/support).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/com/com.h"
#include "platform/speechapi/speech.h"
#include "platform/tts/AudioOutput.h"

namespace tts_test {

// One notification as a sink received it. value: the byte offset (WordPosition), the flags
// (TextDataDone), the mark (BookMark) or the attribute (AttribChanged).
struct Note {
  std::string kind;
  std::uint64_t value = 0;
  char16_t ipa = 0;
  TTSMOUTH mouth{};
};

// Both sinks in one object. Records on the thread it is called on and counts calls that come
// on another thread than the one that created it.
class Recorder final : public ComObject<ITTSNotifySinkA, ITTSBufNotifySink> {
 public:
  std::vector<Note> notes;
  int wrongThread = 0;

  HRESULT AttribChanged(DWORD attribute) override { return Add("AttribChanged", attribute); }
  HRESULT AudioStart(QWORD) override { return Add("AudioStart"); }
  HRESULT AudioStop(QWORD) override { return Add("AudioStop"); }
  HRESULT Visual(QWORD, char16_t ipa, char, DWORD, PTTSMOUTH mouth) override {
    Note n{"Visual", 0, ipa, mouth ? *mouth : TTSMOUTH{}};
    return Add(std::move(n));
  }
  HRESULT TextDataDone(QWORD, DWORD flags) override { return Add("TextDataDone", flags); }
  HRESULT TextDataStarted(QWORD) override { return Add("TextDataStarted"); }
  HRESULT BookMark(QWORD, DWORD mark) override { return Add("BookMark", mark); }
  HRESULT WordPosition(QWORD, DWORD offset) override { return Add("WordPosition", offset); }

  std::size_t Count(std::string_view kind) const;
  // The kinds in order, leaving out Visual, WordPosition and AttribChanged.
  std::vector<std::string> Milestones() const;
  std::vector<std::uint64_t> Values(std::string_view kind) const;
  // The kinds in order, with consecutive Visual/WordPosition runs folded into one "..." entry.
  std::vector<std::string> Outline() const;

 private:
  HRESULT Add(std::string kind, std::uint64_t value = 0) { return Add(Note{std::move(kind), value}); }
  HRESULT Add(Note n);
  std::thread::id owner_ = std::this_thread::get_id();
};

// An audio output under the test's control. Marks run at once on the writer's thread.
class FakeOutput final : public tts::AudioOutput {
 public:
  HRESULT openResult = S_OK;  // the next Open returns this
  // Write fails with E_FAIL once this many samples were accepted (0 = never).
  std::size_t failAfterSamples = 0;

  // While blocked, Write waits (as a sound device with a full buffer) until Unblock or a
  // Flush above its generation.
  void Block();
  void Unblock();
  // Waits (bounded) until a Write is waiting; true when one is.
  bool WaitUntilBlocked(std::chrono::milliseconds timeout = std::chrono::seconds(10));

  // While holding, marks wait (as on a device that has not played their samples yet) until
  // RunHeldMarks; a Flush drops the held marks below its floor.
  void HoldMarks();
  std::size_t HeldMarks() const;
  // Runs the held marks in order except the last `keep`, which stay held.
  void RunHeldMarks(std::size_t keep = 0);
  // The device went away: every held mark runs as unheard (its lost handler, if it has one).
  void LoseHeldMarks();

  std::size_t Samples() const;
  std::size_t Opens() const;
  std::uint64_t Floor() const;
  // Generations of accepted writes, in order (one entry per Write).
  std::vector<std::uint64_t> Generations() const;

  HRESULT Open(int sampleRate) override;
  HRESULT Write(const std::int16_t* samples, std::size_t count, std::uint64_t generation) override;
  void Mark(std::uint64_t generation, std::function<void()> event, std::function<void()> lost = {}) override;
  void Flush(std::uint64_t floor) override;
  std::string ErrorText() const override { return "fake"; }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool blocked_ = false;
  bool waiting_ = false;
  std::size_t samples_ = 0;
  std::size_t opens_ = 0;
  std::uint64_t floor_ = 0;
  std::vector<std::uint64_t> generations_;
  bool holdMarks_ = false;
  struct HeldMark {
    std::uint64_t generation;
    std::function<void()> event, lost;
  };
  std::vector<HeldMark> held_;
};

// A destination whose output the test sets: the engine's own (as the sound device's), or
// shared by every engine bound to it (as the wave file's).
class FakeDestination final : public ComObject<tts::IAudioOutputSource> {
 public:
  explicit FakeDestination(std::shared_ptr<tts::AudioOutput> output, bool shared = false)
      : output_(std::move(output)), shared_(shared) {}
  std::shared_ptr<tts::AudioOutput> CurrentOutput() override { return output_; }
  std::shared_ptr<tts::AudioOutput> NewEngineOutput() override { return shared_ ? nullptr : output_; }

 private:
  std::shared_ptr<tts::AudioOutput> output_;
  bool shared_;
};

// Drains the calling thread's apartment until done() holds or timeout passes; returns done().
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20));
// Drains the apartment for about the given time (to show that nothing more arrives).
void PumpFor(std::chrono::milliseconds time);

std::u16string Utf16(const std::filesystem::path& path);

// TextData of text (with its NUL) on central, buffer notifications to sink (may be null).
HRESULT SpeakText(ITTSCentralA* central, std::string_view text, IUnknown* sink);

// The enumerator's modes, in order.
std::vector<TTSMODEINFOA> ListModes();
// The first mode whose dialect is tag (for example "en-gb"); null when there is none.
const TTSMODEINFOA* FindMode(const std::vector<TTSMODEINFOA>& modes, std::string_view tag);
// Creates the engine of mode bound to destination.
ComPtr<ITTSCentralA> SelectMode(const TTSMODEINFOA& mode, IUnknown* destination);

}  // namespace tts_test
