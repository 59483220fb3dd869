// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "platform/Settings.h"
#include "platform/tts/Engine.h"

namespace app {
namespace {

// Turns the program's arguments into a CommandLine that says what to do next, and builds the
// --help text. Arguments first lose the options Qt takes for itself, then go through a
// QCommandLineParser set up from Options, and the outcome is checked in a fixed order: help,
// version, voice list, errors, then values. Options is the one description of the program's
// options, shared by parsing and by the help text, so the two agree. The rate is only read as a
// number here; its range is left to the caller.
constexpr char kContext[] = "CommandLine";

// The context here must stay the same word as the literal in each QT_TRANSLATE_NOOP below, or the
// marked texts are not found at run time.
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
  // The value name given last is what makes the parser expect a value after the option;
  // --list-voices has none and so is a plain switch.
  QCommandLineOption voice{QStringLiteral("voice"),
                           Tr(QT_TRANSLATE_NOOP("CommandLine", "Speak with the voice named <name>, as listed.")),
                           Tr(QT_TRANSLATE_NOOP("CommandLine", "name"))};
  // Every voice's range, the program's own and speech-dispatcher's.
  QCommandLineOption rate{QStringLiteral("rate"),
                          Tr(QT_TRANSLATE_NOOP("CommandLine", "Speak <wpm> words a minute, %1 to %2."))
                              .arg(tts::kMinSpeed)
                              .arg(tts::kMaxSpeed),
                          Tr(QT_TRANSLATE_NOOP("CommandLine", "wpm"))};

  void AddTo(QCommandLineParser& parser) const {
    parser.setApplicationDescription(
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "Tumblewick, a talking dice roller.\n"
                             "The voice and the rate can also be set in the settings file %1.\n"
                             "The command line overrides the file."))
            .arg(platform::SettingsPath()));
    // Makes -rate 180 mean --rate 180; by default Qt would read the word as the short options r,
    // a, t and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // An option added to the struct must be listed here too, or the parser reports it as unknown.
    for (const QCommandLineOption* o : {&help, &version, &listVoices, &voice, &rate}) parser.addOption(*o);
  }
};

// Qt's standard options, which the application object takes from the command line itself
// (QGuiApplication's, QApplication's and the X11 platform's), and whether each takes a value.
struct QtOption {
  const char* name;
  // True when the word after the option belongs to it and has to be dropped with it.
  bool value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"style", true},           {"stylesheet", true},
    {"widgetcount", false},    {"display", true},
    {"geometry", true},        {"nograb", false},
    {"dograb", false},         {"sync", false},
};
// Those that Qt also takes as one word with '=' (-style=fusion).
bool TakesEquals(QLatin1String name) {
  return name == QLatin1String("style") || name == QLatin1String("stylesheet") ||
         name == QLatin1String("qmljsdebugger");
}

}  // namespace

// Copies the arguments one by one, leaving out Qt's. For tumblewick -style fusion --rate 180, the
// match on style also skips fusion, and tumblewick --rate 180 remains.
QStringList WithoutQtOptions(const QStringList& arguments) {
  QStringList own;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (i == 0) {  // the program's name
      own.append(argument);
      continue;
    }
    // The "--" is kept with what follows, so that the program's parser also treats the rest as
    // positional.
    if (argument == QLatin1String("--")) {
      own.append(arguments.mid(i));
      break;
    }
    // Qt reads '-name' and '--name' alike.
    const QString word = argument.startsWith(QLatin1String("--")) ? argument.mid(2)
                         : argument.startsWith(QLatin1Char('-'))  ? argument.mid(1)
                                                                  : QString();
    bool qt = false;
    for (const QtOption& option : kQtOptions) {
      const QLatin1String name(option.name);
      if (word == name) {
        // A value that is missing is left to the program's own parser, which names the option.
        qt = !option.value || i + 1 < arguments.size();
        // Steps over the value, so that it is not taken for a positional argument.
        if (qt && option.value) ++i;
        break;
      }
      // Something must follow the '=': -style=fusion is dropped, while a bare -style= stays and is
      // reported by the program's parser.
      if (TakesEquals(name) && word.startsWith(name + QLatin1Char('=')) && word.size() > name.size() + 1) {
        qt = true;
        break;
      }
    }
    if (!qt) own.append(argument);
  }
  return own;
}

// Fails on an empty text, on 12.5 and on a number too large for 64 bits; " 180 " gives 180, and a
// negative number passes.
std::optional<std::int64_t> WholeNumber(const QString& text) {
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return value;
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  const Options options;
  options.AddTo(parser);
  CommandLine result;
  // The result is kept rather than acted on at once, because help and version are answered even
  // when parsing failed.
  const bool parsed = parser.parse(WithoutQtOptions(arguments));
  // A question about the program is answered even next to a mistake elsewhere.
  if (parser.isSet(options.help)) {
    result.action = CommandLine::Action::help;
    return result;
  }
  if (parser.isSet(options.version)) {
    result.action = CommandLine::Action::version;
    return result;
  }
  // Unlike the two questions above, this one needs a parse without mistakes. It comes before the
  // check for positional arguments, so a stray word does not stop the list.
  if (parsed && parser.isSet(options.listVoices)) {
    result.action = CommandLine::Action::listVoices;
    return result;
  }
  // Fills in the shared result and returns a copy, so each check below can leave with one return
  // statement.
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
    // Only the check trims; the name itself is passed on as typed.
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
  // The usage line names the program as it is typed, not by the path it was started from.
  QString text = parser.helpText();
  // value(0) gives an empty string when there are no arguments, which the next line needs to
  // handle: searching for an empty text would match at 0.
  const QString self = QCoreApplication::arguments().value(0);
  const qsizetype at = self.isEmpty() ? -1 : text.indexOf(self);
  // Only the first line, the usage line, is changed; the same text further down, within the
  // settings path for example, stays.
  if (at >= 0 && at < text.indexOf(QLatin1Char('\n'))) text.replace(at, self.size(), QStringLiteral("tumblewick"));
  return text;
}

}  // namespace app
