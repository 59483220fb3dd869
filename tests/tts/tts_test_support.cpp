// SPDX-License-Identifier: GPL-3.0-or-later
#include "tts_test_support.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/tts/Utf8.h"

namespace tts_test {

// Backs the speech tests with a notification log, a controllable audio output and helpers that
// enumerate modes, start engines and speak text. Notifications end up in one ordered list, which
// the query methods filter or fold. The fake output guards its state with one mutex and orders
// work by generation: a flush raises the floor, and writes or marks below it are refused or
// dropped. Tests pump their apartment while waiting, so that calls queued to their thread can run.
HRESULT Recorder::Add(Note n) {
  if (std::this_thread::get_id() != owner_) ++wrongThread;
  notes.push_back(std::move(n));
  return S_OK;
}

std::size_t Recorder::Count(std::string_view kind) const {
  return static_cast<std::size_t>(
      std::count_if(notes.begin(), notes.end(), [&](const Note& n) { return n.kind == kind; }));
}

std::vector<std::string> Recorder::Milestones() const {
  std::vector<std::string> out;
  for (const Note& n : notes)
    if (n.kind != "Visual" && n.kind != "WordPosition" && n.kind != "AttribChanged") out.push_back(n.kind);
  return out;
}

std::vector<std::uint64_t> Recorder::Values(std::string_view kind) const {
  std::vector<std::uint64_t> out;
  for (const Note& n : notes)
    if (n.kind == kind) out.push_back(n.value);
  return out;
}

std::vector<std::string> Recorder::Outline() const {
  std::vector<std::string> out;
  for (const Note& n : notes) {
    const bool inner = n.kind == "Visual" || n.kind == "WordPosition";
    // Visual, Visual, WordPosition, AudioStop becomes "...", "AudioStop". An AttribChanged between
    // two inner notes is kept and so splits the run in two.
    if (inner && !out.empty() && out.back() == "...") continue;
    out.push_back(inner ? "..." : n.kind);
  }
  return out;
}

void FakeOutput::Block() {
  std::lock_guard lock(mutex_);
  blocked_ = true;
}

void FakeOutput::Unblock() {
  {
    std::lock_guard lock(mutex_);
    blocked_ = false;
  }
  changed_.notify_all();
}

bool FakeOutput::WaitUntilBlocked(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Shares the condition variable with Write. The mutex is free again only once Write is inside
  // its wait, so true means the writer has really parked.
  return changed_.wait_for(lock, timeout, [this] { return waiting_; });
}

std::size_t FakeOutput::Samples() const {
  std::lock_guard lock(mutex_);
  return samples_;
}
std::size_t FakeOutput::Opens() const {
  std::lock_guard lock(mutex_);
  return opens_;
}
std::uint64_t FakeOutput::Floor() const {
  std::lock_guard lock(mutex_);
  return floor_;
}
std::vector<std::uint64_t> FakeOutput::Generations() const {
  std::lock_guard lock(mutex_);
  return generations_;
}

HRESULT FakeOutput::Open(int sampleRate) {
  std::lock_guard lock(mutex_);
  // Counted before the checks, so failed opens show up in Opens() too.
  ++opens_;
  if (sampleRate <= 0) return E_INVALIDARG;
  // A preset failure applies to one call, then resets to S_OK. A rejected sample rate leaves it in
  // place.
  return std::exchange(openResult, S_OK);
}

HRESULT FakeOutput::Write(const std::int16_t*, std::size_t count, std::uint64_t generation) {
  std::unique_lock lock(mutex_);
  if (blocked_) {
    waiting_ = true;
    changed_.notify_all();
    // Either Unblock or a Flush ends the wait. The floor is tested again below because the two
    // need different results.
    changed_.wait(lock, [&] { return !blocked_ || generation < floor_; });
    waiting_ = false;
  }
  if (generation < floor_) return E_ABORT;
  // A write is refused whole, never in part. With a limit of 100 and 60 accepted, 50 more fail and
  // the total stays 60, while 40 more pass.
  if (failAfterSamples && samples_ + count > failAfterSamples) return E_FAIL;
  samples_ += count;
  generations_.push_back(generation);
  return S_OK;
}

void FakeOutput::Mark(std::uint64_t generation, std::function<void()> event, std::function<void()> lost) {
  {
    std::lock_guard lock(mutex_);
    // A stale mark is dropped without running either handler.
    if (generation < floor_) return;
    if (holdMarks_) {
      held_.push_back({generation, std::move(event), std::move(lost)});
      return;
    }
  }
  // Runs after the lock is released, so the handler may call back into this output without
  // deadlocking.
  event();
}

void FakeOutput::LoseHeldMarks() {
  std::vector<HeldMark> lost;
  {
    std::lock_guard lock(mutex_);
    // Takes the whole list under the lock, then runs the handlers unlocked; marks they add land in
    // the fresh list.
    lost.swap(held_);
  }
  for (auto& mark : lost) (mark.lost ? mark.lost : mark.event)();
}

void FakeOutput::HoldMarks() {
  std::lock_guard lock(mutex_);
  holdMarks_ = true;
}

std::size_t FakeOutput::HeldMarks() const {
  std::lock_guard lock(mutex_);
  return held_.size();
}

void FakeOutput::RunHeldMarks(std::size_t keep) {
  std::vector<std::function<void()>> run;
  {
    std::lock_guard lock(mutex_);
    // With 5 held and keep 2, the first 3 run. The comparison stops the unsigned subtraction from
    // wrapping when keep exceeds the number held.
    const std::size_t n = held_.size() > keep ? held_.size() - keep : 0;
    std::vector<HeldMark> kept;
    for (std::size_t i = 0; i < held_.size(); ++i) {
      if (i < n)
        run.push_back(std::move(held_[i].event));
      else
        kept.push_back(std::move(held_[i]));
    }
    held_.swap(kept);
  }
  for (auto& event : run) event();
}

void FakeOutput::Flush(std::uint64_t floor) {
  {
    std::lock_guard lock(mutex_);
    // The floor never moves down. Generations equal to it stay valid: after Flush(4), 3 is stale
    // and 4 is accepted.
    floor_ = std::max(floor_, floor);
    std::erase_if(held_, [this](const auto& mark) { return mark.generation < floor_; });
  }
  // Wakes a blocked Write so that it can see the new floor and return E_ABORT.
  changed_.notify_all();
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  auto apartment = CoGetApartment();
  // The condition is tested before the deadline, so one that already holds succeeds even with a
  // zero timeout.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    apartment->WaitAndDrain(std::chrono::milliseconds(20));
  }
  return true;
}

void PumpFor(std::chrono::milliseconds time) {
  const auto deadline = std::chrono::steady_clock::now() + time;
  auto apartment = CoGetApartment();
  while (std::chrono::steady_clock::now() < deadline) apartment->WaitAndDrain(std::chrono::milliseconds(20));
}

std::u16string Utf16(const std::filesystem::path& path) {
  const std::u8string s = path.u8string();
  std::u16string out;
  const std::string_view bytes(reinterpret_cast<const char*>(s.data()), s.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const tts::Utf8Char c = tts::DecodeUtf8(bytes, i);
    char32_t cp = c.codePoint;
    i += c.size;
    if (cp >= 0x10000) {
      // Splits into a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

HRESULT SpeakText(ITTSCentralA* central, std::string_view text, IUnknown* sink) {
  std::string copy(text);
  // The size counts the terminating NUL, so "Hi" is sent as 3 bytes. The buffer lives only until
  // this function returns.
  SDATA data{copy.data(), static_cast<DWORD>(copy.size() + 1)};
  return central->TextData(CHARSET_TEXT, 0, data, sink, IID_ITTSBufNotifySink);
}

std::vector<TTSMODEINFOA> ListModes() {
  auto e = CoCreate<ITTSEnumA>(CLSID_TTSEnumerator);
  std::vector<TTSMODEINFOA> modes;
  OleCheck(e->Reset());
  TTSMODEINFOA info{};
  ULONG fetched = 0;
  while (SUCCEEDED(e->Next(1, &info, &fetched)) && fetched == 1) modes.push_back(info);
  return modes;
}

const TTSMODEINFOA* FindMode(const std::vector<TTSMODEINFOA>& modes, std::string_view tag) {
  // The result points into modes, so the caller must keep that vector alive and unchanged while
  // using it.
  for (const TTSMODEINFOA& m : modes)
    if (tag == m.language.szDialect) return &m;
  return nullptr;
}

ComPtr<ITTSCentralA> SelectMode(const TTSMODEINFOA& mode, IUnknown* destination) {
  auto e = CoCreate<ITTSEnumA>(CLSID_TTSEnumerator);
  ComPtr<ITTSCentralA> central;
  OleCheck(e->Select(mode.gModeID, central.put(), destination));
  return central;
}

}  // namespace tts_test
