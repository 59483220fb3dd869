// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/SpeechPaths.h"

#include <algorithm>
#include <utility>

#include "platform/tts/Dispatcher.h"
#include "platform/tts/Engine.h"
#include "platform/tts/SpokenText.h"

namespace tts {

// The buffer sink handed to the path with each text: passes every notification on to the
// caller's sink while the engine lives, and tells the engine when the text is over.
class PathRelay final : public ComObject<ITTSBufNotifySink> {
 public:
  PathRelay(std::shared_ptr<SpeechPaths> paths, ComPtr<ITTSBufNotifySink> caller, SpeechPath onPath,
            std::uint64_t sentInEpoch)
      : path(onPath), epoch(sentInEpoch), paths_(std::move(paths)), caller_(std::move(caller)) {}

  HRESULT TextDataDone(QWORD timeStamp, DWORD flags) override {
    if (!Live()) return S_OK;
    HRESULT hr = S_OK;
    if (caller_) hr = caller_->TextDataDone(timeStamp, flags);
    paths_->Finished(*this);
    return hr;
  }
  HRESULT TextDataStarted(QWORD timeStamp) override {
    started = true;
    return Live() && caller_ ? caller_->TextDataStarted(timeStamp) : S_OK;
  }
  HRESULT BookMark(QWORD timeStamp, DWORD mark) override {
    return Live() && caller_ ? caller_->BookMark(timeStamp, mark) : S_OK;
  }
  HRESULT WordPosition(QWORD timeStamp, DWORD byteOffset) override {
    wordAt = byteOffset;
    return Live() && caller_ ? caller_->WordPosition(timeStamp, byteOffset) : S_OK;
  }

  const ComPtr<ITTSBufNotifySink>& Caller() const { return caller_; }

  // The engine's, all of them (main thread).
  SpeechPath path;
  std::uint64_t epoch;
  std::string raw;       // the text, while the own voice speaks it
  bool started = false;  // the own voice began it
  DWORD wordAt = 0;      // where the word it says begins
  bool moved = false;    // cut off and handed to the server: its end counts for nothing

 private:
  bool Live() const { return paths_->Alive(); }
  const std::shared_ptr<SpeechPaths> paths_;
  const ComPtr<ITTSBufNotifySink> caller_;
};

// A text sent to the server, with the relay that follows it.
struct PathJob : TextJob {
  ComPtr<PathRelay> relay;
};

namespace {

// The engines that follow the screen reader, told when one appears (on their apartments).
struct Followers {
  std::mutex mutex;
  std::vector<std::weak_ptr<SpeechPaths>> paths;
};
Followers& AllFollowers() {
  static auto* f = new Followers;  // never destroyed: the watch's threads may outlive main
  return *f;
}

}  // namespace

SpeechPaths::SpeechPaths(VoiceInfo voice, ComPtr<ITTSCentralA> own, bool follow)
    : state(std::make_shared<EngineState>(std::move(voice))),
      own_(std::move(own)),
      follow_(follow),
      apartment_(CoGetApartment()) {}

SpeechPaths::~SpeechPaths() = default;

void SpeechPaths::Follow(const std::shared_ptr<SpeechPaths>& paths) {
  if (!paths->follow_ || !paths->apartment_) return;
  Followers& f = AllFollowers();
  std::lock_guard lock(f.mutex);
  std::erase_if(f.paths, [](const std::weak_ptr<SpeechPaths>& p) { return p.expired(); });
  f.paths.push_back(paths);
}

bool SpeechPaths::TellScreenReaderCame() {
  Followers& f = AllFollowers();
  std::lock_guard lock(f.mutex);
  bool told = false;
  for (const std::weak_ptr<SpeechPaths>& weak : f.paths)
    if (auto paths = weak.lock()) {
      told = true;
      paths->apartment_->Post([weak] {
        if (auto p = weak.lock()) p->ScreenReaderCame();
      });
    }
  return told;
}

HRESULT SpeechPaths::Speak(std::string_view raw, ComPtr<ITTSBufNotifySink> sink, std::shared_ptr<Apartment> apartment) {
  std::lock_guard lock(mutex_);
  const std::size_t cost = raw.size() + kTextOverheadBytes;
  const SpeechPath path = Choose();
  if (!held_.empty() || NeedsToWait(path)) {
    if (heldBytes_ + cost > kMaxQueuedBytes) return kQueueFull;
    heldBytes_ += cost;
    held_.push_back({std::string(raw), std::move(sink), std::move(apartment)});
    return S_OK;
  }
  return Send(path, raw, std::move(sink), std::move(apartment));
}

void SpeechPaths::Reset() {
  std::shared_ptr<DispatcherConnection> connection;
  {
    std::lock_guard lock(mutex_);
    ++epoch_;
    outstanding_ = {0, 0};
    ownRelays_.clear();
    held_.clear();
    heldBytes_ = 0;
    connection = connection_;
  }
  if (own_) OleCheck(own_->AudioReset());
  if (!connection) return;
  // Texts that wait behind another client's speech stay: they count as this epoch's.
  const std::vector<std::shared_ptr<TextJob>> kept = connection->Reset();
  if (kept.empty()) return;
  std::lock_guard lock(mutex_);
  for (const auto& job : kept) {
    const auto& relay = std::static_pointer_cast<PathJob>(job)->relay;
    if (!relay) continue;
    relay->epoch = epoch_;
    ++outstanding_[kServerPath];
  }
  current_ = kServerPath;
}

void SpeechPaths::ScreenReaderCame() {
  {
    std::lock_guard lock(mutex_);
    if (!follow_ || !own_) return;
    (void)Server();  // connected now, not at the next key
    if (ownRelays_.empty()) return;
    // The own voice's texts, the one it says from the word it is at, go to the server before
    // anything held for it.
    std::deque<Held> rest;
    for (const ComPtr<PathRelay>& relay : ownRelays_) {
      relay->moved = true;
      if (relay->epoch != epoch_) continue;
      std::string_view text = relay->raw;
      if (relay->started) text = text.substr(std::min<std::size_t>(relay->wordAt, text.size()));
      if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) continue;
      rest.push_back({std::string(text), relay->Caller(), apartment_});
    }
    ownRelays_.clear();
    outstanding_[kOwnPath] = 0;
    for (auto it = rest.rbegin(); it != rest.rend(); ++it) {
      heldBytes_ += it->raw.size() + kTextOverheadBytes;
      held_.push_front(std::move(*it));
    }
  }
  OleCheck(own_->AudioReset());  // its notifications are posted, never run here
  std::lock_guard lock(mutex_);
  Flush();
}

// A text is over (main thread, through its relay).
void SpeechPaths::Finished(PathRelay& relay) {
  std::lock_guard lock(mutex_);
  if (relay.epoch != epoch_ || relay.moved) return;
  if (relay.path == kOwnPath) std::erase_if(ownRelays_, [&](const ComPtr<PathRelay>& r) { return r.get() == &relay; });
  if (outstanding_[relay.path] > 0) --outstanding_[relay.path];
  Flush();
}

// The server cannot speak: the texts it had not begun are spoken by the own voice, in order,
// on the thread that sent them.
void SpeechPaths::Failed(DispatcherProblem problem, std::vector<std::shared_ptr<TextJob>> jobs) {
  {
    std::lock_guard lock(mutex_);
    problem_ = problem;
  }
  for (auto& job : jobs) {
    auto routed = std::static_pointer_cast<PathJob>(job);
    if (routed->apartment) {
      routed->apartment->Post([weak = weak_from_this(), routed] {
        if (auto paths = weak.lock()) paths->SpeakHandedBack(*routed);
      });
    } else {
      SpeakHandedBack(*routed);
    }
  }
  std::lock_guard lock(mutex_);
  ReportLocked(kOwnPath);
}

void SpeechPaths::Recovered() {
  std::lock_guard lock(mutex_);
  problem_ = DispatcherProblem::none;
}

void SpeechPaths::SetRate(int rate) {
  std::lock_guard lock(mutex_);
  rate_ = rate;
  if (connection_) connection_->SetRate(rate);
}

void SpeechPaths::SetPitch(int pitch) {
  std::lock_guard lock(mutex_);
  pitch_ = pitch;
  if (connection_) connection_->SetPitch(pitch);
}

void SpeechPaths::Close() {
  std::shared_ptr<DispatcherConnection> connection;
  {
    std::lock_guard lock(mutex_);
    held_.clear();
    connection = std::move(connection_);
    own_ = nullptr;
  }
  if (connection) connection->Shutdown();
}

SpeechPath SpeechPaths::Choose() {
  if (!own_) return kServerPath;
  if (follow_ && !ScreenReaderRunning()) return kOwnPath;
  return Server().Usable() ? kServerPath : kOwnPath;
}

DispatcherConnection& SpeechPaths::Server() {
  if (!connection_) {
    DispatcherConnection::Hooks hooks;
    hooks.failed = [weak = weak_from_this()](DispatcherProblem problem, std::vector<std::shared_ptr<TextJob>> jobs) {
      if (auto paths = weak.lock()) paths->Failed(problem, std::move(jobs));
    };
    hooks.recovered = [weak = weak_from_this()] {
      if (auto paths = weak.lock()) paths->Recovered();
    };
    connection_ = StartDispatcherConnection(language_, std::move(hooks));
    if (rate_) connection_->SetRate(*rate_);
    if (pitch_) connection_->SetPitch(*pitch_);
  }
  return *connection_;
}

HRESULT SpeechPaths::Send(SpeechPath path, std::string_view raw, ComPtr<ITTSBufNotifySink> sink,
                          std::shared_ptr<Apartment> apartment) {
  ComPtr<PathRelay> relay;
  if (sink && apartment) relay = MakeCom<PathRelay>(shared_from_this(), std::move(sink), path, epoch_);
  HRESULT hr = E_FAIL;
  if (path == kServerPath) {
    auto job = std::make_shared<PathJob>();
    job->engine = state;
    job->text = SpokenText(raw);
    job->relay = relay;
    if (relay) {
      job->bufSink = relay;
      job->apartment = apartment;
    }
    hr = Server().Enqueue(job);
    if (!own_ && FAILED(hr) && hr != kQueueFull) ReportSpeechPath(false, problem_, true);
    if (hr == kQueueFull || !own_) return hr;
    if (FAILED(hr)) path = kOwnPath;  // failed meanwhile
  }
  if (path == kOwnPath) {
    if (relay) {
      relay->path = kOwnPath;
      relay->raw = std::string(raw);
    }
    hr = OwnText(raw, relay);
    if (FAILED(hr)) return hr;
    if (relay) ownRelays_.push_back(relay);
  }
  current_ = path;
  if (relay) ++outstanding_[path];
  ReportLocked(path);
  return S_OK;
}

HRESULT SpeechPaths::OwnText(std::string_view raw, const ComPtr<PathRelay>& relay) {
  SDATA data{const_cast<char*>(raw.data()), static_cast<DWORD>(raw.size())};
  return own_->TextData(CHARSET_TEXT, 0, data, relay ? static_cast<ITTSBufNotifySink*>(relay.get()) : nullptr,
                        IID_ITTSBufNotifySink);
}

void SpeechPaths::SpeakHandedBack(PathJob& job) {
  std::lock_guard lock(mutex_);
  if (!own_ || !Alive() || (job.relay && job.relay->epoch != epoch_)) return;
  if (job.relay) {
    if (outstanding_[kServerPath] > 0) --outstanding_[kServerPath];
    job.relay->path = kOwnPath;
    job.relay->raw = job.text.Text();
  }
  if (FAILED(OwnText(job.text.Text(), job.relay))) return;
  if (job.relay) {
    ++outstanding_[kOwnPath];
    ownRelays_.push_back(job.relay);
  }
  current_ = kOwnPath;
  Flush();
}

void SpeechPaths::Flush() {
  while (!held_.empty()) {
    const SpeechPath path = Choose();
    if (NeedsToWait(path)) return;
    Held next = std::move(held_.front());
    held_.pop_front();
    heldBytes_ -= std::min(heldBytes_, next.raw.size() + kTextOverheadBytes);
    (void)Send(path, next.raw, std::move(next.sink), std::move(next.apartment));
  }
}

void SpeechPaths::ReportLocked(SpeechPath path) {
  const bool throughServer = path == kServerPath;
  ReportSpeechPath(throughServer,
                   !throughServer && (!follow_ || ScreenReaderRunning()) ? problem_ : DispatcherProblem::none,
                   !throughServer && !own_);
}

}  // namespace tts
