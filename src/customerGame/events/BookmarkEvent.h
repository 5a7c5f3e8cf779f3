#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/events/Event.h"

namespace customerGame::events {

// A saved-outfit action. `bookmarkID` is a saved outfit's or a Tavi's identifier in
// decimal text (see IdentifierText for reading it back as a number).
class BookmarkEvent : public runtime::events::Event {
public:
    static inline const std::string SAVE_BOOKMARK = "saveBookmark";
    static inline const std::string LOAD_BOOKMARK = "loadBookmark";
    static inline const std::string DELETE_BOOKMARK = "deleteBookmark";
    static inline const std::string CANCEL_BOOKMARK = "cancelBookmark";
    static inline const std::string CONFIRM_BOOKMARK = "confirmBookmark";
    static inline const std::string LOAD_NEWEST = "loadBookmarkNewest";

    BookmarkEvent(std::string type, std::optional<std::string> bookmarkID = std::nullopt, bool bubbles = false,
                  bool cancelable = false);

    // A copy with the same type, payload and flags.
    std::unique_ptr<runtime::events::Event> clone() const override;

    std::optional<std::string> bookmarkID;
};

}  // namespace customerGame::events
