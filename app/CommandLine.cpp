// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSettings>

#include <cstring>
#include <limits>
#include <memory>

#include "platform/Settings.h"
#include "platform/com/com.h"
#include "platform/speechapi/speech.h"
#include "speech/VorpethSpeech.h"

namespace app {
namespace {

constexpr char kContext[] = "CommandLine";

QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

// One line for standard error, prefixed with the program's name.
QString Line(const QString& text) { return QStringLiteral("tumblewick: ") + text; }

// The options, described for --help.
struct Options {
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                          Tr(QT_TRANSLATE_NOOP("CommandLine", "Show these options and quit."))};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             Tr(QT_TRANSLATE_NOOP("CommandLine", "Show the version and quit."))};
  QCommandLineOption listVoices{
      QStringLiteral("list-voices"),
      Tr(QT_TRANSLATE_NOOP("CommandLine", "List the voices, the one used by default first, and quit."))};
  QCommandLineOption voice{QStringLiteral("voice"),
                           Tr(QT_TRANSLATE_NOOP("CommandLine", "Speak with the voice named <name>, as listed.")),
                           Tr(QT_TRANSLATE_NOOP("CommandLine", "name"))};
  QCommandLineOption rate{QStringLiteral("rate"), Tr(QT_TRANSLATE_NOOP("CommandLine", "Speak <wpm> words a minute.")),
                          Tr(QT_TRANSLATE_NOOP("CommandLine", "wpm"))};

  void AddTo(QCommandLineParser& parser) const {
    parser.setApplicationDescription(
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "Tumblewick, a talking dice roller.\n"
                             "The voice and the rate can also be set in the settings file %1.\n"
                             "The command line overrides the file."))
            .arg(platform::SettingsPath()));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QCommandLineOption* o : {&help, &version, &listVoices, &voice, &rate}) parser.addOption(*o);
  }
};

// Reads a rate as a whole number; empty when it is not one.
std::optional<std::int64_t> WholeNumber(const QString& text) {
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  const Options options;
  options.AddTo(parser);
  CommandLine result;
  const bool parsed = parser.parse(arguments);
  // A question about the program is answered even next to a mistake elsewhere.
  if (parser.isSet(options.help)) {
    result.action = CommandLine::Action::help;
    return result;
  }
  if (parser.isSet(options.version)) {
    result.action = CommandLine::Action::version;
    return result;
  }
  if (parsed && parser.isSet(options.listVoices)) {
    result.action = CommandLine::Action::listVoices;
    return result;
  }
  const auto fail = [&](const QString& text) {
    result.action = CommandLine::Action::error;
    result.error =
        Line(text + QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("CommandLine", "(tumblewick --help lists the options.)")));
    return result;
  };
  if (!parsed) return fail(parser.errorText());
  if (!parser.positionalArguments().isEmpty())
    return fail(
        Tr(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'.")).arg(parser.positionalArguments().front()));
  if (parser.isSet(options.voice)) {
    result.voice = parser.value(options.voice);
    if (result.voice.trimmed().isEmpty()) return fail(Tr(QT_TRANSLATE_NOOP("CommandLine", "--voice needs a name.")));
  }
  if (parser.isSet(options.rate)) {
    const QString text = parser.value(options.rate);
    result.rate = WholeNumber(text);
    if (!result.rate)
      return fail(
          Tr(QT_TRANSLATE_NOOP("CommandLine", "--rate needs a whole number of words a minute, not '%1'.")).arg(text));
  }
  return result;
}

QString HelpText() {
  QCommandLineParser parser;
  Options().AddTo(parser);
  return parser.helpText();
}

FileSettings ReadFileSettings() {
  FileSettings file;
  const std::unique_ptr<QSettings> settings = platform::OpenSettings();
  if (settings->status() != QSettings::NoError) {
    file.problem =
        Line(Tr(QT_TRANSLATE_NOOP("CommandLine", "The settings file %1 cannot be read; the defaults are used."))
                 .arg(settings->fileName()));
    return file;
  }
  file.voice = platform::SettingText(*settings, QStringLiteral("voice")).trimmed();
  file.rate = platform::SettingText(*settings, QStringLiteral("rate")).trimmed();
  return file;
}

Resolution ResolveSpeechChoice(const CommandLine& commandLine, const FileSettings& file) {
  Resolution r;
  if (!file.problem.isEmpty()) r.warnings.append(file.problem);
  // Nothing chosen: the window takes the first mode at its engine's rate, with no probe here.
  if (commandLine.voice.isEmpty() && !commandLine.rate && file.voice.isEmpty() && file.rate.isEmpty()) return r;
  const QString path = platform::SettingsPath();

  // The component enumerates the modes; selecting one with a wave-file destination reads its
  // engine's speed range without touching the sound server.
  TVorpethSpeech probe;
  probe.SetOutput(soFile);
  const auto select = [&probe](const QString& name) {
    try {
      probe.Select(name);
      return true;
    } catch (const EVorpethSpeechException&) {
      return false;  // not initialized, or no mode of that name
    }
  };

  if (!commandLine.voice.isEmpty()) {
    if (!select(commandLine.voice)) {
      r.error = Line(
          Tr(QT_TRANSLATE_NOOP("CommandLine", "There is no voice named '%1'. (tumblewick --list-voices lists them.)"))
              .arg(commandLine.voice));
      return r;
    }
    r.choice.voice = commandLine.voice;
  } else if (!file.voice.isEmpty()) {
    if (select(file.voice)) {
      r.choice.voice = file.voice;
    } else {
      r.warnings.append(Line(
          Tr(QT_TRANSLATE_NOOP("CommandLine", "There is no voice named '%1' (voice in %2); the first voice is used."))
              .arg(file.voice, path)));
    }
  }
  if (r.choice.voice.isEmpty() && !probe.Engines().isEmpty()) select(probe.Engines().front());

  // The range of the chosen mode's engine; none when it could not be selected (no voices, or
  // an engine that cannot write a file): the engine then clamps the rate itself.
  std::int64_t low = 0, high = std::numeric_limits<std::uint32_t>::max();
  const bool rangeKnown = probe.Selected();
  if (rangeKnown) {
    low = probe.EngineInfo().MinSpeed;
    high = probe.EngineInfo().MaxSpeed;
  }
  const auto inRange = [&](std::optional<std::int64_t> rate) { return rate && *rate >= low && *rate <= high; };

  if (commandLine.rate) {
    if (!inRange(commandLine.rate)) {
      r.error = Line(rangeKnown
                         ? Tr(QT_TRANSLATE_NOOP("CommandLine",
                                                "The rate %1 is out of range: the voice speaks from %2 to %3 "
                                                "words a minute."))
                               .arg(*commandLine.rate)
                               .arg(low)
                               .arg(high)
                         : Tr(QT_TRANSLATE_NOOP("CommandLine", "The rate %1 is out of range.")).arg(*commandLine.rate));
      return r;
    }
    r.choice.rate = static_cast<std::uint32_t>(*commandLine.rate);
  } else if (!file.rate.isEmpty()) {
    const std::optional<std::int64_t> rate = WholeNumber(file.rate);
    if (inRange(rate)) {
      r.choice.rate = static_cast<std::uint32_t>(*rate);
    } else {
      r.warnings.append(Line(rangeKnown ? Tr(QT_TRANSLATE_NOOP("CommandLine",
                                                               "The rate '%1' (rate in %2) is not a whole number from "
                                                               "%3 to %4; the default rate is used."))
                                              .arg(file.rate, path)
                                              .arg(low)
                                              .arg(high)
                                        : Tr(QT_TRANSLATE_NOOP("CommandLine",
                                                               "The rate '%1' (rate in %2) is not a whole number; the "
                                                               "default rate is used."))
                                              .arg(file.rate, path)));
    }
  }
  return r;
}

QStringList VoiceList() {
  QStringList lines;
  ComPtr<ITTSEnumA> modes;
  if (FAILED(TryCoCreate(CLSID_TTSEnumerator, &modes)) || FAILED(modes->Reset())) return lines;
  TTSMODEINFOA mode{};
  ULONG fetched = 0;
  while (SUCCEEDED(modes->Next(1, &mode, &fetched)) && fetched == 1) {
    const auto text = [](const char* field, std::size_t size) {
      return QString::fromUtf8(field, static_cast<qsizetype>(strnlen(field, size)));
    };
    lines.append(text(mode.szModeName, sizeof mode.szModeName) + QLatin1Char('\t') +
                 text(mode.language.szDialect, sizeof mode.language.szDialect));
  }
  return lines;
}

}  // namespace app
