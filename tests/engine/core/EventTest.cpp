/*
 * Checks what an event does when its handlers change: removal by owner and method, changes made
 * while it is being raised, and an owner or the event itself destroyed in the middle. Listeners
 * add up what they hear, so the sums show which handlers ran.
 */
#include "engine/core/Event.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

struct Listener : Tracked {
    void Add(int value) { sum += value; }
    void AddTwice(int value) { sum += 2 * value; }
    int sum = 0;
};

TEST(Event, RemoveTakesOutOneHandlerOfThatOwnerAndMethod) {
    Listener first, second;
    Event<int> event;
    event.Add(&first, &Listener::Add);
    event.Add(&first, &Listener::Add);
    event.Add(&first, &Listener::AddTwice);
    event.Add(&second, &Listener::Add);

    // Leaves one Add and one AddTwice, so raising 1 gives 1 + 2 = 3.
    event.Remove(&first, &Listener::Add);
    event.Raise(1);

    EXPECT_EQ(first.sum, 3);
    EXPECT_EQ(second.sum, 1);
}

TEST(Event, ChangesDuringARaiseCountFromTheNext) {
    Listener changer, removed, added;
    Event<int> event;
    event.Add(&changer, [&](int) {
        // The raise under way keeps to its handlers: `removed` still hears the 1, and `added`
        // hears just the 10.
        event.RemoveAll(&changer);
        event.Remove(&removed, &Listener::Add);
        event.Add(&added, &Listener::Add);
    });
    event.Add(&removed, &Listener::Add);

    event.Raise(1);
    event.Raise(10);

    EXPECT_EQ(removed.sum, 1);
    EXPECT_EQ(added.sum, 10);
}

TEST(Event, AHandlerMayDestroyALaterOwnerAndTheEventItself) {
    auto doomed = std::make_unique<Listener>();
    auto event = std::make_unique<Event<>>();
    std::string calls;
    event->Add(nullptr, [&] {
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), [&] { calls += "doomed"; });
    event->Add(nullptr, [&] { calls += "last"; });

    // The first handler frees the event that is calling it. The raise still reaches "last" but
    // skips the owner that is gone.
    event->Raise();

    EXPECT_EQ(calls, "last");
}

}  // namespace
}  // namespace velmora
