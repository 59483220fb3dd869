// SPDX-License-Identifier: GPL-3.0-or-later
// The real espeak-ng engine speaking into the sound device, heard at a private null sink's
// monitor; AudioReset cuts it off at once and the next text is heard in full.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/speechapi/speech.h"
#include "platform/tts/Registration.h"
#include "platform/tts/SoundDevice.h"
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

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SoundServerEnvironment);

// Audio past the point of no return when AudioReset comes: the stream's ~10 ms target, the
// sink's block and the recorder's fragment.
const std::size_t kInFlight = Ms(40);

class SoundDeviceEngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tts::RegisterClasses(); }

  void SetUp() override {
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    const auto modes = tts_test::ListModes();
    ASSERT_FALSE(modes.empty()) << "no espeak-ng voices installed";
    const TTSMODEINFOA* english = tts_test::FindMode(modes, "en-gb");
    mode_ = english ? *english : modes.front();

    auto* server = SoundServerEnvironment::Get();
    ASSERT_NE(server, nullptr);
    monitor_ = std::make_unique<PulseRecorder>(server->Server(), server->Monitor());
    std::string error;
    ASSERT_TRUE(monitor_->Start(&error)) << error;
    ASSERT_TRUE(monitor_->WaitForTotal(Ms(50), 5s));
  }
  void TearDown() override { CoUninitialize(); }

  TTSMODEINFOA mode_{};
  std::unique_ptr<PulseRecorder> monitor_;
};

TEST_F(SoundDeviceEngineTest, SpeechIsHeardAndAudioResetCutsItOff) {
  ComPtr<IAudioMultiMediaDevice> device;
  ASSERT_EQ(TryCoCreate(CLSID_MMAudioDest, &device), S_OK);
  auto central = tts_test::SelectMode(mode_, device.get());
  ASSERT_TRUE(central);
  auto notes = MakeCom<Recorder>();
  auto* sink = static_cast<ITTSBufNotifySink*>(notes.get());

  std::string text;
  for (int i = 0; i < 6; ++i) text += "The quick brown fox jumps over the lazy dog. ";
  ASSERT_EQ(tts_test::SpeakText(central.get(), text, sink), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return monitor_->NonZero() >= Ms(300); }, 10s)) << monitor_->NonZero();

  ASSERT_EQ(central->AudioReset(), S_OK);
  const std::size_t resetAt = monitor_->Total();
  ASSERT_TRUE(PumpUntil([&] { return notes->Count("TextDataDone") == 1; }));
  EXPECT_EQ(notes->Values("TextDataDone"), std::vector<std::uint64_t>{TTSBNS_ABORTED});
  // Listen to 500 ms more: only what was already in flight may still come out.
  ASSERT_TRUE(monitor_->WaitForTotal(resetAt + Ms(500), 5s));
  EXPECT_LE(monitor_->NonZeroSince(resetAt), kInFlight);

  // The next text is heard, and its end is reported once it has been played.
  const std::size_t nextAt = monitor_->Total();
  ASSERT_EQ(tts_test::SpeakText(central.get(), "Twenty.", sink), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return notes->Count("TextDataDone") == 2; }));
  const std::size_t heardAtDone = monitor_->NonZeroSince(nextAt);
  EXPECT_EQ(notes->Values("TextDataDone"), (std::vector<std::uint64_t>{TTSBNS_ABORTED, 0}));
  ASSERT_TRUE(monitor_->WaitForTotal(monitor_->Total() + Ms(300), 5s));
  const std::size_t heard = monitor_->NonZeroSince(nextAt);
  EXPECT_GT(heard, Ms(100));
  EXPECT_LE(heard - heardAtDone, Ms(10));
}

// Two engines on one device: resets of the one never cut the other's text short.
TEST_F(SoundDeviceEngineTest, TwoEnginesOnOneDeviceDoNotCutEachOtherOff) {
  ComPtr<IAudioMultiMediaDevice> device;
  ASSERT_EQ(TryCoCreate(CLSID_MMAudioDest, &device), S_OK);
  auto a = tts_test::SelectMode(mode_, device.get());
  auto b = tts_test::SelectMode(mode_, device.get());
  ASSERT_TRUE(a && b);
  auto heardA = MakeCom<Recorder>(), heardB = MakeCom<Recorder>();

  const std::string text = "The quick brown fox jumps over the lazy dog.";
  ASSERT_EQ(tts_test::SpeakText(b.get(), text, static_cast<ITTSBufNotifySink*>(heardB.get())), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return monitor_->NonZero() >= Ms(300); }, 10s)) << monitor_->NonZero();
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(tts_test::SpeakText(a.get(), "Cut.", static_cast<ITTSBufNotifySink*>(heardA.get())), S_OK);
    ASSERT_EQ(a->AudioReset(), S_OK);
  }
  ASSERT_TRUE(PumpUntil([&] { return heardB->Count("TextDataDone") == 1; }));
  EXPECT_EQ(heardB->Values("TextDataDone"), std::vector<std::uint64_t>{0});
  EXPECT_GT(monitor_->NonZero(), Ms(1500)) << monitor_->NonZero();  // B's text was heard to its end
}

// Started before the sound server: texts end at once (aborted) while there is none, and the
// first text after it came up is heard.
TEST_F(SoundDeviceEngineTest, ASoundServerThatComesLaterIsUsedFromItsFirstText) {
  const auto dir = SoundServerEnvironment::NewDir("late");
  test_support::SoundServer late(dir);
  // The session's server is where the late one will be, for the whole test.
  struct RestoreServer {
    std::string usual = std::getenv("PULSE_SERVER");
    ~RestoreServer() { setenv("PULSE_SERVER", usual.c_str(), 1); }
  } restore;
  setenv("PULSE_SERVER", ("unix:" + (dir / "native").string()).c_str(), 1);
  ComPtr<IAudioMultiMediaDevice> device;
  ASSERT_EQ(TryCoCreate(CLSID_MMAudioDest, &device), S_OK);
  auto central = tts_test::SelectMode(mode_, device.get());
  ASSERT_TRUE(central);
  auto notes = MakeCom<Recorder>();
  auto* sink = static_cast<ITTSBufNotifySink*>(notes.get());

  ASSERT_EQ(tts_test::SpeakText(central.get(), "Nobody hears this.", sink), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return notes->Count("TextDataDone") == 1; }));
  EXPECT_EQ(notes->Values("TextDataDone"), std::vector<std::uint64_t>{TTSBNS_ABORTED});

  std::string error;
  ASSERT_TRUE(late.Start(&error)) << error;
  PulseRecorder monitor(late.Server(), late.Monitor());
  ASSERT_TRUE(monitor.Start(&error)) << error;
  ASSERT_TRUE(monitor.WaitForTotal(Ms(50), 5s));
  ASSERT_EQ(tts_test::SpeakText(central.get(), "Twenty.", sink), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return notes->Count("TextDataDone") == 2; }));
  EXPECT_EQ(notes->Values("TextDataDone"), (std::vector<std::uint64_t>{TTSBNS_ABORTED, 0}));
  EXPECT_GT(monitor.NonZero(), Ms(100));
}

}  // namespace
