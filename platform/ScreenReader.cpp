// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenReader.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace a11y {
namespace {

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// The time left of the budget, at least 1 ms (D-Bus reads 0 as its own default).
class Deadline {
 public:
  explicit Deadline(std::chrono::milliseconds budget) : budget_(budget.count()) { timer_.start(); }
  int Left() const { return static_cast<int>(std::max<qint64>(1, budget_ - timer_.elapsed())); }
  bool Over() const { return timer_.elapsed() >= budget_; }

 private:
  qint64 budget_;
  QElapsedTimer timer_;
};

// A private connection to a bus at address, closed when it goes: no shared connection, and no
// bus started when there is none (the address is never autolaunched).
class Bus {
 public:
  Bus(const QString& address, const QString& name)
      : name_(name), connection_(QDBusConnection::connectToBus(address, name)) {}
  ~Bus() { QDBusConnection::disconnectFromBus(name_); }
  Bus(const Bus&) = delete;
  Bus& operator=(const Bus&) = delete;
  QDBusConnection& operator*() { return connection_; }
  bool Connected() const { return connection_.isConnected(); }

 private:
  QString name_;
  QDBusConnection connection_;
};

QDBusMessage Call(const QString& service, const QString& path, const QString& interface, const QString& method,
                  QList<QVariant> args = {}) {
  QDBusMessage m = QDBusMessage::createMethodCall(service, path, interface, method);
  m.setArguments(std::move(args));
  m.setAutoStartService(false);  // only what already runs
  return m;
}

QDBusMessage GetProperty(const QString& service, const QString& path, const QString& interface,
                         const QString& property) {
  return Call(service, path, kProperties, QStringLiteral("Get"), {interface, property});
}

QVariant ReplyValue(const QDBusMessage& reply) {
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  QVariant v = reply.arguments().constFirst();
  if (v.canConvert<QDBusVariant>()) v = v.value<QDBusVariant>().variant();
  return v;
}

bool StatusSaysEnabled(QDBusConnection& session, const Deadline& deadline) {
  const QDBusMessage reply =
      session.call(GetProperty(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                               QStringLiteral("org.a11y.Status"), QStringLiteral("ScreenReaderEnabled")),
                   QDBus::Block, deadline.Left());
  const QVariant v = ReplyValue(reply);
  return v.typeId() == QMetaType::Bool && v.toBool();
}

QString AccessibilityBusAddress(QDBusConnection& session, const Deadline& deadline) {
  const QString fromEnvironment = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  const QDBusMessage reply = session.call(Call(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                               QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                                          QDBus::Block, deadline.Left());
  return ReplyValue(reply).toString();
}

bool OrcaOnDesktop(QDBusConnection& a11yBus, const Deadline& deadline) {
  const QDBusMessage reply =
      a11yBus.call(Call(QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root"),
                        kAccessible, QStringLiteral("GetChildren")),
                   QDBus::Block, deadline.Left());
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
  // The applications, as (bus name, object path); their names are asked all at once.
  QList<QDBusPendingCall> names;
  const QDBusArgument children = reply.arguments().constFirst().value<QDBusArgument>();
  children.beginArray();
  while (!children.atEnd()) {
    QString service;
    QDBusObjectPath path;
    children.beginStructure();
    children >> service >> path;
    children.endStructure();
    names.append(
        a11yBus.asyncCall(GetProperty(service, path.path(), kAccessible, QStringLiteral("Name")), deadline.Left()));
  }
  children.endArray();
  bool found = false;
  for (QDBusPendingCall& call : names) {
    call.waitForFinished();  // each bounded by its own timeout, all running at once
    if (ReplyValue(call.reply()).toString().compare(QStringLiteral("orca"), Qt::CaseInsensitive) == 0) found = true;
  }
  return found;
}

}  // namespace

bool ScreenReaderRunning(std::chrono::milliseconds budget) {
  const QString sessionAddress = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
  if (sessionAddress.isEmpty()) return false;
  const Deadline deadline(budget);
  Bus session(sessionAddress, QStringLiteral("tumblewick-screen-reader-session"));
  if (!session.Connected()) return false;
  if (StatusSaysEnabled(*session, deadline)) return true;
  if (deadline.Over()) return false;
  const QString address = AccessibilityBusAddress(*session, deadline);
  if (address.isEmpty() || deadline.Over()) return false;
  Bus a11yBus(address, QStringLiteral("tumblewick-screen-reader-a11y"));
  return a11yBus.Connected() && OrcaOnDesktop(*a11yBus, deadline);
}

}  // namespace a11y
