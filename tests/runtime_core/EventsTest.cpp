/*
 * Checks how events reach listeners: duplicate and removed subscriptions, errors thrown by
 * handlers, objects released during their own handler, and the capture and bubble path through
 * display parents. A member function subscription is identified by event type, object and method
 * together, while a lambda is removed through the handle its subscription returned. Handler errors
 * go to the debug console's sink, which one test replaces for a while to read them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/loop/DebugConsole.h"

using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::display::Shape;
using runtime::display::Stage;
using runtime::events::Event;
using runtime::events::EventDispatcher;

namespace {

class NamedEvent : public Event {
public:
    // The true makes every NamedEvent bubble, which the ancestor test relies on. Inside the
    // initialiser the name text means the parameter, so the member is moved from the argument.
    NamedEvent(std::string type, std::string text) : Event(std::move(type), true), text(std::move(text)) {}
    std::string text;
};

// One class plays every role in these tests. The two pointers are needed only by removeVictim and
// must be set before it is called.
struct Listener {
    std::vector<std::string> heard;
    EventDispatcher* other = nullptr;
    Listener* victim = nullptr;
    void onEvent(Event& e) { heard.push_back(e.type()); }
    void onNamed(NamedEvent& e) { heard.push_back(e.text); }
    // All three parts must match the subscription; another method of the same victim would not be
    // found.
    void removeVictim(Event&) { other->removeEventListener("ping", victim, &Listener::onEvent); }
    void fail(Event&) { throw std::runtime_error("listener failed"); }
};

// A screen-like node that its owner drops from inside its own handler.
class SelfDestroyingScreen : public Container {
public:
    // Points at the test's own shared pointer, so resetting it from the handler drops that
    // reference while the object's method is still running.
    std::shared_ptr<SelfDestroyingScreen>* owner = nullptr;
    std::string state = "alive";
    void onClose(Event&) {
        owner->reset();      // the last outside reference goes
        state = "closed";    // still valid until the handler returns
        removeEventListener("close", this, &SelfDestroyingScreen::onClose);
    }
};

}  // namespace

TEST(EventDispatch, ADuplicateSubscriptionIsKeptOnceAndRemovalFindsIt) {
    EventDispatcher bus;
    Listener l;
    bus.addEventListener("ping", &l, &Listener::onEvent);
    // The same type, object and method again adds nothing, so one ping is heard once and a single
    // removal is enough later.
    bus.addEventListener("ping", &l, &Listener::onEvent);
    bus.addEventListener("named", &l, &Listener::onNamed);
    Event ping("ping");
    bus.dispatchEvent(ping);
    EXPECT_EQ(l.heard.size(), 1u);
    NamedEvent named("named", "hello");
    bus.dispatchEvent(named);
    EXPECT_EQ(l.heard.back(), "hello");
    bus.removeEventListener("ping", &l, &Listener::onEvent);
    bus.dispatchEvent(ping);
    // Still the earlier ping and "hello": the ping sent after the removal was not heard.
    EXPECT_EQ(l.heard.size(), 2u);
    EXPECT_FALSE(bus.hasEventListener("ping"));
}

TEST(EventDispatch, AListenerRemovedByAnEarlierOneIsNotCalledAndErrorsAreLogged) {
    std::vector<std::string> lines;
    auto old = runtime::loop::DebugConsole::setSink([&](const std::string& l) { lines.push_back(l); });
    EventDispatcher bus;
    Listener remover, failing, victim, last;
    remover.other = &bus;
    remover.victim = &victim;
    // The remover has to be subscribed before the victim. Listeners run in the order they were
    // added, and in the other order the victim would already have been called.
    bus.addEventListener("ping", &remover, &Listener::removeVictim);
    bus.addEventListener("ping", &failing, &Listener::fail);
    bus.addEventListener("ping", &victim, &Listener::onEvent);
    bus.addEventListener("ping", &last, &Listener::onEvent);
    // A listener of the wrong event class is an error too, not a crash.
    bus.addEventListener("ping", &last, &Listener::onNamed);
    Event ping("ping");
    bus.dispatchEvent(ping);
    // The sink writes into a local vector, so the old one is put back before that vector goes out
    // of scope.
    runtime::loop::DebugConsole::setSink(old);
    EXPECT_TRUE(victim.heard.empty());
    // This listener is subscribed with two methods. The plain one runs although an earlier
    // listener threw, and the other expects a NamedEvent, so it adds an error line instead of a
    // second entry.
    EXPECT_EQ(last.heard, (std::vector<std::string>{"ping"}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "UNCAUGHT ERROR: listener failed");
    EXPECT_TRUE(lines[1].starts_with("UNCAUGHT ERROR: "));
}

TEST(EventDispatch, AnObjectRemovedInsideItsOwnHandlerIsFreedOnlyAfterwards) {
    auto screen = std::make_shared<SelfDestroyingScreen>();
    // A weak pointer observes the object without keeping it alive, so it can tell when the last
    // owner has gone.
    std::weak_ptr<SelfDestroyingScreen> watch = screen;
    screen->owner = &screen;
    screen->addEventListener("close", screen.get(), &SelfDestroyingScreen::onClose);
    Event close("close");
    // The handler empties the shared pointer during the dispatch, so the call goes through a plain
    // address that does not change.
    SelfDestroyingScreen* raw = screen.get();
    raw->dispatchEvent(close);  // the sanitizer build catches any use after free
    EXPECT_TRUE(watch.expired());

    // The same through ENTER_FRAME, from the stage's tick.
    auto stage = std::make_shared<Stage>(4, 4);
    auto ticking = std::make_shared<SelfDestroyingScreen>();
    std::weak_ptr<SelfDestroyingScreen> watchTicking = ticking;
    ticking->owner = &ticking;
    // The node is never added to the stage, yet the tick reaches it. The handler's own removal
    // names "close" and leaves this subscription alone, so it has to end with the object.
    ticking->addEventListener(Event::ENTER_FRAME, ticking.get(), &SelfDestroyingScreen::onClose);
    stage->tick();
    EXPECT_TRUE(watchTicking.expired());
    stage->tick();  // nothing left to call
}

TEST(EventDispatch, DisplayEventsCaptureThenBubbleThroughAncestors) {
    auto root = std::make_shared<Container>();
    auto middle = std::make_shared<Container>();
    auto leaf = std::make_shared<Shape>();
    root->addChild(middle);
    middle->addChild(leaf);
    std::vector<std::string> order;
    auto record = [&](const std::string& who) {
        // The name is copied into the returned listener because it is called long after record has
        // returned; the list is shared by reference. The number is the phase: 1 capturing, 2 at
        // the target, 3 bubbling.
        return [&order, who](Event& e) {
            order.push_back(who + ":" + std::to_string(static_cast<int>(e.eventPhase())));
        };
    };
    // The true subscribes to the capture phase. The root therefore hears one press twice, first on
    // the way down and last on the way up.
    root->addEventListener("press", record("root-capture"), true);
    root->addEventListener("press", record("root"));
    middle->addEventListener("press", record("middle"));
    leaf->addEventListener("press", record("leaf"));
    NamedEvent press("press", "");
    leaf->dispatchEvent(press);
    EXPECT_EQ(order, (std::vector<std::string>{"root-capture:1", "leaf:2", "middle:3", "root:3"}));

    order.clear();
    // Subscribed after the middle's recorder, which has run by the time this stops the event. So
    // "middle:3" is still recorded and only the root's bubbling entry is lost.
    const auto stopper = middle->addEventListener("press", [](Event& e) { e.stopPropagation(); });
    leaf->dispatchEvent(press);
    EXPECT_EQ(order, (std::vector<std::string>{"root-capture:1", "leaf:2", "middle:3"}));
    middle->removeEventListener("press", stopper);
    Event quiet("press", false);  // not bubbling: capture and target only
    order.clear();
    leaf->dispatchEvent(quiet);
    EXPECT_EQ(order, (std::vector<std::string>{"root-capture:1", "leaf:2"}));
}
