// SPDX-License-Identifier: GPL-3.0-or-later
// The sound-device destination class: creation without a sound server, the output it hands
// engines, and how the stream shows at the server.
#include "platform/tts/SoundDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/speechapi/speech.h"
#include "platform/tts/AudioOutput.h"
#include "tests/support/sound_server.h"
#include "tests/support/temp.h"

namespace {

using namespace std::chrono_literals;
using test_support::SoundServerEnvironment;

// The initializer runs before main, so the environment is registered by the time googletest starts
// the tests. Googletest takes ownership of the pointer, so nothing here deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SoundServerEnvironment);

TEST(SoundDevice, AnswersTheDeviceInterfaceAndHandsOutOneOutput) {
  ComPtr<IAudioMultiMediaDevice> device;
  ASSERT_EQ(tts::CreateSoundDevice(IID_IAudioMultiMediaDevice, device.put_void()), S_OK);
  auto source = device.try_query<tts::IAudioOutputSource>();
  ASSERT_TRUE(source);
  const auto output = source->CurrentOutput();
  ASSERT_TRUE(output);
  EXPECT_EQ(source->CurrentOutput(), output);  // shared, not one per call
  EXPECT_FALSE(device.try_query<IAudioFile>());

  // The first request fills unknown, so the later check for null shows that a refused interface
  // does not leave the earlier object in it.
  ComPtr<IUnknown> unknown;
  EXPECT_EQ(tts::CreateSoundDevice(IID_IUnknown, unknown.put_void()), S_OK);
  EXPECT_EQ(tts::CreateSoundDevice(IID_IAudioFile, unknown.put_void()), E_NOINTERFACE);
  EXPECT_FALSE(unknown);
  EXPECT_EQ(tts::CreateSoundDevice(IID_IAudioMultiMediaDevice, nullptr), E_POINTER);
}

TEST(SoundDevice, IsCreatedWithNoServerAndSaysWhyItCannotPlay) {
  const std::string nowhere = "unix:" + (SoundServerEnvironment::NewDir("none") / "native").string();
  test_support::ScopedEnv none("PULSE_SERVER", nowhere.c_str());
  ComPtr<IAudioMultiMediaDevice> device;
  ASSERT_EQ(tts::CreateSoundDevice(IID_IAudioMultiMediaDevice, device.put_void()), S_OK);
  const auto output = device.query<tts::IAudioOutputSource>()->CurrentOutput();
  ASSERT_TRUE(output);
  // Creating the device succeeds without a server; the failure appears only when the output is
  // opened. ErrorText is read after Open because it describes that failed attempt.
  EXPECT_TRUE(FAILED(output->Open(22050)));
  EXPECT_NE(output->ErrorText().find("sound server"), std::string::npos) << output->ErrorText();
}

TEST(SoundDevice, StreamShowsAsTumblewickSpeech) {
  ComPtr<IAudioMultiMediaDevice> device;
  ASSERT_EQ(tts::CreateSoundDevice(IID_IAudioMultiMediaDevice, device.put_void()), S_OK);
  const auto output = device.query<tts::IAudioOutputSource>()->CurrentOutput();
  // The stream has to be open before pactl looks, and output stays in scope meanwhile, so the
  // listing is taken while the stream is held.
  ASSERT_EQ(output->Open(22050), S_OK) << output->ErrorText();

  int status = 0;
  // pactl is a client of its own, so it reports what the server knows of the stream. The option -s
  // points it at the private server, and 22050Hz below repeats the rate given to Open.
  const std::string inputs = test_support::RunCommand(
      {"pactl", "-s", SoundServerEnvironment::Get()->Server(), "list", "sink-inputs"}, &status);
  ASSERT_EQ(status, 0);
  EXPECT_NE(inputs.find("application.name = \"Tumblewick\""), std::string::npos) << inputs;
  EXPECT_NE(inputs.find("media.name = \"Speech\""), std::string::npos) << inputs;
  EXPECT_NE(inputs.find("media.role = \"a11y\""), std::string::npos) << inputs;
  EXPECT_NE(inputs.find("s16le 1ch 22050Hz"), std::string::npos) << inputs;
}

}  // namespace
