// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: its options and the --help text. Parsing runs before any window
// exists and needs no application object, so the program can tell whether it needs a display
// at all.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace app {

// What the command line asks for.
struct CommandLine {
  enum class Action {
    run,         // open the window (with voice and rate when given)
    help,        // print the options
    version,     // print the title with the version, as the caption shows it
    listVoices,  // print the voices in enumeration order
    error,       // a usage error: print error, exit with kUsageError
  };
  Action action = Action::run;
  QString voice;                     // --voice; empty when not given
  std::optional<std::int64_t> rate;  // --rate, a whole number not yet checked against a range
  QString error;                     // one line, for Action::error
};

// The exit status of a usage error, an unknown voice or a rate out of range.
inline constexpr int kUsageError = 2;

// The arguments without Qt's standard options and their values (-style fusion, -stylesheet=f,
// -platform xcb, -reverse, -display :1, ...; one dash or two), which the application object
// takes itself, as in any Qt program; everything after "--" is the program's.
QStringList WithoutQtOptions(const QStringList& arguments);

// Parses the arguments (the program's name first), Qt's standard options left out. The first of --help, --version and
// --list-voices wins over the other options; an unknown option, a missing value, a rate that is
// not a whole number or a positional argument is an error. Texts go through the translation
// system of the application object when there is one.
CommandLine ParseCommandLine(const QStringList& arguments);

// A rate as the command line and the settings file write it: a whole number, spaces around it
// allowed; empty when it is not one.
std::optional<std::int64_t> WholeNumber(const QString& text);

// The options' description for --help, the usage line naming the program `tumblewick`. Needs
// the application object.
QString HelpText();

}  // namespace app
