// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the options, their values and the usage errors.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "platform/Settings.h"

namespace {

using app::CommandLine;
using Action = CommandLine::Action;

// Argument lists go through app::ParseCommandLine, and the action, values and error text that come
// back are compared with two tables, one of accepted lines and one of refused ones. Parse puts the
// program's name in front, as a real argument list has it, so the tables hold just what follows
// the name. A last test compares the help text with the options and the settings path.
CommandLine Parse(QStringList arguments) {
  arguments.prepend(QStringLiteral("tumblewick"));
  return app::ParseCommandLine(arguments);
}

TEST(ParseCommandLine, OptionsAndTheirValues) {
  struct Case {
    QStringList arguments;
    Action action;
    QString voice;
    // Empty means the option was not given, which differs from any number given, so --rate -5 must
    // come back as -5 and not as nothing.
    std::optional<std::int64_t> rate;
  };
  // Help and version win over the other options beside them, even an unknown one. Listing the
  // voices does not: with --bogus next to it the line is an error, as the next test's table shows.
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
      // Qt's standard options are Qt's, with their values, in either spelling.
      {{"-style", "Fusion", "--rate", "200", "-reverse"}, Action::run, {}, 200},
      {{"-stylesheet=high-contrast.qss", "--style", "Windows", "--voice", "en"}, Action::run, "en", {}},
      {{"-platform", "xcb", "-display", ":1", "-geometry", "800x600", "--version"}, Action::version, {}, {}},
      {{"-platformtheme", "qt6ct", "-qwindowtitle", "Dice", "-widgetcount", "-nograb"}, Action::run, {}, {}},
  };
  for (const Case& c : cases) {
    // Each case is parsed afresh, and the error text is printed with a wrong action because it
    // tells why the line was refused.
    const CommandLine cl = Parse(c.arguments);
    const QString args = c.arguments.join(QLatin1Char(' '));
    EXPECT_EQ(cl.action, c.action) << args.toStdString() << ": " << cl.error.toStdString();
    EXPECT_EQ(cl.voice, c.voice) << args.toStdString();
    EXPECT_EQ(cl.rate, c.rate) << args.toStdString();
  }
}

TEST(ParseCommandLine, UsageErrorsAreOneLineNamingTheProblem) {
  // The text is looked for anywhere in the error, so a row may give just a part, such as "not
  // '2.5'". After a bare -- nothing is an option any more, so -style there is reported as an
  // unexpected argument and not as an unknown option.
  const std::pair<QStringList, const char*> cases[] = {
      {{"--bogus"}, "Unknown option 'bogus'."},
      {{"--rate"}, "Missing value after '--rate'."},
      {{"--rate", "fast"}, "--rate needs a whole number of words a minute, not 'fast'."},
      {{"--rate", "2.5"}, "not '2.5'"},
      {{"--voice", ""}, "--voice needs a name."},
      {{"d20"}, "Unexpected argument 'd20'."},
      {{"--list-voices", "--bogus"}, "Unknown option 'bogus'."},
      // The program's own errors stand beside Qt's options.
      {{"-style", "Fusion", "--rate", "fast"}, "not 'fast'"},
      {{"-reverse", "Fusion"}, "Unexpected argument 'Fusion'."},
      {{"-stylish"}, "Unknown option 'stylish'."},
      {{"-style"}, "Unknown option 'style'."},  // no value: not Qt's to take
      {{"-style="}, "Unknown option 'style'."},
      {{"--", "-style", "Fusion"}, "Unexpected argument '-style'."},
  };
  for (const auto& [arguments, message] : cases) {
    const CommandLine cl = Parse(arguments);
    EXPECT_EQ(cl.action, Action::error) << message;
    // The program's name leads the message, so its source is clear among other output on a
    // terminal.
    EXPECT_TRUE(cl.error.startsWith(QStringLiteral("tumblewick: "))) << cl.error.toStdString();
    EXPECT_TRUE(cl.error.contains(QString::fromUtf8(message))) << cl.error.toStdString();
    EXPECT_FALSE(cl.error.contains(QLatin1Char('\n'))) << cl.error.toStdString();
  }
}

TEST(ParseCommandLine, HelpNamesEveryOptionAndTheSettingsFile) {
  const QString help = app::HelpText();
  for (const char* option : {"--help", "--version", "--list-voices", "--voice <name>", "--rate <wpm>"})
    EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << option;
  // The path is asked for at run time because it depends on the user's environment, so a fixed
  // text would fail elsewhere.
  EXPECT_TRUE(help.contains(platform::SettingsPath()));
}

}  // namespace
