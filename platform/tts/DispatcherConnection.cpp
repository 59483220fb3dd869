// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/DispatcherConnection.h"

#include <libspeechd.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <variant>

#include "platform/tts/Dispatcher.h"
#include "platform/tts/Engine.h"
#include "platform/tts/SpokenText.h"

namespace tts {
namespace {

using Clock = std::chrono::steady_clock;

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

class Connection final : public DispatcherConnection, public std::enable_shared_from_this<Connection> {
 public:
  Connection(std::string language, Hooks hooks) : language_(std::move(language)), hooks_(std::move(hooks)) {}
  ~Connection() override = default;  // both threads have ended: they closed the connection

  void Start() {
    std::thread([self = shared_from_this()] { self->Run(); }).detach();
    std::thread([self = shared_from_this()] { self->Watch(); }).detach();
  }

  void Shutdown() override {
    std::unique_lock lock(mutex_);
    for (auto& c : queue_)
      if (auto* say = std::get_if<Say>(&c)) say->job->Close(TextJob::End::aborted);
    queue_.clear();
    stopping_ = true;
    wake_.notify_all();
    watch_.notify_all();
    finished_.wait_for(lock, kShutdownWait, [&] { return done_; });
  }

  bool Usable() override {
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

  HRESULT Enqueue(std::shared_ptr<TextJob> job) override {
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

  std::vector<std::shared_ptr<TextJob>> Reset() override {
    {
      std::lock_guard lock(mutex_);
      if (WaitingBehindOthers()) return Waiting();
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
      if (!atServer) return {};
      queue_.emplace_back(Cancel{});
    }
    wake_.notify_all();
    watch_.notify_all();
    return {};
  }

  void SetRate(int rate) override { rate_.store(rate, std::memory_order_relaxed); }
  void SetPitch(int pitch) override { pitch_.store(pitch, std::memory_order_relaxed); }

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
  struct Probe {};  // a command the server answers while another client's speech plays
  using Command = std::variant<Say, Cancel, Check, Probe>;

  struct Sent {
    std::shared_ptr<TextJob> job;
    Clock::time_point sent;
    bool began = false;
    Clock::time_point beganAt;
  };

  enum class State { connecting, ready, failed };

  static constexpr int kUnset = 1000;  // outside the server's range: not sent yet

  // Whether our texts wait behind another client's speech: none of ours has begun, and the
  // oldest at the server has waited longer than an idle server takes to begin one. Under the
  // lock.
  bool WaitingBehindOthers() const {
    if (spoken_.empty()) return false;
    for (const auto& [id, sent] : spoken_)
      if (sent.began) return false;
    return Clock::now() - spoken_.begin()->second.sent >= kBehindOthersAfter;
  }

  // Our texts not yet over, oldest first. Under the lock.
  std::vector<std::shared_ptr<TextJob>> Waiting() const {
    std::vector<std::shared_ptr<TextJob>> jobs;
    for (const auto& [id, sent] : spoken_)
      if (!sent.job->Closed()) jobs.push_back(sent.job);
    if (sending_ && !sending_->Closed()) jobs.push_back(sending_);
    for (const auto& c : queue_)
      if (const auto* say = std::get_if<Say>(&c); say && !say->job->Closed()) jobs.push_back(say->job);
    return jobs;
  }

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
        } else {
          stalled_.insert(id);  // cancelled below: its end at the server shows it works again
          if (!sent.job->Closed()) back.push_back(sent.job);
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
        } else if (std::holds_alternative<Cancel>(c)) {
          kept.push_back(std::move(c));
        }
      }
      queue_ = std::move(kept);
      queuedBytes_ = 0;
      retrying_ = false;
      probing_ = false;
      if (atServer) queue_.emplace_back(Cancel{});
      // Nothing of these posts anything now: none of them began.
      for (const auto& job : back) job->Close(TextJob::End::aborted);
      // A failed server keeps its first problem, but one that shows it must be tried again
      // later (a connection that was slow, then failed).
      const bool retryable = problem == DispatcherProblem::cannotStart || problem == DispatcherProblem::dummyOnly;
      if (state_ == State::failed && back.empty() && (problem == problem_ || !retryable)) return;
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
    // As root the client library would run whatever SPEECHD_CMD names: no server is started
    // then, only one that runs is used (a screen reader starting its own is waited for).
    const bool spawn = geteuid() != 0;
    if (!spawn) {
      const std::chrono::milliseconds wait = SocketWaitBound();
      Busy(wait);
      if (!WaitForSocket(wait)) {
        SayNotStartedAsRoot();
        Idle();
        return DispatcherProblem::cannotStart;
      }
    }
    Busy(kConnectBound);
    char* error = nullptr;  // not used: the problem is reported in our own words
    SPDConnection* c = spd_open2("tumblewick", "main", nullptr, SPD_MODE_THREADED, nullptr, spawn ? 1 : 0, &error);
    std::free(error);
    if (!c) {
      if (!spawn) SayNotStartedAsRoot();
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

  // Whether a server takes connections at the socket (a server being started makes the file
  // before it listens; the client library, failing there, leaks its report). Not a command.
  static bool ServerAccepting() {
    char* error = nullptr;
    SPDConnectionAddress* address = spd_get_default_address(&error);
    std::free(error);
    if (!address) return false;
    bool accepting = true;  // a TCP address: the client library tries it
    if (address->method == SPD_METHOD_UNIX_SOCKET) {
      accepting = false;
      sockaddr_un where{};
      where.sun_family = AF_UNIX;
      const char* path = address->unix_socket_name;
      if (path && std::strlen(path) < sizeof(where.sun_path)) {
        std::strcpy(where.sun_path, path);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        accepting = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&where), sizeof(where)) == 0;
        if (fd >= 0) close(fd);
      }
    }
    SPDConnectionAddress__free(address);
    return accepting;
  }

  // Whether the server's socket is there, or comes within wait (the thread is busy meanwhile,
  // so the watchdog hands the texts over at that bound).
  bool WaitForSocket(std::chrono::milliseconds wait) {
    const auto end = Clock::now() + wait;
    while (!ServerAccepting()) {
      if (Clock::now() >= end || Stopping()) return false;
      std::this_thread::sleep_for(kSocketPoll);
    }
    return true;
  }

  static void SayNotStartedAsRoot() {
    static std::atomic<bool> said{false};
    if (!said.exchange(true))
      std::fprintf(stderr, "tumblewick: speech-dispatcher is not started automatically for a program run as root\n");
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
      } else if (std::holds_alternative<Probe>(command)) {
        if (conn_ && Healthy()) {
          Busy(kAnswerBound);
          std::free(spd_get_output_module(conn_));
          Idle();
        }
        {
          std::lock_guard lock(mutex_);
          probing_ = false;
          lastProbe_ = Clock::now();
        }
        watch_.notify_all();  // the next probe is timed from this one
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
            // others wait for it. While it waits (another client speaks) the server is asked
            // something now and then: one that answers is busy, not broken, and is waited for
            // up to the long bound.
            if (!playing) {
              const auto waitingSince = std::max(sent.sent, lastEvent_);
              due(waitingSince + kBeginBound, DispatcherProblem::textNotBegun);
              const auto probeAt = std::max(waitingSince, lastProbe_) + kProbeEvery;
              if (now >= probeAt) {
                if (!probing_ && !busySince_) {
                  probing_ = true;
                  queue_.emplace_back(Probe{});
                  wake_.notify_all();
                }
              } else {
                next = std::min(next, probeAt);
              }
            }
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
  bool probing_ = false;
  Clock::time_point lastProbe_;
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

}  // namespace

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

std::shared_ptr<DispatcherConnection> StartDispatcherConnection(std::string language,
                                                                DispatcherConnection::Hooks hooks) {
  auto connection = std::make_shared<Connection>(std::move(language), std::move(hooks));
  connection->Start();
  return connection;
}

}  // namespace tts
