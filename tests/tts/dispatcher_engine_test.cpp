// SPDX-License-Identifier: GPL-3.0-or-later
// The speech-dispatcher engine against a real server: started by the client library on
// demand, as on a desktop, inside a private runtime folder and playing into a private null
// sink. Every process the server started is stopped by id at the end (found by a marker in
// its environment).
#include <gtest/gtest.h>
#include <libspeechd.h>
#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/speechapi/speech.h"
#include "platform/tts/Dispatcher.h"
#include "platform/tts/Registration.h"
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

// A private home and runtime folder, so that the server the client library starts is this
// program's own.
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

 private:
  std::filesystem::path root_;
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

TEST_F(DispatcherEngineTest, AServerThatWentAwayIsStartedAgainForTheNextText) {
  ASSERT_EQ(Speak("Before."), S_OK);
  ASSERT_TRUE(WaitForDone(1));
  StopMarked(SpeechServerEnvironment::Marker());
  ASSERT_EQ(Speak("After, from a new server."), S_OK);
  // The new server takes the text and begins it. (A server started again this way now and
  // then begins its first text without playing it or reporting its end: speech-dispatcher's
  // own start-up, so the test stops at the beginning.)
  EXPECT_TRUE(PumpUntil([&] { return notes_->Count("AudioStart") == 2; }, 30s)) << "the server was not started again";
  EXPECT_EQ(notes_->Values("TextDataDone"), std::vector<std::uint64_t>{0});
}

}  // namespace
