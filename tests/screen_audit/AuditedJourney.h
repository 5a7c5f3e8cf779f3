#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenAudit.h"
#include "runtime/geom/Point.h"

namespace customerGame::core {
class GameModule;
}
namespace runtime::display {
class DisplayObject;
}
namespace runtime::events {
class PointerRouter;
}
namespace runtime::platform {
class HeadlessBackend;
}

namespace mw::testing {

// The whole program on the headless backend, in this process, walked by
// presses on what the screens show, with the screen audit run on the stage
// after each step and a picture of every step left in a folder.
//
//     AuditedJourney journey("phone", 640, 960, false);
//     journey.press("play_btn");
//     journey.step("carousel");            // settles, audits, shoots
//     EXPECT_TRUE(journey.problems().empty()) << journey.problemText();
class AuditedJourney {
public:
    AuditedJourney(const std::string& name, int width, int height, bool tablet);
    ~AuditedJourney();
    AuditedJourney(const AuditedJourney&) = delete;
    AuditedJourney& operator=(const AuditedJourney&) = delete;

    customerGame::core::GameModule& game() { return *game_; }
    runtime::platform::HeadlessBackend& backend() { return *backend_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Runs frame ticks (a screen change takes about 40 behind its cover).
    void run(int ticks);
    // Runs `ticks`, then audits the stage and writes "<NN>_<name>.png".
    void step(const std::string& name, int ticks = 6);

    // The front-most visible node named `name` (a "/"-separated path ends
    // with it: "hud/edit_btn"), or the art clip made from that symbol when
    // `name` is "<symbol>"; null when there is none.
    std::shared_ptr<runtime::display::DisplayObject> find(const std::string& name) const;
    // Presses and lets go at the centre of what `find` gives; fails the test
    // (and returns false) when there is no such node.
    bool press(const std::string& name);
    bool press(const runtime::display::DisplayObject& node);
    // Presses and lets go at a design point, and drags between two.
    void tap(double x, double y);
    void drag(double x1, double y1, double x2, double y2, int ticks = 8);
    // Types into the text entry that has the keyboard, after clearing it
    // with Backspace when `replace`; `enter` presses ENTER on it.
    void type(const std::string& text, bool replace = true);
    void enter();

    runtime::geom::Point toStage(double x, double y) const;

    // Every finding so far, each line led by the step that found it.
    const std::vector<std::string>& problems() const { return problems_; }
    std::string problemText() const;
    int steps() const { return steps_; }

private:
    ScreenAuditOptions auditOptions() const;
    void writeSheets() const;

    std::string name_;
    std::unique_ptr<runtime::platform::HeadlessBackend> backend_;
    std::unique_ptr<runtime::events::PointerRouter> router_;
    std::shared_ptr<customerGame::core::GameModule> game_;
    std::filesystem::path folder_;
    std::vector<std::string> problems_;
    std::vector<std::string> shots_;
    int steps_ = 0;
};

}  // namespace mw::testing
