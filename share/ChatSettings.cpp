// SPDX-License-Identifier: GPL-3.0-or-later
#include "share/ChatSettings.h"

#include <QCoreApplication>

#include "share/Webhook.h"

namespace share {
namespace {

// Looks the text up in the "Share" context, which has to match the context in the
// QT_TRANSLATE_NOOP marks below, or the lookup finds no translation and returns the English text.
QString Tr(const char* text) { return QCoreApplication::translate("Share", text); }

// A value as the messages quote it: at most 60 characters.
QString Quoted(const QString& text) { return text.size() <= 60 ? text : text.first(59) + QChar(0x2026); }

// Ignores case, outer blanks and repeated inner ones, so " On   Key " matches "on key"; word
// itself must be written with single spaces.
bool Is(const QString& value, const char* word) {
  return value.simplified().compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Works in two steps: collect the last value of each key, then judge them, url first. Unknown keys
// are therefore warned about even without a chat, while a bad format or post is only reported once
// the url has passed.
ChatSetup ReadChatSettings(const std::vector<SectionLine>& lines, const QString& path) {
  ChatSetup setup;
  const auto warn = [&](int line, const QString& what) {
    //: A line of the settings file's [share] section that is not used; %1: the file, %2: the line, %3: why.
    setup.warnings.append(QStringLiteral("tumblewick: ") +
                          Tr(QT_TRANSLATE_NOOP("Share", "%1:%2: %3")).arg(path).arg(line).arg(what));
  };
  QString url, name, format, post;
  int urlLine = 0, formatLine = 0, postLine = 0;
  // A repeated key replaces value and line number together, so a later warning points at the line
  // that counted. An empty url after a filled one clears it, and the section then gives no chat.
  for (const SectionLine& entry : lines) {
    if (entry.key == QLatin1String("url")) {
      url = entry.value;
      urlLine = entry.line;
    } else if (entry.key == QLatin1String("name")) {
      name = entry.value;
    } else if (entry.key == QLatin1String("format")) {
      format = entry.value;
      formatLine = entry.line;
    } else if (entry.key == QLatin1String("post")) {
      post = entry.value;
      postLine = entry.line;
    } else {
      warn(entry.line,
           Tr(QT_TRANSLATE_NOOP("Share", "'%1' is not a setting of [share] (url, name, format and post are); skipped."))
               .arg(Quoted(entry.key)));
    }
  }
  if (url.isEmpty()) return setup;

  const CheckedUrl checked = CheckWebhookUrl(url);
  if (!checked.error.isEmpty()) {
    setup.problem = checked.error;
    // The address itself is never repeated: it is a secret.
    //: %1: why the address is not used.
    warn(urlLine, Tr(QT_TRANSLATE_NOOP("Share", "the chat's address is not used: %1.")).arg(checked.error));
    return setup;
  }
  ChatSettings chat;
  chat.url = url.trimmed();
  chat.host = checked.host;
  chat.name = name.trimmed();
  // The leading dot in the last test admits subdomains such as ptb.discord.com but not
  // notdiscord.com.
  const bool discordHost = checked.host.compare(QLatin1String("discord.com"), Qt::CaseInsensitive) == 0 ||
                           checked.host.compare(QLatin1String("discordapp.com"), Qt::CaseInsensitive) == 0 ||
                           checked.host.endsWith(QLatin1String(".discord.com"), Qt::CaseInsensitive);
  // Set before format is read, so that an unknown word keeps the host's default and the warning
  // can name it; that default is never json.
  chat.format = discordHost ? Format::discord : Format::slack;
  if (Is(format, "discord")) {
    chat.format = Format::discord;
  } else if (Is(format, "slack")) {
    chat.format = Format::slack;
  } else if (Is(format, "json")) {
    chat.format = Format::json;
  } else if (!format.isEmpty()) {
    //: %1: the value written; %2: the form used instead (discord or slack).
    warn(formatLine, Tr(QT_TRANSLATE_NOOP("Share", "format is '%1', not discord, slack or json; %2 is used."))
                         .arg(Quoted(format),
                              chat.format == Format::discord ? QStringLiteral("discord") : QStringLiteral("slack")));
  }
  // PostWhen::everyRoll is already the field's default, so "every roll" is tested only to keep it
  // from being warned about.
  if (Is(post, "on key")) {
    chat.post = PostWhen::onKey;
  } else if (!post.isEmpty() && !Is(post, "every roll")) {
    warn(postLine, Tr(QT_TRANSLATE_NOOP("Share", "post is '%1', not 'every roll' or 'on key'; every roll is posted."))
                       .arg(Quoted(post)));
  }
  setup.chat = chat;
  return setup;
}

}  // namespace share
