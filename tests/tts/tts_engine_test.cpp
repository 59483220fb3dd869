// SPDX-License-Identifier: GPL-3.0-or-later
// The real engine over espeak-ng: enumeration, speaking into wave files and fake outputs, the
// order of notifications, AudioReset, attributes, faults and lifetime.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>

#include "platform/speechapi/speech.h"
#include "platform/tts/Engine.h"
#include "platform/tts/Registration.h"
#include "platform/tts/Voices.h"
#include "tests/support/temp.h"
#include "tests/support/wave.h"
#include "tts_test_support.h"

using namespace tts_test;
using test_support::ReadWave;
using test_support::ScopedEnv;
using test_support::TempDir;
using test_support::Wave;
using namespace std::chrono_literals;

namespace {

// One sentence is 45 bytes and nine words, trailing space included, so LongText(40) gives 1800
// bytes and 360 words.
std::string LongText(int sentences) {
  std::string text;
  for (int i = 0; i < sentences; ++i) text += "The quick brown fox jumps over the lazy dog. ";
  return text;
}

// The file gets its path before an engine is made on it. A destination that was never Set has no
// output, and TextData then returns E_FAIL, as TextDataRejectsBadArguments shows.
ComPtr<IAudioFile> NewFile(const std::filesystem::path& path) {
  auto file = CoCreate<IAudioFile>(CLSID_AudioDestFile);
  OleCheck(file->Set(Utf16(path).c_str(), AUDIOFILE_NEW));
  return file;
}

// Aborted texts also report TextDataDone, so this tells that texts ended, not how; tests check
// Values("TextDataDone") for the result. The count covers all notes kept so far, so a recorder
// used again needs a higher count or cleared notes.
bool Done(const Recorder& r, std::size_t texts = 1) { return r.Count("TextDataDone") >= texts; }

class EngineTest : public ::testing::Test {
 protected:
  // The classes must be registered before SetUp, which already creates COM objects through
  // ListModes and needs them known.
  static void SetUpTestSuite() { tts::RegisterClasses(); }

  void SetUp() override {
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    modes_ = ListModes();
    ASSERT_FALSE(modes_.empty()) << "no espeak-ng voices installed";
    // Both modes are looked up in modes_ and kept as plain pointers for the whole test, so modes_
    // must not be changed after this.
    english_ = FindMode(modes_, "en-gb");
    german_ = FindMode(modes_, "de");
    ASSERT_TRUE(english_ && german_);
  }
  // ComPtr locals of a test body are gone by the time this runs, so engines and files are released
  // while COM is still initialized.
  void TearDown() override { CoUninitialize(); }

  // A recorder registered as the engine's notify sink; null (with a failure) when the
  // registration fails.
  ComPtr<Recorder> Listen(ITTSCentralA* central) {
    // The key starts at 0 and a successful registration hands out a nonzero one, so 0 afterwards
    // stands for failure. The cast selects the base interface that the IID names, as Recorder
    // implements more than one sink.
    auto recorder = MakeCom<Recorder>();
    DWORD key = 0;
    EXPECT_EQ(central->Register(static_cast<ITTSNotifySinkA*>(recorder.get()), IID_ITTSNotifySinkA, &key), S_OK);
    return key != 0 ? recorder : nullptr;
  }

  // An engine for mode speaking into a fake output.
  ComPtr<ITTSCentralA> FakeEngine(const std::shared_ptr<FakeOutput>& output, const TTSMODEINFOA* mode = nullptr) {
    // The caller keeps its own share of output and steers it (block, hold marks, fail) while the
    // engine writes to it. The destination's local reference ends with this function.
    auto destination = MakeCom<FakeDestination>(output);
    return SelectMode(mode ? *mode : *english_, destination.get());
  }

  // Speaks text into a new wave file with the engine of mode and returns what was written.
  Wave SpeakToFile(const std::string& text, const TTSMODEINFOA* mode = nullptr, DWORD speed = tts::kDefaultSpeed) {
    // The counter is raised before use, so the files of one test are speech1.wav, speech2.wav and
    // so on, and no call overwrites an earlier recording.
    const auto path = dir_ / ("speech" + std::to_string(++files_) + ".wav");
    auto file = NewFile(path);
    auto central = SelectMode(mode ? *mode : *english_, file.get());
    // The speed is set before the text is handed over, so the whole text is spoken at it.
    OleCheck(central.query<ITTSAttributesA>()->SpeedSet(speed));
    auto recorder = MakeCom<Recorder>();
    EXPECT_EQ(SpeakText(central.get(), text, static_cast<ITTSBufNotifySink*>(recorder.get())), S_OK);
    // Notifications are delivered on this thread while it pumps; a plain wait would never see
    // TextDataDone.
    EXPECT_TRUE(PumpUntil([&] { return Done(*recorder); }));
    EXPECT_EQ(recorder->Values("TextDataDone"), std::vector<std::uint64_t>{0});
    // The file and the engine are still alive here, so the data has to be flushed before the file
    // is read back from disk.
    OleCheck(file->Flush());
    return ReadWave(path);
  }

  TempDir dir_;
  int files_ = 0;
  std::vector<TTSMODEINFOA> modes_;
  const TTSMODEINFOA* english_ = nullptr;
  const TTSMODEINFOA* german_ = nullptr;
};

// ---- Enumeration ---------------------------------------------------------------------------

TEST_F(EngineTest, EnumeratorWalksResetSkipNext) {
  auto e = CoCreate<ITTSEnumA>(CLSID_TTSEnumerator);
  const ULONG total = static_cast<ULONG>(modes_.size());
  TTSMODEINFOA info{};
  // A value that no call below should return, so an enumerator that leaves the count unwritten is
  // noticed.
  ULONG fetched = 99;

  // Skipping total - 1 modes leaves the position just before the last one, so one Next succeeds
  // and the following one finds the end.
  ASSERT_EQ(e->Skip(total - 1), S_OK);
  EXPECT_EQ(e->Next(1, &info, &fetched), S_OK);
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(info.gModeID, modes_.back().gModeID);
  EXPECT_EQ(e->Next(1, &info, &fetched), S_FALSE);  // the end: fetched 0
  EXPECT_EQ(fetched, 0u);
  EXPECT_EQ(e->Skip(1), S_FALSE);

  ASSERT_EQ(e->Reset(), S_OK);
  EXPECT_EQ(e->Skip(1), S_OK);
  EXPECT_EQ(e->Next(1, &info, &fetched), S_OK);
  EXPECT_EQ(info.gModeID, modes_[1].gModeID);

  std::vector<TTSMODEINFOA> three(3);
  ASSERT_EQ(e->Reset(), S_OK);
  EXPECT_EQ(e->Next(3, three.data(), &fetched), S_OK);
  EXPECT_EQ(fetched, 3u);
  EXPECT_EQ(three[2].gModeID, modes_[2].gModeID);
  // Three modes were fetched, so skipping total - 4 more puts the position at total - 1. With 10
  // modes that is 3 + 6 = 9, and one is left for a request of three. This needs at least four
  // modes, or the unsigned subtraction wraps.
  ASSERT_EQ(e->Skip(total - 4), S_OK);
  EXPECT_EQ(e->Next(3, three.data(), &fetched), S_FALSE);  // one left
  EXPECT_EQ(fetched, 1u);

  // The count pointer may be null only for a request of one by COM convention, so two are asked
  // for here.
  EXPECT_EQ(e->Next(2, three.data(), nullptr), E_POINTER);
  EXPECT_EQ(e->Next(1, nullptr, &fetched), E_POINTER);
}

TEST_F(EngineTest, FirstModeSpeaksTheTextLanguageInTheLocalesDialect) {
  struct Case {
    const char* lcAll;
    const char* lang;
    const char* text;     // the language of the string table
    const char* dialect;  // of the first mode
  };
  // The language of the texts decides the language of the first mode; the locale only chooses the
  // dialect, and only where its language is the same. So fr_BE with French texts gives fr-be,
  // while fr_FR with English texts falls back to en-gb.
  const Case cases[] = {
      {nullptr, "en_US.UTF-8", "en", "en-us"},
      {nullptr, "en_GB.UTF-8", "en", "en-gb"},
      {nullptr, "de_DE.UTF-8", "en", "en-gb"},
      {nullptr, "fr_FR.UTF-8", "en", "en-gb"},
      {nullptr, "C", "en", "en-gb"},
      {nullptr, "de_DE.UTF-8", "de", "de"},
      {nullptr, "en_US.UTF-8", "de", "de"},
      {nullptr, "fr_BE.UTF-8", "fr", "fr-be"},
      {"en_US.UTF-8", "de_DE.UTF-8", "en", "en-us"},  // LC_ALL wins
  };
  for (const Case& c : cases) {
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. All three are set for each case so that
    // the settings of the machine running the test do not decide the result.
    ScopedEnv all("LC_ALL", c.lcAll), messages("LC_MESSAGES", nullptr), lang("LANG", c.lang);
    // The text language has to be set before the modes are listed, as it affects their order.
    tts::SetTextLanguage(c.text);
    const auto modes = ListModes();
    ASSERT_FALSE(modes.empty());
    EXPECT_STREQ(modes.front().language.szDialect, c.dialect) << "LANG=" << c.lang << " texts in " << c.text;
  }
  // The text language is not part of the fixture and outlives the test, so it is put back to the
  // English that the other tests start from.
  tts::SetTextLanguage("en");
}

TEST_F(EngineTest, ModesAreDescribedUniquelyAndStably) {
  std::set<std::string> ids, names;
  for (const TTSMODEINFOA& m : modes_) {
    ids.insert(GuidToString(m.gModeID));
    names.insert(m.szModeName);
    EXPECT_EQ(std::string_view(m.szModeName).substr(0, 10), "eSpeak NG ");
    EXPECT_STREQ(m.szMfgName, "eSpeak NG");
    EXPECT_LE(m.wGender, GENDER_MALE);
    EXPECT_EQ(m.gEngineID, modes_.front().gEngineID);
    EXPECT_EQ(m.dwInterfaces, TTSI_ITTSCENTRAL | TTSI_ITTSATTRIBUTES | TTSI_ITTSDIALOGS);
    EXPECT_TRUE(m.dwFeatures & TTSFEATURE_VISUAL);
    EXPECT_FALSE(m.dwFeatures & TTSFEATURE_VOLUME);  // no volume attribute
  }
  // A set drops duplicates, so equal sizes mean that no two modes share an ID or a name.
  EXPECT_EQ(ids.size(), modes_.size());
  EXPECT_EQ(names.size(), modes_.size());

  // The same on every run and machine: a name-based UUID of the voice file "gmw/en".
  EXPECT_EQ(GuidToString(english_->gModeID), "{5B69A1BB-644B-57EA-9966-B2CB72EF96E6}");
  EXPECT_STREQ(english_->szModeName, "eSpeak NG English (Great Britain)");
  EXPECT_EQ(std::string_view(english_->szProductName).substr(0, 10), "eSpeak NG ");
  // A Windows language ID holds the primary language in its low ten bits and the sublanguage above
  // them: British English is (2 << 10) | 0x09 = 0x0809, and German is (1 << 10) | 0x07 = 0x0407.
  EXPECT_EQ(english_->language.LanguageID, 0x0809);
  EXPECT_EQ(german_->language.LanguageID, 0x0407);
}

// ---- Speaking into wave files --------------------------------------------------------------

TEST_F(EngineTest, SpeaksIntoAWaveFile) {
  const Wave wav = SpeakToFile("Hello world, this is a test of the speech engine.");
  ASSERT_TRUE(wav.isWav);
  EXPECT_EQ(wav.sampleRate, 22050);
  EXPECT_EQ(wav.channels, 1);
  // Ten words at that rate take about 3.4 seconds. The bounds are wide so that pauses and
  // differences between voices do not matter, while an empty or endless recording still fails.
  EXPECT_GT(wav.Seconds(), 1.5);  // ten words at 175 words a minute
  EXPECT_LT(wav.Seconds(), 6.0);
  EXPECT_GT(wav.peak, 1000);  // not silent
}

TEST_F(EngineTest, AudioResetCutsTheFileShort) {
  const std::string text = LongText(40);
  // The uncut recording of the same text is the yardstick for the cut one. The text is long so
  // that the worker is still busy with it when the reset comes.
  const Wave whole = SpeakToFile(text);

  const auto path = dir_ / "cut.wav";
  auto file = NewFile(path);
  auto central = SelectMode(*english_, file.get());
  auto recorder = MakeCom<Recorder>();
  ASSERT_EQ(SpeakText(central.get(), text, static_cast<ITTSBufNotifySink*>(recorder.get())), S_OK);
  // The first word shows that speaking is under way. Done is accepted too, so that a text that
  // ended early fails at the checks below instead of running into the timeout.
  ASSERT_TRUE(PumpUntil([&] { return recorder->Count("WordPosition") > 0 || Done(*recorder); }));
  ASSERT_EQ(central->AudioReset(), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return Done(*recorder); }));
  EXPECT_EQ(recorder->Values("TextDataDone"), std::vector<std::uint64_t>{TTSBNS_ABORTED});
  ASSERT_EQ(file->Flush(), S_OK);
  // A reset must leave a complete wave file behind, only a shorter one.
  const Wave cut = ReadWave(path);
  EXPECT_TRUE(cut.isWav);
  EXPECT_LT(cut.frames, whole.frames / 2);
}

TEST_F(EngineTest, MarkupIsReadAsPlainText) {
  // As SSML this would be five seconds of silence and a bookmark.
  const Wave wav = SpeakToFile("<break time='5s'/>");
  EXPECT_LT(wav.Seconds(), 5.0);
  EXPECT_GT(wav.peak, 1000);  // the characters are spoken

  // The recording above can show only sound. This part uses a fake output and counts
  // notifications: a mark tag taken as markup would show up as a BookMark.
  auto output = std::make_shared<FakeOutput>();
  auto central = FakeEngine(output);
  auto recorder = MakeCom<Recorder>();
  ASSERT_EQ(SpeakText(central.get(), "<mark name='7'/> [[h@l'oU]] <speak>x</speak>",
                      static_cast<ITTSBufNotifySink*>(recorder.get())),
            S_OK);
  ASSERT_TRUE(PumpUntil([&] { return Done(*recorder); }));
  EXPECT_EQ(recorder->Count("BookMark"), 0u);
  EXPECT_GT(recorder->Count("WordPosition"), 3u);  // the tags are words, not markup
}

TEST_F(EngineTest, ControlCharactersInATextChangeNoLaterText) {
  // espeak-ng runs control character 1 followed by a number and a letter as a command of its
  // own (volume, range, pitch, speed, emphasis, ...), and "[" with 2 as phoneme input; each
  // outlived its text. A text is spoken as text, and the next one sounds as before.
  const std::string after = "Roll twenty.";
  // The reference is recorded before any command has been sent, so it shows how the text sounds
  // with untouched settings.
  const Wave before = SpeakToFile(after);
  ASSERT_GT(before.peak, 1000);
  // The literals are split after \x01 because a hex escape takes in every hex digit that follows:
  // "\x010A" would be one escape, not character 1 and then "0A". The last entry needs no split, as
  // h is not a hex digit.
  const char* const commands[] = {
      "\x01"
      "0A",
      "\x01"
      "200A",
      "\x01"
      "0R",
      "\x01"
      "5H",
      "\x01"
      "100T",
      "\x01"
      "3F",
      "\x01"
      "99P",
      "\x01"
      "400S",
      "\x01"
      "5E",
      "[\x02h@l'oU"};
  for (const char* command : commands) {
    // The command is printed with its control characters escaped, so a failure names the one that
    // caused it.
    SCOPED_TRACE(testing::PrintToString(std::string(command)));
    const Wave text = SpeakToFile(std::string("one ") + command + " two");
    EXPECT_GT(text.peak, 1000);
    // espeak-ng varies a little between runs of one text; the commands change far more.
    const Wave later = SpeakToFile(after);
    // Each measure catches another kind of leftover: the peak a changed volume, the length a
    // changed speed, the crossings a changed pitch. With a peak of 10000 before, anything from
    // 9500 to 10500 passes.
    EXPECT_NEAR(later.peak, before.peak, 0.05 * before.peak);
    EXPECT_NEAR(static_cast<double>(later.frames), static_cast<double>(before.frames),
                0.1 * static_cast<double>(before.frames));
    EXPECT_NEAR(static_cast<double>(later.crossings), static_cast<double>(before.crossings),
                0.05 * static_cast<double>(before.crossings));
  }
  // An engine created afterwards is not muted either.
  const Wave fresh = SpeakToFile(after, german_);
  EXPECT_GT(fresh.peak, 1000);
}

TEST_F(EngineTest, TwoEnginesKeepTheirOwnAttributes) {
  const std::string text = "One two three four five six seven eight.";
  // The engines take turns, English, German, English, so settings left behind by the German one
  // would change the third recording.
  const Wave fast = SpeakToFile(text, english_, 450);
  const Wave slow = SpeakToFile(text, german_, 80);
  const Wave fastAgain = SpeakToFile(text, english_, 450);
  // The speeds differ by 450 / 80, more than five times, so a factor of two holds even though the
  // two voices do not pace a text alike.
  EXPECT_LT(fast.frames * 2, slow.frames);
  // the German voice and speed did not stick (espeak-ng varies by a few samples between runs)
  EXPECT_NEAR(static_cast<double>(fast.frames), static_cast<double>(fastAgain.frames),
              0.05 * static_cast<double>(fast.frames));
}

// ---- Notifications ---------------------------------------------------------------------------

TEST_F(EngineTest, NotificationsComeInOrderOnTheCallingThread) {
  auto output = std::make_shared<FakeOutput>();
  auto central = FakeEngine(output);
  auto recorder = Listen(central.get());
  ASSERT_TRUE(recorder);
  // One recorder serves both as the engine's sink, which hears AudioStart, AudioStop and the mouth
  // shapes, and as the sink of each text, which hears its start, words and end. All of them land
  // in one list, so their order can be compared.
  auto* buf = static_cast<ITTSBufNotifySink*>(recorder.get());

  const std::string first = "h\xC3\xA9llo w\xC3\xB6rld, big";  // "héllo wörld, big"
  ASSERT_EQ(SpeakText(central.get(), first, buf), S_OK);
  ASSERT_EQ(SpeakText(central.get(), "boot", buf), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return Done(*recorder, 2); }));
  // Pumping goes on for a moment after the second text ended, so that a late or repeated
  // notification would still show up in the outline.
  PumpFor(50ms);

  // Both texts are queued before anything is pumped, yet their sequences must follow each other
  // without mixing. The number of words and mouth shapes in between is left open by "...".
  const std::vector<std::string> oneText = {"TextDataStarted", "AudioStart", "...", "AudioStop", "TextDataDone"};
  std::vector<std::string> both = oneText;
  both.insert(both.end(), oneText.begin(), oneText.end());
  EXPECT_EQ(recorder->Outline(), both);
  EXPECT_EQ(recorder->wrongThread, 0);
  EXPECT_EQ(recorder->Values("TextDataDone"), (std::vector<std::uint64_t>{0, 0}));
  // Byte offsets in the text as given (é and ö are two bytes each), then "boot" from 0.
  EXPECT_EQ(recorder->Values("WordPosition"), (std::vector<std::uint64_t>{0, 7, 15, 0}));

  // Mouth shapes: the lips close for b, the jaw opens for an open vowel.
  bool closedForB = false, rounded = false;
  // Each matching note overwrites the flag, so the last b and the last u decide. Both stay false
  // if the sound never comes up.
  for (const Note& n : recorder->notes) {
    if (n.kind != "Visual") continue;
    if (n.ipa == u'b') closedForB = n.mouth.bMouthHeight == 0 && n.mouth.bLipTension > 128;
    if (n.ipa == u'u') rounded = n.mouth.bMouthWidth < 100 && n.mouth.bMouthUpturn > 128;
  }
  EXPECT_TRUE(closedForB);
  EXPECT_TRUE(rounded);  // the lips round for the vowel of "boot"
}

TEST_F(EngineTest, AudioResetStopsAtOnceAndTheNextTextStartsClean) {
  auto output = std::make_shared<FakeOutput>();
  auto central = FakeEngine(output);
  auto recorder = Listen(central.get());
  ASSERT_TRUE(recorder);
  auto* buf = static_cast<ITTSBufNotifySink*>(recorder.get());

  output->Block();  // a device whose buffer is full: the worker waits inside Write
  ASSERT_EQ(SpeakText(central.get(), LongText(5), buf), S_OK);
  ASSERT_EQ(SpeakText(central.get(), "queued and never spoken", buf), S_OK);
  ASSERT_TRUE(output->WaitUntilBlocked());
  // The start of the audio has to be reported before the reset; only then does the engine owe the
  // sink an AudioStop.
  ASSERT_TRUE(PumpUntil([&] { return recorder->Count("AudioStart") == 1; }));

  ASSERT_EQ(central->AudioReset(), S_OK);  // returns with the worker still blocked
  // Each write carries a generation, and a reset raises the floor. What was written before the
  // reset lies below the floor, and writes for later texts must be at or above it.
  const std::uint64_t floor = output->Floor();
  const std::size_t writesBefore = output->Generations().size();
  for (std::uint64_t g : output->Generations()) EXPECT_LT(g, floor);
  ASSERT_TRUE(PumpUntil([&] { return Done(*recorder); }));
  // These are the milestones of the first text alone. The queued second text never started, so it
  // reports neither a start nor an end.
  EXPECT_EQ(recorder->Milestones(),
            (std::vector<std::string>{"TextDataStarted", "AudioStart", "AudioStop", "TextDataDone"}));
  EXPECT_EQ(recorder->Values("TextDataDone"), std::vector<std::uint64_t>{TTSBNS_ABORTED});

  // The worker is let go only now, which shows that the aborted text was reported without waiting
  // for its Write to return.
  output->Unblock();
  recorder->notes.clear();
  ASSERT_EQ(SpeakText(central.get(), "next", buf), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return Done(*recorder); }));
  PumpFor(50ms);
  EXPECT_EQ(recorder->Milestones(),
            (std::vector<std::string>{"TextDataStarted", "AudioStart", "AudioStop", "TextDataDone"}));
  EXPECT_EQ(recorder->Values("TextDataDone"), std::vector<std::uint64_t>{0});
  const auto generations = output->Generations();
  // At least one new write is required, as the loop below would otherwise pass without checking
  // anything.
  ASSERT_GT(generations.size(), writesBefore);
  for (std::size_t i = writesBefore; i < generations.size(); ++i) EXPECT_GE(generations[i], floor);
}

// A text fully written but still playing when the reset comes: the device drops its last
// samples and closing notifications, so the engine must end the text itself.
TEST_F(EngineTest, AudioResetEndsATextStillPlayingAfterItWasWritten) {
  auto output = std::make_shared<FakeOutput>();
  auto central = FakeEngine(output);
  auto recorder = Listen(central.get());
  ASSERT_TRUE(recorder);

  // Marks are the points in the audio at which the engine's notifications fall due. While they are
  // held, the samples are accepted but nothing counts as heard.
  output->HoldMarks();
  ASSERT_EQ(SpeakText(central.get(), "done", static_cast<ITTSBufNotifySink*>(recorder.get())), S_OK);
  // The worker has written the whole text once its marks stop growing.
  std::size_t marks = 0;
  // The count must stay the same and above zero for five looks in a row, 20 ms apart, so about 100
  // ms without a new mark. After 500 looks, about ten seconds, the loop gives up. Sleeping is
  // enough here because the worker writes on its own thread.
  for (int quiet = 0, tries = 0; quiet < 5 && tries < 500; ++tries) {
    std::this_thread::sleep_for(20ms);
    const std::size_t now = output->HeldMarks();
    quiet = now == marks && now > 0 ? quiet + 1 : 0;
    marks = now;
  }
  // Two marks are run next, and at least two more have to remain for the text to be still playing.
  ASSERT_GE(marks, 4u);
  output->RunHeldMarks(2);  // heard up to its last samples: AudioStop and TextDataDone wait
  ASSERT_TRUE(PumpUntil([&] { return recorder->Count("AudioStart") == 1; }));

  ASSERT_EQ(central->AudioReset(), S_OK);
  // The reset throws the held marks away, so the AudioStop and TextDataDone seen below cannot come
  // from the device.
  EXPECT_EQ(output->HeldMarks(), 0u);
  ASSERT_TRUE(PumpUntil([&] { return Done(*recorder); }));
  EXPECT_EQ(recorder->Milestones(),
            (std::vector<std::string>{"TextDataStarted", "AudioStart", "AudioStop", "TextDataDone"}));
  EXPECT_EQ(recorder->Values("TextDataDone"), std::vector<std::uint64_t>{TTSBNS_ABORTED});
}

// True once the worker opened the output for a second text: the first one is written in full.
bool SecondTextStarted(const FakeOutput& output) { return output.Opens() >= 2; }

TEST_F(EngineTest, AResetOfOneEngineLeavesAnotherOnTheSameOutputAlone) {
  auto output = std::make_shared<FakeOutput>();
  // A shared destination gives both engines the same output, so a reset that acted on the whole
  // output would hit B's text as well.
  auto destination = MakeCom<FakeDestination>(output, /*shared=*/true);
  auto a = SelectMode(*english_, destination.get());
  auto b = SelectMode(*english_, destination.get());
  auto heardA = Listen(a.get()), heardB = Listen(b.get());
  ASSERT_TRUE(heardA && heardB);
  const auto sink = [](const ComPtr<Recorder>& r) { return static_cast<ITTSBufNotifySink*>(r.get()); };

  output->HoldMarks();  // B's text is written, not yet heard, when A resets
  ASSERT_EQ(SpeakText(b.get(), "Bee speaks first.", sink(heardB)), S_OK);
  ASSERT_EQ(SpeakText(a.get(), LongText(20), sink(heardA)), S_OK);
  // The second opening means that B's text is completely written and A's is being written: B has
  // everything to lose and A is caught in the middle.
  ASSERT_TRUE(PumpUntil([&] { return SecondTextStarted(*output); }));
  ASSERT_EQ(a->AudioReset(), S_OK);
  const std::size_t atReset = output->Samples();
  // B's marks are run only after A's reset. Had the reset dropped them, B would not end with 0
  // below.
  output->RunHeldMarks();

  ASSERT_TRUE(PumpUntil([&] { return Done(*heardB); }));
  EXPECT_EQ(heardB->Milestones(),
            (std::vector<std::string>{"TextDataStarted", "AudioStart", "AudioStop", "TextDataDone"}));
  EXPECT_EQ(heardB->Values("TextDataDone"), std::vector<std::uint64_t>{0});
  // A's long text stopped at once: at most the chunk being written when the reset came.
  PumpFor(100ms);
  // A tenth of a second at 22050 Hz is 2205 samples, the most that may still arrive after the
  // reset.
  EXPECT_LE(output->Samples() - atReset, 22050u / 10);

  // Both go on speaking.
  output->RunHeldMarks();
  heardA->notes.clear();
  heardB->notes.clear();
  ASSERT_EQ(SpeakText(a.get(), "again", sink(heardA)), S_OK);
  ASSERT_EQ(SpeakText(b.get(), "again", sink(heardB)), S_OK);
  // Marks are still held, and new ones come in while the texts are being written, so each round of
  // the pump has to run those that have gathered.
  ASSERT_TRUE(PumpUntil([&] {
    output->RunHeldMarks();
    return Done(*heardA) && Done(*heardB);
  }));
  EXPECT_EQ(heardA->Values("TextDataDone"), std::vector<std::uint64_t>{0});
  EXPECT_EQ(heardB->Values("TextDataDone"), std::vector<std::uint64_t>{0});
}

TEST_F(EngineTest, ATextWhoseEndIsNeverHeardEndsAborted) {
  auto output = std::make_shared<FakeOutput>();
  auto central = FakeEngine(output);
  // Each text has its own recorder, so the end of the first cannot be mistaken for that of the
  // second.
  auto first = MakeCom<Recorder>(), second = MakeCom<Recorder>();
  output->HoldMarks();
  ASSERT_EQ(SpeakText(central.get(), "The server goes away before this is heard.",
                      static_cast<ITTSBufNotifySink*>(first.get())),
            S_OK);
  ASSERT_EQ(SpeakText(central.get(), "next", static_cast<ITTSBufNotifySink*>(second.get())), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return SecondTextStarted(*output); }));

  // The marks are discarded without being run, so the engine has to notice by itself that the end
  // of the text will never be heard.
  output->LoseHeldMarks();
  ASSERT_TRUE(PumpUntil([&] { return Done(*first); }));
  // This recorder is only the sink of the text and is not registered with the engine, so
  // AudioStart and AudioStop would not reach it in any case.
  EXPECT_EQ(first->Milestones(), (std::vector<std::string>{"TextDataStarted", "TextDataDone"}));
  EXPECT_EQ(first->Values("TextDataDone"), std::vector<std::uint64_t>{TTSBNS_ABORTED});
  EXPECT_EQ(first->Count("WordPosition"), 0u);  // none of its words was heard
}

TEST_F(EngineTest, TheQueueIsBoundedAndAResetEmptiesIt) {
  auto output = std::make_shared<FakeOutput>();
  auto central = FakeEngine(output);
  auto other = FakeEngine(std::make_shared<FakeOutput>());
  output->Block();  // the first text holds the worker; the others wait in the queue
  const std::string large(tts::kMaxTextBytes - 1, 'a');
  ASSERT_EQ(SpeakText(central.get(), "first", nullptr), S_OK);
  // Once the worker is blocked, it has taken the first text out of the queue, so the count below
  // starts from a known state.
  ASSERT_TRUE(output->WaitUntilBlocked());

  // Each waiting text is charged its bytes plus a fixed overhead, and the division rounds down to
  // the number that fits. With a made-up limit of 100 and a charge of 30, three texts fit and the
  // fourth, which would bring it to 120, is refused.
  const std::size_t fit = tts::kMaxQueuedBytes / (large.size() + tts::kTextOverheadBytes);
  for (std::size_t i = 0; i < fit; ++i) ASSERT_EQ(SpeakText(central.get(), large, nullptr), S_OK) << i;
  EXPECT_EQ(SpeakText(central.get(), large, nullptr), tts::kQueueFull);
  EXPECT_EQ(SpeakText(other.get(), large, nullptr), S_OK);  // the bound is the engine's own
  EXPECT_EQ(HResultText(tts::kQueueFull), "Not enough quota is available to process this command (0x80070718)");

  ASSERT_EQ(central->AudioReset(), S_OK);
  // The same text that was refused is accepted again, so the reset gave the room back.
  EXPECT_EQ(SpeakText(central.get(), large, nullptr), S_OK);
  ASSERT_EQ(central->AudioReset(), S_OK);
  // Both queues are emptied before the worker is let go; otherwise it would go on to speak the
  // very large texts.
  ASSERT_EQ(other->AudioReset(), S_OK);
  output->Unblock();
}

TEST_F(EngineTest, OutputFailureEndsTheTextAndTheNextOneRetries) {
  auto output = std::make_shared<FakeOutput>();
  auto central = FakeEngine(output);
  auto recorder = Listen(central.get());
  ASSERT_TRUE(recorder);
  auto* buf = static_cast<ITTSBufNotifySink*>(recorder.get());

  ::testing::internal::CaptureStderr();
  // This setting is not put back below, yet the next text gets as far as AudioStart, so it applies
  // to one opening only.
  output->openResult = E_FAIL;  // no sound server
  ASSERT_EQ(SpeakText(central.get(), "lost", buf), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return Done(*recorder); }));
  // Nothing was played, so there is neither AudioStart nor AudioStop, but the text still reports
  // its start and its end.
  EXPECT_EQ(recorder->Milestones(), (std::vector<std::string>{"TextDataStarted", "TextDataDone"}));
  EXPECT_EQ(recorder->Values("TextDataDone"), std::vector<std::uint64_t>{TTSBNS_ABORTED});

  recorder->notes.clear();
  // At 22050 Hz, 3000 samples are about 136 ms: enough for the audio to start, too little for the
  // text to finish. AudioStop must therefore come before the aborted end.
  output->failAfterSamples = 3000;  // the server goes away mid-text
  ASSERT_EQ(SpeakText(central.get(), "this text is cut off by a failing device", buf), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return Done(*recorder); }));
  EXPECT_EQ(recorder->Milestones(),
            (std::vector<std::string>{"TextDataStarted", "AudioStart", "AudioStop", "TextDataDone"}));
  EXPECT_EQ(recorder->Values("TextDataDone"), std::vector<std::uint64_t>{TTSBNS_ABORTED});

  recorder->notes.clear();
  output->failAfterSamples = 0;  // and comes back
  ASSERT_EQ(SpeakText(central.get(), "back", buf), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return Done(*recorder); }));
  EXPECT_EQ(recorder->Values("TextDataDone"), std::vector<std::uint64_t>{0});
  // One opening for each text, the failed ones included: a failure does not keep the engine from
  // trying again.
  EXPECT_EQ(output->Opens(), 3u);

  // Each failed text says why on standard error, once; the good one says nothing.
  const std::string log = ::testing::internal::GetCapturedStderr();
  std::size_t lines = 0;
  for (std::size_t at = log.find("speech output failed: fake\n"); at != std::string::npos;
       at = log.find("speech output failed: fake\n", at + 1))
    ++lines;
  EXPECT_EQ(lines, 2u) << log;
}

TEST_F(EngineTest, RegisterHandsOutKeysAndUnRegisterSilencesTheSink) {
  auto output = std::make_shared<FakeOutput>();
  auto central = FakeEngine(output);
  auto kept = MakeCom<Recorder>(), dropped = MakeCom<Recorder>();
  DWORD keptKey = 0, droppedKey = 0;
  ASSERT_EQ(central->Register(static_cast<ITTSNotifySinkA*>(kept.get()), IID_ITTSNotifySinkA, &keptKey), S_OK);
  ASSERT_EQ(central->Register(static_cast<ITTSNotifySinkA*>(dropped.get()), IID_ITTSNotifySinkA, &droppedKey), S_OK);
  EXPECT_NE(keptKey, 0u);
  EXPECT_NE(droppedKey, 0u);
  EXPECT_NE(keptKey, droppedKey);

  // Both keys are nonzero, so this sum is larger than either and names no registration.
  EXPECT_TRUE(FAILED(central->UnRegister(keptKey + droppedKey + 100)));
  ASSERT_EQ(central->UnRegister(droppedKey), S_OK);
  EXPECT_TRUE(FAILED(central->UnRegister(droppedKey)));
  DWORD key = 0;
  // The IID has to name the notify interface; the sink of a text is passed with TextData instead.
  EXPECT_EQ(central->Register(static_cast<ITTSNotifySinkA*>(kept.get()), IID_ITTSBufNotifySink, &key), E_INVALIDARG);
  EXPECT_EQ(central->Register(nullptr, IID_ITTSNotifySinkA, &key), E_POINTER);

  ASSERT_EQ(SpeakText(central.get(), "hello", static_cast<ITTSBufNotifySink*>(kept.get())), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return Done(*kept); }));
  EXPECT_EQ(kept->Count("AudioStop"), 1u);
  // The engine goes on notifying the sink that is left, so the silence of the other one is due to
  // UnRegister alone.
  EXPECT_TRUE(dropped->notes.empty());
}

TEST_F(EngineTest, ReleasingASpeakingEngineStopsItAndItsSinksHearNothingMore) {
  auto output = std::make_shared<FakeOutput>();
  auto central = FakeEngine(output);
  auto recorder = Listen(central.get());
  ASSERT_TRUE(recorder);
  output->Block();
  ASSERT_EQ(SpeakText(central.get(), LongText(5), static_cast<ITTSBufNotifySink*>(recorder.get())), S_OK);
  ASSERT_EQ(SpeakText(central.get(), LongText(5), static_cast<ITTSBufNotifySink*>(recorder.get())), S_OK);
  ASSERT_TRUE(output->WaitUntilBlocked());

  central = nullptr;  // released mid-text, with the notifications of its start posted and not run
  // What the sink heard up to the release is the reference; the count must not grow once the
  // engine is gone.
  const std::size_t heard = recorder->notes.size();

  // The worker moves on to another engine's text, so it is done with the released one.
  auto other = FakeEngine(output);
  auto otherRecorder = MakeCom<Recorder>();
  // The worker was inside Write during the release and returns only now, when its engine no longer
  // exists for the caller.
  output->Unblock();
  ASSERT_EQ(SpeakText(other.get(), "after", static_cast<ITTSBufNotifySink*>(otherRecorder.get())), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return Done(*otherRecorder); }));
  PumpFor(50ms);
  EXPECT_EQ(recorder->notes.size(), heard);
  // AddRef returns the new count: one for the local pointer and one for this call. A reference
  // still held by the engine or by a waiting call would make it larger. The Release below balances
  // this one.
  EXPECT_EQ(recorder->AddRef(), 2u);  // the engine and its posted calls let go of the sink
  recorder->Release();
}

TEST_F(EngineTest, ExitWhileSpeakingNeitherHangsNorCrashes) {
  // The threadsafe style starts the test program anew for the child instead of only forking it. A
  // bare fork would copy just the calling thread, and the child depends on a working speech
  // worker.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        auto output = std::make_shared<FakeOutput>();
        static ComPtr<ITTSCentralA> speaking;  // released by exit, while it speaks
        speaking = FakeEngine(output);
        output->Block();
        (void)SpeakText(speaking.get(), LongText(5), nullptr);
        (void)output->WaitUntilBlocked();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// ---- TextData's arguments ------------------------------------------------------------------

TEST_F(EngineTest, TextDataRejectsBadArguments) {
  auto output = std::make_shared<FakeOutput>();
  auto central = FakeEngine(output);
  auto recorder = MakeCom<Recorder>();
  char text[] = "hello";
  // One byte above the limit, the smallest size that has to be refused.
  std::vector<char> huge(tts::kMaxTextBytes + 1, 'a');
  struct Case {
    const char* what;
    VOICECHARSET charset;
    DWORD flags;
    SDATA data;
    IUnknown* sink;
    IID iid;
    HRESULT expected;
  };
  IUnknown* sink = static_cast<ITTSBufNotifySink*>(recorder.get());
  // Each rejected row breaks one rule, so the result can be traced to that argument. Null data is
  // an error only together with a size; with size 0 it is an empty text and is accepted.
  const Case cases[] = {
      {"another character set", 1, 0, {text, sizeof text}, nullptr, IID_ITTSBufNotifySink, E_INVALIDARG},
      {"flags", 0, 1, {text, sizeof text}, nullptr, IID_ITTSBufNotifySink, E_INVALIDARG},
      {"null data with a size", 0, 0, {nullptr, 5}, nullptr, IID_ITTSBufNotifySink, E_INVALIDARG},
      {"huge size", 0, 0, {huge.data(), static_cast<DWORD>(huge.size())}, nullptr, IID_ITTSBufNotifySink, E_INVALIDARG},
      {"sink IID", 0, 0, {text, sizeof text}, sink, IID_ITTSNotifySinkA, E_INVALIDARG},
      {"null data, size 0", 0, 0, {nullptr, 0}, nullptr, IID_ITTSBufNotifySink, S_OK},
  };
  for (const Case& c : cases)
    EXPECT_EQ(central->TextData(c.charset, c.flags, c.data, c.sink, c.iid), c.expected) << c.what;

  // A destination with no output (a wave file never Set) cannot take text.
  auto file = CoCreate<IAudioFile>(CLSID_AudioDestFile);
  // Selecting the mode works without an output. The error comes with the first text, when the
  // engine needs somewhere to write.
  auto unset = SelectMode(*english_, file.get());
  EXPECT_EQ(SpeakText(unset.get(), "hello", nullptr), E_FAIL);
}

TEST_F(EngineTest, TextIsCopiedAtTheCallAndReadOnlyWithinItsSize) {
  auto output = std::make_shared<FakeOutput>();
  auto central = FakeEngine(output);
  auto copied = MakeCom<Recorder>(), sized = MakeCom<Recorder>(), invalid = MakeCom<Recorder>();

  // The size includes the terminating NUL, which must not count as part of the last word.
  char words[] = "one two three four five";
  ASSERT_EQ(central->TextData(CHARSET_TEXT, 0, SDATA{words, sizeof words},
                              static_cast<ITTSBufNotifySink*>(copied.get()), IID_ITTSBufNotifySink),
            S_OK);
  std::memset(words, 0, sizeof words);  // overwritten right away

  // Seven bytes, no NUL among them: "one two", never " three".
  char noNul[] = {'o', 'n', 'e', ' ', 't', 'w', 'o', ' ', 't', 'h', 'r', 'e', 'e'};
  ASSERT_EQ(central->TextData(CHARSET_TEXT, 0, SDATA{noNul, 7}, static_cast<ITTSBufNotifySink*>(sized.get()),
                              IID_ITTSBufNotifySink),
            S_OK);

  // Invalid UTF-8 is spoken without harm.
  ASSERT_EQ(SpeakText(central.get(), "ab\xFF\xFE cd \xC3", static_cast<ITTSBufNotifySink*>(invalid.get())), S_OK);

  ASSERT_TRUE(PumpUntil([&] { return Done(*copied) && Done(*sized) && Done(*invalid); }));
  // The offsets are those of the original words: "three" starts at 8 and takes five bytes and a
  // space, so "four" starts at 14 and "five" at 19. If the buffer were read after the call, there
  // would be only zeros.
  EXPECT_EQ(copied->Values("WordPosition"), (std::vector<std::uint64_t>{0, 4, 8, 14, 19}));
  // Reading past the seventh byte would add a third word at offset 8.
  EXPECT_EQ(sized->Values("WordPosition"), (std::vector<std::uint64_t>{0, 4}));
  EXPECT_EQ(invalid->Values("TextDataDone"), std::vector<std::uint64_t>{0});
  // The text is nine bytes long, with the lone lead byte \xC3 at offset 8, so positions must stay
  // below 9 even where the bytes form no characters.
  for (std::uint64_t offset : invalid->Values("WordPosition")) EXPECT_LT(offset, 9u);
}

// ---- Attributes ------------------------------------------------------------------------------

TEST_F(EngineTest, AttributesAreClampedToTheEngineRange) {
  auto output = std::make_shared<FakeOutput>();
  auto central = FakeEngine(output);
  auto attributes = central.query<ITTSAttributesA>();
  EXPECT_TRUE(central.try_query<ITTSDialogsA>());

  WORD pitch = 0;
  DWORD value = 0;
  // The defaults are read before anything is set.
  ASSERT_EQ(attributes->PitchGet(&pitch), S_OK);
  EXPECT_EQ(pitch, tts::kDefaultPitch);
  ASSERT_EQ(attributes->SpeedGet(&value), S_OK);
  EXPECT_EQ(value, tts::kDefaultSpeed);
  ASSERT_EQ(attributes->RealTimeGet(&value), S_OK);
  EXPECT_EQ(value, tts::kDefaultRealTime);

  struct Case {
    DWORD request, expected;
  };
  // The cases take both ends of the range, the value just below it, one inside it and the largest
  // WORD. Values out of range are not refused: PitchSet returns S_OK and PitchGet shows the
  // nearest limit, so 49 becomes 50 and 65535 becomes 250.
  for (const Case c : {Case{0, 50}, Case{49, 50}, Case{50, 50}, Case{123, 123}, Case{250, 250}, Case{65535, 250}}) {
    ASSERT_EQ(attributes->PitchSet(static_cast<WORD>(c.request)), S_OK);
    ASSERT_EQ(attributes->PitchGet(&pitch), S_OK);
    EXPECT_EQ(pitch, c.expected) << "pitch " << c.request;
  }
  // The same for the speed, from 80 to 450, with the largest DWORD as the upper extreme.
  for (const Case c : {Case{0, 80}, Case{79, 80}, Case{200, 200}, Case{450, 450}, Case{4294967295u, 450}}) {
    ASSERT_EQ(attributes->SpeedSet(c.request), S_OK);
    ASSERT_EQ(attributes->SpeedGet(&value), S_OK);
    EXPECT_EQ(value, c.expected) << "speed " << c.request;
  }
  // Here the lower limit is 1, so even a request of 0 leaves a usable value.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{60, 60}, Case{100, 100}, Case{4294967295u, 100}}) {
    ASSERT_EQ(attributes->RealTimeSet(c.request), S_OK);
    ASSERT_EQ(attributes->RealTimeGet(&value), S_OK);
    EXPECT_EQ(value, c.expected) << "real time " << c.request;
  }
  EXPECT_EQ(attributes->PitchGet(nullptr), E_POINTER);
}

TEST_F(EngineTest, AnAttributeChangeIsNotifiedOnce) {
  auto output = std::make_shared<FakeOutput>();
  auto central = FakeEngine(output);
  auto recorder = Listen(central.get());
  ASSERT_TRUE(recorder);
  auto attributes = central.query<ITTSAttributesA>();
  // 300 has to differ from the default speed, or the first call would be no change either.
  ASSERT_EQ(attributes->SpeedSet(300), S_OK);
  ASSERT_EQ(attributes->SpeedSet(300), S_OK);  // no change
  ASSERT_EQ(attributes->PitchSet(100), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return recorder->Count("AttribChanged") >= 2; }));
  // Two notifications end the wait; the extra time lets a third, caused by the repeated speed,
  // arrive and fail the comparison.
  PumpFor(30ms);
  EXPECT_EQ(recorder->Values("AttribChanged"), (std::vector<std::uint64_t>{TTSNSAC_SPEED, TTSNSAC_PITCH}));
}

// ---- The wave-file destination ---------------------------------------------------------------

TEST_F(EngineTest, WaveFileSetFailsWhereNoFileCanBeMade) {
  auto file = CoCreate<IAudioFile>(CLSID_AudioDestFile);
  std::filesystem::create_directory(dir_ / "folder");
  { std::ofstream(dir_ / "plain") << "x"; }
  struct Case {
    const char* what;
    std::filesystem::path path;
  };
  const Case cases[] = {
      {"missing folder", dir_ / "missing" / "out.wav"},
      {"parent is a file", dir_ / "plain" / "out.wav"},
      {"name of a folder", dir_ / "folder"},
  };
  // One file object is used for all the cases, so a failed Set must also leave it able to take the
  // next call.
  for (const Case& c : cases) EXPECT_TRUE(FAILED(file->Set(Utf16(c.path).c_str(), AUDIOFILE_NEW))) << c.what;
  EXPECT_EQ(file->Set(u"", AUDIOFILE_NEW), E_INVALIDARG);
  EXPECT_EQ(file->Set(nullptr, AUDIOFILE_NEW), E_POINTER);
  // After nothing but failures there must be no current output that an engine could write to.
  EXPECT_EQ(file.query<tts::IAudioOutputSource>()->CurrentOutput(), nullptr);  // nothing opened

  if (geteuid() != 0) {  // root may write anywhere
    std::filesystem::create_directory(dir_ / "locked");
    // Without the write permission no file can be created inside, while read and execute still let
    // the folder be listed and removed.
    std::filesystem::permissions(dir_ / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(file->Set(Utf16(dir_ / "locked" / "out.wav").c_str(), AUDIOFILE_NEW), E_ACCESSDENIED);
  }
}

TEST_F(EngineTest, WaveFileKeepsItsTextsInOrderAndFlushesWhileWriting) {
  const std::string text = "Roll the dice.";
  // One recording of the text is the unit in which the lengths below are measured.
  const Wave single = SpeakToFile(text);

  const auto both = dir_ / "b\xC3\xB6th.wav";  // a non-ASCII name
  const auto other = dir_ / "other.wav";
  auto file = NewFile(both);
  auto central = SelectMode(*english_, file.get());
  auto recorder = MakeCom<Recorder>();
  auto* buf = static_cast<ITTSBufNotifySink*>(recorder.get());
  ASSERT_EQ(SpeakText(central.get(), text, buf), S_OK);
  // Setting the same path again must not start the file afresh, or the first text would be lost.
  ASSERT_EQ(file->Set(Utf16(both).c_str(), AUDIOFILE_NEW), S_OK);  // the same file: kept
  ASSERT_EQ(SpeakText(central.get(), text, buf), S_OK);
  // A text belongs to the file that was set when it was handed over. The two before this call
  // still go into "both", even if the worker has not reached them yet.
  ASSERT_EQ(file->Set(Utf16(other).c_str(), AUDIOFILE_NEW), S_OK);  // the next text goes here
  ASSERT_EQ(SpeakText(central.get(), LongText(10), buf), S_OK);

  // Waiting for two texts only leaves the third free to be still in progress during the flush.
  ASSERT_TRUE(PumpUntil([&] { return Done(*recorder, 2); }));
  // The third text may be writing into "other" now; flushing it gives a valid file anyway.
  ASSERT_EQ(file->Flush(), S_OK);
  EXPECT_TRUE(ReadWave(other).isWav);
  ASSERT_TRUE(PumpUntil([&] { return Done(*recorder, 3); }));
  EXPECT_EQ(recorder->Values("TextDataDone"), (std::vector<std::uint64_t>{0, 0, 0}));

  ASSERT_EQ(file->Flush(), S_OK);  // "both" was completed when "other" took over
  // "both" must hold the text exactly twice, give or take 2% of one recording: if one has 20000
  // frames, 39600 to 40400 pass. A lost or misplaced text would be off by a whole recording.
  EXPECT_NEAR(static_cast<double>(ReadWave(both).frames), 2.0 * static_cast<double>(single.frames),
              0.02 * static_cast<double>(single.frames));
  // Ten sentences of nine words against one of three make about thirty times the words, so a
  // factor of five leaves plenty of room.
  EXPECT_GT(ReadWave(other).frames, 5 * single.frames);
}

}  // namespace
