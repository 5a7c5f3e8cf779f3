/*
 * Stores listeners per event type in priority order and runs them synchronously for a sent event.
 * Member handlers and functions alike are turned into a key and go through addKeyed and
 * removeKeyed. dispatchEvent sets target and phase, then invokeListeners walks a snapshot of the
 * list. Removal also sets a flag on the shared entry, which is how a dispatch already under way
 * learns of it.
 */
#include "runtime/events/EventDispatcher.h"

#include <algorithm>
#include <utility>

#include "runtime/loop/UncaughtErrors.h"

namespace runtime::events {

// A repeat with the same key and capture flag changes nothing, so the first subscription keeps its
// place even when the new priority differs. firstListenerAdded runs whenever a list goes from
// empty to one entry, so it runs again after all listeners of the type were removed.
void EventDispatcher::addKeyed(const std::string& type, Key key, bool useCapture, int priority, Listener call) {
    auto& list = listeners_[type];
    for (const auto& entry : list) {
        if (entry->key == key && entry->useCapture == useCapture) return;  // kept once
    }
    auto entry = std::make_shared<Entry>(Entry{std::move(key), useCapture, priority, std::move(call), false});
    // Higher priority first; equal priorities keep subscription order.
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->priority < priority; });
    // With priorities 10, 0, 0, a new 5 goes in at index 1 and a new 0 at the end.
    list.insert(at, std::move(entry));
    if (list.size() == 1) firstListenerAdded(type);
}

void EventDispatcher::removeKeyed(const std::string& type, const Key& key, bool useCapture) {
    auto found = listeners_.find(type);
    if (found == listeners_.end()) return;
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->key == key && (*it)->useCapture == useCapture) {
            (*it)->removed = true;  // a running dispatch skips it
            list.erase(it);
            break;
        }
    }
    if (list.empty()) listeners_.erase(found);
}

EventDispatcher::ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener,
                                                              bool useCapture, int priority) {
    const ListenerId id = nextId_++;
    // The null object and the id's own type keep this key apart from member-function keys.
    Key key{nullptr, typeid(ListenerId), std::to_string(id)};
    addKeyed(type, std::move(key), useCapture, priority, std::move(listener));
    return id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    const Key key{nullptr, typeid(ListenerId), std::to_string(id)};
    // The caller gives no capture flag, so both are tried; an id matches one entry at most.
    removeKeyed(type, key, false);
    removeKeyed(type, key, true);
}

void EventDispatcher::removeListenersOf(const void* object) {
    // Function listeners have a null object in their key, so a null argument would otherwise
    // remove them all.
    if (!object) return;
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        auto& list = it->second;
        std::erase_if(list, [&](const auto& entry) {
            if (entry->key.object != object) return false;
            entry->removed = true;
            return true;
        });
        it = list.empty() ? listeners_.erase(it) : std::next(it);
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto found = listeners_.find(type);
    return found != listeners_.end() && !found->second.empty();
}

std::size_t EventDispatcher::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [type, entries] : listeners_) count += entries.size();
    return count;
}

bool EventDispatcher::dispatchEvent(Event& event) {
    auto self = weak_from_this().lock();  // stays alive while its listeners run
    event.beginDelivery(this);
    event.setCurrent(this, Event::Phase::AtTarget);
    invokeListeners(event);
    event.setCurrent(nullptr, Event::Phase::None);
    return !event.isDefaultPrevented();
}

void EventDispatcher::invokeListeners(Event& event) {
    auto found = listeners_.find(event.type());
    if (found == listeners_.end()) return;
    const bool capturing = event.eventPhase() == Event::Phase::Capturing;
    // The copy shares the entries, so a handler can remove itself, or empty the whole list,
    // without freeing the callable that is running.
    const std::vector<std::shared_ptr<Entry>> snapshot = found->second;
    EventDispatcher* const current = event.currentTarget();
    const Event::Phase phase = event.eventPhase();
    for (const auto& entry : snapshot) {
        if (entry->removed || entry->useCapture != capturing) continue;
        try {
            entry->call(event);
        } catch (...) {
            loop::UncaughtErrors::reportCurrent();
        }
        // A listener may have re-sent the same event object elsewhere.
        event.setCurrent(current, phase);
        if (event.immediatePropagationStopped()) break;
    }
}

}  // namespace runtime::events
