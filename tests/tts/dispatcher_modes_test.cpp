// SPDX-License-Identifier: GPL-3.0-or-later
// The speech-dispatcher modes as the enumerator offers them, the order of the two kinds, the
// attribute mapping and the destinations a mode accepts. No server is reached.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/speechapi/speech.h"
#include "platform/tts/Dispatcher.h"
#include "platform/tts/Engine.h"
#include "platform/tts/Registration.h"
#include "tests/support/temp.h"
#include "tts_test_support.h"

namespace {

using tts::DispatcherEngineGuid;

// Checks names, attribute scales and ordering on the tts functions directly, then ordering and
// selection through the enumerator. The DispatcherEnumeration fixture points SPEECHD_ADDRESS at a
// socket path where nothing exists yet. A test then sets the two conditions separately:
// SetScreenReaderRunning for the screen reader, a FakeServerSocket bound at that path for the
// server. The flag and the variable are process-wide, so TearDown resets both.
std::vector<std::string> Names(const std::vector<TTSMODEINFOA>& modes) {
  std::vector<std::string> names;
  for (const auto& m : modes) names.emplace_back(m.szModeName);
  return names;
}

bool IsDispatcher(const TTSMODEINFOA& m) { return m.gEngineID == DispatcherEngineGuid(); }

TEST(DispatcherModes, SayWhatTheyAreAndOfferNoMouthShapes) {
  // A locale name goes in and a language tag is expected out: the character set is dropped, the
  // letters become lower case and the underscore a hyphen.
  const auto modes = tts::DispatcherModes("de_DE.UTF-8");
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_STREQ(modes[0].info.szModeName, "Speech Dispatcher: the default output module's voice for de-de");
  EXPECT_STREQ(modes[0].info.language.szDialect, "de-de");
  EXPECT_EQ(modes[0].info.language.LanguageID, tts::LanguageIdForTag("de-de"));
  EXPECT_STREQ(modes[1].info.szModeName, "Speech Dispatcher: the server's default voice");
  EXPECT_NE(modes[0].info.gModeID, modes[1].info.gModeID);
  for (const auto& m : modes) {
    EXPECT_EQ(m.info.gEngineID, DispatcherEngineGuid());
    EXPECT_NE(m.info.gEngineID, tts::EngineGuid());
    EXPECT_EQ(m.info.dwFeatures & (TTSFEATURE_VISUAL | TTSFEATURE_WORDPOSITION), 0u);
    // Compared with the full mask, since a nonzero result would also pass with just one of the two
    // bits set.
    EXPECT_EQ(m.info.dwFeatures & (TTSFEATURE_SPEED | TTSFEATURE_PITCH), TTSFEATURE_SPEED | TTSFEATURE_PITCH);
  }
  // The same mode has the same identity on every run; no language means English.
  EXPECT_EQ(tts::DispatcherModes("de-de")[0].info.gModeID, modes[0].info.gModeID);
  EXPECT_STREQ(tts::DispatcherModes("")[0].info.language.szDialect, "en");
}

TEST(DispatcherModes, AttributesMapOntoTheServersScaleAroundItsDefault) {
  struct Case {
    DWORD wpm;
    int rate;
  };
  // Speeds outside the range are clamped: 0 gives -100 like kMinSpeed, and 100000 gives 100 like
  // kMaxSpeed. One step above the middle between the minimum and the default gives -49, so the
  // slow side is scaled over its own span.
  for (const Case c :
       {Case{tts::kMinSpeed, -100}, Case{0, -100}, Case{tts::kDefaultSpeed, 0},
        Case{(tts::kMinSpeed + tts::kDefaultSpeed) / 2 + 1, -49}, Case{tts::kMaxSpeed, 100}, Case{100000, 100}})
    EXPECT_EQ(tts::DispatcherRate(c.wpm), c.rate) << c.wpm << " words per minute";
  struct PitchCase {
    WORD hz;
    int pitch;
  };
  // 0xFFFF is the largest WORD, so the clamp at the top is checked at the very end of the type's
  // range.
  for (const PitchCase c : {PitchCase{tts::kMinPitch, -100}, PitchCase{tts::kDefaultPitch, 0}, PitchCase{200, 50},
                            PitchCase{tts::kMaxPitch, 100}, PitchCase{0xFFFF, 100}})
    EXPECT_EQ(tts::DispatcherPitch(c.hz), c.pitch) << c.hz << " Hz";
}

// Binds a unix socket at path, standing in for a running server (nothing is accepted).
class FakeServerSocket {
 public:
  explicit FakeServerSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds, so the zeroed structure keeps a final
    // NUL.
    std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
    // bind creates the socket file, but without listen a connection would be refused. Modes listed
    // with this socket therefore depend on its presence, not on an answer.
    bound_ = bind(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
  }
  // Closing does not remove the socket file; it goes with the fixture's dir_.
  ~FakeServerSocket() { close(fd_); }
  bool bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

// Each test gets a new fixture object, and so its own folder and socket path: a socket bound in
// one test is not seen by the next.
class DispatcherEnumeration : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tts::RegisterClasses(); }
  void SetUp() override {
    socketPath_ = (dir_ / "speechd.sock").string();
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + socketPath_).c_str(), 1);
  }
  void TearDown() override {
    tts::SetScreenReaderRunning(false);
    unsetenv("SPEECHD_ADDRESS");
  }
  test_support::TempDir dir_;
  std::string socketPath_;
};

TEST_F(DispatcherEnumeration, ScreenReaderPutsTheServersModesFirstOtherwiseLastOrLeftOut) {
  // The later index checks build on this count, so it is taken before either condition is switched
  // on.
  const std::size_t espeak = tts_test::ListModes().size();  // no server, no screen reader
  ASSERT_GT(espeak, 0u) << "no espeak-ng voices installed";
  for (const auto& m : tts_test::ListModes()) EXPECT_FALSE(IsDispatcher(m)) << m.szModeName;

  // No socket is bound yet, so the screen reader alone must bring in the two server modes.
  tts::SetScreenReaderRunning(true);
  auto modes = tts_test::ListModes();
  ASSERT_EQ(modes.size(), espeak + 2);
  EXPECT_TRUE(IsDispatcher(modes[0]) && IsDispatcher(modes[1])) << Names(modes)[0];
  EXPECT_STREQ(modes[0].szModeName, tts::DispatcherModes(tts::TextLanguage())[0].info.szModeName);

  // The reader is switched off before the socket is bound, so that what follows shows the effect
  // of the server alone.
  tts::SetScreenReaderRunning(false);
  FakeServerSocket server(socketPath_);
  ASSERT_TRUE(server.bound());
  modes = tts_test::ListModes();
  ASSERT_EQ(modes.size(), espeak + 2);
  EXPECT_FALSE(IsDispatcher(modes[0]));
  // The server's modes take the last two places: with 3 espeak modes the list has 5, and these are
  // indexes 3 and 4.
  EXPECT_TRUE(IsDispatcher(modes[espeak]) && IsDispatcher(modes[espeak + 1]));
}

TEST(DispatcherOrder, EachKindKeepsItsOwnOrder) {
  // Only the name is filled in, as it is all the comparison looks at; it must fit the fixed
  // szModeName array.
  const auto mode = [](const char* name) {
    tts::ModeEntry m;
    std::strcpy(m.info.szModeName, name);
    return m;
  };
  const std::vector<tts::ModeEntry> espeak{mode("e1"), mode("e2")};
  const std::vector<tts::ModeEntry> spd{mode("s1"), mode("s2")};
  const auto names = [](const std::vector<tts::ModeEntry>& modes) {
    std::string out;
    for (const auto& m : modes) out += std::string(m.info.szModeName) + " ";
    return out;
  };
  EXPECT_EQ(names(tts::OrderKinds(espeak, spd, true)), "s1 s2 e1 e2 ");
  EXPECT_EQ(names(tts::OrderKinds(espeak, spd, false)), "e1 e2 s1 s2 ");
  // An empty kind adds nothing, and the other keeps its order even when it is not the preferred
  // one.
  EXPECT_EQ(names(tts::OrderKinds({}, spd, false)), "s1 s2 ");
}

TEST_F(DispatcherEnumeration, TheWaveFileDestinationIsRefusedAtSelection) {
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  // Puts a server mode at index 0 without a socket being bound.
  tts::SetScreenReaderRunning(true);
  const auto modes = tts_test::ListModes();
  ASSERT_TRUE(IsDispatcher(modes[0]));
  auto e = CoCreate<ITTSEnumA>(CLSID_TTSEnumerator);
  auto file = CoCreate<IAudioFile>(CLSID_AudioDestFile);
  ComPtr<ITTSCentralA> central;
  // The mode was just listed by the enumerator, so its ID is known and the refusal concerns the
  // file destination. The output pointer must stay null on failure.
  EXPECT_EQ(e->Select(modes[0].gModeID, central.put(), file.get()), E_INVALIDARG);
  EXPECT_FALSE(central);
  CoUninitialize();
}

}  // namespace
