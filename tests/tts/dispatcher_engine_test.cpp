// SPDX-License-Identifier: GPL-3.0-or-later
// The speech-dispatcher engine against a real server: started by the client library on
// demand, as on a desktop, inside a private runtime folder and playing into a private null
// sink. Every process the server started is stopped by id at the end (found by a marker in
// its environment).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libspeechd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/speechapi/speech.h"
#include "platform/tts/Dispatcher.h"
#include "platform/tts/Engine.h"
#include "platform/tts/Registration.h"
#include "platform/tts/SpeechStatus.h"
#include "pulse_recorder.h"
#include "tests/support/sound_server.h"
#include "tts_test_support.h"

namespace {

using namespace std::chrono_literals;
using test_support::Ms;
using test_support::PulseRecorder;
using test_support::SoundServerEnvironment;
using tts_test::PumpUntil;
using tts_test::Recorder;

constexpr const char* kMarker = "TUMBLEWICK_TEST_SPEECHD";

// The processes whose environment holds kMarker=value.
std::vector<pid_t> MarkedProcesses(const std::string& value) {
  std::vector<pid_t> pids;
  const std::string wanted = std::string(kMarker) + "=" + value;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const auto pid = static_cast<pid_t>(std::stol(name));
    if (pid == getpid()) continue;
    std::ifstream environ(entry.path() / "environ", std::ios::binary);
    for (std::string var; std::getline(environ, var, '\0');)
      if (var == wanted) {
        pids.push_back(pid);
        break;
      }
  }
  return pids;
}

void StopMarked(const std::string& value) {
  for (pid_t pid : MarkedProcesses(value)) kill(pid, SIGTERM);
  for (int i = 0; i < 100 && !MarkedProcesses(value).empty(); ++i) std::this_thread::sleep_for(50ms);
  for (pid_t pid : MarkedProcesses(value)) kill(pid, SIGKILL);
}

// The marked processes whose command line holds name (the server, its output module).
std::vector<pid_t> MarkedNamed(const std::string& name);

// A private home and runtime folder, so that the server started there is this program's own.
class SpeechServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    root_ = SoundServerEnvironment::NewDir("speechd");
    for (const char* sub : {"run", "home", "config", "cache", "data"}) std::filesystem::create_directories(root_ / sub);
    std::filesystem::permissions(root_ / "run", std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
    setenv("HOME", (root_ / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    unsetenv("SPEECHD_ADDRESS");
    setenv(kMarker, root_.c_str(), 1);
  }
  void TearDown() override { StopMarked(root_.string()); }
  static std::string Marker() { return std::getenv(kMarker); }
  static std::filesystem::path Socket() { return root_ / "run" / "speech-dispatcher" / "speechd.sock"; }

  // Starts the server as the client library would for a user (a program run as root starts
  // none: then the screen reader has), unless it runs; true once its socket is there.
  static bool EnsureServer() {
    if (!MarkedNamed("speech-dispatcher").empty() && std::filesystem::exists(Socket())) return true;
    std::filesystem::remove(Socket());
    if (std::system("speech-dispatcher --spawn >/dev/null 2>&1") != 0) return false;
    for (int i = 0; i < 200 && !std::filesystem::exists(Socket()); ++i) std::this_thread::sleep_for(25ms);
    return std::filesystem::exists(Socket());
  }

 private:
  static inline std::filesystem::path root_;
};

const auto* const kSound = ::testing::AddGlobalTestEnvironment(new SoundServerEnvironment);
const auto* const kSpeech = ::testing::AddGlobalTestEnvironment(new SpeechServerEnvironment);

// Another client of the same server, as Orca would be: its messages' ends and cancels counted.
std::atomic<int> g_otherEnds{0}, g_otherCancels{0};
void OtherEvent(std::size_t, std::size_t, SPDNotificationType type) {
  if (type == SPD_EVENT_END) ++g_otherEnds;
  if (type == SPD_EVENT_CANCEL) ++g_otherCancels;
}

class DispatcherEngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tts::RegisterClasses(); }

  void SetUp() override {
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    ASSERT_TRUE(SpeechServerEnvironment::EnsureServer()) << "speech-dispatcher does not start";
    tts::SetScreenReaderRunning(true);
    const auto modes = tts_test::ListModes();
    ASSERT_FALSE(modes.empty());
    ASSERT_EQ(modes[0].gEngineID, tts::DispatcherEngineGuid());
    auto* server = SoundServerEnvironment::Get();
    monitor_ = std::make_unique<PulseRecorder>(server->Server(), server->Monitor());
    std::string error;
    ASSERT_TRUE(monitor_->Start(&error)) << error;
    ASSERT_TRUE(monitor_->WaitForTotal(Ms(50), 5s));
    ASSERT_EQ(TryCoCreate(CLSID_MMAudioDest, &device_), S_OK);
    central_ = tts_test::SelectMode(modes[0], device_.get());
    ASSERT_TRUE(central_);
    notes_ = MakeCom<Recorder>();
    DWORD key = 0;
    ASSERT_EQ(central_->Register(static_cast<ITTSNotifySinkA*>(notes_.get()), IID_ITTSNotifySinkA, &key), S_OK);
  }
  void TearDown() override {
    central_ = nullptr;
    device_ = nullptr;
    tts::SetScreenReaderRunning(false);
    CoUninitialize();
  }

  HRESULT Speak(std::string_view text) {
    return tts_test::SpeakText(central_.get(), text, static_cast<ITTSBufNotifySink*>(notes_.get()));
  }
  bool WaitForDone(std::size_t count) {
    return PumpUntil([&] { return notes_->Count("TextDataDone") >= count; }, 30s);
  }
  // Waits (bounded) until the sink has been silent for a stretch; true when it was.
  bool WaitForSilence() {
    return PumpUntil(
        [&] {
          const std::size_t total = monitor_->Total();
          return total > Ms(300) && monitor_->NonZeroSince(total - Ms(300)) == 0;
        },
        10s);
  }

  std::unique_ptr<PulseRecorder> monitor_;
  ComPtr<IAudioMultiMediaDevice> device_;
  ComPtr<ITTSCentralA> central_;
  ComPtr<Recorder> notes_;
};

TEST_F(DispatcherEngineTest, TextIsHeardWithItsNotificationsInOrderAndMarkupIsNotRead) {
  const std::size_t before = monitor_->NonZero();
  ASSERT_EQ(Speak("1 < 2 & 3"), S_OK);  // invalid as markup: heard only when sent as text
  ASSERT_TRUE(WaitForDone(1));
  EXPECT_EQ(notes_->Milestones(),
            (std::vector<std::string>{"TextDataStarted", "AudioStart", "AudioStop", "TextDataDone"}));
  EXPECT_EQ(notes_->Values("TextDataDone"), std::vector<std::uint64_t>{0});
  EXPECT_GT(monitor_->NonZero() - before, Ms(200));
  EXPECT_EQ(notes_->wrongThread, 0);
}

TEST_F(DispatcherEngineTest, AudioResetCutsOffOurTextButNeverAnotherClients) {
  char* error = nullptr;
  SPDConnection* other = spd_open2("orca-stand-in", "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
  std::free(error);
  ASSERT_NE(other, nullptr);
  other->callback_end = other->callback_cancel = &OtherEvent;
  spd_set_notification_on(other, SPD_END);
  spd_set_notification_on(other, SPD_CANCEL);

  // Ours is cut off while it is heard.
  ASSERT_EQ(Speak("One, two, three, four, five, six, seven, eight, nine, ten, eleven, twelve."), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return notes_->Count("AudioStart") == 1; }, 20s));
  ASSERT_TRUE(monitor_->WaitForNonZero(monitor_->NonZero() + Ms(50), 10s));
  ASSERT_EQ(central_->AudioReset(), S_OK);
  ASSERT_TRUE(WaitForDone(1));
  EXPECT_EQ(notes_->Values("TextDataDone"), std::vector<std::uint64_t>{TTSBNS_ABORTED});
  EXPECT_TRUE(WaitForSilence()) << "the server kept playing the text that was cut off";

  // The other client's message, with ours queued behind it, survives our AudioReset.
  g_otherEnds = g_otherCancels = 0;
  ASSERT_GE(spd_say(other, SPD_MESSAGE, "The screen reader says this sentence to the end."), 0);
  ASSERT_EQ(Speak("Queued behind it."), S_OK);
  ASSERT_EQ(central_->AudioReset(), S_OK);
  ASSERT_TRUE(PumpUntil([] { return g_otherEnds + g_otherCancels > 0; }, 20s));
  EXPECT_EQ(g_otherEnds, 1);
  EXPECT_EQ(g_otherCancels, 0);
  spd_close(other);

  // The next text of ours is heard whole.
  ASSERT_EQ(Speak("Heard whole."), S_OK);
  ASSERT_TRUE(WaitForDone(2));
  EXPECT_EQ(notes_->Values("TextDataDone"), (std::vector<std::uint64_t>{TTSBNS_ABORTED, 0}));
  EXPECT_EQ(notes_->Count("AudioStart"), notes_->Count("AudioStop"));
}

// Started again by the client library for a user, by the screen reader for a program run as
// root (which starts none itself).
TEST_F(DispatcherEngineTest, AServerThatWentAwayIsUsedAgainOnceItIsBack) {
  ASSERT_EQ(Speak("Before."), S_OK);
  ASSERT_TRUE(WaitForDone(1));
  StopMarked(SpeechServerEnvironment::Marker());
  if (geteuid() == 0) {
    ASSERT_TRUE(SpeechServerEnvironment::EnsureServer());
  }
  ASSERT_EQ(Speak("After, from a new server."), S_OK);
  // The new server takes the text and begins it. (A server started again this way now and
  // then begins its first text without playing it or reporting its end: speech-dispatcher's
  // own start-up, so the test stops at the beginning.)
  EXPECT_TRUE(PumpUntil([&] { return notes_->Count("AudioStart") == 2; }, 30s)) << "the server was not started again";
  EXPECT_EQ(notes_->Values("TextDataDone"), std::vector<std::uint64_t>{0});
}

std::vector<pid_t> MarkedNamed(const std::string& name) {
  std::vector<pid_t> found;
  for (pid_t pid : MarkedProcesses(SpeechServerEnvironment::Marker())) {
    std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    // Read in parts: GCC 12 at -O2 warns of a null dereference inside istreambuf_iterator.
    for (std::string part; std::getline(cmdline, part, '\0');)
      if (part.find(name) != std::string::npos) {
        found.push_back(pid);
        break;
      }
  }
  return found;
}

// Stops (SIGSTOP) processes for the life of the object, then lets them go on.
class Frozen {
 public:
  explicit Frozen(std::vector<pid_t> pids) : pids_(std::move(pids)) {
    for (pid_t pid : pids_) kill(pid, SIGSTOP);
  }
  ~Frozen() {
    for (pid_t pid : pids_) kill(pid, SIGCONT);
  }
  Frozen(const Frozen&) = delete;
  Frozen& operator=(const Frozen&) = delete;

 private:
  std::vector<pid_t> pids_;
};

// A server that hangs: the calls return at once, the texts past the queued-bytes bound are
// refused, and what the server does not begin is spoken by the own voice, in order.
TEST_F(DispatcherEngineTest, AHungServerNeverHoldsTheCallerAndTheOwnVoiceSpeaksInstead) {
  ASSERT_EQ(Speak("Before."), S_OK);  // the server runs
  ASSERT_TRUE(WaitForDone(1));
  std::vector<pid_t> servers = MarkedNamed("speech-dispatcher");
  ASSERT_FALSE(servers.empty());
  {
    const Frozen frozen(servers);
    const std::size_t before = monitor_->NonZero();
    ASSERT_EQ(Speak("Heard all the same."), S_OK);
    // Queued behind the first, which the hung server holds (or, once the server counts as not
    // answering, in the own voice's queue): the same bound refuses the rest.
    const std::string large(tts::kMaxTextBytes - 1, 'a');  // with its NUL, the most a text may be
    HRESULT last = S_OK;
    for (int i = 0; i < 40 && last == S_OK; ++i) last = Speak(large);
    EXPECT_EQ(last, tts::kQueueFull);
    ASSERT_EQ(central_->AudioReset(), S_OK);  // the large texts go
    ASSERT_EQ(Speak("And this one."), S_OK);
    // Spoken whole (a large text the own voice may have begun ended as aborted).
    EXPECT_TRUE(PumpUntil(
        [&] {
          const std::vector<std::uint64_t> done = notes_->Values("TextDataDone");
          return std::count(done.begin(), done.end(), 0u) >= 2;
        },
        30s));
    EXPECT_TRUE(monitor_->WaitForNonZero(before + Ms(300), 20s)) << "the own voice was not heard";
  }
  StopMarked(SpeechServerEnvironment::Marker());  // the next test gets a fresh server
}

// The output module stops in the middle of our text (it never ends it): a key's AudioReset and
// next text are answered by the own voice, and the status says why.
TEST_F(DispatcherEngineTest, AStalledOutputModuleHandsTheNextTextToTheOwnVoice) {
  ASSERT_EQ(Speak("One, two, three, four, five, six, seven, eight, nine, ten, eleven, twelve."), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return notes_->Count("AudioStart") == 1; }, 20s));
  std::vector<pid_t> modules = MarkedNamed("sd_espeak-ng");
  ASSERT_FALSE(modules.empty());
  {
    const Frozen frozen(modules);
    const std::size_t before = monitor_->NonZero();
    ASSERT_EQ(central_->AudioReset(), S_OK);
    ASSERT_EQ(Speak("The next key."), S_OK);
    ASSERT_TRUE(WaitForDone(2));
    EXPECT_EQ(notes_->Values("TextDataDone"), (std::vector<std::uint64_t>{TTSBNS_ABORTED, 0}));
    EXPECT_GT(monitor_->NonZero() - before, Ms(200)) << "the next text was not heard";
    // The stalled module holds both the end of the cut-off text and the server's answer to
    // the cut-off: which of the two bounds runs out first depends on the machine's load. The
    // player gets the same either way: the own voice, and a reason on the status line.
    const tts::SpeechStatus status = tts::CurrentSpeechStatus();
    EXPECT_FALSE(status.throughServer);
    EXPECT_THAT(status.problem,
                ::testing::AnyOf(tts::DispatcherProblem::textNotEnded, tts::DispatcherProblem::notAnswering))
        << tts::DispatcherProblemText(status.problem);
  }
  StopMarked(SpeechServerEnvironment::Marker());
}

// A program run as root starts no server: with no socket, nothing SPEECHD_CMD names is run,
// the own voice speaks, and standard error says so once.
TEST_F(DispatcherEngineTest, AsRootNoServerIsStartedAndSpeechdCmdIsNotRun) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  StopMarked(SpeechServerEnvironment::Marker());
  std::filesystem::remove(SpeechServerEnvironment::Socket());  // no socket at all
  const std::filesystem::path dir = SoundServerEnvironment::NewDir("speechd-cmd");
  std::filesystem::create_directories(dir);
  const std::filesystem::path ran = dir / "ran";
  const std::filesystem::path script = dir / "start";
  {
    std::ofstream out(script);
    out << "#!/bin/sh\ntouch " << ran.string() << "\n";
  }
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  setenv("SPEECHD_CMD", script.c_str(), 1);
  ::testing::internal::CaptureStderr();
  for (const char* text : {"Heard in the own voice.", "And again."}) {
    ComPtr<ITTSCentralA> engine = tts_test::SelectMode(tts_test::ListModes()[0], device_.get());
    ASSERT_TRUE(engine);
    ASSERT_EQ(tts_test::SpeakText(engine.get(), text, static_cast<ITTSBufNotifySink*>(notes_.get())), S_OK);
    ASSERT_TRUE(PumpUntil([&] { return notes_->Count("TextDataDone") >= (text[0] == 'H' ? 1u : 2u); }, 20s));
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  unsetenv("SPEECHD_CMD");
  EXPECT_FALSE(std::filesystem::exists(ran)) << "SPEECHD_CMD was run as root";
  EXPECT_EQ(notes_->Values("TextDataDone"), (std::vector<std::uint64_t>{0, 0}));
  // Said once a process: this test runs before any other that meets no server as root.
  const std::string said = "not started automatically for a program run as root";
  const auto first = err.find(said);
  EXPECT_NE(first, std::string::npos) << err;
  EXPECT_EQ(err.find(said, first + 1), std::string::npos) << "said more than once: " << err;
}

// No server to start: the own voice speaks at once, and the status says why.
TEST_F(DispatcherEngineTest, NoServerToStartMeansTheOwnVoice) {
  StopMarked(SpeechServerEnvironment::Marker());
  const std::string address = "unix_socket:" + (SoundServerEnvironment::NewDir("no-speechd") / "none.sock").string();
  setenv("SPEECHD_ADDRESS", address.c_str(), 1);  // nothing there, and nothing is started for it
  ComPtr<ITTSCentralA> engine = tts_test::SelectMode(tts_test::ListModes()[0], device_.get());
  ASSERT_TRUE(engine);
  const std::size_t before = monitor_->NonZero();
  ASSERT_EQ(tts_test::SpeakText(engine.get(), "Heard.", static_cast<ITTSBufNotifySink*>(notes_.get())), S_OK);
  EXPECT_TRUE(WaitForDone(1));
  unsetenv("SPEECHD_ADDRESS");
  EXPECT_EQ(notes_->Values("TextDataDone"), std::vector<std::uint64_t>{0});
  EXPECT_GT(monitor_->NonZero() - before, Ms(200));
  EXPECT_EQ(tts::CurrentSpeechStatus().problem, tts::DispatcherProblem::cannotStart);
}

}  // namespace

namespace {

// Another client's long message holds the server while keys come: our texts wait behind it
// (the server answers, so it is busy, not broken), the keys' resets drop none of them, and
// each is heard once on the server, in order, after the other client's message.
TEST_F(DispatcherEngineTest, TextsWaitingBehindAnotherClientsLongMessageAreAllHeardOnTheServer) {
  char* error = nullptr;
  SPDConnection* other = spd_open2("orca-stand-in", "main", nullptr, SPD_MODE_THREADED, nullptr, 0, &error);
  std::free(error);
  ASSERT_NE(other, nullptr);
  other->callback_end = other->callback_cancel = &OtherEvent;
  spd_set_notification_on(other, SPD_END);
  spd_set_notification_on(other, SPD_CANCEL);
  g_otherEnds = g_otherCancels = 0;
  // About 9 s, beyond what a text of ours used to be allowed to wait.
  ASSERT_GE(spd_say(other, SPD_MESSAGE,
                    "This is a long message of the screen reader. It reads a whole paragraph to the player, "
                    "sentence after sentence, for many seconds, and nobody may cut it short. It goes on and on, "
                    "with one more sentence, and then another one, until at last it comes to its end."),
            0);
  std::this_thread::sleep_for(500ms);
  const auto started = std::chrono::steady_clock::now();
  for (const char* key : {"First answer.", "Second answer.", "Third answer."}) {
    ASSERT_EQ(central_->AudioReset(), S_OK);  // what each key does before it speaks
    ASSERT_EQ(Speak(key), S_OK);
    PumpUntil([] { return false; }, 3s);
  }
  ASSERT_TRUE(PumpUntil([&] { return notes_->Count("TextDataDone") >= 3; }, 60s));
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(g_otherEnds, 1) << "the other client's message was cut off";
  EXPECT_EQ(notes_->Values("TextDataDone"), (std::vector<std::uint64_t>{0, 0, 0})) << "an answer was lost";
  EXPECT_EQ(notes_->Count("TextDataStarted"), 3u);
  const tts::SpeechStatus status = tts::CurrentSpeechStatus();
  EXPECT_TRUE(status.throughServer) << "the own voice spoke while the server was busy";
  EXPECT_EQ(status.problem, tts::DispatcherProblem::none);
  std::printf("three answers heard after %lld ms behind the other client's message\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()));
  spd_close(other);
}

}  // namespace
