// SPDX-License-Identifier: GPL-3.0-or-later
// TVorpethSpeech and its notify sinks, driven through the fake speech runtime.
#include <gtest/gtest.h>

#include <QMetaProperty>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exception.h"
#include "speech/VorpethSpeech.h"
#include "tests/support/fake_speech.h"

namespace {

using fake_speech::FakeEngine;
using fake_speech::FakeSpeechRuntime;
using Lines = std::vector<std::string>;

// The message of the EVorpethSpeechException that call raises; empty when it raises none.
QString ErrorOf(const std::function<void()>& call) {
  // Only EVorpethSpeechException is caught. An exception of an unrelated type passes through and
  // fails the test in gtest, so a wrong exception type is not mistaken for a missing one.
  try {
    call();
  } catch (const EVorpethSpeechException& e) {
    return e.Message();
  }
  return {};
}

// These texts are compared exactly with what ErrorOf returns, so any change of wording in the
// component has to be made here as well.
const QString kNotInitialized = QStringLiteral("Speech Engine not initialized");
const QString kNotFound = QStringLiteral("Specified Speech Engine not found");
const QString kNotSelected = QStringLiteral("Speech Engine not selected");
const QString kCannotOpenFile = QStringLiteral("Cannot open file");

// ---- Enumeration -------------------------------------------------------------------------

TEST(VorpethSpeechEnumeration, ListsEveryModeInOrderWithDuplicatesAndDefaults) {
  // The runtime has to exist before the component, because the component creates its enumerator
  // and lists the modes in its constructor.
  FakeSpeechRuntime runtime({"Mode A", "mode a", "Mode B", "Mode A"});
  TVorpethSpeech speech;
  EXPECT_EQ(speech.Engines(), (QStringList{"Mode A", "mode a", "Mode B", "Mode A"}));
  EXPECT_TRUE(speech.Initialized());
  EXPECT_FALSE(speech.Selected());
  EXPECT_EQ(speech.Output(), soGeneral);
  EXPECT_TRUE(speech.Text().isEmpty());
  // Four modes take five Next calls: the fifth fetches nothing, answers S_FALSE and so ends the
  // list.
  EXPECT_EQ(runtime.log(), (Lines{"CoCreate TTSEnumerator", "Enum.Reset", "Enum.Next 1", "Enum.Next 1", "Enum.Next 1",
                                  "Enum.Next 1", "Enum.Next 1"}));
}

TEST(VorpethSpeechEnumeration, FailureKeepsNamesGatheredSoFarAndLeavesUninitialised) {
  // Calls are counted from 1 across all enumerator methods: call 1 is Reset, call 2 the first
  // Next. Failing call 4 therefore hits the third Next, when "One" and "Two" are already listed.
  struct Row {
    const char* what;
    std::function<void(fake_speech::Failures&)> fail;
    QStringList listed;
  };
  const std::vector<Row> rows = {
      {"enumerator not created", [](auto& f) { f.createEnumerator = REGDB_E_CLASSNOTREG; }, {}},
      {"Reset fails (call 1)", [](auto& f) { f.enumFailAtCall = 1; }, {}},
      {"first Next fails (call 2)", [](auto& f) { f.enumFailAtCall = 2; }, {}},
      {"third Next fails (call 4)", [](auto& f) { f.enumFailAtCall = 4; }, {"One", "Two"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FakeSpeechRuntime runtime({"One", "Two", "Three"});
    // The failure must be set before the component is constructed, since the enumeration it is
    // meant to break runs there.
    row.fail(runtime.failures());
    TVorpethSpeech speech;
    EXPECT_EQ(speech.Engines(), row.listed);
    EXPECT_FALSE(speech.Initialized());
    // "One" is in the list when call 4 fails, yet Select still reports the missing initialisation:
    // that state is checked ahead of the name.
    EXPECT_EQ(ErrorOf([&] { speech.Select("One"); }), kNotInitialized);
    EXPECT_EQ(ErrorOf([&] { speech.Speak(); }), kNotInitialized);
    EXPECT_EQ(runtime.EnginesCreated(), 0);
  }
}

// ---- States --------------------------------------------------------------------------------

TEST(VorpethSpeechStates, SelectAndSpeakInEveryState) {
  // The three states a component can be in when a call arrives: enumeration failed, modes listed
  // without a chosen engine, and engine chosen.
  enum class Start { Uninitialised, Listed, Selected };
  struct Row {
    Start start;
    QString select;      // error of Select("Mode A"); empty = selects
    bool selectedAfter;  // after that Select
    QString speak;       // error of Speak in the start state; empty = queues
  };
  const std::vector<Row> rows = {
      {Start::Uninitialised, kNotInitialized, false, kNotInitialized},
      {Start::Listed, {}, true, kNotSelected},
      {Start::Selected, {}, true, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.start));
    // Each state is built twice from scratch. Select changes the state, so Speak could not be
    // checked in the start state after it on the same component.
    for (const bool selectFirst : {false, true}) {
      FakeSpeechRuntime runtime({"Mode A"});
      if (row.start == Start::Uninitialised) runtime.failures().createEnumerator = E_FAIL;
      TVorpethSpeech speech;
      if (row.start == Start::Selected) speech.Select("Mode A");
      speech.SetText({"x"});
      // Drops what reaching the start state logged, so that the TextData check sees only the Speak
      // under test.
      runtime.ClearLog();
      if (selectFirst) {
        EXPECT_EQ(ErrorOf([&] { speech.Select("Mode A"); }), row.select);
        EXPECT_EQ(speech.Selected(), row.selectedAfter);
        // An unknown name gives "not found" only where a list exists. Without initialisation the
        // earlier error wins.
        EXPECT_EQ(ErrorOf([&] { speech.Select("Mode Z"); }),
                  row.start == Start::Uninitialised ? kNotInitialized : kNotFound);
      } else {
        EXPECT_EQ(ErrorOf([&] { speech.Speak(); }), row.speak);
        // The log shows escaped bytes and leaves out the closing NUL, so the line "x" appears as
        // x\r\n with literal backslashes, hence the raw string.
        EXPECT_EQ(runtime.Calls({"TextData"}), row.speak.isEmpty() ? Lines{R"(TextData "x\r\n")"} : Lines{});
      }
    }
  }
}

// ---- Selection -------------------------------------------------------------------------------

TEST(VorpethSpeechSelect, FindsTheFirstCaseInsensitiveMatch) {
  // The number in skip is the index of the matched mode, as the enumerator is reset first and then
  // skipped forward to it.
  struct Row {
    std::vector<std::string> modes;
    QString name;
    std::string skip;  // the Skip the selection makes
  };
  // "MODE A" is an exact match for index 1, but index 0 already matches without regard to case, so
  // Skip 0 is expected. In the last row "ÄBC" finds "äbc" at index 1, which shows that case
  // folding also covers letters outside ASCII.
  const std::vector<Row> rows = {
      {{"Mode A", "Mode B"}, "mode b", "Enum.Skip 1"}, {{"Mode A", "MODE A"}, "MODE A", "Enum.Skip 0"},
      {{"Mode A", "MODE A"}, "mode a", "Enum.Skip 0"}, {{"Other", "Twin", "Twin"}, "TWIN", "Enum.Skip 1"},
      {{"Other", "äbc", "ÄBC"}, "ÄBC", "Enum.Skip 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name.toStdString());
    FakeSpeechRuntime runtime(row.modes);
    TVorpethSpeech speech;
    runtime.ClearLog();
    speech.Select(row.name);
    EXPECT_TRUE(speech.Selected());
    EXPECT_EQ(runtime.Calls({"Enum.Skip"}), Lines{row.skip});
  }
}

TEST(VorpethSpeechSelect, UnknownNameRaisesAndChangesNothing) {
  FakeSpeechRuntime runtime({"Mode A"});
  TVorpethSpeech speech;
  speech.Select("Mode A");
  runtime.ClearLog();
  // The name is not trimmed: one trailing space is enough to miss "Mode A".
  EXPECT_EQ(ErrorOf([&] { speech.Select("Mode A "); }), kNotFound);
  EXPECT_EQ(ErrorOf([&] { speech.Select(""); }), kNotFound);
  EXPECT_TRUE(speech.Selected());
  // An empty log proves that the name is looked up in the list gathered at construction, before
  // any destination, enumerator or engine is touched. That is why the earlier selection survives.
  EXPECT_TRUE(runtime.log().empty());
}

TEST(VorpethSpeechSelect, CallsInOrderAndReadsTheModeWithTheRangeProbe) {
  FakeSpeechRuntime runtime({"Other", "Mode B"});
  // Next copies the mode's info when it is called, so a change has to be made before Select to be
  // seen.
  runtime.mode(1).info.wGender = GENDER_MALE;
  TVorpethSpeech speech;
  runtime.ClearLog();
  speech.Select("Mode B");
  ASSERT_TRUE(speech.Selected());
  // The destination is created before the enumerator is moved. Each attribute is then probed the
  // same way: read the current value, set the largest and read back, set 0 and read back, set the
  // first value again. For pitch that is 120, then 65535 read back as 400, then 0 read back as 50,
  // then 120 restored.
  EXPECT_EQ(runtime.log(), (Lines{"CoCreate MMAudioDest",
                                  "Enum.Reset",
                                  "Enum.Skip 1",
                                  "Enum.Next 1",
                                  R"(Enum.Select "Mode B")",
                                  "Register 1",
                                  "PitchGet",
                                  "PitchSet 65535",
                                  "PitchGet",
                                  "PitchSet 0",
                                  "PitchGet",
                                  "PitchSet 120",
                                  "RealTimeGet",
                                  "RealTimeSet 4294967295",
                                  "RealTimeGet",
                                  "RealTimeSet 0",
                                  "RealTimeGet",
                                  "RealTimeSet 100",
                                  "SpeedGet",
                                  "SpeedSet 4294967295",
                                  "SpeedGet",
                                  "SpeedSet 0",
                                  "SpeedGet",
                                  "SpeedSet 175"}));
  // The pointer is not owned. It stays valid here because the component keeps its engine while it
  // is selected.
  FakeEngine* engine = runtime.engine();
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(engine->ModeName(), "Mode B");
  EXPECT_EQ(engine->RegisteredSinks(), 1u);
  EXPECT_EQ(runtime.DevicesAlive(), 1);
  // Left as found.
  EXPECT_EQ(engine->Pitch(), 120);
  EXPECT_EQ(engine->RealTime(), 100u);
  EXPECT_EQ(engine->Speed(), 175u);

  const TVorpethSpeechEngineInfo& info = speech.EngineInfo();
  EXPECT_EQ(info.ModeName, "Mode B");
  EXPECT_EQ(info.Dialect, "Standard");
  EXPECT_EQ(info.MfgName, "Tumblewick Tests");
  EXPECT_EQ(info.ProductName, "Fake Speech");
  // The mode at index 1 has its GUID's first field raised by 1, and its speaker number is the
  // index plus 1. Both values prove that the second mode was read, not the first.
  EXPECT_EQ(info.ModeID, "{F0000001-0000-4000-8000-000000000000}");
  EXPECT_EQ(info.EngineID, "{E0000000-0000-4000-8000-00000000FA4E}");
  EXPECT_EQ(info.Speaker, "Speaker 2");
  EXPECT_EQ(info.Style, "Plain");
  EXPECT_EQ(info.Gender, "MALE");
  EXPECT_EQ(info.Age, 30u);
  EXPECT_EQ(info.Features, runtime.mode(1).info.dwFeatures);
  EXPECT_EQ(info.Interfaces, runtime.mode(1).info.dwInterfaces);
  // The limits are what the fake clamped the extreme settings to, not values taken from the mode's
  // info.
  EXPECT_EQ(info.MaxPitch, 400);
  EXPECT_EQ(info.MinPitch, 50);
  EXPECT_EQ(info.MaxRealTime, 400u);
  EXPECT_EQ(info.MinRealTime, 50u);
  EXPECT_EQ(info.MaxSpeed, 450u);
  EXPECT_EQ(info.MinSpeed, 80u);
  // No volume call appears in the log above, so these two limits do not come from asking the
  // engine.
  EXPECT_EQ(info.MaxVolume, 100);
  EXPECT_EQ(info.MinVolume, 0);
}

TEST(VorpethSpeechSelect, GenderOutsideTheThreeKeepsTheEarlierText) {
  FakeSpeechRuntime runtime({"Neutral", "Odd", "Female"});
  runtime.mode(0).info.wGender = GENDER_NEUTRAL;
  // A value that matches none of the three GENDER_ constants, so the component has no text for it.
  runtime.mode(1).info.wGender = 7;
  TVorpethSpeech speech;
  speech.Select("Neutral");
  EXPECT_EQ(speech.EngineInfo().Gender, "NEUTRAL");
  speech.Select("Odd");
  // The text is left over from the "Neutral" selection. The info is therefore not blanked between
  // selections, and a field that is not written keeps its old content.
  EXPECT_EQ(speech.EngineInfo().Gender, "NEUTRAL");
  speech.Select("Female");
  EXPECT_EQ(speech.EngineInfo().Gender, "FEMALE");
}

TEST(VorpethSpeechSelect, ReselectionUnregistersAndBuildsEverythingAfresh) {
  FakeSpeechRuntime runtime({"Mode A", "Mode B"});
  TVorpethSpeech speech;
  speech.Select("Mode A");
  // Held, so that a new sink cannot reuse an old one's address.
  ComPtr<ITTSNotifySinkA> firstSink(runtime.engine()->Sinks().at(0));
  // The text list is empty, but Speak still queues a buffer, which is enough to obtain a buffer
  // sink to compare with.
  speech.Speak();
  ComPtr<IUnknown> firstBufSink(runtime.TextDataCalls().at(0).sink);
  // Also clears the recorded TextData calls, so index 0 below means the first Speak after the
  // re-selection.
  runtime.ClearLog();

  // Selecting the mode that is already active is not a shortcut: the whole sequence runs again.
  speech.Select("mode a");
  ASSERT_TRUE(speech.Selected());
  // Calls matches prefixes, so "Register" does not pick up "UnRegister" and both have to be named.
  // The new key is 2 because keys run on across engines instead of restarting with each one.
  EXPECT_EQ(runtime.Calls({"CoCreate", "UnRegister", "Register", "Enum.Select"}),
            (Lines{"CoCreate MMAudioDest", "UnRegister 1", R"(Enum.Select "Mode A")", "Register 2"}));
  EXPECT_EQ(runtime.EnginesCreated(), 2);
  EXPECT_EQ(runtime.EnginesAlive(), 1);  // the old engine was released
  EXPECT_EQ(runtime.DevicesAlive(), 1);  // ... and with it the old destination
  // This comparison of addresses means something only because firstSink is still held: a freed
  // sink's address could be handed out again.
  EXPECT_NE(runtime.engine()->Sinks().at(0), firstSink.get());
  speech.Speak();
  EXPECT_NE(runtime.TextDataCalls().at(0).sink, firstBufSink.get());

  runtime.ClearLog();
  speech.Select("Mode B");
  EXPECT_EQ(runtime.engine()->ModeName(), "Mode B");
  EXPECT_EQ(runtime.EnginesAlive(), 1);
  // Key 2 belongs to the second registration, so the component remembers the latest key and not
  // the first.
  EXPECT_EQ(runtime.Calls({"UnRegister"}), Lines{"UnRegister 2"});
}

// Every failure inside a re-selection: back to Listed, reported by nothing but the next
// Speak. The old registration is cancelled once the destination exists; the old engine is
// released once the selection reached engine creation (a new engine created then stays held,
// so Stop still reaches it).
TEST(VorpethSpeechSelect, FailedReselectionGoesBackToListed) {
  // enginesAlive is checked after the failed re-selection. It is 1 when either the old engine is
  // still held or a new one was created and then rejected, and 0 when the old one is gone and no
  // new one came.
  struct Row {
    const char* what;
    std::function<void(FakeSpeechRuntime&)> fail;
    bool unregistered;
    int enginesAlive;
  };
  // Three points of failure give three outcomes. Without a destination nothing was cancelled and
  // the old engine stays. From Reset to Next the registration is gone but the old engine remains.
  // From the enumerator's Select on the old engine is released, and in the last three rows the one
  // alive is the new engine.
  const std::vector<Row> rows = {
      {"destination not created", [](auto& r) { r.failures().createDevice = E_OUTOFMEMORY; }, false, 1},
      {"Reset fails", [](auto& r) { r.failures().enumFailMethod = "Reset"; }, true, 1},
      {"Skip fails", [](auto& r) { r.failures().enumFailMethod = "Skip"; }, true, 1},
      {"Next fails", [](auto& r) { r.failures().enumFailMethod = "Next"; }, true, 1},
      {"Next finds no mode",
       [](auto& r) {
         // Both fields are needed: the method picks the call that fails, and the result replaces
         // the error with S_FALSE. That is a success code in COM, so a check with FAILED alone
         // would miss that no mode was fetched.
         r.failures().enumFailMethod = "Next";
         r.failures().enumResult = S_FALSE;
       },
       true, 1},
      {"engine not created", [](auto& r) { r.failures().enumFailMethod = "Select"; }, true, 0},
      {"no attributes", [](auto& r) { r.mode(0).engine.hasAttributes = false; }, true, 1},
      {"no dialogs", [](auto& r) { r.mode(0).engine.hasDialogs = false; }, true, 1},
      {"Register fails", [](auto& r) { r.failures().registerSink = E_FAIL; }, true, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FakeSpeechRuntime runtime({"Mode A"});
    TVorpethSpeech speech;
    speech.SetText({"x"});
    speech.Select("Mode A");
    ASSERT_TRUE(speech.Selected());
    // Applied after the first selection, which has to succeed. The changes to the mode's engine
    // settings do not reach the engine already running, as it took a copy when it was created.
    row.fail(runtime);
    runtime.ClearLog();

    // Select raises only for a missing initialisation or an unknown name. Failures of the speech
    // runtime show up in Selected instead.
    EXPECT_NO_THROW(speech.Select("Mode A"));
    EXPECT_FALSE(speech.Selected());
    EXPECT_EQ(runtime.Calls({"UnRegister"}), row.unregistered ? Lines{"UnRegister 1"} : Lines{});
    EXPECT_EQ(runtime.EnginesAlive(), row.enginesAlive);
    EXPECT_EQ(ErrorOf([&] { speech.Speak(); }), kNotSelected);
    EXPECT_TRUE(runtime.Calls({"TextData"}).empty());
    // Stop reaches the engine still held, and is a no-op without one.
    EXPECT_NO_THROW(speech.Stop());
    // The log was cleared before the re-selection, so the count is 1 with an engine held and 0
    // without.
    EXPECT_EQ(runtime.Calls({"AudioReset"}).size(), static_cast<std::size_t>(row.enginesAlive));
  }
}

TEST(VorpethSpeechSelect, EngineWithoutDialogsIsRevealedByTheNextSpeak) {
  FakeSpeechRuntime runtime({"Mode A"});
  // Here the very first selection fails, so unlike in the table above there is no earlier engine
  // or registration to fall back from.
  runtime.mode(0).engine.hasDialogs = false;
  TVorpethSpeech speech;
  EXPECT_NO_THROW(speech.Select("Mode A"));
  EXPECT_FALSE(speech.Selected());
  EXPECT_EQ(ErrorOf([&] { speech.Speak(); }), kNotSelected);
}

// ---- Speak and Stop ----------------------------------------------------------------------------

TEST(VorpethSpeechSpeak, HandsEveryLineWithCrLfAndTheNul) {
  // The bytes are what the engine receives, closing NUL included. They are built with the s suffix
  // because a plain literal converted to std::string would stop at the first NUL.
  struct Row {
    QStringList text;
    std::string bytes;
  };
  using namespace std::string_literals;
  // An empty list still hands over one byte, the NUL. The "äb" row splits its literal because a
  // hex escape takes in all hex digits that follow: without the split, the b would become part of
  // \xA4.
  const std::vector<Row> rows = {
      {{}, "\0"s},
      {{"a"}, "a\r\n\0"s},
      {{"1", "d20"}, "1\r\nd20\r\n\0"s},
      {{"", ""}, "\r\n\r\n\0"s},
      {{"äb"},
       "\xC3\xA4"
       "b\r\n\0"s},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text.join('|').toStdString());
    FakeSpeechRuntime runtime({"Mode A"});
    TVorpethSpeech speech;
    speech.Select("Mode A");
    speech.SetText(row.text);
    runtime.ClearLog();
    speech.Speak();
    ASSERT_EQ(runtime.TextDataCalls().size(), 1u);
    const fake_speech::TextDataCall& call = runtime.TextDataCalls()[0];
    EXPECT_EQ(call.bytes, row.bytes);
    // The size counts the NUL too: for {"a"} it is 4, one letter, CR, LF and NUL.
    EXPECT_EQ(call.size, row.bytes.size());
    EXPECT_EQ(call.charset, CHARSET_TEXT);
    EXPECT_EQ(call.flags, 0u);
    EXPECT_NE(call.sink, nullptr);
    EXPECT_EQ(call.sinkIid, IID_ITTSBufNotifySink);
  }
}

TEST(VorpethSpeechSpeak, TwiceQueuesBothAndTextIsTheLiveList) {
  FakeSpeechRuntime runtime({"Mode A"});
  TVorpethSpeech speech;
  speech.Select("Mode A");
  runtime.ClearLog();
  // Text returns a reference to the component's own list, so appending to it needs no SetText.
  speech.Text().append("1");
  speech.Speak();
  // Changing the list after the first Speak does not touch the buffer already queued, as its text
  // was handed over during the call.
  speech.Text().clear();
  speech.Text().append("d20");
  speech.Speak();
  EXPECT_EQ(runtime.log(), (Lines{R"(TextData "1\r\n")", R"(TextData "d20\r\n")"}));
  // The fake does not finish buffers by itself, so both stay pending until a reset.
  EXPECT_EQ(runtime.engine()->PendingBufferSinks(), 2u);
}

TEST(VorpethSpeechSpeak, EngineFailingToQueueIsSwallowed) {
  FakeSpeechRuntime runtime({"Mode A"});
  TVorpethSpeech speech;
  speech.Select("Mode A");
  // Set after Select, so that only the queueing fails.
  runtime.failures().textData = E_OUTOFMEMORY;
  EXPECT_NO_THROW(speech.Speak());
  // The fake records the call before it fails it, which proves that Speak did reach the engine.
  // The selection survives the failure.
  EXPECT_EQ(runtime.Calls({"TextData"}).size(), 1u);
  EXPECT_TRUE(speech.Selected());
}

TEST(VorpethSpeechSpeak, FileOutputOpensTheFileFirstOrRaises) {
  FakeSpeechRuntime runtime({"Mode A"});
  TVorpethSpeech speech;
  // The output must be set before Select, because Select decides from it which destination the
  // engine gets. The file name is used later, by Speak.
  speech.SetOutput(soFile);
  speech.SetFilename(QStringLiteral("wörds.wav"));
  speech.SetText({"a"});
  speech.Select("Mode A");
  ASSERT_TRUE(speech.Selected());
  ASSERT_NE(runtime.file(), nullptr);
  EXPECT_EQ(runtime.engine()->Audio(), static_cast<IUnknown*>(runtime.file()));
  // No sound device is created for file output.
  EXPECT_EQ(runtime.DevicesAlive(), 0);

  runtime.ClearLog();
  speech.Speak();
  // The file is named before the text is queued, and this happens in each Speak, not once in
  // Select.
  EXPECT_EQ(runtime.log(), (Lines{R"(File.Set "wörds.wav" 1)", R"(TextData "a\r\n")"}));

  runtime.failures().fileSet = E_ACCESSDENIED;
  runtime.ClearLog();
  EXPECT_EQ(ErrorOf([&] { speech.Speak(); }), kCannotOpenFile);
  // Since opening comes first, a refused file leaves nothing queued.
  EXPECT_TRUE(runtime.Calls({"TextData"}).empty());
}

TEST(VorpethSpeechSpeak, FileOutputWithoutAFileDestinationRaisesAndQueuesNothing) {
  FakeSpeechRuntime runtime({"Mode A"});
  TVorpethSpeech speech;
  speech.Select("Mode A");  // for the sound device: no file destination exists
  // Changing the output after Select does not create a destination. That would take a new Select,
  // so Speak has no file to open and raises the same error as for a refused file.
  speech.SetOutput(soFile);
  runtime.ClearLog();
  EXPECT_EQ(ErrorOf([&] { speech.Speak(); }), kCannotOpenFile);
  EXPECT_TRUE(runtime.log().empty());
}

TEST(VorpethSpeechStop, ResetsTheEngineAndRaisesItsFailure) {
  FakeSpeechRuntime runtime({"Mode A"});
  TVorpethSpeech speech;
  runtime.ClearLog();
  EXPECT_NO_THROW(speech.Stop());  // no engine yet: nothing to reset
  EXPECT_TRUE(runtime.log().empty());

  speech.Select("Mode A");
  speech.Speak();
  runtime.ClearLog();
  speech.Stop();
  EXPECT_EQ(runtime.log(), Lines{"AudioReset"});
  // The reset discards the buffer queued above. The fake sends no notification for it.
  EXPECT_EQ(runtime.engine()->PendingBufferSinks(), 0u);

  runtime.failures().audioReset = E_HANDLE;
  // Caught by hand because the error code is checked here, while ErrorOf passes on only the
  // message. Unlike a failed TextData in Speak, a failed reset is not swallowed.
  try {
    speech.Stop();
    ADD_FAILURE() << "Stop did not raise";
  } catch (const EOleSysError& e) {
    EXPECT_EQ(e.ErrorCode(), E_HANDLE);
  }
}

TEST(VorpethSpeechStop, UninitialisedComponentStopsWithoutACall) {
  FakeSpeechRuntime runtime({"Mode A"});
  // Call 2 is the first Next, so the enumerator was created but the component still counts as
  // uninitialised.
  runtime.failures().enumFailAtCall = 2;
  TVorpethSpeech speech;
  EXPECT_NO_THROW(speech.Stop());
}

// ---- Properties -----------------------------------------------------------------------------------

TEST(VorpethSpeechProperties, PublishedInOrderAndVersionWritesDiscarded) {
  FakeSpeechRuntime runtime({"Mode A"});
  TVorpethSpeech speech;
  const QMetaObject* meta = speech.metaObject();
  QStringList names;
  // Starting at propertyOffset leaves out inherited properties such as objectName.
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) names << meta->property(i).name();
  EXPECT_EQ(names, (QStringList{"Filename", "Output", "Text", "Version"}));

  EXPECT_EQ(speech.Version(), "Vorpeth Speech 1.1.0");
  // setProperty answers true because Version is declared writable. The setter then drops the
  // value, as the read below shows.
  EXPECT_TRUE(speech.setProperty("Version", QStringLiteral("Vorpeth Speech 9.9")));
  speech.SetVersion(QString());
  EXPECT_EQ(speech.property("Version").toString(), "Vorpeth Speech 1.1.0");

  // As a stored window description sets them.
  speech.setProperty("Output", static_cast<int>(soFile));
  speech.setProperty("Text", QStringList{"20"});
  speech.setProperty("Filename", QStringLiteral("a.wav"));
  // Output was passed as a plain int and is converted to the enum by Qt's property system.
  EXPECT_EQ(speech.Output(), soFile);
  EXPECT_EQ(speech.Text(), QStringList{"20"});
  EXPECT_EQ(speech.Filename(), "a.wav");
}

// ---- Notify sinks ----------------------------------------------------------------------------------

struct EventRecord {
  // events and senders get one entry per event and so share their indexes. hints and mouths grow
  // only with "visual": after start, visual, visual, stop they hold 2 entries against 4.
  std::vector<std::string> events;
  std::vector<QObject*> senders;
  std::vector<std::uint32_t> hints;
  // The pointers are stored as received and not copied, so a test can check identity. They are not
  // meant to be read later.
  std::vector<PTTSMOUTH> mouths;
};

// The handlers keep a reference to record, so record has to live as long as events may still be
// fired. Any handlers set earlier are replaced.
void Record(TVorpethSpeech& speech, EventRecord& record) {
  speech.OnStart = [&](QObject* sender) {
    record.events.push_back("start");
    record.senders.push_back(sender);
  };
  speech.OnStop = [&](QObject* sender) {
    record.events.push_back("stop");
    record.senders.push_back(sender);
  };
  speech.OnVisual = [&](QObject* sender, std::uint32_t hints, PTTSMOUTH mouth) {
    record.events.push_back("visual");
    record.senders.push_back(sender);
    record.hints.push_back(hints);
    record.mouths.push_back(mouth);
  };
}

TEST(VorpethSpeechSinks, RaiseEventsWithTheSinkAsSender) {
  FakeSpeechRuntime runtime({"Mode A"});
  TVorpethSpeech speech;
  speech.Select("Mode A");
  EventRecord record;
  Record(speech, record);
  FakeEngine* engine = runtime.engine();
  TTSMOUTH mouth{};
  EXPECT_EQ(engine->FireAudioStart(), S_OK);
  EXPECT_EQ(engine->FireVisual(0, &mouth), S_OK);
  EXPECT_EQ(engine->FireVisual(7, nullptr), S_OK);
  // A changed attribute is acknowledged but raises no event, which is why the list below has no
  // entry for it.
  EXPECT_EQ(engine->FireAttribChanged(TTSNSAC_PITCH), S_OK);
  EXPECT_EQ(engine->FireAudioStop(), S_OK);

  EXPECT_EQ(record.events, (Lines{"start", "visual", "visual", "stop"}));
  EXPECT_EQ(record.hints, (std::vector<std::uint32_t>{0, 7}));
  EXPECT_EQ(record.mouths, (std::vector<PTTSMOUTH>{&mouth, nullptr}));
  ITTSNotifySinkA* registered = engine->Sinks().at(0);
  for (QObject* sender : record.senders) {
    EXPECT_NE(sender, &speech);
    // The sink is both a QObject and a COM interface, and the two base parts can have different
    // addresses. The pointer is therefore cast through TTSNotifySink to the interface before it is
    // compared.
    EXPECT_EQ(static_cast<ITTSNotifySinkA*>(dynamic_cast<TTSNotifySink*>(sender)), registered);
  }
  EXPECT_TRUE(runtime.Calls({"File."}).empty());  // soGeneral: no flush
}

TEST(VorpethSpeechSinks, WithoutHandlersEveryMethodAnswersOk) {
  FakeSpeechRuntime runtime({"Mode A"});
  TVorpethSpeech speech;
  speech.SetText({"a"});
  speech.Select("Mode A");
  // Needed for the last four calls: without a queued buffer there would be no buffer sink, and the
  // fake would answer S_OK without calling anything.
  speech.Speak();
  FakeEngine* engine = runtime.engine();
  TTSMOUTH mouth{};
  EXPECT_EQ(engine->FireAudioStart(), S_OK);
  EXPECT_EQ(engine->FireVisual(0, &mouth), S_OK);
  EXPECT_EQ(engine->FireAttribChanged(TTSNSAC_SPEED), S_OK);
  EXPECT_EQ(engine->FireAudioStop(), S_OK);
  EXPECT_EQ(engine->FireTextDataStarted(), S_OK);
  EXPECT_EQ(engine->FireWordPosition(0), S_OK);
  EXPECT_EQ(engine->FireBookMark(1), S_OK);
  EXPECT_EQ(engine->FireTextDataDone(TTSBNS_ABORTED), S_OK);
}

TEST(VorpethSpeechSinks, AudioStopFlushesTheFileOnlyForFileOutput) {
  FakeSpeechRuntime runtime({"Mode A"});
  TVorpethSpeech speech;
  speech.SetOutput(soFile);
  speech.SetFilename("out.wav");
  speech.Select("Mode A");
  // This raw pointer stays valid to the end of the test because the component keeps its file
  // destination even after selecting the sound device.
  fake_speech::FakeAudioFile* file = runtime.file();
  // Starts at -1 so that a handler that was not called differs from one that ran before the flush,
  // which would record 0.
  int flushesSeenByOnStop = -1;
  speech.OnStop = [&](QObject*) { flushesSeenByOnStop = file->FlushCount(); };
  EXPECT_EQ(runtime.engine()->FireAudioStop(), S_OK);
  EXPECT_EQ(file->FlushCount(), 1);
  EXPECT_EQ(flushesSeenByOnStop, 1);  // flushed before OnStop

  // No handler: the file is still completed.
  speech.OnStop = nullptr;
  EXPECT_EQ(runtime.engine()->FireAudioStop(), S_OK);
  EXPECT_EQ(file->FlushCount(), 2);

  // soGeneral, with the file destination of the earlier selection still held: untouched.
  speech.SetOutput(soGeneral);
  speech.Select("Mode A");
  EXPECT_EQ(runtime.engine()->FireAudioStop(), S_OK);
  // The count stays at 2, so the flush depends on the current output and not on whether a file
  // destination is held.
  EXPECT_EQ(file->FlushCount(), 2);
}

TEST(VorpethSpeechSinks, ThrowingHandlerIsShownOnceAndAnsweredOk) {
  FakeSpeechRuntime runtime({"Mode A"});
  TVorpethSpeech speech;
  speech.SetOutput(soFile);
  speech.Select("Mode A");
  platform::ExceptionCapture capture;
  // One handler throws the component's own exception, one a standard exception and one a plain
  // int, so that each kind of catch is exercised.
  speech.OnStart = [](QObject*) { throw EVorpethSpeechException(std::string("start failed")); };
  speech.OnStop = [](QObject*) { throw std::runtime_error("stop failed"); };
  speech.OnVisual = [](QObject*, std::uint32_t, PTTSMOUTH) { throw 42; };
  FakeEngine* engine = runtime.engine();
  EXPECT_EQ(engine->FireAudioStart(), S_OK);
  // A full stop is added when the message is shown: "start failed" becomes "start failed.".
  EXPECT_EQ(capture.Shown(), QStringList{"start failed."});
  EXPECT_EQ(engine->FireAudioStop(), S_OK);
  // The file is completed although OnStop threw, and the engine still got S_OK. No exception may
  // cross the COM boundary.
  EXPECT_EQ(runtime.file()->FlushCount(), 1);
  EXPECT_EQ(engine->FireVisual(0, nullptr), S_OK);
  // An int carries no message, so a fixed text is shown for it. The three entries show that each
  // failure is reported exactly once.
  EXPECT_EQ(capture.Shown(), (QStringList{"start failed.", "stop failed.", "Unknown error."}));
}

TEST(VorpethSpeechSinks, OldSinksForwardWhileTheOwnerLives) {
  FakeSpeechRuntime runtime({"Mode A"});
  TVorpethSpeech speech;
  speech.Select("Mode A");
  // Keeps the first sink alive beyond the re-selection, which cancels its registration.
  ComPtr<ITTSNotifySinkA> oldSink(runtime.engine()->Sinks().at(0));
  speech.Select("Mode A");
  EventRecord record;
  Record(speech, record);
  // Called directly, because the new engine knows only the new sink.
  EXPECT_EQ(oldSink->AudioStart(0), S_OK);
  EXPECT_EQ(record.events, Lines{"start"});
  // The sender is the old sink itself, not the one that replaced it.
  EXPECT_EQ(dynamic_cast<ITTSNotifySinkA*>(record.senders.at(0)), oldSink.get());
}

TEST(VorpethSpeechSinks, NotificationAfterTheComponentIsGoneDoesNothing) {
  FakeSpeechRuntime runtime({"Mode A"});
  // Declared outside the inner block because the handlers refer to it and the sinks are still
  // called after the component is gone.
  EventRecord record;
  ComPtr<FakeEngine> engine;
  {
    auto speech = std::make_unique<TVorpethSpeech>();
    speech->SetOutput(soFile);
    speech->SetText({"a"});
    speech->Select("Mode A");
    speech->Speak();
    Record(*speech, record);
    // Taking a ComPtr adds a reference, so the engine, its sinks and its file destination survive
    // the end of this block.
    engine = ComPtr<FakeEngine>(runtime.engine());  // the engine outlives the component
  }
  ASSERT_EQ(engine->RegisteredSinks(), 1u);  // the registration was never cancelled
  TTSMOUTH mouth{};
  EXPECT_EQ(engine->FireAudioStart(), S_OK);
  EXPECT_EQ(engine->FireVisual(1, &mouth), S_OK);
  EXPECT_EQ(engine->FireAudioStop(), S_OK);
  EXPECT_EQ(engine->FireTextDataDone(), S_OK);
  // The sinks answered S_OK above without reaching the destroyed owner or its handlers. They must
  // therefore notice that the owner is gone before using it.
  EXPECT_TRUE(record.events.empty());
  EXPECT_EQ(runtime.file()->FlushCount(), 0);  // the engine holds the file; nobody flushed it
  // Drops the last reference to the engine, which in turn releases the file destination it was
  // holding. Both counts fall to 0 only if the component leaked nothing.
  engine = nullptr;
  EXPECT_EQ(runtime.EnginesAlive(), 0);
  EXPECT_EQ(runtime.FilesAlive(), 0);
}

TEST(VorpethSpeechLifetime, DestructionReleasesEveryObject) {
  FakeSpeechRuntime runtime({"Mode A"});
  {
    TVorpethSpeech speech;
    speech.SetOutput(soFile);
    speech.Select("Mode A");
    speech.SetOutput(soGeneral);
    // The second selection creates a sound device but keeps the file from the first, so
    // destruction has two destinations to release.
    speech.Select("Mode A");  // now holds both destinations
    speech.Speak();
    EXPECT_EQ(runtime.FilesAlive(), 1);
    EXPECT_EQ(runtime.DevicesAlive(), 1);
  }
  EXPECT_EQ(runtime.EnginesAlive(), 0);
  EXPECT_EQ(runtime.FilesAlive(), 0);
  EXPECT_EQ(runtime.DevicesAlive(), 0);
  // The enumerator is held from construction on, so this count too reaches 0 only with the
  // component's destruction.
  EXPECT_EQ(runtime.EnumeratorsAlive(), 0);
}

}  // namespace
