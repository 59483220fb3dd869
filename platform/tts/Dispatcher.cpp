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
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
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

std::atomic<bool> g_screenReaderRunning{false};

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
// connection that removed itself is never called again.
struct Registry {
  std::mutex mutex;
  std::map<std::size_t, Connection*> byClient;
};
Registry& Connections() {
  static Registry r;
  return r;
}

// One persistent connection to the server and the thread that talks to it, so that neither
// TextData nor AudioReset waits for the server. Texts keep their order; the texts sent are
// matched with the server's events by message id.
//
// The thread holds the connection alive and is never joined: the client library can lose
// the wake-up of a reply when the server dies during a command and then waits for ever, and
// that must not hang the program when the engine is released.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  explicit Connection(std::string language) : language_(std::move(language)) {}
  ~Connection() { Disconnect(); }  // opened and never started; else the thread closed it

  // Connects (the client library starts a server when none runs). Before Start.
  bool Open() { return Connect(); }
  const std::string& ErrorText() const { return error_; }

  void Start() {
    std::thread([self = shared_from_this()] { self->Run(); }).detach();
  }

  // Ends the thread: it cancels what this connection still has at the server and closes it.
  // Waits for that a bounded time.
  void Shutdown() {
    std::unique_lock lock(mutex_);
    for (auto& c : queue_)
      if (auto* say = std::get_if<Say>(&c)) say->job->Close(TextJob::End::aborted);
    queue_.clear();
    stopping_ = true;
    wake_.notify_all();
    finished_.wait_for(lock, kShutdownWait, [&] { return done_; });
  }

  void Enqueue(std::shared_ptr<TextJob> job) {
    {
      std::lock_guard lock(mutex_);
      queue_.emplace_back(Say{std::move(job)});
    }
    wake_.notify_all();
  }

  // Ends every text of this connection at once and has the thread cancel them at the server.
  void Reset() {
    {
      std::lock_guard lock(mutex_);
      std::erase_if(queue_, [](Command& c) {
        auto* say = std::get_if<Say>(&c);
        if (say) say->job->Close(TextJob::End::aborted);
        return say != nullptr;
      });
      const bool atServer = sending_ || !spoken_.empty();
      if (sending_) sending_->Close(TextJob::End::aborted);
      for (auto& [id, job] : spoken_) job->Close(TextJob::End::aborted);
      spoken_.clear();
      if (!atServer) return;
      queue_.emplace_back(Cancel{});
    }
    wake_.notify_all();
  }

  void SetRate(int rate) { rate_.store(rate, std::memory_order_relaxed); }
  void SetPitch(int pitch) { pitch_.store(pitch, std::memory_order_relaxed); }

  // From the client library's event thread, under the registry's lock.
  void Event(std::size_t id, SPDNotificationType type) {
    std::lock_guard lock(mutex_);
    const auto it = spoken_.find(id);
    if (it == spoken_.end()) {
      // An event may overtake the reply that tells the thread its message id.
      if (id > lastId_) early_[id].push_back(type);
      return;
    }
    if (Apply(*it->second, type)) spoken_.erase(it);
  }

  // The client library's callback; nothing may unwind into it (a lost event leaves one text
  // open).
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
  };
  struct Cancel {};
  using Command = std::variant<Say, Cancel>;

  static constexpr int kUnset = 1000;  // outside the server's range: not sent yet

  // True when the text is over.
  static bool Apply(TextJob& job, SPDNotificationType type) {
    switch (type) {
      case SPD_EVENT_BEGIN:
        job.DeliverTextDataStarted();
        job.DeliverAudioStart();
        return false;
      case SPD_EVENT_END:
        job.DeliverAudioStop();
        job.DeliverTextDataDone();
        return true;
      case SPD_EVENT_CANCEL:
        job.Close(TextJob::End::aborted);
        return true;
      default:
        return false;
    }
  }

  bool Connect() {
    char* error = nullptr;
    SPDConnection* c = spd_open2("tumblewick", "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (!c) {
      error_ = error ? error : "speech-dispatcher cannot be reached";
      std::free(error);
      return false;
    }
    std::free(error);
    c->callback_begin = &OnEvent;
    c->callback_end = &OnEvent;
    c->callback_cancel = &OnEvent;
    const bool ready = spd_set_data_mode(c, SPD_DATA_TEXT) == 0 && spd_set_notification_on(c, SPD_BEGIN) == 0 &&
                       spd_set_notification_on(c, SPD_END) == 0 && spd_set_notification_on(c, SPD_CANCEL) == 0 &&
                       (language_.empty() || spd_set_language(c, language_.c_str()) == 0);
    const int client = ready ? spd_get_client_id(c) : -1;
    if (client < 0) {
      error_ = "speech-dispatcher refused the connection's settings";
      spd_close(c);
      return false;
    }
    conn_ = c;
    client_ = static_cast<std::size_t>(client);
    {
      std::lock_guard lock(mutex_);
      lastId_ = 0;  // a new server counts its messages from the start
      early_.clear();
    }
    {
      Registry& r = Connections();
      std::lock_guard lock(r.mutex);
      r.byClient[client_] = this;
    }
    sentRate_ = sentPitch_ = kUnset;
    return true;
  }

  void Disconnect() {
    if (!conn_) return;
    {
      Registry& r = Connections();
      std::lock_guard lock(r.mutex);
      r.byClient.erase(client_);
    }
    spd_close(conn_);  // joins the library's event thread
    conn_ = nullptr;
  }

  void Run() {
    // A server that went away must not kill the program with SIGPIPE: on this thread the
    // library's writes fail with EPIPE instead.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    for (;;) {
      Command command;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) break;
        command = std::move(queue_.front());
        queue_.pop_front();
      }
      if (auto* say = std::get_if<Say>(&command)) {
        Send(say->job);
      } else if (Healthy()) {
        (void)spd_cancel(conn_);
      }
    }
    {
      std::lock_guard lock(mutex_);
      for (auto& [id, job] : spoken_) job->Close(TextJob::End::aborted);
      spoken_.clear();
    }
    if (Healthy()) (void)spd_cancel(conn_);
    Disconnect();
    std::lock_guard lock(mutex_);
    done_ = true;
    finished_.notify_all();
  }

  // Whether the server is still at the other end. Asked before every command, since the
  // library may never answer one sent into a connection the server closed.
  bool Healthy() const {
    if (!conn_ || !conn_->stream) return false;  // the library clears stream on a broken socket
    pollfd p{conn_->socket, POLLRDHUP, 0};
    return poll(&p, 1, 0) == 0 || (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) == 0;
  }

  // Ends the texts the server still had: no event will come for them.
  void LoseSpoken() {
    std::lock_guard lock(mutex_);
    for (auto& [id, job] : spoken_) job->Close(TextJob::End::failed);
    spoken_.clear();
  }

  void ApplyAttributes() {
    const int rate = rate_.load(std::memory_order_relaxed);
    if (rate != sentRate_ && spd_set_voice_rate(conn_, rate) == 0) sentRate_ = rate;
    const int pitch = pitch_.load(std::memory_order_relaxed);
    if (pitch != sentPitch_ && spd_set_voice_pitch(conn_, pitch) == 0) sentPitch_ = pitch;
  }

  int SayOnce(const std::string& text) {
    if (conn_ && !Healthy()) {
      LoseSpoken();
      Disconnect();
    }
    if (!conn_ && !Connect()) return -1;
    ApplyAttributes();
    return spd_say(conn_, SPD_MESSAGE, text.c_str());
  }

  void Send(const std::shared_ptr<TextJob>& job) {
    {
      std::lock_guard lock(mutex_);
      if (job->Closed()) return;
      sending_ = job;
    }
    int id = SayOnce(job->text.Text());
    if (id < 0 && conn_) {
      // The connection was lost during the command: one new connection, one more try.
      LoseSpoken();
      Disconnect();
      id = SayOnce(job->text.Text());
    }
    std::lock_guard lock(mutex_);
    sending_.reset();
    if (id < 0) {
      job->Close(TextJob::End::failed);
      return;
    }
    const auto messageId = static_cast<std::size_t>(id);
    lastId_ = std::max(lastId_, messageId);
    std::vector<SPDNotificationType> early;
    if (auto e = early_.find(messageId); e != early_.end()) {
      early = std::move(e->second);
      early_.erase(e);
    }
    std::erase_if(early_, [&](const auto& entry) { return entry.first <= lastId_; });
    if (job->Closed()) return;  // reset while it was sent: the queued cancel stops it there
    for (SPDNotificationType type : early)
      if (Apply(*job, type)) return;
    spoken_[messageId] = job;
  }

  const std::string language_;
  std::string error_;
  std::atomic<int> rate_{0};
  std::atomic<int> pitch_{0};

  static constexpr std::chrono::seconds kShutdownWait{2};

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  bool stopping_ = false;
  bool done_ = false;
  std::deque<Command> queue_;
  std::shared_ptr<TextJob> sending_;
  std::map<std::size_t, std::shared_ptr<TextJob>> spoken_;
  std::map<std::size_t, std::vector<SPDNotificationType>> early_;
  std::size_t lastId_ = 0;

  // The thread's own (and Open's, before the thread starts).
  SPDConnection* conn_ = nullptr;
  std::size_t client_ = 0;
  int sentRate_ = kUnset;
  int sentPitch_ = kUnset;
};

// ---- The engine -------------------------------------------------------------------------

class DispatcherEngine final : public ComObject<ITTSCentralA, ITTSAttributesA, ITTSDialogsA> {
 public:
  DispatcherEngine(VoiceInfo voice, std::shared_ptr<Connection> connection)
      : state_(std::make_shared<EngineState>(std::move(voice))), connection_(std::move(connection)) {
    connection_->Start();
  }

  ~DispatcherEngine() override {
    state_->alive.store(false, std::memory_order_release);
    // Nothing reaches the sinks any more (alive is false).
    (void)CatchToHResult([&] {
      state_->RemoveAllSinks();
      connection_->Shutdown();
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
      auto job = std::make_shared<TextJob>();
      job->engine = state_;
      const std::string_view raw =
          text.pData ? std::string_view(static_cast<const char*>(text.pData), text.dwSize) : std::string_view();
      job->text = SpokenText(raw);
      job->bufSink = std::move(sink);
      if (job->bufSink) job->apartment = std::move(apartment);
      connection_->Enqueue(std::move(job));
      return S_OK;
    }
    CATCH_RETURN()
  }

  HRESULT AudioReset() override {
    return CatchToHResult([&] { connection_->Reset(); });
  }

  HRESULT Register(IUnknown* notify, const IID& notifyIid, DWORD* key) override {
    return state_->Register(notify, notifyIid, key);
  }

  HRESULT UnRegister(DWORD key) override { return state_->UnRegister(key); }

  // ITTSAttributesA
  HRESULT PitchGet(WORD* pitch) override { return Get(pitch_, pitch); }
  HRESULT PitchSet(WORD pitch) override {
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    if (!Store(pitch_, pitch)) return S_OK;
    connection_->SetPitch(DispatcherPitch(pitch));
    return Changed(TTSNSAC_PITCH);
  }
  HRESULT RealTimeGet(DWORD* realTime) override { return Get(realTime_, realTime); }
  HRESULT RealTimeSet(DWORD realTime) override {
    return Store(realTime_, std::clamp(realTime, kMinRealTime, kMaxRealTime)) ? Changed(TTSNSAC_REALTIME) : S_OK;
  }
  HRESULT SpeedGet(DWORD* speed) override { return Get(speed_, speed); }
  HRESULT SpeedSet(DWORD speed) override {
    speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    if (!Store(speed_, speed)) return S_OK;
    connection_->SetRate(DispatcherRate(speed));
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
    (void)CatchToHResult([&] { state_->PostToSinks([attribute](ITTSNotifySinkA& s) { s.AttribChanged(attribute); }); });
    return S_OK;
  }

  const std::shared_ptr<EngineState> state_;
  const std::shared_ptr<Connection> connection_;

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

GUID DispatcherEngineGuid() {
  static const GUID g = DispatcherGuid(QByteArrayLiteral("engine:speech-dispatcher"));
  return g;
}

void SetScreenReaderRunning(bool running) { g_screenReaderRunning.store(running); }
bool ScreenReaderRunning() { return g_screenReaderRunning.load(); }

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

HRESULT SelectDispatcher(const ModeEntry& mode, IUnknown* audio, ITTSCentralA** central) {
  if (!central) return E_POINTER;
  *central = nullptr;
  if (!audio) return E_INVALIDARG;
  try {
    // The server plays its own audio: only the sound device fits.
    ComPtr<IAudioMultiMediaDevice> device;
    if (FAILED(audio->QueryInterface(IID_IAudioMultiMediaDevice, device.put_void()))) return E_INVALIDARG;
    const std::string language = mode.voice.languages.empty() ? std::string() : mode.voice.languages.front().tag;
    auto connection = std::make_shared<Connection>(language);
    if (!connection->Open()) return E_FAIL;
    ComPtr<DispatcherEngine> engine = MakeCom<DispatcherEngine>(mode.voice, std::move(connection));
    *central = static_cast<ITTSCentralA*>(engine.detach());
    return S_OK;
  }
  CATCH_RETURN()
}

}  // namespace tts
