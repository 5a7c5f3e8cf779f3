#pragma once

#include <memory>
#include <string>

#include "customerGame/core/GameModule.h"

namespace runtime::display {
class Clip;
class Container;
class TextField;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
namespace customerGame::screens {
class TextInputScreen;
}

namespace customerGame::models {

// The menu panel with a name (a Tavi's name, a scene title, a card text)
// above a save button. A tap on the name opens a single-line text entry and
// the name typed comes back on the bus as "changeName"; a tap on save hides
// the name and the button and sends "clickedFinish" 70 ms later, on which
// the editor saves and leaves. An editor whose save failed stays and sends
// "saveFailed", on which the name and the button come back.
//
// A blank entry keeps the name the panel shows (an owner's placeholder
// included), so closing the entry always sends a name.
//
// Held in a shared_ptr: a listener of its notices may destroy it, and the
// panel stays valid until its handler has returned.
class FinishPanel : public std::enable_shared_from_this<FinishPanel> {
public:
    static constexpr double DELAY_MS = 70;
    static inline const std::string NO_NAME = "NO NAME YET";
    // The bus notice of a new name; the name itself is `useName`.
    static inline const std::string CHANGE_NAME = "changeName";
    static inline const std::string OPENED_TEXT_INPUT = "openedTextInput";
    static inline const std::string SHOW_FINISH_PANEL = "showFinishPanel";
    static inline const std::string CLICKED_FINISH = "clickedFinish";
    static inline const std::string SAVE_FAILED = "saveFailed";

    FinishPanel(core::GameModule* gameObj, const std::shared_ptr<runtime::display::Container>& container, double x,
                double y, bool isTrovecard = false);
    ~FinishPanel();
    FinishPanel(const FinishPanel&) = delete;
    FinishPanel& operator=(const FinishPanel&) = delete;

    void showPanel(const std::string& name, bool openNow = false);
    void hidePanel();
    void destroy();

    core::GameModule* gameObj = nullptr;
    std::weak_ptr<runtime::display::Container> container;
    std::shared_ptr<runtime::display::Clip> clip;
    std::string useName;
    std::shared_ptr<screens::TextInputScreen> inputScreen;
    core::GameModule::TimerId delayTimer = 0;
    bool isTrovecard = false;

private:
    void onTextboxPress(runtime::events::Event& event);
    void onSavePress(runtime::events::Event& event);
    void onSaveFailed(runtime::events::Event& event);
    void openTextInput();
    void onTextInputClosed(const std::string& text);
    void showName();
    std::shared_ptr<runtime::display::Clip> child(const char* name) const;
    std::shared_ptr<runtime::display::TextField> nameField() const;
};

}  // namespace customerGame::models
