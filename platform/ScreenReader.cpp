// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenReader.h"

#include <dbus/dbus.h>
#include <strings.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace a11y {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kBusName = "org.a11y.Bus";
constexpr const char* kBusPath = "/org/a11y/bus";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
// How long a question asked while following may take (on the watch's own threads).
constexpr int kCallTimeoutMs = 1000;
// After an application came or went on the accessibility bus, the desktop is read again
// this long after (it registers a moment after it connects), and once more later.
constexpr auto kRecheckSoon = 200ms;
constexpr auto kRecheckLate = 1500ms;

// What the watch knows; one per process, never destroyed (its threads may outlive main).
struct State {
  std::mutex mutex;
  std::condition_variable changed;
  bool started = false;
  bool statusKnown = false;
  bool statusEnabled = false;
  bool sessionAnswered = false;
  bool sessionThere = false;  // an address to ask
  bool desktopKnown = false;  // the accessibility bus's applications were read (or there is none)
  bool orcaOnDesktop = false;
  // Connections to the accessibility bus made by a process named orca: Orca is coming (it
  // connects well before it registers as an application, and before its first words).
  std::set<std::string> orcaConnections;
  bool a11yThere = false;  // an address to ask
  bool a11yAnswered = false;
  std::string a11yAddress;
  unsigned a11yGeneration = 0;  // a new address ends the thread of the old one
  std::function<void(bool)> callback;
  std::optional<bool> reported;  // what the callback was last told (or the first answer was)

  bool Running() const { return statusEnabled || orcaOnDesktop || !orcaConnections.empty(); }
  bool Known() const {
    if (!sessionThere) return desktopKnown;
    if (!statusKnown) return false;
    return statusEnabled || desktopKnown;
  }
};
State& Watch() {
  static auto* s = new State;
  return *s;
}

// Tells the callback when the answer changed. Called with the lock held; the callback runs
// after it is released.
class Notifier {
 public:
  explicit Notifier(State& s) : s_(s) {}
  void Update() {
    const bool now = s_.Running();
    if (s_.reported && *s_.reported == now) return;
    s_.reported = now;
    if (s_.callback) pending_ = now;
    s_.changed.notify_all();
  }
  void Fire() {
    if (pending_ && s_.callback) s_.callback(*pending_);
  }

 private:
  State& s_;
  std::optional<bool> pending_;
};

// A private connection to a bus at address: never the shared one, never autolaunched.
struct Bus {
  DBusConnection* c = nullptr;
  explicit Bus(const std::string& address) {
    DBusError e;
    dbus_error_init(&e);
    c = dbus_connection_open_private(address.c_str(), &e);
    dbus_error_free(&e);
    if (c) dbus_connection_set_exit_on_disconnect(c, FALSE);
  }
  ~Bus() {
    if (c) {
      dbus_connection_close(c);
      dbus_connection_unref(c);
    }
  }
  Bus(const Bus&) = delete;
  Bus& operator=(const Bus&) = delete;
  // Says hello; blocks for as long as the bus takes (this thread's own wait).
  bool Register() {
    if (!c) return false;
    DBusError e;
    dbus_error_init(&e);
    const bool ok = dbus_bus_register(c, &e);
    dbus_error_free(&e);
    return ok;
  }
  void AddMatch(const char* rule) {
    dbus_bus_add_match(c, rule, nullptr);  // no reply awaited
    dbus_connection_flush(c);
  }
};

struct Message {
  DBusMessage* m = nullptr;
  explicit Message(DBusMessage* message = nullptr) : m(message) {}
  ~Message() {
    if (m) dbus_message_unref(m);
  }
  Message(const Message&) = delete;
  Message& operator=(const Message&) = delete;
  Message(Message&& o) noexcept : m(std::exchange(o.m, nullptr)) {}
};

DBusMessage* NewCall(const char* service, const char* path, const char* interface, const char* method) {
  DBusMessage* m = dbus_message_new_method_call(service, path, interface, method);
  if (m) dbus_message_set_auto_start(m, FALSE);  // only what already runs
  return m;
}

DBusMessage* NewGet(const char* service, const char* path, const char* interface, const char* property) {
  DBusMessage* m = NewCall(service, path, kProperties, "Get");
  if (m) dbus_message_append_args(m, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID);
  return m;
}

Message CallAndWait(DBusConnection* c, DBusMessage* call) {
  if (!call) return Message();
  Message owned(call);
  DBusError e;
  dbus_error_init(&e);
  DBusMessage* reply = dbus_connection_send_with_reply_and_block(c, call, kCallTimeoutMs, &e);
  dbus_error_free(&e);
  return Message(reply);
}

// The value inside a Get reply's variant.
bool VariantOf(DBusMessage* reply, DBusMessageIter* value) {
  if (!reply) return false;
  DBusMessageIter it;
  if (!dbus_message_iter_init(reply, &it) || dbus_message_iter_get_arg_type(&it) != DBUS_TYPE_VARIANT) return false;
  dbus_message_iter_recurse(&it, value);
  return true;
}

std::optional<bool> ReadStatus(DBusConnection* c) {
  const Message reply = CallAndWait(c, NewGet(kBusName, kBusPath, "org.a11y.Status", "ScreenReaderEnabled"));
  DBusMessageIter v;
  if (!reply.m) return std::nullopt;
  if (!VariantOf(reply.m, &v) || dbus_message_iter_get_arg_type(&v) != DBUS_TYPE_BOOLEAN) return false;
  dbus_bool_t enabled = FALSE;
  dbus_message_iter_get_basic(&v, &enabled);
  return enabled != FALSE;
}

std::string ReadAddress(DBusConnection* c) {
  const Message reply = CallAndWait(c, NewCall(kBusName, kBusPath, kBusName, "GetAddress"));
  const char* address = nullptr;
  if (!reply.m || !dbus_message_get_args(reply.m, nullptr, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID)) return {};
  return address ? address : "";
}

// Whether an application named "orca" is on the desktop; empty when the registry did not
// answer. The applications' names are asked all at once, each with its own timeout.
std::optional<bool> ReadDesktop(DBusConnection* c) {
  const Message reply =
      CallAndWait(c, NewCall("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", kAccessible, "GetChildren"));
  if (!reply.m || dbus_message_get_type(reply.m) != DBUS_MESSAGE_TYPE_METHOD_RETURN) return std::nullopt;
  std::vector<DBusPendingCall*> names;
  DBusMessageIter it, array;
  if (dbus_message_iter_init(reply.m, &it) && dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_ARRAY) {
    dbus_message_iter_recurse(&it, &array);
    while (dbus_message_iter_get_arg_type(&array) == DBUS_TYPE_STRUCT) {
      DBusMessageIter entry;
      dbus_message_iter_recurse(&array, &entry);
      const char* service = nullptr;
      const char* path = nullptr;
      if (dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_STRING) {
        dbus_message_iter_get_basic(&entry, &service);
        dbus_message_iter_next(&entry);
        if (dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_OBJECT_PATH) dbus_message_iter_get_basic(&entry, &path);
      }
      if (service && path) {
        const Message get(NewGet(service, path, kAccessible, "Name"));
        DBusPendingCall* pending = nullptr;
        if (get.m && dbus_connection_send_with_reply(c, get.m, &pending, kCallTimeoutMs) && pending)
          names.push_back(pending);
      }
      dbus_message_iter_next(&array);
    }
  }
  // The answers as they come, until one is Orca's, all have come or the time is up: an
  // application that never answers delays nothing.
  bool found = false;
  const auto end = Clock::now() + std::chrono::milliseconds(kCallTimeoutMs);
  while (!names.empty() && !found && Clock::now() < end) {
    for (auto call = names.begin(); call != names.end() && !found;) {
      if (!dbus_pending_call_get_completed(*call)) {
        ++call;
        continue;
      }
      const Message name(dbus_pending_call_steal_reply(*call));
      dbus_pending_call_unref(*call);
      call = names.erase(call);
      DBusMessageIter v;
      if (VariantOf(name.m, &v) && dbus_message_iter_get_arg_type(&v) == DBUS_TYPE_STRING) {
        const char* text = nullptr;
        dbus_message_iter_get_basic(&v, &text);
        if (text && strcasecmp(text, "orca") == 0) found = true;
      }
    }
    // Dispatching completes the calls (a signal meanwhile is dropped; the desktop is read again later).
    if (!found && !names.empty() && !dbus_connection_read_write_dispatch(c, 10)) break;
  }
  for (DBusPendingCall* pending : names) {
    dbus_pending_call_cancel(pending);
    dbus_pending_call_unref(pending);
  }
  return found;
}

// Whether the process behind a connection to the bus is named orca (the bus tells its id).
bool IsOrcaConnection(DBusConnection* c, const char* name) {
  DBusMessage* call =
      NewCall("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetConnectionUnixProcessID");
  if (!call) return false;
  dbus_message_append_args(call, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
  const Message reply = CallAndWait(c, call);
  dbus_uint32_t pid = 0;
  if (!reply.m || !dbus_message_get_args(reply.m, nullptr, DBUS_TYPE_UINT32, &pid, DBUS_TYPE_INVALID)) return false;
  std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
  std::string process;
  std::getline(comm, process);
  return strcasecmp(process.c_str(), "orca") == 0;
}

bool IsSignal(DBusMessage* m, const char* interface, const char* member) {
  return dbus_message_is_signal(m, interface, member) != FALSE;
}

// Every unique name that comes (true) or goes (false) on the bus, into the vector at data.
DBusHandlerResult CollectNameChanges(DBusConnection*, DBusMessage* m, void* data) {
  if (!IsSignal(m, "org.freedesktop.DBus", "NameOwnerChanged")) return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
  const char* name = nullptr;
  const char* before = nullptr;
  const char* after = nullptr;
  if (dbus_message_get_args(m, nullptr, DBUS_TYPE_STRING, &name, DBUS_TYPE_STRING, &before, DBUS_TYPE_STRING, &after,
                            DBUS_TYPE_INVALID) &&
      name[0] == ':') {
    try {
      static_cast<std::vector<std::pair<std::string, bool>>*>(data)->emplace_back(name, after[0] != '\0');
    } catch (...) {  // out of memory: the desktop is read again all the same
    }
  }
  return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
}

// The accessibility bus at address: its applications, read again when one comes or goes.
void FollowAccessibilityBus(std::string address, unsigned generation) {
  State& s = Watch();
  const auto current = [&] {
    std::lock_guard lock(s.mutex);
    return s.a11yGeneration == generation;
  };
  Bus bus(address);
  const bool registered = bus.Register();
  {
    Notifier n(s);
    {
      std::lock_guard lock(s.mutex);
      if (s.a11yGeneration != generation) return;
      s.a11yAnswered = true;
      if (registered) {
        s.changed.notify_all();
      } else {
        s.desktopKnown = true;
        s.orcaOnDesktop = false;
        n.Update();
      }
    }
    n.Fire();
    if (!registered) return;  // nothing to follow; a new address starts anew
  }
  bus.AddMatch(
      "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',member='NameOwnerChanged'");
  // Collected by a filter, so that none is lost while the desktop is read (which dispatches).
  std::vector<std::pair<std::string, bool>> changes;
  dbus_connection_add_filter(bus.c, &CollectNameChanges, &changes, nullptr);
  struct FilterGuard {
    DBusConnection* c;
    void* data;
    ~FilterGuard() { dbus_connection_remove_filter(c, &CollectNameChanges, data); }
  } const guard{bus.c, &changes};
  std::vector<Clock::time_point> rechecks{Clock::now()};
  while (current()) {
    const auto now = Clock::now();
    if (!rechecks.empty() && rechecks.front() <= now) {
      rechecks.erase(rechecks.begin());
      const std::optional<bool> orca = ReadDesktop(bus.c);
      Notifier n(s);
      {
        std::lock_guard lock(s.mutex);
        if (s.a11yGeneration != generation) return;
        s.desktopKnown = true;
        if (orca) s.orcaOnDesktop = *orca;
        n.Update();
      }
      n.Fire();
      continue;
    }
    int timeout = -1;
    if (!rechecks.empty())
      timeout = static_cast<int>(std::max<std::int64_t>(
          1, std::chrono::duration_cast<std::chrono::milliseconds>(rechecks.front() - now).count()));
    if (!dbus_connection_read_write(bus.c, timeout)) break;  // the bus went away
    while (dbus_connection_dispatch(bus.c) == DBUS_DISPATCH_DATA_REMAINS) {
    }
    if (changes.empty()) continue;
    const auto soon = Clock::now() + kRecheckSoon;
    rechecks = {soon, soon + (kRecheckLate - kRecheckSoon)};
    for (const auto& [name, coming] : std::exchange(changes, {})) {
      // A unique name coming or going: a connection of its own process.
      const bool orca = coming && IsOrcaConnection(bus.c, name.c_str());
      Notifier n(s);
      {
        std::lock_guard lock(s.mutex);
        if (s.a11yGeneration != generation) return;
        if (orca)
          s.orcaConnections.insert(name);
        else if (!coming)
          s.orcaConnections.erase(name);
        n.Update();
      }
      n.Fire();
    }
  }
  Notifier n(s);
  {
    std::lock_guard lock(s.mutex);
    if (s.a11yGeneration != generation) return;
    s.orcaOnDesktop = false;
    s.orcaConnections.clear();
    s.desktopKnown = true;
    n.Update();
  }
  n.Fire();
}

void UseAccessibilityBus(State& s, const std::string& address) {
  if (address == s.a11yAddress && s.a11yThere) return;
  ++s.a11yGeneration;
  s.a11yAddress = address;
  s.a11yThere = !address.empty();
  s.a11yAnswered = false;
  s.orcaOnDesktop = false;
  s.orcaConnections.clear();
  s.desktopKnown = address.empty();
  if (!address.empty()) std::thread(FollowAccessibilityBus, address, s.a11yGeneration).detach();
}

// The session bus: the status property and the accessibility bus's address, asked again
// when the property changes or the bus launcher comes or goes.
void FollowSessionBus(std::string address, std::string fixedA11yAddress) {
  State& s = Watch();
  Bus bus(address);
  const bool registered = bus.Register();
  {
    Notifier n(s);
    {
      std::lock_guard lock(s.mutex);
      s.sessionAnswered = true;
      if (!registered) {
        s.statusKnown = true;
        if (fixedA11yAddress.empty()) UseAccessibilityBus(s, {});
        n.Update();
      }
    }
    n.Fire();
    if (!registered) return;
  }
  const std::string properties = std::string("type='signal',sender='") + kBusName + "',path='" + kBusPath +
                                 "',interface='" + kProperties + "',member='PropertiesChanged'";
  bus.AddMatch(properties.c_str());
  const std::string owner = std::string(
                                "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
                                "member='NameOwnerChanged',arg0='") +
                            kBusName + "'";
  bus.AddMatch(owner.c_str());
  const auto read = [&] {
    const std::optional<bool> status = ReadStatus(bus.c);
    const std::string a11y = fixedA11yAddress.empty() ? ReadAddress(bus.c) : fixedA11yAddress;
    Notifier n(s);
    {
      std::lock_guard lock(s.mutex);
      s.statusKnown = true;
      s.statusEnabled = status.value_or(false);
      UseAccessibilityBus(s, a11y);
      n.Update();
    }
    n.Fire();
  };
  read();
  while (dbus_connection_read_write(bus.c, -1)) {
    bool again = false;
    while (DBusMessage* raw = dbus_connection_pop_message(bus.c)) {
      const Message m(raw);
      if (IsSignal(m.m, kProperties, "PropertiesChanged") || IsSignal(m.m, "org.freedesktop.DBus", "NameOwnerChanged"))
        again = true;
    }
    if (again) read();
  }
  Notifier n(s);
  {
    std::lock_guard lock(s.mutex);
    s.statusEnabled = false;
    n.Update();
  }
  n.Fire();
}

Answer Wait(std::chrono::milliseconds budget) {
  State& s = Watch();
  std::unique_lock lock(s.mutex);
  // Known, and each bus that is there has answered (or the budget is over).
  s.changed.wait_for(lock, budget, [&] {
    return s.Known() && (!s.sessionThere || s.sessionAnswered) && (!s.a11yThere || s.a11yAnswered);
  });
  Answer a;
  a.known = s.Known();
  a.running = a.known && s.Running();
  a.busUnanswered = (s.sessionThere && !s.sessionAnswered) || (s.a11yThere && !s.a11yAnswered);
  // The answer the caller acts on is the one later changes are measured against.
  s.reported = a.running;
  return a;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::optional<std::string> g_savedA11yAddress;

}  // namespace

Answer WatchScreenReader(std::function<void(bool running)> changed, std::chrono::milliseconds budget) {
  State& s = Watch();
  {
    std::lock_guard lock(s.mutex);
    if (!s.started) {
      s.started = true;
      s.callback = std::move(changed);
      dbus_threads_init_default();
      const std::string session = Environment("DBUS_SESSION_BUS_ADDRESS");
      const std::string fixedA11y = Environment("AT_SPI_BUS_ADDRESS");
      s.sessionThere = !session.empty();
      if (!fixedA11y.empty() || session.empty()) UseAccessibilityBus(s, fixedA11y);
      if (s.sessionThere) std::thread(FollowSessionBus, session, fixedA11y).detach();
    }
  }
  return Wait(budget);
}

bool ScreenReaderRunning(std::chrono::milliseconds budget) { return WatchScreenReader({}, budget).running; }

void KeepToolkitBridgeOn() {
  if (std::getenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") == nullptr) setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
}

Answer WaitForSlowBus(std::chrono::milliseconds more) { return Wait(more); }

void KeepToolkitOffBus() {
  const char* current = std::getenv("AT_SPI_BUS_ADDRESS");
  g_savedA11yAddress = current ? std::optional<std::string>(current) : std::nullopt;
  // An address of no transport: the bridge's connection fails at once.
  setenv("AT_SPI_BUS_ADDRESS", "tumblewick-unanswered-bus:", 1);
}

void RestoreToolkitBus() {
  if (std::getenv("AT_SPI_BUS_ADDRESS") == nullptr ||
      std::strcmp(std::getenv("AT_SPI_BUS_ADDRESS"), "tumblewick-unanswered-bus:") != 0)
    return;
  if (g_savedA11yAddress)
    setenv("AT_SPI_BUS_ADDRESS", g_savedA11yAddress->c_str(), 1);
  else
    unsetenv("AT_SPI_BUS_ADDRESS");
}

}  // namespace a11y
