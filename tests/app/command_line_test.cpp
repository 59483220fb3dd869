// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, the settings file and the voice and rate chosen from both, over the fake
// speech runtime (two modes with different speed ranges).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "fake_speech.h"
#include "platform/Settings.h"
#include "temp.h"

namespace {

using app::CommandLine;
using Action = CommandLine::Action;

CommandLine Parse(QStringList arguments) {
  arguments.prepend(QStringLiteral("tumblewick"));
  return app::ParseCommandLine(arguments);
}

TEST(ParseCommandLine, OptionsAndTheirValues) {
  struct Case {
    QStringList arguments;
    Action action;
    QString voice;
    std::optional<std::int64_t> rate;
  };
  const Case cases[] = {
      {{}, Action::run, {}, {}},
      {{"--help"}, Action::help, {}, {}},
      {{"-h"}, Action::help, {}, {}},
      {{"--version"}, Action::version, {}, {}},
      {{"--list-voices"}, Action::listVoices, {}, {}},
      {{"--voice", "eSpeak NG English (America)", "--rate", "300"}, Action::run, "eSpeak NG English (America)", 300},
      {{"--rate=90"}, Action::run, {}, 90},
      {{"--rate", "-5"}, Action::run, {}, -5},  // a number: the range check says what is wrong with it
      {{"--voice", "x", "--help"}, Action::help, {}, {}},
      {{"--bogus", "--version"}, Action::version, {}, {}},  // a question is answered next to a mistake
  };
  for (const Case& c : cases) {
    const CommandLine cl = Parse(c.arguments);
    const QString args = c.arguments.join(QLatin1Char(' '));
    EXPECT_EQ(cl.action, c.action) << args.toStdString() << ": " << cl.error.toStdString();
    EXPECT_EQ(cl.voice, c.voice) << args.toStdString();
    EXPECT_EQ(cl.rate, c.rate) << args.toStdString();
  }
}

TEST(ParseCommandLine, UsageErrorsAreOneLineNamingTheProblem) {
  const std::pair<QStringList, const char*> cases[] = {
      {{"--bogus"}, "Unknown option 'bogus'."},
      {{"--rate"}, "Missing value after '--rate'."},
      {{"--rate", "fast"}, "--rate needs a whole number of words a minute, not 'fast'."},
      {{"--rate", "2.5"}, "not '2.5'"},
      {{"--voice", ""}, "--voice needs a name."},
      {{"d20"}, "Unexpected argument 'd20'."},
      {{"--list-voices", "--bogus"}, "Unknown option 'bogus'."},
  };
  for (const auto& [arguments, message] : cases) {
    const CommandLine cl = Parse(arguments);
    EXPECT_EQ(cl.action, Action::error) << message;
    EXPECT_TRUE(cl.error.startsWith(QStringLiteral("tumblewick: "))) << cl.error.toStdString();
    EXPECT_TRUE(cl.error.contains(QString::fromUtf8(message))) << cl.error.toStdString();
    EXPECT_FALSE(cl.error.contains(QLatin1Char('\n'))) << cl.error.toStdString();
  }
}

TEST(ParseCommandLine, HelpNamesEveryOptionAndTheSettingsFile) {
  const QString help = app::HelpText();
  for (const char* option : {"--help", "--version", "--list-voices", "--voice <name>", "--rate <wpm>"})
    EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << option;
  EXPECT_TRUE(help.contains(platform::SettingsPath()));
}

// A private configuration folder ($XDG_CONFIG_HOME) for the settings file.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(config_.isValid()); }

  QString FilePath() const { return config_.path() + QStringLiteral("/tumblewick/tumblewick.conf"); }
  void Write(const QByteArray& text) {
    ASSERT_TRUE(QDir(config_.path()).mkpath(QStringLiteral("tumblewick")));
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray Read() const {
    QFile file(FilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir config_;
  test_support::ScopedEnv home_{"XDG_CONFIG_HOME", config_.path().toLocal8Bit().constData()};
};

TEST_F(SettingsTest, FileUnderTheConfigurationFolderIsReadAsWritten) {
  EXPECT_EQ(platform::SettingsPath(), FilePath());
  const QByteArray text =
      "# my voice\n[General]\nvoice=eSpeak NG English (America, New York City)\nrate = 320\n\n[rolls]\nattack=1d20\n";
  Write(text);
  const QDateTime written = QFileInfo(FilePath()).lastModified();
  const app::FileSettings file = app::ReadFileSettings();
  EXPECT_EQ(file.voice, QStringLiteral("eSpeak NG English (America, New York City)"));  // commas kept
  EXPECT_EQ(file.rate, QStringLiteral("320"));
  EXPECT_TRUE(file.problem.isEmpty());
  EXPECT_EQ(platform::OpenSettings()->value(QStringLiteral("rolls/attack")).toString(), QStringLiteral("1d20"));
  // Read only: the comment and the layout survive, the file is not touched.
  EXPECT_EQ(Read(), text);
  EXPECT_EQ(QFileInfo(FilePath()).lastModified(), written);
}

TEST_F(SettingsTest, NoFileGivesTheDefaultsAndNothingIsCreated) {
  const app::FileSettings file = app::ReadFileSettings();
  EXPECT_TRUE(file.voice.isEmpty());
  EXPECT_TRUE(file.rate.isEmpty());
  EXPECT_TRUE(file.problem.isEmpty());
  EXPECT_TRUE(QDir(config_.path()).isEmpty()) << "no folder or file was made";
}

TEST_F(SettingsTest, AnUnreadableFileIsReportedAndIgnored) {
  ASSERT_TRUE(QDir(config_.path()).mkpath(QStringLiteral("tumblewick/tumblewick.conf")));  // a folder in its place
  const app::FileSettings file = app::ReadFileSettings();
  EXPECT_TRUE(file.voice.isEmpty());
  EXPECT_TRUE(file.problem.contains(FilePath())) << file.problem.toStdString();
}

// The choice over two fake modes: "Mode A" speaks 80..450 words a minute, "Mode B" 100..300.
class ChoiceTest : public ::testing::Test {
 protected:
  ChoiceTest() : runtime_({"Mode A", "Mode B"}) {
    runtime_.mode(1).engine.minSpeed = 100;
    runtime_.mode(1).engine.maxSpeed = 300;
  }
  fake_speech::FakeSpeechRuntime runtime_;
};

TEST_F(ChoiceTest, CommandLineOverTheFileEachChecked) {
  struct Case {
    const char* name;
    CommandLine commandLine;
    app::FileSettings file;
    QString voice;  // chosen
    std::optional<std::uint32_t> rate;
    const char* warning;  // part of the one warning, or null for none
    const char* error;    // part of the error, or null for none
  };
  const auto cl = [](QString voice, std::optional<std::int64_t> rate) {
    CommandLine c;
    c.voice = std::move(voice);
    c.rate = rate;
    return c;
  };
  const auto file = [](QString voice, QString rate) {
    return app::FileSettings{std::move(voice), std::move(rate), {}};
  };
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
    EXPECT_EQ(r.error.isEmpty(), c.error == nullptr) << c.name << ": " << r.error.toStdString();
    if (c.error) {
      EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.error))) << c.name << ": " << r.error.toStdString();
      continue;
    }
    EXPECT_EQ(r.choice.voice, c.voice) << c.name;
    EXPECT_EQ(r.choice.rate, c.rate) << c.name;
    ASSERT_EQ(r.warnings.size(), c.warning ? 1 : 0) << c.name << ": " << r.warnings.join(u'|').toStdString();
    if (c.warning) {
      EXPECT_TRUE(r.warnings.front().contains(QString::fromUtf8(c.warning))) << r.warnings.front().toStdString();
      EXPECT_TRUE(r.warnings.front().contains(platform::SettingsPath())) << "names the file";
    }
  }
}

TEST(NoVoices, AVoiceIsUnknownAndARateCannotBeChecked) {
  fake_speech::FakeSpeechRuntime runtime(std::vector<std::string>{});
  CommandLine c;
  c.voice = QStringLiteral("Mode A");
  EXPECT_TRUE(app::ResolveSpeechChoice(c, {}).error.contains(QStringLiteral("no voice named")));
  // Without a mode the window says there is no voice; a rate changes nothing about that.
  c.voice.clear();
  c.rate = 200;
  const app::Resolution r = app::ResolveSpeechChoice(c, {});
  EXPECT_TRUE(r.error.isEmpty());
  EXPECT_EQ(r.choice.rate, 200u);
}

}  // namespace
