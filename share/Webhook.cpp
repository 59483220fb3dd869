// SPDX-License-Identifier: GPL-3.0-or-later
#include "share/Webhook.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

#include <nlohmann/json.hpp>

namespace share {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Share", text); }

bool IsLoopback(const QString& host) {
  // QUrl::host() gives an IPv6 address without its brackets, hence the bare ::1.
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == QLatin1String("::1")) return true;
  const QStringList parts = host.split(QLatin1Char('.'));
  if (parts.size() != 4) return false;
  for (const QString& part : parts) {
    bool ok = false;
    const int value = part.toInt(&ok);
    // Each part must be a number from 0 to 255, so a host name such as 127.example.com.org, which
    // also has four parts and starts with 127, is not taken for a loopback address.
    if (!ok || value < 0 || value > 255 || part.isEmpty() || part.size() > 3) return false;
  }
  return parts[0] == QLatin1String("127");
}

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

CheckedUrl CheckWebhookUrl(const QString& url) {
  // Strict mode refuses malformed addresses instead of mending them, so surrounding spaces are
  // trimmed first.
  const QUrl parsed(url.trimmed(), QUrl::StrictMode);
  CheckedUrl checked;
  // The host is kept even when an error follows, so plain http to a remote host returns both.
  checked.host = parsed.isValid() ? parsed.host() : QString();
  const QString scheme = parsed.scheme().toLower();
  if (!parsed.isValid() || checked.host.isEmpty() ||
      (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
    checked.error = Tr(QT_TRANSLATE_NOOP("Share", "the chat's address is not a web address (https://…)"));
  else if (scheme == QLatin1String("http") && !IsLoopback(checked.host))
    checked.error = Tr(QT_TRANSLATE_NOOP(
        "Share", "the chat's address is plain http, which is only for this computer's own address; use https"));
  return checked;
}

QString PostText(const QString& name, const QString& line) {
  // A name of spaces alone counts as no name; the line itself is left untouched.
  const QString trimmed = name.trimmed();
  return trimmed.isEmpty() ? line : trimmed + QStringLiteral(": ") + line;
}

std::string PostBody(Format format, const QString& name, const QString& line) {
  QString text = PostText(name, line);
  nlohmann::json body;
  switch (format) {
    case Format::discord:
      // Counted in UTF-16 units with the name's prefix included: 2000 pass unchanged, 2001 become
      // the first 1999 and the ellipsis, 2000 again.
      if (text.size() > kDiscordMaxContent) text = text.first(kDiscordMaxContent - 1) + QChar(0x2026);
      body["content"] = Utf8(text);
      if (!name.trimmed().isEmpty()) body["username"] = Utf8(name.trimmed());
      break;
    case Format::slack:
      // The ampersand goes first; otherwise the one in a fresh &lt; would be escaped again, to
      // &amp;lt;. The name is escaped along with the line.
      text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
          .replace(QLatin1Char('<'), QLatin1String("&lt;"))
          .replace(QLatin1Char('>'), QLatin1String("&gt;"));
      body["text"] = Utf8(text);
      break;
    case Format::json:
      body["text"] = Utf8(text);
      // Unlike Discord's username, this key is present even when the name is empty.
      body["name"] = Utf8(name.trimmed());
      body["line"] = Utf8(line);
      break;
  }
  // Text that is not valid UTF-16 (a lone surrogate) is replaced, never thrown on.
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace share
