#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/events/Event.h"

namespace runtime::events {

// Keeps listeners per event type and calls them synchronously.
//
// Listeners are keyed by (object, member function) and the capture flag:
// subscribing the same handler twice keeps one subscription, and
// removeEventListener with the same pair finds it. Function listeners get an
// id at subscription and are removed by that id.
//
//     bus.addEventListener(ChangeSceneEvent::CHANGE_SCENE, this, &Screen::onChangeScene);
//     bus.removeEventListener(ChangeSceneEvent::CHANGE_SCENE, this, &Screen::onChangeScene);
//
// A member handler takes `Event&` or a reference to a subclass; a listener
// whose event class does not match the sent event is reported as an error.
//
// Delivery guarantees:
// - Listeners run in priority order (higher first), then subscription order.
// - The list is snapshotted per dispatch: a listener added during the
//   dispatch runs from the next one; a listener removed during the dispatch
//   (by an earlier listener) is skipped.
// - An exception escaping a listener is reported through
//   runtime::loop::UncaughtErrors ("UNCAUGHT ERROR: <message>") and the next
//   listener runs.
// - Nothing is freed under a running handler: while a dispatch runs, the
//   dispatcher itself (when shared_ptr-owned) and each listener object that
//   is shared_ptr-owned (derives from std::enable_shared_from_this) are held
//   by a strong reference until the handler returns.
// - Listener objects are not owned: a subscriber removes its listeners
//   before it is destroyed (a screen's destroy()).
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    using ListenerId = std::uint64_t;
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    virtual ~EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    template <typename T, typename E>
    void addEventListener(const std::string& type, T* object, void (T::*method)(E&), bool useCapture = false,
                          int priority = 0) {
        static_assert(std::is_base_of_v<Event, E>, "a listener takes an Event or a subclass");
        addKeyed(type, makeKey(object, method), useCapture, priority, makeThunk(object, method));
    }
    template <typename T, typename E>
    void removeEventListener(const std::string& type, T* object, void (T::*method)(E&), bool useCapture = false) {
        removeKeyed(type, makeKey(object, method), useCapture);
    }

    // Subscribes the handler when `subscribed`, else removes it: for owners
    // that switch one list of subscriptions on and off in one place.
    template <typename T, typename E>
    void setEventListener(bool subscribed, const std::string& type, T* object, void (T::*method)(E&)) {
        if (subscribed) {
            addEventListener(type, object, method);
        } else {
            removeEventListener(type, object, method);
        }
    }

    // A function listener; every call makes a new subscription.
    ListenerId addEventListener(const std::string& type, Listener listener, bool useCapture = false,
                                int priority = 0);
    void removeEventListener(const std::string& type, ListenerId id);
    // Removes every member-function listener of `object`, of any type.
    void removeListenersOf(const void* object);

    bool hasEventListener(const std::string& type) const;
    // How many subscriptions there are, of every type (leak checks).
    std::size_t listenerCount() const;

    // Sends `event` with this object as target. Returns false when a listener
    // called preventDefault() on a cancelable event.
    virtual bool dispatchEvent(Event& event);

protected:
    // Runs this object's listeners for `event` in its current phase: capture
    // listeners in the capture phase, the others at target and when bubbling.
    void invokeListeners(Event& event);
    // Called after the first listener of `type` was added to this object.
    virtual void firstListenerAdded(const std::string& type) { (void)type; }

private:
    struct Key {
        const void* object = nullptr;
        std::type_index methodType = typeid(void);
        std::string methodBytes;  // the member pointer's representation, or the id
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        bool useCapture = false;
        int priority = 0;
        Listener call;
        bool removed = false;
    };

    template <typename T, typename M>
    static Key makeKey(T* object, M method) {
        Key key{object, typeid(M), std::string(sizeof(M), '\0')};
        std::memcpy(key.methodBytes.data(), &method, sizeof(M));
        return key;
    }

    template <typename T, typename E>
    static Listener makeThunk(T* object, void (T::*method)(E&)) {
        return [object, method](Event& event) {
            E* typed = dynamic_cast<E*>(&event);
            if (!typed) throw std::runtime_error("a listener of \"" + event.type() + "\" expects another event class");
            if constexpr (requires { object->weak_from_this(); }) {
                auto hold = object->weak_from_this().lock();  // keeps a shared owner alive during the call
                (object->*method)(*typed);
            } else {
                (object->*method)(*typed);
            }
        };
    }

    void addKeyed(const std::string& type, Key key, bool useCapture, int priority, Listener call);
    void removeKeyed(const std::string& type, const Key& key, bool useCapture);

    std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace runtime::events
