#pragma once

#include <memory>
#include <string>

namespace runtime::events {

class EventDispatcher;

// A notice sent through an EventDispatcher. Subclasses add their own fields
// (pointer position, scene id, ...) and should override clone().
//
// Delivery on the display tree has three phases: capture (root down to the
// target's parent, capture listeners only), at target, and bubbling (the
// target's parent up to the root, only when `bubbles()`). Dispatchers that
// are not display objects (the application's bus) deliver at target only.
class Event {
public:
    enum class Phase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

    // Event types the runtime itself sends.
    static inline const std::string ENTER_FRAME = "enterFrame";    // every frame tick, to every listener
    static inline const std::string ADDED = "added";               // bubbles, target = the child added
    static inline const std::string REMOVED = "removed";           // bubbles, target = the child removed
    static inline const std::string ADDED_TO_STAGE = "addedToStage";
    static inline const std::string REMOVED_FROM_STAGE = "removedFromStage";
    static inline const std::string COMPLETE = "complete";
    static inline const std::string CHANGE = "change";
    static inline const std::string RESIZE = "resize";
    static inline const std::string ACTIVATE = "activate";
    static inline const std::string DEACTIVATE = "deactivate";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    // A fresh copy (delivery state reset) for re-sending.
    virtual std::unique_ptr<Event> clone() const;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    // The object the event was sent to, and the one whose listeners run now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    Phase eventPhase() const { return phase_; }

    // No further objects get the event; the current object's remaining listeners still run.
    void stopPropagation() { stopPropagation_ = true; }
    // Not even the current object's remaining listeners run.
    void stopImmediatePropagation() { stopPropagation_ = stopImmediate_ = true; }
    // Has an effect only on cancelable events.
    void preventDefault() {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    bool propagationStopped() const { return stopPropagation_; }
    bool immediatePropagationStopped() const { return stopImmediate_; }

    // Delivery state; set by the dispatchers.
    void beginDelivery(EventDispatcher* target);
    void setCurrent(EventDispatcher* current, Phase phase) {
        currentTarget_ = current;
        phase_ = phase;
    }

private:
    std::string type_;
    bool bubbles_ = false;
    bool cancelable_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    Phase phase_ = Phase::None;
    bool stopPropagation_ = false;
    bool stopImmediate_ = false;
    bool defaultPrevented_ = false;
};

}  // namespace runtime::events
