#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/events/PointerMirror.h"

using runtime::events::PointerMirror;

namespace {

struct Recorder {
    std::vector<std::string> log;
    PointerMirror mirror{[this](PointerMirror::Phase phase, int id, double x, double y) {
        const char* name = phase == PointerMirror::Phase::DOWN ? "down" : phase == PointerMirror::Phase::MOVE ? "move" : "up";
        log.push_back(std::string(name) + " " + std::to_string(id) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }};
};

}  // namespace

TEST(PointerMirror, CtrlDragAddsASecondPointMirroredAboutThePressPoint) {
    Recorder r;
    r.mirror.mouseDown(100, 100, true);
    r.mirror.mouseMove(104, 100, true);   // still too close for a second finger
    r.mirror.mouseMove(120, 90, true);    // lands at the mirror image
    r.mirror.mouseMove(130, 100, true);
    r.mirror.mouseUp(130, 100);           // the second point lifts first
    EXPECT_EQ(r.log, (std::vector<std::string>{
                         "down 0 100,100", "move 0 104,100", "move 0 120,90", "down 1 80,110",
                         "move 0 130,100", "move 1 70,100", "up 1 70,100", "up 0 130,100"}));
}

TEST(PointerMirror, LettingGoOfCtrlLiftsOnlyTheSecondPoint) {
    Recorder r;
    r.mirror.mouseDown(0, 0, false);
    r.mirror.mouseMove(20, 0, false);
    r.mirror.ctrlChanged(true);  // Ctrl pressed mid-drag: the second point lands at once
    r.mirror.ctrlChanged(false);
    r.mirror.mouseMove(30, 0, false);
    r.mirror.mouseUp(30, 0);
    r.mirror.mouseMove(40, 0, true);  // hover moves never make a second point
    EXPECT_EQ(r.log, (std::vector<std::string>{"down 0 0,0", "move 0 20,0", "down 1 -20,0", "up 1 -20,0",
                                               "move 0 30,0", "up 0 30,0", "move 0 40,0"}));
}
