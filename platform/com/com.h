// SPDX-License-Identifier: GPL-3.0-or-later
// The COM core: result codes, GUIDs, IUnknown, ComPtr, the class registry behind
// CoCreateInstance and the main thread's apartment.
//
// The vocabulary (HRESULT, GUID, IUnknown, CoCreateInstance, ...) is kept global, as the
// program's code uses it the way it would on its first platform. Everything here is plain
// C++: no Qt, no event loop. Interfaces are declared with fixed-width types only, since
// `long` is 8 bytes on Linux.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

using HRESULT = std::int32_t;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using ULONG = std::uint32_t;
using QWORD = std::uint64_t;
using BOOL = std::int32_t;

inline constexpr HRESULT MakeHResult(std::uint32_t bits) { return static_cast<HRESULT>(bits); }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = MakeHResult(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = MakeHResult(0x80004002u);
inline constexpr HRESULT E_POINTER = MakeHResult(0x80004003u);
inline constexpr HRESULT E_ABORT = MakeHResult(0x80004004u);
inline constexpr HRESULT E_FAIL = MakeHResult(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = MakeHResult(0x8000FFFFu);
inline constexpr HRESULT E_ACCESSDENIED = MakeHResult(0x80070005u);
inline constexpr HRESULT E_HANDLE = MakeHResult(0x80070006u);
inline constexpr HRESULT E_OUTOFMEMORY = MakeHResult(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = MakeHResult(0x80070057u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = MakeHResult(0x80040110u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHResult(0x80040154u);
inline constexpr HRESULT CO_E_NOTINITIALIZED = MakeHResult(0x800401F0u);

inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// Creation contexts. The registry holds in-process classes only; the flags are accepted
// so that callers can state what they ask for.
inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;

struct GUID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {};

  friend constexpr bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return false;
    return true;
  }
};
static_assert(sizeof(GUID) == 16);
using IID = GUID;
using CLSID = GUID;

namespace com_detail {
constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::invalid_argument("not a hexadecimal digit");
}
constexpr std::uint32_t Hex(std::string_view s, std::size_t pos, std::size_t digits) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < digits; ++i) v = v * 16 + static_cast<std::uint32_t>(HexDigit(s[pos + i]));
  return v;
}
}  // namespace com_detail

// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (braces optional). Used in constant
// expressions, so a malformed literal fails to compile.
constexpr GUID MakeGuid(std::string_view text) {
  if (text.size() == 38) {
    if (text.front() != '{' || text.back() != '}') throw std::invalid_argument("bad GUID braces");
    text = text.substr(1, 36);
  }
  if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
    throw std::invalid_argument("bad GUID text");
  using com_detail::Hex;
  GUID g;
  g.Data1 = Hex(text, 0, 8);
  g.Data2 = static_cast<std::uint16_t>(Hex(text, 9, 4));
  g.Data3 = static_cast<std::uint16_t>(Hex(text, 14, 4));
  g.Data4[0] = static_cast<std::uint8_t>(Hex(text, 19, 2));
  g.Data4[1] = static_cast<std::uint8_t>(Hex(text, 21, 2));
  for (int i = 0; i < 6; ++i)
    g.Data4[2 + i] = static_cast<std::uint8_t>(Hex(text, 24 + 2 * static_cast<std::size_t>(i), 2));
  return g;
}

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}": 38 characters, upper-case hexadecimal.
std::string GuidToString(const GUID& g);

// Every interface declares its IID as `static constexpr IID kIid`; IidOf<I> is how code
// names it, so an interface without one does not compile.
template <class I>
inline constexpr const IID& IidOf = I::kIid;

struct IUnknown {
  static constexpr IID kIid = MakeGuid("{00000000-0000-0000-C000-000000000046}");
  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};
inline constexpr const IID& IID_IUnknown = IUnknown::kIid;

// The platform's COM error: a failed HRESULT raised as an exception.
class EOleSysError : public std::runtime_error {
 public:
  explicit EOleSysError(HRESULT hr);
  EOleSysError(HRESULT hr, const std::string& message);
  HRESULT ErrorCode() const noexcept { return hr_; }

 private:
  HRESULT hr_;
};

// A readable text for a result code, such as "Unspecified error (0x80004005)".
std::string HResultText(HRESULT hr);

// Raises EOleSysError when hr is a failure; returns hr otherwise.
inline HRESULT OleCheck(HRESULT hr) {
  if (FAILED(hr)) throw EOleSysError(hr);
  return hr;
}

// Returns from the calling function when hr is a failure.
#define RETURN_IF_FAILED(expr)             \
  do {                                     \
    const HRESULT hr_once_ = (expr);       \
    if (FAILED(hr_once_)) return hr_once_; \
  } while (false)

// ---- Exceptions at call boundaries ------------------------------------------------------
//
// No exception may leave a COM method or a C library's callback. Every such boundary ends
// its try block with CATCH_RETURN() (methods) or runs its body through CatchToHResult (C
// callbacks, destructors, loops that must go on), so each maps exceptions the same way.

// The result code of the exception being handled: an EOleSysError's own (failure) code,
// E_OUTOFMEMORY for std::bad_alloc, E_FAIL for anything else. E_UNEXPECTED when no
// exception is being handled.
HRESULT ResultFromCaughtException() noexcept;

// Closes a try block at a COM entry point: any exception becomes the method's result.
#define CATCH_RETURN()                  \
  catch (...) {                         \
    return ResultFromCaughtException(); \
  }

// Runs body and returns its result (S_OK for a body returning nothing), or the result code
// of the exception it raised.
template <class Body>
HRESULT CatchToHResult(Body&& body) noexcept {
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
      body();
      return S_OK;
    } else {
      return static_cast<HRESULT>(body());
    }
  }
  CATCH_RETURN()
}

// A counted reference. Every member says whether it adds a reference:
// construction from a raw pointer does (use Attach to adopt one), put() releases the
// current reference first and hands out the slot for an out-parameter that arrives counted.
template <class T>
class ComPtr {
 public:
  ComPtr() noexcept = default;
  ComPtr(std::nullptr_t) noexcept {}
  // Adds a reference.
  explicit ComPtr(T* p) noexcept : p_(p) {
    if (p_) p_->AddRef();
  }
  ComPtr(const ComPtr& other) noexcept : ComPtr(other.p_) {}
  ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  ComPtr(const ComPtr<U>& other) noexcept : ComPtr(static_cast<T*>(other.get())) {}
  ~ComPtr() { reset(); }

  ComPtr& operator=(const ComPtr& other) noexcept {
    ComPtr(other).swap(*this);
    return *this;
  }
  ComPtr& operator=(ComPtr&& other) noexcept {
    ComPtr(std::move(other)).swap(*this);
    return *this;
  }
  ComPtr& operator=(std::nullptr_t) noexcept {
    reset();
    return *this;
  }

  T* get() const noexcept { return p_; }
  T* operator->() const noexcept { return p_; }
  T& operator*() const noexcept { return *p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }

  // Releases the reference held, if any.
  void reset() noexcept {
    if (T* p = std::exchange(p_, nullptr)) p->Release();
  }
  // Adopts a reference that is already counted (no AddRef).
  void attach(T* p) noexcept {
    reset();
    p_ = p;
  }
  // Gives up the reference without releasing it.
  [[nodiscard]] T* detach() noexcept { return std::exchange(p_, nullptr); }
  // Releases the current reference and returns the slot for a counted out-parameter.
  T** put() noexcept {
    reset();
    return &p_;
  }
  void** put_void() noexcept { return reinterpret_cast<void**>(put()); }
  void swap(ComPtr& other) noexcept { std::swap(p_, other.p_); }

  // QueryInterface into an out-pointer; returns the result code.
  template <class U>
  HRESULT query_to(U** out) const noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!p_) return E_POINTER;
    return p_->QueryInterface(IidOf<U>, reinterpret_cast<void**>(out));
  }
  template <class U>
  HRESULT query_to(ComPtr<U>* out) const noexcept {
    return query_to(out->put());
  }
  // QueryInterface that raises EOleSysError on failure.
  template <class U>
  ComPtr<U> query() const {
    ComPtr<U> result;
    OleCheck(query_to(result.put()));
    return result;
  }
  // QueryInterface that gives null on failure.
  template <class U>
  ComPtr<U> try_query() const noexcept {
    ComPtr<U> result;
    (void)query_to(result.put());
    return result;
  }

  friend bool operator==(const ComPtr& a, const ComPtr& b) noexcept { return a.p_ == b.p_; }
  friend bool operator==(const ComPtr& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

 private:
  T* p_ = nullptr;
};

// Implementation base for COM objects: one atomic count, QueryInterface over the listed
// interfaces (and IUnknown through the first). The object deletes itself at count zero.
template <class... Interfaces>
class ComObject : public Interfaces... {
  static_assert(sizeof...(Interfaces) > 0);
  using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

 public:
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid == IID_IUnknown) {
      *object = static_cast<IUnknown*>(static_cast<First*>(this));
    } else {
      ((iid == IidOf<Interfaces> ? (void)(*object = static_cast<Interfaces*>(this)) : (void)0), ...);
      if (!*object) *object = QueryExtra(iid);
    }
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }
  ULONG Release() override {
    const ULONG left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
  }

 protected:
  ComObject() = default;
  virtual ~ComObject() = default;
  // Further interfaces an object answers without inheriting them; null for none.
  virtual void* QueryExtra(const IID&) { return nullptr; }

 private:
  std::atomic<ULONG> refs_{0};
};

// Creates a ComObject-derived object and holds the first reference.
template <class T, class... Args>
ComPtr<T> MakeCom(Args&&... args) {
  return ComPtr<T>(new T(std::forward<Args>(args)...));
}

// ---- The class registry ---------------------------------------------------------------

// Creates an instance of a class and queries it for iid into *object.
using ClassFactory = std::function<HRESULT(const IID& iid, void** object)>;

// Registers a factory for clsid, replacing any earlier one. Thread-safe.
void CoRegisterClass(const CLSID& clsid, ClassFactory factory);
// Removes the registration of clsid.
void CoUnregisterClass(const CLSID& clsid);

// Registers a factory for its lifetime and restores what was registered before (tests use
// this to put fakes in place of the real classes).
class ScopedClassRegistration {
 public:
  ScopedClassRegistration(const CLSID& clsid, ClassFactory factory);
  ~ScopedClassRegistration();
  ScopedClassRegistration(const ScopedClassRegistration&) = delete;
  ScopedClassRegistration& operator=(const ScopedClassRegistration&) = delete;

 private:
  CLSID clsid_;
  ClassFactory previous_;
};

// A factory for a ComObject-derived class that is default-constructible.
template <class T>
ClassFactory FactoryFor() {
  return [](const IID& iid, void** object) -> HRESULT {
    ComPtr<T> instance = MakeCom<T>();
    return instance->QueryInterface(iid, object);
  };
}

// Looks clsid up in the registry and creates an instance asking for iid.
// REGDB_E_CLASSNOTREG when no class is registered, CLASS_E_NOAGGREGATION for an outer
// object, E_POINTER for a null out-parameter. Does not require CoInitialize.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD context, const IID& iid, void** object);

// Typed creation: raises EOleSysError on failure.
template <class I>
ComPtr<I> CoCreate(const CLSID& clsid, DWORD context = CLSCTX_INPROC_SERVER) {
  ComPtr<I> result;
  OleCheck(CoCreateInstance(clsid, nullptr, context, IidOf<I>, result.put_void()));
  return result;
}
// Typed creation that returns the result code.
template <class I>
HRESULT TryCoCreate(const CLSID& clsid, ComPtr<I>* out, DWORD context = CLSCTX_INPROC_SERVER) {
  return CoCreateInstance(clsid, nullptr, context, IidOf<I>, out->put_void());
}

// ---- The apartment ----------------------------------------------------------------------

// A queue of calls that run on the thread that owns the apartment. Any thread may post;
// only the owning thread drains. Posting to a closed apartment does nothing.
class Apartment {
 public:
  using Call = std::function<void()>;
  using Waker = std::function<void()>;

  // Queues call; returns false when the apartment is closed. Thread-safe. Wakes the
  // owner (through the waker) when the queue was empty.
  bool Post(Call call);
  // Runs every queued call on the calling (owning) thread, in order; returns how many ran.
  // A call that throws is caught and dropped: one faulty callback never stops the queue.
  std::size_t Drain();
  // Waits until a call is queued or the timeout passes, then drains. For threads that run
  // no event loop (tests, tools).
  std::size_t WaitAndDrain(std::chrono::milliseconds timeout);
  // The waker is called from the posting thread when work arrives; the event loop installs
  // one that schedules Drain on the owning thread.
  void SetWaker(Waker waker);
  // Drops queued calls and refuses new ones.
  void Close();
  bool IsClosed() const;

  Apartment();
  ~Apartment();
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Enters the calling thread into a single-threaded apartment (S_OK), or counts one more
// entry when it already is in one (S_FALSE). The argument is reserved and must be null.
HRESULT CoInitialize(void* reserved);
// Leaves the apartment once; the last call closes it, dropping any queued calls. A thread
// that ends without the last call closes its apartment when it ends.
void CoUninitialize();
// The calling thread's apartment, or null when it never called CoInitialize (or left it).
// Objects that call back (engines) keep this to post their notifications to the thread
// that created them.
std::shared_ptr<Apartment> CoGetApartment();
