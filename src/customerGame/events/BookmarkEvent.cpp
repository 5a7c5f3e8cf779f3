/*
 * Moves the optional identifier into the event; clone passes the optional on unchanged, so an
 * absent identifier stays absent and an empty one stays empty.
 */
#include "customerGame/events/BookmarkEvent.h"

#include <utility>

namespace customerGame::events {

BookmarkEvent::BookmarkEvent(std::string type, std::optional<std::string> bookmarkID, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), bookmarkID(std::move(bookmarkID)) {}

std::unique_ptr<runtime::events::Event> BookmarkEvent::clone() const {
    return std::make_unique<BookmarkEvent>(type(), bookmarkID, bubbles(), cancelable());
}

}  // namespace customerGame::events
