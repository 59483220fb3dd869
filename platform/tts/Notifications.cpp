// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/Notifications.h"

#include <algorithm>
#include <chrono>

#include "platform/tts/Mouth.h"

namespace tts {

// Integer division drops the remainder: 1234 ns gives 12, and one second is 10,000,000 units. The
// steady clock's epoch is unspecified, so differences between stamps are meaningful, not dates.
QWORD NotificationTime() {
  const auto t = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<QWORD>(std::chrono::duration_cast<std::chrono::nanoseconds>(t).count() / 100);
}

// ---- EngineState --------------------------------------------------------------------------

void EngineState::PostToSinks(std::function<void(ITTSNotifySinkA&)> call) {
  // TextJob calls this with its own mutex held, so the lock order is the text's mutex, then this
  // one. Code holding this one must not call a text's Deliver* or Close.
  std::lock_guard lock(mutex_);
  for (const Registration& r : sinks_) {
    // The posted call holds its own sink reference and shares the live flag, which is tested when
    // the call runs. A registration cancelled after the post therefore still silences it.
    r.apartment->Post([sink = r.sink, live = r.live, call] {
      if (live->load(std::memory_order_acquire)) call(*sink);
    });
  }
}

HRESULT EngineState::Register(IUnknown* notify, const IID& notifyIid, DWORD* key) noexcept {
  if (!key) return E_POINTER;
  *key = 0;
  if (!notify) return E_POINTER;
  if (!(notifyIid == IID_ITTSNotifySinkA)) return E_INVALIDARG;
  try {
    ComPtr<ITTSNotifySinkA> sink;
    RETURN_IF_FAILED(notify->QueryInterface(IID_ITTSNotifySinkA, sink.put_void()));
    std::shared_ptr<Apartment> apartment = CoGetApartment();
    if (!apartment) return CO_E_NOTINITIALIZED;
    *key = AddSink(std::move(sink), std::move(apartment));
    return S_OK;
  }
  CATCH_RETURN()
}

HRESULT EngineState::UnRegister(DWORD key) noexcept {
  return CatchToHResult([&] { return RemoveSink(key) ? S_OK : E_INVALIDARG; });
}

DWORD EngineState::AddSink(ComPtr<ITTSNotifySinkA> sink, std::shared_ptr<Apartment> apartment) {
  std::lock_guard lock(mutex_);
  const DWORD key = nextKey_++;
  // After key 0xFFFFFFFF the counter wraps to 0, which is skipped because 0 is never a valid key.
  if (nextKey_ == 0) nextKey_ = 1;
  sinks_.push_back({key, std::move(sink), std::move(apartment), std::make_shared<std::atomic<bool>>(true)});
  return key;
}

bool EngineState::RemoveSink(DWORD key) {
  // Must stay declared before the lock: locals are destroyed in reverse order, so the mutex is
  // unlocked before the sink is released, and a sink whose release calls back in here does not
  // deadlock.
  std::vector<Registration> removed;  // released outside the lock
  std::lock_guard lock(mutex_);
  const auto it = std::find_if(sinks_.begin(), sinks_.end(), [key](const Registration& r) { return r.key == key; });
  if (it == sinks_.end()) return false;
  it->live->store(false, std::memory_order_release);
  removed.push_back(std::move(*it));
  sinks_.erase(it);
  return true;
}

void EngineState::RemoveAllSinks() {
  std::vector<Registration> removed;
  {
    std::lock_guard lock(mutex_);
    for (Registration& r : sinks_) r.live->store(false, std::memory_order_release);
    removed.swap(sinks_);
  }
}

void EngineState::RememberStarted(const std::shared_ptr<TextJob>& job) {
  std::lock_guard lock(mutex_);
  // The list holds weak pointers so that it does not keep finished texts alive; dropping the
  // expired ones here stops it growing with each text.
  std::erase_if(started_, [](const std::weak_ptr<TextJob>& w) { return w.expired(); });
  started_.push_back(job);
}

// Returns strong references so that the caller can close the texts after mutex_ is released. Close
// may call PostToSinks, which takes the same non-recursive mutex.
std::vector<std::shared_ptr<TextJob>> EngineState::Started() {
  std::lock_guard lock(mutex_);
  std::vector<std::shared_ptr<TextJob>> result;
  for (const auto& w : started_)
    if (auto job = w.lock()) result.push_back(std::move(job));
  return result;
}

// ---- TextJob ------------------------------------------------------------------------------

void TextJob::PostBuf(std::function<void(ITTSBufNotifySink&)> call) {
  if (!bufSink || !apartment) return;
  // Captures the engine state and the sink rather than the text, so the text may be gone when this
  // runs. alive is read at that point, which also stops calls posted before the release.
  apartment->Post([engine = engine, sink = bufSink, call = std::move(call)] {
    if (engine->alive.load(std::memory_order_acquire)) call(*sink);
  });
}

void TextJob::DeliverTextDataStarted() {
  // The Deliver* methods and Close hold this mutex while they post, so a Close on another thread
  // cannot slip between a state change and its notification.
  std::lock_guard lock(mutex_);
  if (closed_ || started_) return;
  started_ = true;
  // The stamp is taken here, at delivery, so a delay in the sink's apartment does not shift it.
  PostBuf([t = NotificationTime()](ITTSBufNotifySink& s) { s.TextDataStarted(t); });
}

void TextJob::DeliverAudioStart() {
  std::lock_guard lock(mutex_);
  if (closed_ || audioStarted_) return;
  audioStarted_ = true;
  engine->PostToSinks([t = NotificationTime()](ITTSNotifySinkA& s) { s.AudioStart(t); });
}

void TextJob::DeliverVisual(char16_t ipa, char enginePhoneme, const TTSMOUTH& mouth) {
  std::lock_guard lock(mutex_);
  if (closed_ || !audioStarted_ || audioStopped_) return;
  // mouth is captured by value because the posted call can outlive the caller's reference.
  engine->PostToSinks([t = NotificationTime(), ipa, enginePhoneme, mouth](ITTSNotifySinkA& s) {
    TTSMOUTH copy = mouth;  // the sink gets a record that lives for the call
    s.Visual(t, ipa, enginePhoneme, kVisualHints, &copy);
  });
}

void TextJob::DeliverWordPosition(std::uint32_t byteOffset) {
  std::lock_guard lock(mutex_);
  // Depends on started_ rather than on the audio flags: word positions go to the buffer sink,
  // visuals to the notify sinks.
  if (closed_ || !started_) return;
  PostBuf([t = NotificationTime(), byteOffset](ITTSBufNotifySink& s) { s.WordPosition(t, byteOffset); });
}

void TextJob::DeliverAudioStop() {
  std::lock_guard lock(mutex_);
  if (closed_ || !audioStarted_ || audioStopped_) return;
  audioStopped_ = true;
  engine->PostToSinks([t = NotificationTime()](ITTSNotifySinkA& s) { s.AudioStop(t); });
}

void TextJob::DeliverTextDataDone() {
  std::lock_guard lock(mutex_);
  if (closed_) return;
  // Closing here makes a later Close return at once, so the text cannot get a second TextDataDone.
  closed_ = true;
  PostBuf([t = NotificationTime()](ITTSBufNotifySink& s) { s.TextDataDone(t, 0); });
}

// Posts what is still owed, judged by the flags. After AudioStart, both ways of ending give
// AudioStop and then TextDataDone; a text aborted before TextDataStarted posts nothing.
void TextJob::Close(End how) {
  std::lock_guard lock(mutex_);
  if (closed_) return;
  closed_ = true;
  const QWORD t = NotificationTime();
  if (how == End::failed && !started_) {
    // Setting the flag also makes the last line of this method send TextDataDone, so the failed
    // text gets the pair.
    started_ = true;
    PostBuf([t](ITTSBufNotifySink& s) { s.TextDataStarted(t); });
  }
  if (audioStarted_ && !audioStopped_) {
    audioStopped_ = true;
    engine->PostToSinks([t](ITTSNotifySinkA& s) { s.AudioStop(t); });
  }
  if (started_) PostBuf([t](ITTSBufNotifySink& s) { s.TextDataDone(t, TTSBNS_ABORTED); });
}

bool TextJob::Closed() {
  std::lock_guard lock(mutex_);
  return closed_;
}

}  // namespace tts
