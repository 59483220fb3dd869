// SPDX-License-Identifier: GPL-3.0-or-later
// The voice and the rate chosen from the command line and the settings file, over the fake
// speech runtime (two modes with different speed ranges).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "app/SpeechChoice.h"
#include "fake_speech.h"
#include "platform/Settings.h"

namespace {

using app::CommandLine;

// The choice over two fake modes: "Mode A" speaks 80..450 words a minute, "Mode B" 100..300.
class ChoiceTest : public ::testing::Test {
 protected:
  ChoiceTest() : runtime_({"Mode A", "Mode B"}) {
    // Index 1 is "Mode B", the second name given above. "Mode A" keeps the fake's own range, which
    // the rows below expect to be 80 to 450.
    runtime_.mode(1).engine.minSpeed = 100;
    runtime_.mode(1).engine.maxSpeed = 300;
  }
  // Kept for the whole test: the resolver takes no runtime as an argument and looks up its modes
  // in the speech runtime that this object stands in for.
  fake_speech::FakeSpeechRuntime runtime_;
};

// Faults are treated by where they come from. A bad value on the command line is an error, while
// one in the file gives a warning and falls back to the default. A rate is checked against the
// range of the voice that was finally chosen, whichever source named it.
TEST_F(ChoiceTest, CommandLineOverTheFileEachChecked) {
  struct Case {
    const char* name;
    CommandLine commandLine;
    app::SettingsFile file;
    // The name as it was typed, not the mode's own spelling: "mode b" is found and comes back as
    // "mode b".
    QString voice;  // chosen
    // Empty means that no rate was chosen and the voice's default holds.
    std::optional<std::uint32_t> rate;
    const char* warning;  // part of the one warning, or null for none
    const char* error;    // part of the error, or null for none
  };
  // An empty voice or rate means that it was not given. The rate is signed and wide, so -5 reaches
  // the range check as it is and is reported as -5.
  const auto cl = [](QString voice, std::optional<std::int64_t> rate) {
    CommandLine c;
    c.voice = std::move(voice);
    c.rate = rate;
    return c;
  };
  // The file's rate is text, because a player may write something like "fast" there, and the
  // resolver has to quote it in its warning.
  const auto file = [](QString voice, QString rate) {
    app::SettingsFile settings;
    settings.voice = std::move(voice);
    settings.rate = std::move(rate);
    return settings;
  };
  // The file's "Mode B" and "400" appear twice. Alone, 400 is above 300, so the rate is dropped
  // with a warning. With "Mode A" from the command line the range is 80 to 450, and the same 400
  // is taken without one.
  const Case cases[] = {
      {"nothing: the defaults", cl({}, {}), file({}, {}), {}, {}, nullptr, nullptr},
      {"voice by the component's lookup", cl("mode b", 250), file({}, {}), "mode b", 250, nullptr, nullptr},
      {"the first mode's range", cl({}, 450), file({}, {}), {}, 450, nullptr, nullptr},
      {"the chosen mode's range",
       cl("Mode B", 450),
       file({}, {}),
       {},
       {},
       nullptr,
       "The rate 450 is out of range: the voice speaks from 100 to 300 words a minute."},
      {"below the range", cl({}, 79), file({}, {}), {}, {}, nullptr, "from 80 to 450"},
      {"negative", cl({}, -5), file({}, {}), {}, {}, nullptr, "The rate -5 is out of range"},
      {"unknown voice",
       cl("Mode C", {}),
       file({}, {}),
       {},
       {},
       nullptr,
       "There is no voice named 'Mode C'. (tumblewick --list-voices lists them.)"},
      {"from the file", cl({}, {}), file("MODE B", "120"), "MODE B", 120, nullptr, nullptr},
      {"the file's rate against the file's voice",
       cl({}, {}),
       file("Mode B", "400"),
       "Mode B",
       {},
       "not a whole number from 100 to 300; the default rate is used.",
       nullptr},
      {"the command line wins", cl("Mode A", 400), file("Mode B", "fast"), "Mode A", 400, nullptr, nullptr},
      {"the command line's voice sets the range for the file's rate", cl("Mode A", {}), file("Mode B", "400"), "Mode A",
       400, nullptr, nullptr},
      {"an unknown voice in the file",
       cl({}, 200),
       file("Nobody", {}),
       {},
       200,
       "There is no voice named 'Nobody' (voice in ",
       nullptr},
      {"a rate in the file that is no number",
       cl({}, {}),
       file({}, "fast"),
       {},
       {},
       "The rate 'fast' (rate in ",
       nullptr},
  };
  for (const Case& c : cases) {
    const app::Resolution r = app::ResolveSpeechChoice(c.commandLine, c.file);
    // Compares both ways: an expected error must be there, and an unexpected one fails the row and
    // prints its text.
    EXPECT_EQ(r.error.isEmpty(), c.error == nullptr) << c.name << ": " << r.error.toStdString();
    if (c.error) {
      EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.error))) << c.name << ": " << r.error.toStdString();
      // After an error the program has no choice to act on, so the row's voice, rate and warning
      // are not looked at.
      continue;
    }
    EXPECT_EQ(r.choice.voice, c.voice) << c.name;
    EXPECT_EQ(r.choice.rate, c.rate) << c.name;
    // Must hold before the first warning is read below, as the list may be empty.
    ASSERT_EQ(r.warnings.size(), c.warning ? 1 : 0) << c.name << ": " << r.warnings.join(u'|').toStdString();
    if (c.warning) {
      EXPECT_TRUE(r.warnings.front().contains(QString::fromUtf8(c.warning))) << r.warnings.front().toStdString();
      EXPECT_TRUE(r.warnings.front().contains(platform::SettingsPath())) << "names the file";
    }
  }
}

TEST(NoVoices, AVoiceIsUnknownAndARateCannotBeChecked) {
  // An empty list of names gives a runtime without a single mode, so there is neither a voice to
  // find nor a range to check against.
  fake_speech::FakeSpeechRuntime runtime(std::vector<std::string>{});
  CommandLine c;
  c.voice = QStringLiteral("Mode A");
  EXPECT_TRUE(app::ResolveSpeechChoice(c, {}).error.contains(QStringLiteral("no voice named")));
  // Without a mode the window says there is no voice; a rate changes nothing about that.
  c.voice.clear();
  c.rate = 200;
  const app::Resolution r = app::ResolveSpeechChoice(c, {});
  EXPECT_TRUE(r.error.isEmpty());
  // With no range to compare, the rate is passed on unchecked and without an error.
  EXPECT_EQ(r.choice.rate, 200u);
}

}  // namespace
