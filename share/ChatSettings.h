// SPDX-License-Identifier: GPL-3.0-or-later
// The table's chat as the settings file's [share] section names it:
//
//   [share]
//   url = https://discord.com/api/webhooks/…   (the chat's incoming webhook; a secret)
//   name = Aria                                (the player's name, in front of each roll)
//   format = discord | slack | json            (the form of the post)
//   post = every roll | on key                 (every roll as it is thrown, or only by the key)
//
// The address is a secret: nothing here prints it; messages name its host alone.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace share {

enum class Format { discord, slack, json };
enum class PostWhen { everyRoll, onKey };

struct ChatSettings {
  QString url;   // checked: https, or http to a loopback address
  QString host;  // the url's host, the one part of it messages name
  QString name;  // the player's name; may be empty
  Format format = Format::discord;
  PostWhen post = PostWhen::everyRoll;
};

// One "key = value" line of the [share] section, as the settings file's reader found it.
struct SectionLine {
  int line = 0;  // in the file, for the messages
  QString key;
  QString value;
};

struct ChatSetup {
  std::optional<ChatSettings> chat;  // none without a usable url
  // Why the section gives no chat although it names one ('not shared: ' + problem is what the
  // share key then says); empty when the section has no url at all.
  QString problem;
  // One line each for standard error ("tumblewick: " and the file's name first).
  QStringList warnings;
};

// The section's lines read; path names the file in the warnings. A key given twice takes its
// last value. Without a format, a discord.com or discordapp.com address is posted in Discord's
// form and any other in Slack's (which Mattermost and Rocket.Chat take too).
ChatSetup ReadChatSettings(const std::vector<SectionLine>& lines, const QString& path);

}  // namespace share
