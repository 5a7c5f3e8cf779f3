#pragma once

#include <memory>
#include <string>

namespace runtime::display {
class Clip;
class Container;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
namespace customerGame::core {
class GameModule;
}

namespace customerGame::models {

// The panel that asks what to do with an outfit put on for trial: keep it
// (confirm), take it off again (back) or, where allowed, delete the saved
// outfit after a yes/no question. It changes nothing itself: each answer is
// a bookmark event carrying the identifier on trial, which the owning editor
// acts on. Owners make it with std::make_shared; the owner may destroy it
// from inside one of its events.
class BookmarkPanel : public std::enable_shared_from_this<BookmarkPanel> {
public:
    BookmarkPanel(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container, double x,
                  double y, std::string bookmarkID, bool allowDelete = true);
    ~BookmarkPanel();
    BookmarkPanel(const BookmarkPanel&) = delete;
    BookmarkPanel& operator=(const BookmarkPanel&) = delete;

    void setupPanel(double x, double y);
    void hidePanel();
    void showPanel(const std::string& text = "");

    void clickConfirm(runtime::events::Event* event = nullptr);
    // Also run by the owner, with no press, to undo the trial before the panel goes.
    void clickBack(runtime::events::Event* event = nullptr);
    void clickTrash(runtime::events::Event* event = nullptr);
    void confirmTrash();

    void destroy();

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Container> container;
    std::shared_ptr<runtime::display::Clip> clip;
    std::string bookmarkID;
    bool allowDelete = true;

private:
    std::shared_ptr<runtime::display::Clip> button(const char* name) const;
    void send(const std::string& type);
    void onConfirmPress(runtime::events::Event& event) { clickConfirm(&event); }
    void onBackPress(runtime::events::Event& event) { clickBack(&event); }
    void onTrashPress(runtime::events::Event& event) { clickTrash(&event); }
};

}  // namespace customerGame::models
