/*
 * Tests who hears an event when listeners, owners or senders come and go, even during the
 * dispatch. Listeners append to a shared string, so one comparison covers both which of them ran
 * and in what order.
 */
#include <gtest/gtest.h>

#include "runtime/EventSource.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

struct Events : testing::Test, TestRuntime {
    Owner owner;
    std::string heard;
};

TEST_F(Events, ListenersRunInOrderUntilRemovedOrTheirOwnerGoes) {
    EventSignal<char> signal;
    Owner removed;
    auto shortLived = makeOwned<Owner>();
    signal.add(owner, [&](char letter) { heard += letter; });
    signal.addOnce(owner, [&](char) { heard += '1'; });
    signal.add(removed, [&](char) { heard += 'r'; });
    signal.add(*shortLived, [&](char) { heard += 's'; });

    signal.dispatch('a');
    signal.remove(removed);
    shortLived.reset();
    signal.dispatch('b');
    signal.removeAll();
    signal.dispatch('c');
    // The first dispatch gives a1rs; by the second, the once-only listener, the removed one and
    // the one with a dead owner are gone, leaving b.
    EXPECT_EQ(heard, "a1rsb");
}

TEST_F(Events, ChangesDuringADispatchSkipTheRemovedAndHoldBackTheAdded) {
    EventSignal<> signal;
    Owner later;
    signal.addOnce(owner, [&] {
        signal.remove(later);
        signal.add(owner, [&] { heard += "added"; });
    });
    signal.add(later, [&] { heard += "removed"; });
    signal.dispatch();
    // The removed listener stood later in the same dispatch and is skipped; the added one waits
    // for the next.
    EXPECT_EQ(heard, "");
    signal.dispatch();
    EXPECT_EQ(heard, "added");
}

TEST_F(Events, AListenerMayDestroyItsSenderAndItsOwner) {
    auto sender = std::make_unique<EventSource>();
    auto listener = std::make_unique<Owner>();
    // The word is too long for the usual small-string buffer and lies on the heap, so the closure
    // must outlive its sender and owner until it returns.
    sender->addEventListener("go", *listener, [&, word = std::string(40, 'x')] {
        sender.reset();
        listener.reset();
        heard = word;
    });
    sender->addEventListener("go", owner, [&] { heard = "from a sender that is gone"; });
    sender->dispatchEvent("go");
    EXPECT_EQ(heard, std::string(40, 'x'));
}

TEST_F(Events, AReleasedObjectRetiresAtOnceAndIsFreedBetweenFrames) {
    struct Probe : Owner {
        explicit Probe(std::string& log) : log(log) {}
        ~Probe() override { log += " freed"; }
        void onRetire() override { log += "retired"; }
        std::string& log;
    };
    auto probe = makeOwned<Probe>(heard);
    const Watch<Probe> watch(probe.get());
    // Due at once, but its owner goes before a frame runs, so it must not be called.
    services.clock.after(0, *probe, [&] { heard += " called"; });

    probe.reset();
    EXPECT_EQ(watch.get(), nullptr);
    EXPECT_EQ(heard, "retired");
    runFrames(1);
    EXPECT_EQ(heard, "retired freed");
}

} // namespace
} // namespace tindravel
