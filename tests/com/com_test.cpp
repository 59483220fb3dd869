// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/com/com.h"

namespace {

// The interface that the test objects offer. Its destructor is protected and not virtual, so an
// object cannot be deleted through an interface pointer; its life ends through Release.
struct IFoo : IUnknown {
  static constexpr IID kIid = MakeGuid("{11111111-2222-3333-4455-66778899AABB}");
  virtual int Value() = 0;

 protected:
  ~IFoo() = default;
};
// No class here implements this one, so a query for it has to fail. Its identifier differs from
// the one above in the first eight digits alone.
struct IBar : IUnknown {
  static constexpr IID kIid = MakeGuid("{AAAAAAAA-2222-3333-4455-66778899AABB}");

 protected:
  ~IBar() = default;
};

// The number of Foo objects alive, which shows whether the last reference really destroyed one. It
// is atomic because a reference can be dropped on another thread, as in the apartment tests. A
// test has to bring it back to 0, since others compare it with exact numbers.
std::atomic<int> g_alive{0};

class Foo : public ComObject<IFoo> {
 public:
  Foo() { ++g_alive; }
  ~Foo() override { --g_alive; }
  int Value() override { return 42; }
};

// Unknown to the registry except while a ScopedClassRegistration for it is in scope.
constexpr CLSID kFooClass = MakeGuid("{12345678-0000-0000-0000-000000000001}");

TEST(Guid, ParsesAndPrintsInUpperCaseBraces) {
  // Being constexpr, this also shows that the text can be parsed at compile time; lower case
  // digits are accepted.
  constexpr GUID g = MakeGuid("{d67c0280-c743-11cd-80e5-00aa003e4b50}");
  EXPECT_EQ(g.Data1, 0xD67C0280u);
  EXPECT_EQ(g.Data4[7], 0x50);
  EXPECT_EQ(GuidToString(g), "{D67C0280-C743-11CD-80E5-00AA003E4B50}");
  // The braces may be left out.
  EXPECT_EQ(MakeGuid("D67C0280-C743-11CD-80E5-00AA003E4B50"), g);
  // One digit short in the last group; the next line has the full length but a letter that is no
  // hex digit.
  EXPECT_THROW(MakeGuid("{D67C0280-C743-11CD-80E5-00AA003E4B5}"), std::invalid_argument);
  EXPECT_THROW(MakeGuid("{D67C0280-C743-11CD-80E5-00AA003E4B5G}"), std::invalid_argument);
}

// The count goes 1 for a, 2 for b, then 3 and back to 2 by hand. Moving b to c and detaching c
// leave it at 2, as the reference only changes hands. The raw Release makes it 1, and resetting a
// destroys the object.
TEST(ComPtr, CountsReferencesExactly) {
  {
    ComPtr<IFoo> a = MakeCom<Foo>();
    EXPECT_EQ(g_alive, 1);
    ComPtr<IFoo> b = a;  // AddRef
    EXPECT_EQ(b->AddRef(), 3u);
    EXPECT_EQ(b->Release(), 2u);
    ComPtr<IFoo> c = std::move(b);
    EXPECT_FALSE(b);
    IFoo* raw = c.detach();
    EXPECT_EQ(raw->Release(), 1u);
    a.reset();
    // Checked inside the scope, so it is the reset that destroyed the object and not the end of
    // the block.
    EXPECT_EQ(g_alive, 0);
  }
  EXPECT_EQ(g_alive, 0);
}

// Three ways to ask for an interface, told apart by how they fail: query throws, try_query gives
// an empty pointer, and query_to returns the result code.
TEST(ComPtr, QueryVariants) {
  ComPtr<IFoo> foo = MakeCom<Foo>();
  ComPtr<IUnknown> unk = foo.query<IUnknown>();
  EXPECT_TRUE(unk);
  EXPECT_FALSE(foo.try_query<IBar>());
  ComPtr<IBar> bar;
  EXPECT_EQ(foo.query_to(&bar), E_NOINTERFACE);
  try {
    (void)foo.query<IBar>();
    // Reached only when the query did not throw.
    FAIL();
  } catch (const EOleSysError& e) {
    EXPECT_EQ(e.ErrorCode(), E_NOINTERFACE);
  }
  foo.reset();
  // Both pointers share one object, so it goes away with the second reset.
  unk.reset();
  EXPECT_EQ(g_alive, 0);
}

// A fake that counts every AddRef and Release and never deletes itself: each row below
// uses one ComPtr member on it and states exactly how many of each the member costs.
class CountingFoo final : public IFoo {
 public:
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid == IidOf<IFoo> || iid == IidOf<IUnknown>) {
      *object = static_cast<IFoo*>(this);
      // The caller receives a counted reference, as COM requires. A pointer that takes the result
      // must not add another.
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override {
    ++addRefs;
    return ++refs;
  }
  ULONG Release() override {
    ++releases;
    // No delete at zero: the object lives on the stack of the test, and its counters are read
    // after the pointers are gone.
    return --refs;
  }
  int Value() override { return 7; }

  int addRefs = 0;
  int releases = 0;
  // Kept next to the two totals because they answer different questions: the totals show how much
  // work a member did, and this one shows who still holds the object.
  ULONG refs = 1;  // the test's own reference
};

TEST(ComPtr, EveryMemberAddsAndReleasesExactlyWhatItSays) {
  struct Row {
    const char* member;
    std::function<void(CountingFoo&)> use;  // every ComPtr it makes is gone when it returns
    // What the whole row costs, with the destructors of its pointers included, and not the member
    // alone.
    int addRefs, releases;
  };
  const Row rows[] = {
      {"construct from a raw pointer adds one; the destructor releases it",
       [](CountingFoo& f) {
         ComPtr<IFoo> p(&f);
         EXPECT_EQ(f.refs, 2u);
       },
       1, 1},
      {"construct from nullptr, default construct: nothing",
       [](CountingFoo&) {
         ComPtr<IFoo> a(nullptr), b;
         EXPECT_FALSE(a);
         EXPECT_FALSE(b);
       },
       0, 0},
      {"copy construct adds one; a converting copy too",
       [](CountingFoo& f) {
         ComPtr<IFoo> a(&f);
         ComPtr<IFoo> b(a);
         ComPtr<IUnknown> u(a);
         // The test's own reference, and one each for a, b and u.
         EXPECT_EQ(f.refs, 4u);
         EXPECT_EQ(b.get(), &f);
       },
       3, 3},
      {"move construct takes the reference over",
       [](CountingFoo& f) {
         ComPtr<IFoo> a(&f);
         ComPtr<IFoo> b(std::move(a));
         EXPECT_FALSE(a);
         EXPECT_EQ(f.refs, 2u);
       },
       1, 1},
      {"copy assign adds one to the new and releases the old; onto itself it keeps the count",
       [](CountingFoo& f) {
         // Declared before the pointers and so destroyed after them; b may still point to it until
         // it is assigned.
         CountingFoo other;
         ComPtr<IFoo> a(&f), b(&other);
         b = a;
         EXPECT_EQ(other.refs, 1u) << "the old reference is released";
         EXPECT_EQ(f.refs, 3u);
         auto& self = b;
         // The object must stay alive even though the old and the new pointer are the same. That
         // is an extra add and release, which makes 3 of both with the two pointers' own.
         b = self;
         EXPECT_EQ(f.refs, 3u);
         EXPECT_EQ(other.addRefs, 1);
         EXPECT_EQ(other.releases, 1);
       },
       3, 3},  // the self-assignment copies and releases once
      {"move assign takes over and releases the old",
       [](CountingFoo& f) {
         CountingFoo other;
         ComPtr<IFoo> a(&f), b(&other);
         // The reference f already had for a becomes b's without a new AddRef, while the one b had
         // on other is released.
         b = std::move(a);
         EXPECT_FALSE(a);
         EXPECT_EQ(other.refs, 1u);
         EXPECT_EQ(f.refs, 2u);
       },
       1, 1},
      {"= nullptr and reset release at once",
       [](CountingFoo& f) {
         ComPtr<IFoo> a(&f), b(&f);
         a = nullptr;
         EXPECT_FALSE(a);
         EXPECT_EQ(f.refs, 2u);
         b.reset();
         EXPECT_EQ(f.refs, 1u);
       },
       2, 2},
      {"put() releases first and takes the counted out-parameter as it comes",
       [](CountingFoo& f) {
         ComPtr<IFoo> a(&f);
         // Points at the pointer inside a, so the query below writes straight into it. The old
         // reference has to be released first, or that write would lose it. The two adds are the
         // constructor's and the query's.
         IFoo** slot = a.put();
         EXPECT_EQ(f.refs, 1u);
         EXPECT_EQ(*slot, nullptr);
         EXPECT_EQ(f.QueryInterface(IidOf<IFoo>, reinterpret_cast<void**>(slot)), S_OK);
         EXPECT_EQ(a.get(), &f);
       },
       2, 2},
      {"attach() adopts a counted reference without adding one, releasing what it held",
       [](CountingFoo& f) {
         ComPtr<IFoo> a(&f);
         f.AddRef();
         // The count is 3 here: the test's, the one a holds and the one added by hand. Attaching
         // drops the held one and keeps the other, which works even though both are for the same
         // object.
         a.attach(&f);
         EXPECT_EQ(f.refs, 2u);
       },
       2, 2},
      {"detach() hands the reference out without releasing it",
       [](CountingFoo& f) {
         ComPtr<IFoo> a(&f);
         IFoo* raw = a.detach();
         EXPECT_FALSE(a);
         EXPECT_EQ(f.refs, 2u);
         // After detach the pointer no longer releases anything, so the caller has to.
         raw->Release();
       },
       1, 1},
      {"a query that succeeds adds one to the new pointer",
       [](CountingFoo& f) {
         ComPtr<IFoo> a(&f);
         ComPtr<IUnknown> u = a.query<IUnknown>();
         EXPECT_EQ(u.get(), static_cast<IUnknown*>(&f));
       },
       2, 2},
      {"a failing query adds nothing and leaves the target empty",
       [](CountingFoo& f) {
         ComPtr<IFoo> a(&f);
         EXPECT_FALSE(a.try_query<IBar>());
         ComPtr<IBar> bar;
         // The target must stay empty on failure, or its destructor would release a reference that
         // was never given.
         EXPECT_EQ(a.query_to(&bar), E_NOINTERFACE);
         EXPECT_FALSE(bar);
         EXPECT_THROW((void)a.query<IBar>(), EOleSysError);
         EXPECT_EQ(f.refs, 2u);
       },
       1, 1},
  };
  for (const Row& row : rows) {
    // Adds the row's name to failures inside the lambda too, which knows nothing of the table.
    SCOPED_TRACE(row.member);
    CountingFoo f;
    row.use(f);
    EXPECT_EQ(f.addRefs, row.addRefs);
    EXPECT_EQ(f.releases, row.releases);
    // Back to the test's own reference once the row's pointers are gone.
    EXPECT_EQ(f.refs, 1u) << "unbalanced";
  }
}

// A class can be created while its registration is in scope and not before or after. An object
// made in that time outlives the registration: foo is released after the scope has ended.
TEST(Registry, CreatesRegisteredClassesAndRestoresOnScopeEnd) {
  ComPtr<IFoo> foo;
  EXPECT_EQ(TryCoCreate(kFooClass, &foo), REGDB_E_CLASSNOTREG);
  {
    ScopedClassRegistration reg(kFooClass, FactoryFor<Foo>());
    // Asserted because the next line calls through the pointer.
    ASSERT_EQ(TryCoCreate(kFooClass, &foo), S_OK);
    EXPECT_EQ(foo->Value(), 42);
    ComPtr<IBar> bar;
    // The class is found this time, so the result differs from that of an unregistered one: the
    // object exists but lacks the interface.
    EXPECT_EQ(TryCoCreate(kFooClass, &bar), E_NOINTERFACE);
    EXPECT_FALSE(bar);
    // A non-null outer object asks for aggregation, which these classes refuse.
    EXPECT_EQ(CoCreateInstance(kFooClass, foo.get(), CLSCTX_INPROC_SERVER, IidOf<IFoo>, bar.put_void()),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(CoCreateInstance(kFooClass, nullptr, CLSCTX_INPROC_SERVER, IidOf<IFoo>, nullptr), E_POINTER);
  }
  ComPtr<IFoo> again;
  EXPECT_EQ(TryCoCreate(kFooClass, &again), REGDB_E_CLASSNOTREG);
  foo.reset();
  EXPECT_EQ(g_alive, 0);
}

TEST(Registry, FactoryThatThrowsGivesFailure) {
  // An exception must not cross the COM boundary. One that carries no code arrives as E_FAIL,
  // which CoCreate then turns into an exception of its own on the caller's side.
  ScopedClassRegistration reg(kFooClass, [](const IID&, void**) -> HRESULT { throw std::runtime_error("x"); });
  ComPtr<IFoo> foo;
  EXPECT_EQ(TryCoCreate(kFooClass, &foo), E_FAIL);
  EXPECT_THROW(CoCreate<IFoo>(kFooClass), EOleSysError);
}

// COM methods report by result code, so whatever a body throws has to become a failure code. An
// EOleSysError that carries S_FALSE becomes E_FAIL, as a throw must not look like success to the
// caller.
TEST(CatchToHResult, MapsEveryExceptionToOneResult) {
  struct Case {
    const char* what;
    std::function<HRESULT()> body;
    HRESULT expected;
  };
  const Case cases[] = {
      {"result passes through", [] { return S_FALSE; }, S_FALSE},
      {"failure passes through", [] { return E_ACCESSDENIED; }, E_ACCESSDENIED},
      {"COM error keeps its code", []() -> HRESULT { throw EOleSysError(E_HANDLE); }, E_HANDLE},
      {"COM error with a success code", []() -> HRESULT { throw EOleSysError(S_FALSE); }, E_FAIL},
      {"out of memory", []() -> HRESULT { throw std::bad_alloc(); }, E_OUTOFMEMORY},
      {"standard exception", []() -> HRESULT { throw std::runtime_error("x"); }, E_FAIL},
      {"not an exception class", []() -> HRESULT { throw 7; }, E_FAIL},
  };
  for (const Case& c : cases) EXPECT_EQ(CatchToHResult(c.body), c.expected) << c.what;

  bool ran = false;
  EXPECT_EQ(CatchToHResult([&] { ran = true; }), S_OK);  // a body returning nothing
  EXPECT_TRUE(ran);
  // With no exception in flight there is nothing to translate, and the function has to say so
  // without ending the process.
  EXPECT_EQ(ResultFromCaughtException(), E_UNEXPECTED);  // outside a catch block
}

TEST(Registry, FactoryErrorCodeReachesTheCaller) {
  // Unlike the runtime_error above, this exception brings its own code, and that code must not be
  // flattened to E_FAIL.
  ScopedClassRegistration reg(kFooClass, [](const IID&, void**) -> HRESULT { throw EOleSysError(E_ACCESSDENIED); });
  ComPtr<IFoo> foo;
  EXPECT_EQ(TryCoCreate(kFooClass, &foo), E_ACCESSDENIED);
}

TEST(Apartment, CallsFromOtherThreadsRunOnTheOwnerInOrder) {
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  // Entering again on the same thread succeeds with S_FALSE and still counts, so two calls of
  // CoUninitialize are needed further down.
  EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
  std::shared_ptr<Apartment> apartment = CoGetApartment();
  ASSERT_TRUE(apartment);
  const auto owner = std::this_thread::get_id();
  std::vector<int> seen;
  // Atomic because the waker can run on the thread that posts.
  std::atomic<int> wakes{0};
  apartment->SetWaker([&] { ++wakes; });
  std::thread poster([&] {
    // The number is captured by value, since the loop has moved on by the time the call runs. Call
    // 50 throws after it has stored its number, so the list is still complete if the drain carries
    // on with the next call.
    for (int i = 0; i < 100; ++i)
      apartment->Post([&, i] {
        EXPECT_EQ(std::this_thread::get_id(), owner);
        seen.push_back(i);
        if (i == 50) throw std::runtime_error("one faulty callback");
      });
  });
  // Joined before draining, so the queue is full and one drain must run exactly 100 calls. They
  // run on this thread, which is why the plain vector needs no lock.
  poster.join();
  // At least one wake is required; how many posts share one is left open.
  EXPECT_GE(wakes.load(), 1);
  EXPECT_EQ(apartment->Drain(), 100u);
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
  // The waker refers to a local counter, so it is taken out before that counter goes away.
  apartment->SetWaker(nullptr);
  CoUninitialize();
  EXPECT_TRUE(CoGetApartment());  // still entered once
  CoUninitialize();
  EXPECT_FALSE(CoGetApartment());
  // The shared pointer keeps the apartment object itself valid after closing, so a late caller
  // gets a refusal and not a dangling pointer.
  EXPECT_TRUE(apartment->IsClosed());
  EXPECT_FALSE(apartment->Post([] {}));
}

// A thread that ends without leaving its apartment must still close it and drop the calls in its
// queue, along with the references they hold.
TEST(Apartment, ClosesWithItsThreadAndReleasesWhatItHeld) {
  std::shared_ptr<Apartment> apartment;
  ComPtr<IFoo> held = MakeCom<Foo>();
  ASSERT_EQ(g_alive, 1);
  std::thread orphan([&] {
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    apartment = CoGetApartment();
    // Queued, never drained: the thread ends without CoUninitialize.
    EXPECT_TRUE(apartment->Post([foo = held] { (void)foo->Value(); }));
  });
  orphan.join();
  held.reset();
  ASSERT_TRUE(apartment);
  EXPECT_TRUE(apartment->IsClosed());
  EXPECT_EQ(g_alive, 0);  // the queued call and its reference are gone
  ComPtr<IFoo> later = MakeCom<Foo>();
  // The refused call is destroyed with its captured reference, which leaves later as the sole
  // owner.
  EXPECT_FALSE(apartment->Post([foo = later] { (void)foo->Value(); }));
  later.reset();
  EXPECT_EQ(g_alive, 0);  // a refused call keeps nothing
}

TEST(Apartment, WaitAndDrainWakesOnPost) {
  // Made directly and not through CoInitialize, so it works without being registered for a thread.
  Apartment apartment;
  std::atomic<bool> ran{false};
  std::thread poster([&] { apartment.Post([&] { ran = true; }); });
  std::size_t total = 0;
  // A wait can time out with nothing run, so it is repeated until the call has come. The limit of
  // 100 waits of 100 ms ends the test after about 10 seconds if the wake is lost.
  for (int i = 0; i < 100 && total == 0; ++i) total += apartment.WaitAndDrain(std::chrono::milliseconds(100));
  // The poster uses the apartment by reference, so it has to finish before the apartment is
  // destroyed.
  poster.join();
  EXPECT_EQ(total, 1u);
  EXPECT_TRUE(ran);
}

}  // namespace
