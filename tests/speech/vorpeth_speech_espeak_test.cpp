// SPDX-License-Identifier: GPL-3.0-or-later
// TVorpethSpeech over the real speech runtime (espeak-ng): wave files written and read back
// with libsndfile, the events in order with both outputs, and destruction while speaking.
// The sound-device tests run against a private PulseAudio started for this program
// (tests/support/sound_server.h). Every test is skipped when the runtime lists no engine mode.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/tts/Registration.h"
#include "speech/VorpethSpeech.h"
#include "tests/support/sound_server.h"
#include "tests/support/temp.h"
#include "tests/support/wave.h"

namespace {

// An upper limit for each wait, not a delay: qWaitFor returns as soon as its condition holds.
constexpr int kBoundMs = 30000;

// Registration happens during static initialisation, before the tests run. GoogleTest takes
// ownership and deletes the environment, so the pointer is kept only to have something to
// initialise.
[[maybe_unused]] auto* const g_soundServer =
    ::testing::AddGlobalTestEnvironment(new test_support::SoundServerEnvironment);

// ---- Helpers --------------------------------------------------------------------------------

test_support::Wave ReadWave(const QString& path) {
  // Converts to the file system's encoding, the reverse of decodeName in RealSpeech::Path, so both
  // sides name the same file.
  return test_support::ReadWave(QFile::encodeName(path).toStdString());
}

// What the three events reported, in arrival order.
struct Events {
  std::vector<std::string> names;
  std::vector<QObject*> senders;
  int stops = 0;

  // The handlers hold a pointer to this object, so it must stay in place for as long as events can
  // arrive. Handlers set earlier are replaced.
  void Attach(TVorpethSpeech& speech) {
    speech.OnStart = [this](QObject* sender) { Add("start", sender); };
    speech.OnVisual = [this](QObject* sender, std::uint32_t, PTTSMOUTH) { Add("visual", sender); };
    speech.OnStop = [this](QObject* sender) {
      Add("stop", sender);
      ++stops;
    };
  }
  void Add(const char* name, QObject* sender) {
    names.emplace_back(name);
    senders.push_back(sender);
  }
};

// Each text's events: start, then its visuals, then stop; at least one visual per text.
void ExpectUtterances(const Events& events, int texts) {
  // One pass with a small state machine: start, visual, visual, stop ends with started 1, stopped
  // 1 and visualsInText 2. Checks inside the loop catch wrong nesting, the totals after it catch
  // missing or extra texts.
  int started = 0;
  int stopped = 0;
  bool inText = false;
  int visualsInText = 0;
  for (const std::string& name : events.names) {
    if (name == "start") {
      EXPECT_FALSE(inText) << "OnStart inside a text";
      inText = true;
      visualsInText = 0;
      ++started;
    } else if (name == "visual") {
      EXPECT_TRUE(inText) << "OnVisual outside OnStart..OnStop";
      ++visualsInText;
    } else {
      EXPECT_TRUE(inText) << "OnStop without OnStart";
      EXPECT_GT(visualsInText, 0) << "a text without OnVisual";
      inText = false;
      ++stopped;
    }
  }
  EXPECT_EQ(started, texts);
  EXPECT_EQ(stopped, texts);
  // Guards the call to back() below. A failed ASSERT leaves only this helper, and the calling test
  // goes on.
  ASSERT_FALSE(events.names.empty());
  EXPECT_EQ(events.names.back(), "stop");
  // The events come from the notification sink, not from the component; a null sender fails here
  // as well.
  for (QObject* sender : events.senders) EXPECT_NE(dynamic_cast<TTSNotifySink*>(sender), nullptr);
}

class RealSpeech : public ::testing::Test {
 protected:
  void SetUp() override {
    tts::RegisterClasses();
    speech_ = std::make_unique<TVorpethSpeech>();
    // Skipping in SetUp keeps the test body from running, so the tests may take Engines()[0]
    // without checking for an empty list.
    if (speech_->Engines().isEmpty()) GTEST_SKIP() << "the speech runtime lists no engine mode";
  }
  QString Path(const char* name) const { return QFile::decodeName((dir_ / name).c_str()); }

  test_support::TempDir dir_;
  // Declared after dir_ and so destroyed before it: the component is gone by the time its output
  // folder is removed.
  std::unique_ptr<TVorpethSpeech> speech_;
};

TEST_F(RealSpeech, FileOutputWritesAValidWaveAtEveryStop) {
  TVorpethSpeech& speech = *speech_;
  speech.SetOutput(soFile);
  speech.Select(speech.Engines()[0]);
  ASSERT_TRUE(speech.Selected());

  Events events;
  events.Attach(speech);
  std::vector<test_support::Wave> wavesAtStop;
  const QStringList files = {Path("first.wav"), Path("second.wav")};
  // Must come after Attach, which sets its own OnStop. Reading the wave inside the handler proves
  // that the file is complete when the event fires. The count is raised afterwards, so the first
  // stop reads files[0] and the second files[1].
  speech.OnStop = [&](QObject* sender) {
    events.Add("stop", sender);
    wavesAtStop.push_back(ReadWave(files.value(events.stops)));
    ++events.stops;
  };

  speech.SetFilename(files[0]);
  speech.SetText({"Hello there.", "Two d20 rolled 23"});
  speech.Speak();
  // The first text has not been waited for, so changing the file name and text here must not
  // affect what the first Speak started.
  speech.SetFilename(files[1]);
  speech.SetText({"Natural twenty"});
  speech.Speak();
  // The wait runs the Qt event loop, which lets notifications arrive in this thread.
  ASSERT_TRUE(QTest::qWaitFor([&] { return events.stops >= 2; }, kBoundMs)) << "no OnStop for both texts";

  // Three lines were given but two texts are expected: the lines of one Speak form a single text
  // with one start and one stop.
  ExpectUtterances(events, 2);
  ASSERT_EQ(wavesAtStop.size(), 2u);
  for (const test_support::Wave& wave : wavesAtStop) {
    EXPECT_TRUE(wave.open);
    EXPECT_TRUE(wave.isWav);
    EXPECT_GT(wave.sampleRate, 0);
    // The limit follows the file's own rate; at 22050 Hz it would be 5512 frames.
    EXPECT_GT(wave.frames, wave.sampleRate / 4) << "less than a quarter second of speech";
    EXPECT_GT(wave.peak, 1000) << "silent";
  }
  // The longer text gives the longer file.
  EXPECT_GT(wavesAtStop[0].frames, wavesAtStop[1].frames);
}

TEST_F(RealSpeech, FileOutputCannotOpenAFileInAMissingFolder) {
  TVorpethSpeech& speech = *speech_;
  speech.SetOutput(soFile);
  speech.Select(speech.Engines()[0]);
  ASSERT_TRUE(speech.Selected());
  speech.SetFilename(Path("missing/folder/out.wav"));
  speech.SetText({"a"});
  try {
    // The error must come out of this call itself, not through a later event; the next line is
    // reached only when nothing was thrown.
    speech.Speak();
    ADD_FAILURE() << "Speak did not raise";
  } catch (const EVorpethSpeechException& e) {
    EXPECT_EQ(e.Message(), "Cannot open file");
  }
}

TEST_F(RealSpeech, SoundDeviceOutputRaisesTheEventsInOrder) {
  TVorpethSpeech& speech = *speech_;
  // No SetOutput here, so this covers the component's default output.
  speech.Select(speech.Engines()[0]);
  ASSERT_TRUE(speech.Selected());
  Events events;
  events.Attach(speech);
  speech.SetText({"One"});
  speech.Speak();
  speech.SetText({"d6"});
  speech.Speak();
  ASSERT_TRUE(QTest::qWaitFor([&] { return events.stops >= 2; }, kBoundMs)) << "no OnStop for both texts";
  ExpectUtterances(events, 2);
}

TEST_F(RealSpeech, StopEndsTheTextWithOnStop) {
  TVorpethSpeech& speech = *speech_;
  speech.Select(speech.Engines()[0]);
  ASSERT_TRUE(speech.Selected());
  Events events;
  events.Attach(speech);
  speech.SetText({"This sentence is long enough to be cut off well before its end, one two three four five."});
  speech.Speak();
  // Waits for the first event so that Stop meets a text in progress rather than one that has not
  // begun.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !events.names.empty(); }, kBoundMs)) << "no OnStart";
  speech.Stop();
  ASSERT_TRUE(QTest::qWaitFor([&] { return events.stops >= 1; }, kBoundMs)) << "no OnStop after Stop";
  // Only the two ends are checked, because a text cut off this early need not have reached a
  // visual.
  EXPECT_EQ(events.names.front(), "start");
  EXPECT_EQ(events.names.back(), "stop");
}

// Destroying the component while its engine speaks: no notification reaches it afterwards,
// nothing leaks (the asan build checks), and the runtime serves the next component.
TEST_F(RealSpeech, DestroyedWhileSpeaking) {
  for (const TSpeechOutput output : {soFile, soGeneral}) {
    SCOPED_TRACE(static_cast<int>(output));
    // Lives outside the inner scope because the handler refers to it until the component is
    // destroyed.
    bool started = false;
    {
      TVorpethSpeech speech;
      speech.SetOutput(output);
      speech.SetFilename(Path("cut.wav"));
      speech.Select(speech.Engines()[0]);
      ASSERT_TRUE(speech.Selected());
      speech.OnStart = [&](QObject*) { started = true; };
      speech.SetText({"A long text that is still being spoken when its component goes away.",
                      "It has a second line, and a third one follows.", "The end."});
      speech.Speak();
      // The second Speak leaves more work pending, so destruction has to deal with a waiting text
      // as well as the one being spoken.
      speech.Speak();
      ASSERT_TRUE(QTest::qWaitFor([&] { return started; }, kBoundMs)) << "no OnStart";
    }

    TVorpethSpeech next;
    next.SetOutput(output);
    next.SetFilename(Path("next.wav"));
    next.Select(next.Engines()[0]);
    ASSERT_TRUE(next.Selected());
    Events events;
    events.Attach(next);
    next.SetText({"Next"});
    next.Speak();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.stops >= 1; }, kBoundMs)) << "the next component got no OnStop";
    // Exactly one text is expected, so an event left over from the destroyed component would upset
    // the count or the order.
    ExpectUtterances(events, 1);
    if (output == soFile) {
      EXPECT_GT(ReadWave(Path("next.wav")).peak, 1000);
    }
  }
}

}  // namespace
