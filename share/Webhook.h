// SPDX-License-Identifier: GPL-3.0-or-later
// A chat's incoming webhook: which addresses the program posts to, and the JSON it posts.
#pragma once

#include <QString>

#include <string>

#include "share/ChatSettings.h"

namespace share {

struct CheckedUrl {
  QString host;   // the host alone, for messages; empty when the address has none
  QString error;  // empty when the address may be posted to, else why not (one phrase)
};

// https to any host; plain http only to a loopback address (127.0.0.0/8, ::1, localhost), for
// tests, since the address is a secret and a post in the clear would show it on the way.
CheckedUrl CheckWebhookUrl(const QString& url);

// What a roll says in the chat: 'Aria: 1d20+5 adv rolled 19 [12 dropped, 19]', or the line
// alone without a name.
QString PostText(const QString& name, const QString& line);

// The longest content Discord takes; a longer text is cut and ends in '…'.
inline constexpr qsizetype kDiscordMaxContent = 2000;

// The request body, UTF-8 JSON:
//   discord: {"content": text, "username": name}   (no username without a name)
//   slack:   {"text": text}, with &, < and > written &amp;, &lt; and &gt; as Slack asks
//   json:    {"text": text, "name": name, "line": line}
std::string PostBody(Format format, const QString& name, const QString& line);

}  // namespace share
