// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line and the choice of voice and rate it makes together with the
// settings file. Everything here runs before any window exists; parsing needs no application
// object, so the program can tell whether it needs a display at all.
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

// Parses the arguments (the program's name first). The first of --help, --version and
// --list-voices wins over the other options; an unknown option, a missing value, a rate that is
// not a whole number or a positional argument is an error. Texts go through the translation
// system of the application object when there is one.
CommandLine ParseCommandLine(const QStringList& arguments);

// The options' description for --help. Needs the application object (the usage line names the
// executable from its arguments).
QString HelpText();

// The voice and the rate as the settings file gives them: empty when absent.
struct FileSettings {
  QString voice;
  QString rate;
  QString problem;  // one line when the file exists but cannot be read; the values are then empty
};
FileSettings ReadFileSettings();

// The voice and the rate the window is to use: an empty voice means the first mode, no rate the
// engine's own.
struct SpeechChoice {
  QString voice;
  std::optional<std::uint32_t> rate;
};

// The choice from the command line over the settings file, checked against the installed modes
// (through the speech component's own name lookup) and the chosen mode's speed range (read from
// its engine's attributes). A bad command-line value is an error (error set, exit kUsageError);
// a bad value in the file gives one line in warnings and its default. Needs the speech runtime's
// classes registered and the calling thread in its COM apartment.
struct Resolution {
  SpeechChoice choice;
  QStringList warnings;
  QString error;
};
Resolution ResolveSpeechChoice(const CommandLine& commandLine, const FileSettings& file);

// The modes as --list-voices prints them: "mode name<TAB>language", in enumeration order. Same
// needs as ResolveSpeechChoice.
QStringList VoiceList();

}  // namespace app
