// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/com/com.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <tuple>

// Turns GUIDs and result codes into text, maps exceptions to result codes, and keeps two runtime
// services: a process-wide table of class factories and a per-thread queue of calls. Registration
// swaps factories in the table, and CoCreateInstance copies one out and runs it. CoInitialize
// gives the calling thread an Apartment; other threads that hold a pointer to it post calls, which
// the owner runs by draining. The table and each queue have their own mutex, and outside code runs
// unlocked, except for the waker.
std::string GuidToString(const GUID& g) {
  // 38 characters plus the terminating NUL.
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  return text;
}

std::string HResultText(HRESULT hr) {
  const char* what = nullptr;
  switch (hr) {
    case S_OK:
      what = "The operation completed successfully";
      break;
    case E_NOTIMPL:
      what = "Not implemented";
      break;
    case E_NOINTERFACE:
      what = "No such interface supported";
      break;
    case E_POINTER:
      what = "Invalid pointer";
      break;
    case E_ABORT:
      what = "Operation aborted";
      break;
    case E_FAIL:
      what = "Unspecified error";
      break;
    case E_UNEXPECTED:
      what = "Catastrophic failure";
      break;
    case E_ACCESSDENIED:
      what = "Access is denied";
      break;
    case E_HANDLE:
      what = "The handle is invalid";
      break;
    case E_OUTOFMEMORY:
      what = "Not enough memory resources are available to complete this operation";
      break;
    case E_INVALIDARG:
      what = "The parameter is incorrect";
      break;
    case CLASS_E_NOAGGREGATION:
      what = "Class does not support aggregation";
      break;
    case REGDB_E_CLASSNOTREG:
      what = "Class not registered";
      break;
    case CO_E_NOTINITIALIZED:
      what = "CoInitialize has not been called";
      break;
    case MakeHResult(0x80070718u):  // HRESULT_FROM_WIN32(ERROR_NOT_ENOUGH_QUOTA)
      what = "Not enough quota is available to process this command";
      break;
    default:
      break;
  }
  char code[16];
  // The cast makes %08X print the raw bits of the negative value, so E_FAIL shows as 0x80004005.
  std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
  return what ? std::string(what) + " (" + code + ")" : std::string("Error ") + code;
}

EOleSysError::EOleSysError(HRESULT hr) : EOleSysError(hr, HResultText(hr)) {}
EOleSysError::EOleSysError(HRESULT hr, const std::string& message) : std::runtime_error(message), hr_(hr) {}

HRESULT ResultFromCaughtException() noexcept {
  // A bare throw with no exception in flight would end the process, so that case is answered
  // first.
  if (!std::current_exception()) return E_UNEXPECTED;
  try {
    throw;
  } catch (const EOleSysError& e) {
    // An exception can be built with a success code such as S_FALSE; passing that on would report
    // the failure as success.
    return FAILED(e.ErrorCode()) ? e.ErrorCode() : E_FAIL;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

// ---- Registry -------------------------------------------------------------------------

namespace {
struct GuidLess {
  // Compares field by field in order. Two GUIDs of which neither is less count as the same key.
  bool operator()(const GUID& a, const GUID& b) const {
    return std::tie(a.Data1, a.Data2, a.Data3, a.Data4[0], a.Data4[1], a.Data4[2], a.Data4[3], a.Data4[4], a.Data4[5],
                    a.Data4[6], a.Data4[7]) < std::tie(b.Data1, b.Data2, b.Data3, b.Data4[0], b.Data4[1], b.Data4[2],
                                                       b.Data4[3], b.Data4[4], b.Data4[5], b.Data4[6], b.Data4[7]);
  }
};

struct Registry {
  std::shared_mutex mutex;
  std::map<CLSID, ClassFactory, GuidLess> classes;
};

Registry& TheRegistry() {
  // Built on first use, so registering from another file's static initialiser works.
  static Registry registry;
  return registry;
}

// Installs factory and returns the one it displaced, in one locked step. An empty factory only
// removes the entry, so the table never holds an empty one.
ClassFactory Exchange(const CLSID& clsid, ClassFactory factory) {
  Registry& r = TheRegistry();
  std::unique_lock lock(r.mutex);
  ClassFactory previous;
  auto it = r.classes.find(clsid);
  if (it != r.classes.end()) {
    previous = std::move(it->second);
    r.classes.erase(it);
  }
  if (factory) r.classes.emplace(clsid, std::move(factory));
  return previous;
}
}  // namespace

void CoRegisterClass(const CLSID& clsid, ClassFactory factory) { (void)Exchange(clsid, std::move(factory)); }
void CoUnregisterClass(const CLSID& clsid) { (void)Exchange(clsid, nullptr); }

ScopedClassRegistration::ScopedClassRegistration(const CLSID& clsid, ClassFactory factory)
    : clsid_(clsid), previous_(Exchange(clsid, std::move(factory))) {}
// Scopes on one clsid must end in reverse order: with A registered, B then C installed, ending C
// restores B and ending B restores A. If nothing was there before, the class becomes unregistered
// again.
ScopedClassRegistration::~ScopedClassRegistration() { (void)Exchange(clsid_, std::move(previous_)); }

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD /*context*/, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  // A factory may itself create or register classes, which could deadlock if the registry lock
  // were still held.
  ClassFactory factory;
  {
    Registry& r = TheRegistry();
    std::shared_lock lock(r.mutex);
    auto it = r.classes.find(clsid);
    if (it == r.classes.end()) return REGDB_E_CLASSNOTREG;
    factory = it->second;  // copied, so the factory runs without the lock held
  }
  return CatchToHResult([&] { return factory(iid, object); });
}

// ---- Apartment ------------------------------------------------------------------------

struct Apartment::State {
  mutable std::mutex mutex;
  std::condition_variable arrived;
  std::deque<Call> calls;
  // Runs with mutex held, so it must not call back into this apartment; it should only schedule a
  // drain.
  Waker waker;
  bool closed = false;
};

Apartment::Apartment() : state_(std::make_unique<State>()) {}
Apartment::~Apartment() = default;

bool Apartment::Post(Call call) {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->closed) return false;
    // Only the step from empty to non-empty wakes the owner: three posts before a drain give one
    // wake, which is enough because Drain runs until the queue is empty.
    const bool was_empty = state_->calls.empty();
    state_->calls.push_back(std::move(call));
    // The waker runs under the lock so that SetWaker(nullptr) waits for a wake in flight.
    if (was_empty && state_->waker) state_->waker();
  }
  state_->arrived.notify_one();
  return true;
}

// Calls run unlocked, so they may post or close. With two calls queued and the first posting a
// third, this returns 3.
std::size_t Apartment::Drain() {
  std::size_t ran = 0;
  for (;;) {
    Call call;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->calls.empty()) return ran;
      call = std::move(state_->calls.front());
      state_->calls.pop_front();
    }
    (void)CatchToHResult(call);  // a callback's failure is its own; the queue goes on
    ++ran;
  }
}

std::size_t Apartment::WaitAndDrain(std::chrono::milliseconds timeout) {
  {
    std::unique_lock lock(state_->mutex);
    // The predicate is tested before waiting, so work already queued is not missed and spurious
    // wake-ups are ignored. Closing also ends the wait.
    state_->arrived.wait_for(lock, timeout, [this] { return !state_->calls.empty() || state_->closed; });
  }
  return Drain();
}

void Apartment::SetWaker(Waker waker) {
  std::lock_guard lock(state_->mutex);
  state_->waker = std::move(waker);
  // Calls queued before the waker was installed woke nobody, and later posts to the non-empty
  // queue would not either.
  if (!state_->calls.empty() && state_->waker) state_->waker();
}

void Apartment::Close() {
  // Destroying a call can run destructors that use this apartment, which would deadlock under the
  // lock.
  std::deque<Call> dropped;
  {
    std::lock_guard lock(state_->mutex);
    state_->closed = true;
    state_->waker = nullptr;
    dropped.swap(state_->calls);
  }
  state_->arrived.notify_all();
  // dropped calls are destroyed here, outside the lock
}

bool Apartment::IsClosed() const {
  std::lock_guard lock(state_->mutex);
  return state_->closed;
}

namespace {
struct ThreadApartment {
  // Shared, so a poster may outlive the owner's use of it; after closing, its Post just returns
  // false.
  std::shared_ptr<Apartment> apartment;
  int entries = 0;
  // A thread that ends without leaving its apartment closes it all the same: nobody would
  // drain what is posted to it, and what it holds (counted objects) is released.
  ~ThreadApartment() {
    if (apartment) apartment->Close();
  }
};
thread_local ThreadApartment t_apartment;
}  // namespace

HRESULT CoInitialize(void* reserved) {
  if (reserved) return E_INVALIDARG;
  // The first call sees 0 and creates the apartment; a second sees 1 and returns S_FALSE, yet
  // still needs its own CoUninitialize.
  if (t_apartment.entries++ > 0) return S_FALSE;
  t_apartment.apartment = std::make_shared<Apartment>();
  return S_OK;
}

void CoUninitialize() {
  // A surplus call is ignored, so the count cannot go negative.
  if (t_apartment.entries == 0) return;
  if (--t_apartment.entries > 0) return;
  // The thread's pointer is cleared before closing, so destructors run by Close already see no
  // current apartment.
  if (auto a = std::exchange(t_apartment.apartment, nullptr)) a->Close();
}

std::shared_ptr<Apartment> CoGetApartment() { return t_apartment.apartment; }
