// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/Dispatcher.h"

#include <libspeechd.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QUuid>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <variant>

#include "platform/tts/Engine.h"
#include "platform/tts/Guid.h"
#include "platform/tts/Notifications.h"
#include "platform/tts/SpokenText.h"

namespace tts {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> g_screenReaderRunning{false};
std::atomic<bool> g_followScreenReader{false};

constexpr const char* kServerDefaultVoice = "the server's default voice";

// The server's socket from the client library's own rules (SPEECHD_ADDRESS, else the
// runtime folder); no connection is made.
bool ServerSocketPresent() {
  char* error = nullptr;
  SPDConnectionAddress* address = spd_get_default_address(&error);
  std::free(error);
  if (!address) return false;
  bool present = true;  // a TCP address: nothing on disk to look at
  if (address->method == SPD_METHOD_UNIX_SOCKET) {
    struct stat st {};
    present = address->unix_socket_name && stat(address->unix_socket_name, &st) == 0 && S_ISSOCK(st.st_mode);
  }
  SPDConnectionAddress__free(address);
  return present;
}

// value in [low, high] onto [-100, 100], mid onto 0, each side linearly (rounded).
int Centred(int value, int low, int mid, int high) {
  if (value <= mid) return -((mid - value) * 200 + (mid - low)) / (2 * (mid - low));
  return ((value - mid) * 200 + (high - mid)) / (2 * (high - mid));
}

// ---- The connection ---------------------------------------------------------------------

class Connection;

// The client library calls back with no user pointer, only the client id the server gave
// the connection: this maps it to the connection. A callback runs under the lock, so a
// connection that removed itself is never called again. Never destroyed: a connection thread
// still blocked in the library may outlive the process's static objects.
struct Registry {
  std::mutex mutex;
  std::map<std::size_t, Connection*> byClient;
};
Registry& Connections() {
  static auto* r = new Registry;
  return *r;
}

// One persistent connection to the server, the thread that talks to it and a watchdog, so
// that neither TextData nor AudioReset waits for the server and a server that does not speak
// is noticed. Texts keep their order; the texts sent are matched with the server's events by
// message id.
//
// Both threads hold the connection alive and are never joined: a server that hangs leaves
// the client library waiting for ever, and that must not hang the program when the engine is
// released.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  // failed: the server cannot speak; jobs are the texts it had not begun, oldest first, to be
  // spoken elsewhere. recovered: it works again. Both from the connection's threads, never
  // under its lock.
  struct Hooks {
    std::function<void(DispatcherProblem, std::vector<std::shared_ptr<TextJob>>)> failed;
    std::function<void()> recovered;
  };

  Connection(std::string language, Hooks hooks) : language_(std::move(language)), hooks_(std::move(hooks)) {}
  ~Connection() = default;  // both threads have ended: they closed the connection

  void Start() {
    std::thread([self = shared_from_this()] { self->Run(); }).detach();
    std::thread([self = shared_from_this()] { self->Watch(); }).detach();
  }

  // Ends both threads: drops this connection's texts (the thread cancels them at the server
  // when it answers) and closes it. Waits for that at most kShutdownWait.
  void Shutdown() {
    std::unique_lock lock(mutex_);
    for (auto& c : queue_)
      if (auto* say = std::get_if<Say>(&c)) say->job->Close(TextJob::End::aborted);
    queue_.clear();
    stopping_ = true;
    wake_.notify_all();
    watch_.notify_all();
    finished_.wait_for(lock, kShutdownWait, [&] { return done_; });
  }

  // Whether texts can go to the server (not failed). A failed server that may have come
  // back since (not started, or dummy only) is tried again in the background once
  // kRetryAfter has passed; the answer stays false until that try succeeds.
  bool Usable() {
    std::lock_guard lock(mutex_);
    if (state_ != State::failed) return true;
    if ((problem_ == DispatcherProblem::cannotStart || problem_ == DispatcherProblem::dummyOnly) &&
        Clock::now() - failedAt_ >= kRetryAfter && !retrying_) {
      retrying_ = true;
      queue_.emplace_back(Check{});
      wake_.notify_all();
    }
    return false;
  }

  // Queues a text. kQueueFull past the queued-bytes bound, E_FAIL when the server cannot
  // speak (the caller speaks it elsewhere).
  HRESULT Enqueue(std::shared_ptr<TextJob> job) {
    {
      std::lock_guard lock(mutex_);
      if (state_ == State::failed || stopping_) return E_FAIL;
      job->cost = job->text.Footprint() + kTextOverheadBytes;
      if (queuedBytes_ + job->cost > kMaxQueuedBytes) return kQueueFull;
      queuedBytes_ += job->cost;
      queue_.emplace_back(Say{std::move(job), Clock::now()});
    }
    wake_.notify_all();
    return S_OK;
  }

  // Ends every text of this connection at once and has the thread cancel them at the server.
  // A text the server was playing must then stop within kCancelBound.
  void Reset() {
    {
      std::lock_guard lock(mutex_);
      std::erase_if(queue_, [](Command& c) {
        auto* say = std::get_if<Say>(&c);
        if (say) say->job->Close(TextJob::End::aborted);
        return say != nullptr;
      });
      queuedBytes_ = 0;
      const bool atServer = sending_ || !spoken_.empty();
      if (sending_) sending_->Close(TextJob::End::aborted);
      const auto deadline = Clock::now() + kCancelBound;
      for (auto& [id, sent] : spoken_) {
        if (sent.began) cutOff_[id] = deadline;
        sent.job->Close(TextJob::End::aborted);
      }
      spoken_.clear();
      if (!atServer) return;
      queue_.emplace_back(Cancel{});
    }
    wake_.notify_all();
    watch_.notify_all();
  }

  void SetRate(int rate) { rate_.store(rate, std::memory_order_relaxed); }
  void SetPitch(int pitch) { pitch_.store(pitch, std::memory_order_relaxed); }

  // From the client library's event thread, under the registry's lock.
  void Event(std::size_t id, SPDNotificationType type) {
    bool recovered = false;
    {
      std::lock_guard lock(mutex_);
      lastEvent_ = Clock::now();
      const bool over = type == SPD_EVENT_END || type == SPD_EVENT_CANCEL;
      if (over && (cutOff_.erase(id) > 0 || stalled_.erase(id) > 0) && state_ == State::failed &&
          (problem_ == DispatcherProblem::textNotEnded || problem_ == DispatcherProblem::textNotBegun)) {
        recovered = Recover();
      }
      const auto it = spoken_.find(id);
      if (it == spoken_.end()) {
        // An event may overtake the reply that tells the thread its message id.
        if (id > lastId_) early_[id].push_back(type);
      } else if (Apply(it->second, type)) {
        spoken_.erase(it);
      }
    }
    watch_.notify_all();
    if (recovered && hooks_.recovered) hooks_.recovered();
  }

  // The client library's callback; nothing may unwind into it (a lost event leaves one text
  // open until its bound).
  static void OnEvent(std::size_t id, std::size_t client, SPDNotificationType type) noexcept {
    (void)CatchToHResult([&] {
      Registry& r = Connections();
      std::lock_guard lock(r.mutex);
      const auto it = r.byClient.find(client);
      if (it != r.byClient.end()) it->second->Event(id, type);
    });
  }

 private:
  struct Say {
    std::shared_ptr<TextJob> job;
    Clock::time_point queued;
  };
  struct Cancel {};
  struct Check {};  // connects again if need be and looks at the output module
  using Command = std::variant<Say, Cancel, Check>;

  struct Sent {
    std::shared_ptr<TextJob> job;
    Clock::time_point sent;
    bool began = false;
    Clock::time_point beganAt;
  };

  enum class State { connecting, ready, failed };

  static constexpr int kUnset = 1000;  // outside the server's range: not sent yet

  // True when the text is over. Under the lock.
  bool Apply(Sent& sent, SPDNotificationType type) {
    switch (type) {
      case SPD_EVENT_BEGIN:
        sent.began = true;
        sent.beganAt = Clock::now();
        sent.job->DeliverTextDataStarted();
        sent.job->DeliverAudioStart();
        return false;
      case SPD_EVENT_END:
        sent.job->DeliverAudioStop();
        sent.job->DeliverTextDataDone();
        return true;
      case SPD_EVENT_CANCEL:
        sent.job->Close(TextJob::End::aborted);
        return true;
      default:
        return false;
    }
  }

  // Under the lock: the server works again. True when the state changed.
  bool Recover() {
    if (state_ != State::failed || stopping_) return false;
    state_ = State::ready;
    problem_ = DispatcherProblem::none;
    return true;
  }

  // The server cannot speak: every text it has not begun goes back to the engine (first
  // extra, a text whose sending failed), a text it began and did not end ends as aborted, and
  // what it still holds of ours is cancelled there once it answers again. Not under the lock.
  void Fail(DispatcherProblem problem, std::shared_ptr<TextJob> extra = nullptr) {
    std::vector<std::shared_ptr<TextJob>> back;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      if (extra && !extra->Closed()) back.push_back(extra);
      const bool atServer = sending_ || !spoken_.empty();
      for (auto& [id, sent] : spoken_) {
        if (sent.began) {
          stalled_.insert(id);
          sent.job->Close(TextJob::End::aborted);
        } else if (!sent.job->Closed()) {
          back.push_back(sent.job);
        }
      }
      spoken_.clear();
      for (const auto& [id, deadline] : cutOff_) stalled_.insert(id);
      cutOff_.clear();
      if (sending_ && sending_ != extra && !sending_->Closed()) back.push_back(sending_);
      std::deque<Command> kept;
      for (auto& c : queue_) {
        if (auto* say = std::get_if<Say>(&c)) {
          if (!say->job->Closed()) back.push_back(std::move(say->job));
        } else if (!std::holds_alternative<Check>(c)) {
          kept.push_back(std::move(c));
        }
      }
      queue_ = std::move(kept);
      queuedBytes_ = 0;
      retrying_ = false;
      if (atServer) queue_.emplace_back(Cancel{});
      // Nothing of these posts anything now: none of them began.
      for (const auto& job : back) job->Close(TextJob::End::aborted);
      if (state_ == State::failed && back.empty()) return;
      state_ = State::failed;
      problem_ = problem;
      failedAt_ = Clock::now();
    }
    wake_.notify_all();
    if (hooks_.failed) hooks_.failed(problem, std::move(back));
  }

  // ---- The connection's thread ----

  void Busy(std::chrono::milliseconds bound) {
    {
      std::lock_guard lock(mutex_);
      busySince_ = Clock::now();
      busyBound_ = bound;
    }
    watch_.notify_all();
  }
  // After a command came back: a server that did not answer in time does again.
  void Idle() {
    bool recovered = false;
    {
      std::lock_guard lock(mutex_);
      busySince_.reset();
      if (state_ == State::failed && problem_ == DispatcherProblem::notAnswering && conn_) recovered = Recover();
    }
    if (recovered && hooks_.recovered) hooks_.recovered();
  }

  bool Stopping() {
    std::lock_guard lock(mutex_);
    return stopping_;
  }

  // Connects (the client library starts a server when none runs) and looks at the output
  // module; a problem when it cannot.
  DispatcherProblem Connect() {
    if (Stopping()) return DispatcherProblem::cannotStart;  // quitting never starts a server
    Busy(kConnectBound);
    char* error = nullptr;  // not used: the problem is reported in our own words
    SPDConnection* c = spd_open2("tumblewick", "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    std::free(error);
    if (!c) {
      Idle();
      return DispatcherProblem::cannotStart;
    }
    c->callback_begin = &OnEvent;
    c->callback_end = &OnEvent;
    c->callback_cancel = &OnEvent;
    Busy(kAnswerBound);
    const bool ready = spd_set_data_mode(c, SPD_DATA_TEXT) == 0 && spd_set_notification_on(c, SPD_BEGIN) == 0 &&
                       spd_set_notification_on(c, SPD_END) == 0 && spd_set_notification_on(c, SPD_CANCEL) == 0 &&
                       (language_.empty() || spd_set_language(c, language_.c_str()) == 0);
    const int client = ready ? spd_get_client_id(c) : -1;
    if (client < 0) {
      spd_close(c);
      Idle();
      return DispatcherProblem::cannotStart;
    }
    {
      std::lock_guard lock(mutex_);
      conn_ = c;
      client_ = static_cast<std::size_t>(client);
      lastId_ = 0;  // a new server counts its messages from the start
      early_.clear();
    }
    {
      Registry& r = Connections();
      std::lock_guard lock(r.mutex);
      r.byClient[client_] = this;
    }
    sentRate_ = sentPitch_ = kUnset;
    Idle();
    return CheckModule();
  }

  // The server with only its dummy output module plays a recorded message for every text.
  DispatcherProblem CheckModule() {
    Busy(kAnswerBound);
    char* module = spd_get_output_module(conn_);
    const bool dummy = module && std::strcmp(module, "dummy") == 0;
    std::free(module);
    Idle();
    return dummy ? DispatcherProblem::dummyOnly : DispatcherProblem::none;
  }

  void Disconnect() {
    if (!conn_) return;
    {
      Registry& r = Connections();
      std::lock_guard lock(r.mutex);
      r.byClient.erase(client_);
    }
    SPDConnection* c = nullptr;
    {
      std::lock_guard lock(mutex_);
      c = std::exchange(conn_, nullptr);
    }
    spd_close(c);  // joins the library's event thread
  }

  // Connects when there is no connection yet; reports a problem as a failure.
  bool EnsureConnected(const std::shared_ptr<TextJob>& extra = nullptr) {
    if (conn_ && !Healthy()) {
      LoseSpoken();
      Disconnect();
    }
    if (conn_) return true;
    const DispatcherProblem problem = Connect();
    if (problem == DispatcherProblem::none) return true;
    if (problem == DispatcherProblem::dummyOnly) Disconnect();
    Fail(problem, extra);
    return false;
  }

  void Run() {
    // A server that went away must not kill the program with SIGPIPE: on this thread the
    // library's writes fail with EPIPE instead.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    if (EnsureConnected()) {
      std::lock_guard lock(mutex_);
      if (state_ == State::connecting) state_ = State::ready;
    }
    for (;;) {
      Command command;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        command = std::move(queue_.front());
        queue_.pop_front();
      }
      if (auto* say = std::get_if<Say>(&command)) {
        Send(say->job);
      } else if (std::holds_alternative<Check>(command)) {
        Retry();
      } else if (conn_ && Healthy()) {
        Busy(kAnswerBound);
        (void)spd_cancel(conn_);
        Idle();
      }
    }
    bool atServer = false;
    {
      std::lock_guard lock(mutex_);
      atServer = !spoken_.empty() || !cutOff_.empty();
      for (auto& [id, sent] : spoken_) sent.job->Close(TextJob::End::aborted);
      spoken_.clear();
    }
    if (atServer && conn_ && Healthy()) (void)spd_cancel(conn_);
    Disconnect();
    std::lock_guard lock(mutex_);
    done_ = true;
    finished_.notify_all();
    watch_.notify_all();
  }

  // A failed server, tried again: connected and with a real output module, it is used again.
  void Retry() {
    const DispatcherProblem problem = [&] {
      if (conn_ && !Healthy()) Disconnect();
      if (!conn_) return Connect();
      return CheckModule();
    }();
    bool recovered = false;
    {
      std::lock_guard lock(mutex_);
      retrying_ = false;
      failedAt_ = Clock::now();
      if (problem == DispatcherProblem::none) recovered = Recover();
    }
    if (problem == DispatcherProblem::dummyOnly) Disconnect();
    if (recovered && hooks_.recovered) hooks_.recovered();
  }

  // Whether the server is still at the other end. Asked before every command, since the
  // library may never answer one sent into a connection the server closed.
  bool Healthy() const {
    if (!conn_ || !conn_->stream) return false;  // the library clears stream on a broken socket
    pollfd p{conn_->socket, POLLRDHUP, 0};
    return poll(&p, 1, 0) == 0 || (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) == 0;
  }

  // Ends the texts the server still had (it went away): no event will come for them.
  void LoseSpoken() {
    std::lock_guard lock(mutex_);
    for (auto& [id, sent] : spoken_) sent.job->Close(TextJob::End::failed);
    spoken_.clear();
    cutOff_.clear();
  }

  void ApplyAttributes() {
    const int rate = rate_.load(std::memory_order_relaxed);
    if (rate != sentRate_ && spd_set_voice_rate(conn_, rate) == 0) sentRate_ = rate;
    const int pitch = pitch_.load(std::memory_order_relaxed);
    if (pitch != sentPitch_ && spd_set_voice_pitch(conn_, pitch) == 0) sentPitch_ = pitch;
  }

  int SayOnce(const std::shared_ptr<TextJob>& job) {
    if (!EnsureConnected(job)) return -2;  // failed: the job went back with the rest
    Busy(kAnswerBound);
    ApplyAttributes();
    const int id = spd_say(conn_, SPD_MESSAGE, job->text.Text().c_str());
    Idle();
    return id;
  }

  void Send(const std::shared_ptr<TextJob>& job) {
    {
      std::lock_guard lock(mutex_);
      queuedBytes_ -= std::min(queuedBytes_, job->cost);
      if (job->Closed()) return;
      sending_ = job;
    }
    int id = SayOnce(job);
    if (id == -1 && conn_) {
      // The connection was lost during the command: one new connection, one more try.
      LoseSpoken();
      Disconnect();
      id = SayOnce(job);
    }
    std::shared_ptr<TextJob> failed;
    {
      std::lock_guard lock(mutex_);
      sending_.reset();
      if (id == -2) return;
      if (id < 0) {
        failed = job;
      } else {
        const auto messageId = static_cast<std::size_t>(id);
        lastId_ = std::max(lastId_, messageId);
        std::vector<SPDNotificationType> early;
        if (auto e = early_.find(messageId); e != early_.end()) {
          early = std::move(e->second);
          early_.erase(e);
        }
        std::erase_if(early_, [&](const auto& entry) { return entry.first <= lastId_; });
        if (job->Closed()) return;  // reset or handed back while it was sent: the queued cancel stops it there
        Sent sent{job, Clock::now(), false, {}};
        for (SPDNotificationType type : early)
          if (Apply(sent, type)) return;
        spoken_.emplace(messageId, std::move(sent));
      }
    }
    watch_.notify_all();
    if (failed) Fail(DispatcherProblem::cannotStart, failed);
  }

  // ---- The watchdog ----

  void Watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      const auto now = Clock::now();
      auto next = now + std::chrono::hours(1);
      DispatcherProblem problem = DispatcherProblem::none;
      const auto due = [&](Clock::time_point deadline, DispatcherProblem what) {
        if (now >= deadline) {
          if (problem == DispatcherProblem::none) problem = what;
        } else {
          next = std::min(next, deadline);
        }
      };
      if (busySince_) due(*busySince_ + busyBound_, DispatcherProblem::notAnswering);
      if (state_ != State::failed) {
        for (const auto& [id, deadline] : cutOff_) due(deadline, DispatcherProblem::textNotEnded);
        bool playing = false;
        for (const auto& [id, sent] : spoken_) {
          if (sent.began) {
            due(sent.beganAt + LengthBound(sent.job->text.CodePoints()), DispatcherProblem::textNotEnded);
            playing = true;
          } else {
            // Only the first of ours waiting at the head of the server's queue is timed: the
            // others wait for it.
            if (!playing) due(std::max(sent.sent, lastEvent_) + kBeginBound, DispatcherProblem::textNotBegun);
            break;
          }
        }
      }
      if (problem != DispatcherProblem::none && state_ != State::failed) {
        lock.unlock();
        Fail(problem);
        lock.lock();
        continue;
      }
      watch_.wait_until(lock, next);
    }
  }

  const std::string language_;
  const Hooks hooks_;
  std::atomic<int> rate_{0};
  std::atomic<int> pitch_{0};

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable watch_;
  std::condition_variable finished_;
  bool stopping_ = false;
  bool done_ = false;
  State state_ = State::connecting;
  DispatcherProblem problem_ = DispatcherProblem::none;
  Clock::time_point failedAt_;
  bool retrying_ = false;
  std::deque<Command> queue_;
  std::size_t queuedBytes_ = 0;
  std::shared_ptr<TextJob> sending_;
  std::map<std::size_t, Sent> spoken_;
  std::map<std::size_t, Clock::time_point> cutOff_;  // cut off while playing: must end by then
  std::set<std::size_t> stalled_;                    // never ended: an event for one shows a server working again
  std::map<std::size_t, std::vector<SPDNotificationType>> early_;
  std::size_t lastId_ = 0;
  Clock::time_point lastEvent_;
  std::optional<Clock::time_point> busySince_;
  std::chrono::milliseconds busyBound_{0};

  // Written by the connection's thread (under the lock where the watchdog reads it).
  SPDConnection* conn_ = nullptr;
  std::size_t client_ = 0;
  int sentRate_ = kUnset;
  int sentPitch_ = kUnset;
};

// ---- The engine -------------------------------------------------------------------------

enum Path : int { kOwn = 0, kServer = 1 };

class Core;

// The buffer sink handed to the path with each text: passes every notification on to the
// caller's sink while the engine lives, and tells the engine when the text is over.
class Relay final : public ComObject<ITTSBufNotifySink> {
 public:
  Relay(std::shared_ptr<Core> core, ComPtr<ITTSBufNotifySink> caller, Path onPath, std::uint64_t sentInEpoch)
      : path(onPath), epoch(sentInEpoch), core_(std::move(core)), caller_(std::move(caller)) {}

  HRESULT TextDataDone(QWORD timeStamp, DWORD flags) override;
  HRESULT TextDataStarted(QWORD timeStamp) override;
  HRESULT BookMark(QWORD timeStamp, DWORD mark) override;
  HRESULT WordPosition(QWORD timeStamp, DWORD byteOffset) override;

  Path path;  // the engine's (main thread)
  const std::uint64_t epoch;

 private:
  bool Live() const;
  const std::shared_ptr<Core> core_;
  const ComPtr<ITTSBufNotifySink> caller_;
};

// A text sent to the server, with the relay that follows it.
struct RoutedJob : TextJob {
  ComPtr<Relay> relay;
};

// A notify sink registered with the own voice's engine: everything but AttribChanged, which
// the two-path engine sends itself.
class OwnSinkFilter final : public ComObject<ITTSNotifySinkA> {
 public:
  explicit OwnSinkFilter(ComPtr<ITTSNotifySinkA> sink) : sink_(std::move(sink)) {}
  HRESULT AttribChanged(DWORD) override { return S_OK; }
  HRESULT AudioStart(QWORD t) override { return sink_->AudioStart(t); }
  HRESULT AudioStop(QWORD t) override { return sink_->AudioStop(t); }
  HRESULT Visual(QWORD t, char16_t ipa, char phoneme, DWORD hints, PTTSMOUTH mouth) override {
    return sink_->Visual(t, ipa, phoneme, hints, mouth);
  }

 private:
  const ComPtr<ITTSNotifySinkA> sink_;
};

// What the engine shares with its relays and its connection's hooks: the choice of path per
// text, the texts held while the other path finishes, and the counts of texts on each path.
class Core : public std::enable_shared_from_this<Core> {
 public:
  Core(VoiceInfo voice, ComPtr<ITTSCentralA> own, bool follow)
      : state(std::make_shared<EngineState>(std::move(voice))), own_(std::move(own)), follow_(follow) {}

  const std::shared_ptr<EngineState> state;

  bool Alive() const { return state->alive.load(std::memory_order_acquire); }

  HRESULT Speak(std::string_view raw, ComPtr<ITTSBufNotifySink> sink, std::shared_ptr<Apartment> apartment) {
    std::lock_guard lock(mutex_);
    const std::size_t cost = raw.size() + kTextOverheadBytes;
    const Path path = Choose();
    if (!held_.empty() || NeedsToWait(path)) {
      if (heldBytes_ + cost > kMaxQueuedBytes) return kQueueFull;
      heldBytes_ += cost;
      held_.push_back({std::string(raw), std::move(sink), std::move(apartment)});
      return S_OK;
    }
    return Send(path, raw, std::move(sink), std::move(apartment));
  }

  void Reset() {
    std::shared_ptr<Connection> connection;
    {
      std::lock_guard lock(mutex_);
      ++epoch_;
      outstanding_ = {0, 0};
      held_.clear();
      heldBytes_ = 0;
      connection = connection_;
    }
    if (own_) OleCheck(own_->AudioReset());
    if (connection) connection->Reset();
  }

  // A text is over (main thread, through its relay).
  void Finished(Relay& relay) {
    std::lock_guard lock(mutex_);
    if (relay.epoch != epoch_) return;
    if (outstanding_[relay.path] > 0) --outstanding_[relay.path];
    Flush();
  }

  // The server cannot speak: the texts it had not begun are spoken by the own voice, in
  // order, on the thread that sent them.
  void Failed(DispatcherProblem problem, std::vector<std::shared_ptr<TextJob>> jobs) {
    {
      std::lock_guard lock(mutex_);
      problem_ = problem;
    }
    for (auto& job : jobs) {
      auto routed = std::static_pointer_cast<RoutedJob>(job);
      if (routed->apartment) {
        routed->apartment->Post([weak = weak_from_this(), routed] {
          if (auto core = weak.lock()) core->SpeakHandedBack(*routed);
        });
      } else {
        SpeakHandedBack(*routed);
      }
    }
    std::lock_guard lock(mutex_);
    ReportLocked(kOwn);
  }

  void Recovered() {
    std::lock_guard lock(mutex_);
    problem_ = DispatcherProblem::none;
  }

  void SetRate(int rate) {
    std::lock_guard lock(mutex_);
    rate_ = rate;
    if (connection_) connection_->SetRate(rate);
  }
  void SetPitch(int pitch) {
    std::lock_guard lock(mutex_);
    pitch_ = pitch;
    if (connection_) connection_->SetPitch(pitch);
  }

  void Close() {
    std::shared_ptr<Connection> connection;
    {
      std::lock_guard lock(mutex_);
      held_.clear();
      connection = std::move(connection_);
      own_ = nullptr;
    }
    if (connection) connection->Shutdown();
  }

  ITTSCentralA* Own() const { return own_.get(); }
  void SetServerLanguage(std::string language) { language_ = std::move(language); }

 private:
  struct Held {
    std::string raw;
    ComPtr<ITTSBufNotifySink> sink;
    std::shared_ptr<Apartment> apartment;
  };

  // The path for the next text. Under the lock.
  Path Choose() {
    if (!own_) return kServer;
    if (follow_ && !ScreenReaderRunning()) return kOwn;
    return Server().Usable() ? kServer : kOwn;
  }

  // Whether a text for path must wait for the other path's texts to end. Under the lock.
  bool NeedsToWait(Path path) const { return path != current_ && outstanding_[current_] > 0; }

  Connection& Server() {
    if (!connection_) {
      Connection::Hooks hooks;
      hooks.failed = [weak = weak_from_this()](DispatcherProblem problem, std::vector<std::shared_ptr<TextJob>> jobs) {
        if (auto core = weak.lock()) core->Failed(problem, std::move(jobs));
      };
      hooks.recovered = [weak = weak_from_this()] {
        if (auto core = weak.lock()) core->Recovered();
      };
      connection_ = std::make_shared<Connection>(language_, std::move(hooks));
      if (rate_) connection_->SetRate(*rate_);
      if (pitch_) connection_->SetPitch(*pitch_);
      connection_->Start();
    }
    return *connection_;
  }

  // Under the lock.
  HRESULT Send(Path path, std::string_view raw, ComPtr<ITTSBufNotifySink> sink, std::shared_ptr<Apartment> apartment) {
    ComPtr<Relay> relay;
    if (sink && apartment) relay = MakeCom<Relay>(shared_from_this(), std::move(sink), path, epoch_);
    HRESULT hr = E_FAIL;
    if (path == kServer) {
      auto job = std::make_shared<RoutedJob>();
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
      if (FAILED(hr)) path = kOwn;  // failed meanwhile
    }
    if (path == kOwn) {
      if (relay) relay->path = kOwn;
      hr = OwnText(raw, relay);
      if (FAILED(hr)) return hr;
    }
    current_ = path;
    if (relay) ++outstanding_[path];
    ReportLocked(path);
    return S_OK;
  }

  HRESULT OwnText(std::string_view raw, const ComPtr<Relay>& relay) {
    SDATA data{const_cast<char*>(raw.data()), static_cast<DWORD>(raw.size())};
    return own_->TextData(CHARSET_TEXT, 0, data, relay ? static_cast<ITTSBufNotifySink*>(relay.get()) : nullptr,
                          IID_ITTSBufNotifySink);
  }

  // A text the server did not begin, to the own voice (the thread that sent it).
  void SpeakHandedBack(RoutedJob& job) {
    std::lock_guard lock(mutex_);
    if (!own_ || !Alive() || (job.relay && job.relay->epoch != epoch_)) return;
    if (job.relay) {
      if (outstanding_[kServer] > 0) --outstanding_[kServer];
      job.relay->path = kOwn;
    }
    if (FAILED(OwnText(job.text.Text(), job.relay))) return;
    if (job.relay) ++outstanding_[kOwn];
    current_ = kOwn;
    Flush();
  }

  // Sends the held texts whose turn has come. Under the lock.
  void Flush() {
    while (!held_.empty()) {
      const Path path = Choose();
      if (NeedsToWait(path)) return;
      Held next = std::move(held_.front());
      held_.pop_front();
      heldBytes_ -= std::min(heldBytes_, next.raw.size() + kTextOverheadBytes);
      (void)Send(path, next.raw, std::move(next.sink), std::move(next.apartment));
    }
  }

  void ReportLocked(Path path) {
    const bool throughServer = path == kServer;
    ReportSpeechPath(throughServer,
                     !throughServer && (!follow_ || ScreenReaderRunning()) ? problem_ : DispatcherProblem::none,
                     !throughServer && !own_);
  }

  std::mutex mutex_;
  ComPtr<ITTSCentralA> own_;
  const bool follow_;
  std::string language_;
  std::shared_ptr<Connection> connection_;
  std::optional<int> rate_, pitch_;
  Path current_ = kOwn;
  std::array<int, 2> outstanding_{0, 0};
  std::uint64_t epoch_ = 0;
  std::deque<Held> held_;
  std::size_t heldBytes_ = 0;
  DispatcherProblem problem_ = DispatcherProblem::none;
};

bool Relay::Live() const { return core_->Alive(); }

HRESULT Relay::TextDataDone(QWORD timeStamp, DWORD flags) {
  if (!Live()) return S_OK;
  HRESULT hr = S_OK;
  if (caller_) hr = caller_->TextDataDone(timeStamp, flags);
  core_->Finished(*this);
  return hr;
}
HRESULT Relay::TextDataStarted(QWORD timeStamp) {
  return Live() && caller_ ? caller_->TextDataStarted(timeStamp) : S_OK;
}
HRESULT Relay::BookMark(QWORD timeStamp, DWORD mark) {
  return Live() && caller_ ? caller_->BookMark(timeStamp, mark) : S_OK;
}
HRESULT Relay::WordPosition(QWORD timeStamp, DWORD byteOffset) {
  return Live() && caller_ ? caller_->WordPosition(timeStamp, byteOffset) : S_OK;
}

class PathEngine final : public ComObject<ITTSCentralA, ITTSAttributesA, ITTSDialogsA> {
 public:
  PathEngine(const VoiceInfo& voice, ComPtr<ITTSCentralA> own, bool follow)
      : core_(std::make_shared<Core>(voice, std::move(own), follow)) {
    core_->SetServerLanguage(voice.languages.empty() ? std::string() : voice.languages.front().tag);
    if (core_->Own()) (void)core_->Own()->QueryInterface(IID_ITTSAttributesA, ownAttributes_.put_void());
  }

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
      if (text.dwSize > kMaxTextBytes || (!text.pData && text.dwSize > 0)) return E_INVALIDARG;
      ComPtr<ITTSBufNotifySink> sink;
      if (notify) {
        if (!(notifyIid == IID_ITTSBufNotifySink)) return E_INVALIDARG;
        RETURN_IF_FAILED(notify->QueryInterface(IID_ITTSBufNotifySink, sink.put_void()));
      }
      std::shared_ptr<Apartment> apartment = CoGetApartment();
      if (sink && !apartment) return CO_E_NOTINITIALIZED;
      std::string_view raw =
          text.pData ? std::string_view(static_cast<const char*>(text.pData), text.dwSize) : std::string_view();
      raw = raw.substr(0, raw.find('\0'));
      return core_->Speak(raw, std::move(sink), std::move(apartment));
    }
    CATCH_RETURN()
  }

  HRESULT AudioReset() override {
    return CatchToHResult([&] { core_->Reset(); });
  }

  HRESULT Register(IUnknown* notify, const IID& notifyIid, DWORD* key) override {
    RETURN_IF_FAILED(core_->state->Register(notify, notifyIid, key));
    if (ITTSCentralA* own = core_->Own()) {
      try {
        ComPtr<ITTSNotifySinkA> sink;
        (void)notify->QueryInterface(IID_ITTSNotifySinkA, sink.put_void());
        DWORD ownKey = 0;
        auto filter = MakeCom<OwnSinkFilter>(std::move(sink));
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
  HRESULT PitchSet(WORD pitch) override {
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    if (!Store(pitch_, pitch)) return S_OK;
    core_->SetPitch(DispatcherPitch(pitch));
    if (ownAttributes_) (void)ownAttributes_->PitchSet(pitch);
    return Changed(TTSNSAC_PITCH);
  }
  HRESULT RealTimeGet(DWORD* realTime) override { return Get(realTime_, realTime); }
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
    return std::exchange(field, value) != value;
  }

  // The value is set; a lost change notification is not the caller's failure.
  HRESULT Changed(DWORD attribute) {
    (void)CatchToHResult(
        [&] { core_->state->PostToSinks([attribute](ITTSNotifySinkA& s) { s.AttribChanged(attribute); }); });
    return S_OK;
  }

  const std::shared_ptr<Core> core_;
  ComPtr<ITTSAttributesA> ownAttributes_;

  std::mutex keysMutex_;
  std::map<DWORD, DWORD> ownKeys_;  // our key → the own voice's

  std::mutex attributesMutex_;
  WORD pitch_ = kDefaultPitch;
  DWORD speed_ = kDefaultSpeed;
  DWORD realTime_ = kDefaultRealTime;
};

// Fixed namespace of this engine's GUIDs, apart from the espeak-ng engine's.
const QUuid kDispatcherNamespace = QUuid::fromString(QStringLiteral("{3c0f5a52-8d1e-4b7a-a6c2-5f9e0d4b7e11}"));

GUID DispatcherGuid(const QByteArray& name) { return ToGuid(QUuid::createUuidV5(kDispatcherNamespace, name)); }

ModeEntry DispatcherMode(const std::string& name, const std::string& language, const std::string& version) {
  ModeEntry m;
  m.voice.name = name;
  m.voice.identifier = language;  // the language the connection asks for; empty: none
  if (!language.empty()) m.voice.languages.push_back({0, language});
  TTSMODEINFOA& info = m.info;
  info.gEngineID = DispatcherEngineGuid();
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

std::chrono::milliseconds LengthBound(std::size_t codePoints) {
  return std::chrono::milliseconds(2000 + 200 * static_cast<std::int64_t>(std::min<std::size_t>(codePoints, 1u << 22)));
}

GUID DispatcherEngineGuid() {
  static const GUID g = DispatcherGuid(QByteArrayLiteral("engine:speech-dispatcher"));
  return g;
}

void SetScreenReaderRunning(bool running) { g_screenReaderRunning.store(running); }
bool ScreenReaderRunning() { return g_screenReaderRunning.load(); }

void SetFollowScreenReader(bool follow) { g_followScreenReader.store(follow); }
bool FollowScreenReader() { return g_followScreenReader.load(); }

bool DispatcherOffered() { return ScreenReaderRunning() || ServerSocketPresent(); }

std::vector<ModeEntry> DispatcherModes(std::string_view textLanguage) {
  std::string language = LanguageTagFromLocale(textLanguage);
  if (language.empty()) language = "en";
  const std::string version = TUMBLEWICK_SPEECHD_VERSION;
  return {DispatcherMode("the default output module's voice for " + language, language, version),
          DispatcherMode(kServerDefaultVoice, std::string(), version)};
}

std::vector<ModeEntry> OrderKinds(std::vector<ModeEntry> espeak, std::vector<ModeEntry> dispatcher,
                                  bool dispatcherFirst) {
  std::vector<ModeEntry>& first = dispatcherFirst ? dispatcher : espeak;
  std::vector<ModeEntry>& second = dispatcherFirst ? espeak : dispatcher;
  first.insert(first.end(), std::make_move_iterator(second.begin()), std::make_move_iterator(second.end()));
  return std::move(first);
}

int DispatcherRate(DWORD wordsPerMinute) {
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
    if (FAILED(audio->QueryInterface(IID_IAudioMultiMediaDevice, device.put_void()))) return E_INVALIDARG;
    ComPtr<PathEngine> engine = MakeCom<PathEngine>(server.voice, std::move(own), follow);
    *central = static_cast<ITTSCentralA*>(engine.detach());
    return S_OK;
  }
  CATCH_RETURN()
}

}  // namespace tts
