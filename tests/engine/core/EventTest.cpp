/*
 * Checks how Event treats listeners that come and go, also while it is calling them. Subscribe
 * returns a Subscription that can remove the listener again; dropping it leaves the listener in
 * place, while a ScopedSubscription removes it at the end of its scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using namespace engine;

namespace {

TEST(EventTest, ListenersMayUnsubscribeThemselvesAndOthersDuringDispatch) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Declared ahead of the listeners, which capture a and c by reference and use them once they
    // are assigned.
    Subscription a, b, c;
    a = ev.Subscribe([&](int) {
        calls.push_back("a");
        a.Unsubscribe();
    });
    b = ev.Subscribe([&](int) {
        calls.push_back("b");
        c.Unsubscribe();  // c is later in this same dispatch: it must not run
        // A listener added during a dispatch waits for the next one: "late" is missing from the
        // first result and appears in the second.
        ev.Subscribe([&](int) { calls.push_back("late"); });
    });
    c = ev.Subscribe([&](int) { calls.push_back("c"); });
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "late"}));
}

TEST(EventTest, InsertAtIndexAndSubscriptionsOutliveTheEvent) {
    Subscription survivor;
    std::vector<int> order;
    {
        Event<> ev;
        ev.Subscribe([&] { order.push_back(2); });
        ev.Insert(0, [&] { order.push_back(1); });
        ev.Insert(99, [&] { order.push_back(3); });  // past the end: appended
        survivor = ev.Subscribe([] {});
        ev.Invoke();
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // The subscription notices that its event has been destroyed.
    EXPECT_FALSE(survivor.Connected());
    survivor.Unsubscribe();  // harmless after the event is gone
}

TEST(EventTest, ScopedSubscriptionUnsubscribesOnScopeExit) {
    Event<> ev;
    int n = 0;
    {
        ScopedSubscription s = ev.Subscribe([&] { ++n; });
        ev.Invoke();
    }
    ev.Invoke();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ev.Count(), 0u);
}

}  // namespace
