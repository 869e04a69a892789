#include "engine/base/Event.h"

#include <gmock/gmock.h>

#include <string>

namespace cellblock
{
namespace
{

struct Listener : Tracked
{
    std::string Heard;

    void A(int) { Heard += "a"; }
    void B() { Heard += "b"; }
};

TEST(Event, HandlersAreKnownByObjectAndMethod)
{
    Listener first;
    Listener second;
    Event<int> event;
    event.Add(&first, &Listener::A);
    event.Add(&first, &Listener::B);
    event.Add(&first, &Listener::A);
    event.Add(&second, &Listener::A);
    event.Raise(0);
    event.Remove(&first, &Listener::A);
    event.Raise(0);
    event.RemoveAll(&first);
    event.Raise(0);

    EXPECT_EQ(first.Heard, "abaab");
    EXPECT_EQ(second.Heard, "aaa");
}

TEST(Event, ARaiseRunsTheHandlersThatWereThereWhenItBegan)
{
    Listener listener;
    Event<int> event;
    event.Add([&](int depth) {
        if (depth > 0)
            return;
        event.Remove(&listener, &Listener::A);
        event.Add(&listener, &Listener::B);
        event.Raise(1);
    });
    event.Add(&listener, &Listener::A);
    event.Raise(0);

    EXPECT_EQ(listener.Heard, "ba");
}

TEST(Event, AHandlerWhoseObjectIsGoneIsNotCalled)
{
    auto listener = std::make_unique<Listener>();
    Event<int> event;
    event.Add([&](int) { listener.reset(); });
    event.Add(listener.get(), &Listener::A);
    event.Add(listener.get(), [](int) { FAIL(); });
    event.Raise(0);
}

TEST(Callback, AClosureEqualsNoOtherHandler)
{
    Listener listener;
    const auto closure = [] {};
    EXPECT_FALSE(Action(&listener, closure) == Action(&listener, closure));
    EXPECT_FALSE(Action(&listener, closure).HasSameTarget({&listener, &Listener::B}));
    EXPECT_TRUE(Callback<int>(&listener, &Listener::A).HasSameTarget({&listener, &Listener::B}));
}

} // namespace
} // namespace cellblock
