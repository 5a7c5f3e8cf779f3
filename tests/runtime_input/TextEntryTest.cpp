/*
 * Drives TextEntry through its public calls: typed, pasted and composed text, key presses, focus
 * changes and pointer presses. The fixture installs a process-wide input method whose callbacks
 * log each start and stop, and a test can log a field's events into a second list, so order is
 * checked by comparing lists of strings. Focus is shared between fields, so focusing one or
 * destroying its holder shows up in the input method log. The last test needs no field and checks
 * how SDL keys map to key codes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerRouter.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/TextEntry.h"
#include "runtime/platform/SdlWindow.h"
#include "runtime/platform/TextEntryKeyEvent.h"

#include <SDL.h>

using runtime::display::Stage;
using runtime::events::Event;
using runtime::platform::TextEntry;
using runtime::platform::TextEntryKeyEvent;

namespace {

// The input method callbacks capture this fixture, so TearDown replaces them with empty ones
// before the fixture dies. Fields local to a test body are destroyed before TearDown runs, so
// their final "stop" still reaches a live log.
class TextEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::platform::Fonts::registerAliases();
        TextEntry::setInputMethod({[this](const runtime::geom::Rectangle& r) {
                                       // The coordinates are cut to whole numbers, so a view port
                                       // at 40, 300 logs as "start 40,300".
                                       imeLog.push_back("start " + std::to_string(int(r.x)) + "," +
                                                        std::to_string(int(r.y)));
                                   },
                                   [this] { imeLog.push_back("stop"); }});
    }
    void TearDown() override { TextEntry::setInputMethod({}); }

    // The field is on the stage but not focused. It covers x 40 to 600 and y 300 to 360, which the
    // pointer test relies on, and its set leaves out the comma and the bar.
    std::shared_ptr<TextEntry> nameField() {
        auto entry = std::make_shared<TextEntry>(false);
        entry->setMaxChars(24);
        entry->setRestrict("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz '-.");
        entry->setViewPort({40, 300, 560, 60});
        entry->setStage(stage);
        return entry;
    }

    // The listener keeps its own copy of the type but only a pointer to the fixture. Key events
    // are told apart by a cast and logged with their code, as in "keyDown 13"; others log the bare
    // type.
    void record(TextEntry& entry, const std::string& type) {
        entry.addEventListener(type, [this, type](Event& e) {
            if (auto* key = dynamic_cast<TextEntryKeyEvent*>(&e)) {
                notices.push_back(type + " " + std::to_string(key->keyCode()));
            } else {
                notices.push_back(type);
            }
        });
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 960);
    std::vector<std::string> imeLog;
    std::vector<std::string> notices;
};

}  // namespace

TEST_F(TextEntryTest, RestrictAndLengthApplyToTypedPastedAndComposedText) {
    // Refused characters do not use up the limit: 10 letters, a space, 10 letters and "Uvw" make
    // exactly 24 once the comma and the bar are dropped.
    const std::string mixed = "Abcdefghij, Klmnopqrst|Uvwxyz0123";  // "," and "|" are not allowed
    struct Path {
        const char* name;
        void (*feed)(TextEntry&, const std::string&);
    };
    const Path paths[] = {
        {"typed", [](TextEntry& e, const std::string& s) {
             // Splitting by byte is enough because both inputs are plain ASCII.
             for (char c : s) e.typeText(std::string(1, c));
         }},
        {"pasted", [](TextEntry& e, const std::string& s) { e.paste(s); }},
        {"composed", [](TextEntry& e, const std::string& s) {
             e.compose(s);
             e.typeText(s);  // the input method commits what it composed
         }},
    };
    for (const auto& path : paths) {
        auto entry = nameField();
        path.feed(*entry, mixed);
        EXPECT_EQ(entry->text(), "Abcdefghij KlmnopqrstUvw") << path.name;
        // Emptying the field gives the second feed all 24 places again.
        entry->setText("");
        path.feed(*entry, "Abcdefghijklmnopqrstuvwxyz");
        EXPECT_EQ(entry->text(), "Abcdefghijklmnopqrstuvwx") << path.name;  // the 25th is refused
    }
}

TEST_F(TextEntryTest, EnterKeyUpIsReportedAsThirteen) {
    auto single = nameField();
    record(*single, TextEntryKeyEvent::KEY_DOWN);
    record(*single, TextEntryKeyEvent::KEY_UP);
    record(*single, Event::CHANGE);
    single->setText("Zed");
    single->keyDown(13);
    single->keyUp(13);
    EXPECT_EQ(single->text(), "Zed");  // ENTER types nothing on one line
    single->keyDown(8);
    single->keyUp(8);
    EXPECT_EQ(single->text(), "Ze");
    // No "change" comes from setText or from ENTER on a single line. For backspace the key notice
    // comes first, then the edit and its "change", then the key-up.
    EXPECT_EQ(notices, (std::vector<std::string>{"keyDown 13", "keyUp 13", "keyDown 8", "change", "keyUp 8"}));

    auto multi = std::make_shared<TextEntry>(true);
    multi->setText("one");
    multi->keyDown(13);
    multi->keyUp(13);
    multi->typeText("two");
    EXPECT_EQ(multi->text(), "one\ntwo");  // an ordinary key that types a line break
}

TEST_F(TextEntryTest, FocusBringsTheKeyboardAndLeavesWithTheStage) {
    auto first = std::make_shared<TextEntry>(false);
    first->setViewPort({10, 20, 300, 50});
    for (const auto& type : {TextEntry::FOCUS_IN, TextEntry::FOCUS_OUT, TextEntry::SOFT_KEYBOARD_ACTIVATE,
                             TextEntry::SOFT_KEYBOARD_DEACTIVATE}) {
        record(*first, type);
    }
    first->assignFocus();  // not on a stage: nothing
    EXPECT_FALSE(first->hasFocus());
    first->setStage(stage);
    first->assignFocus();
    first->assignFocus();  // the second request of an open field changes nothing
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(TextEntry::focused(), first.get());
    // The field's node is the last child of the stage, so it lies above everything added before
    // it.
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), first->node());

    auto second = nameField();
    second->assignFocus();  // takes the keyboard from the first
    EXPECT_EQ(TextEntry::focused(), second.get());
    // The first field lost focus when the second took it, so leaving the stage only detaches its
    // node and adds no further notices.
    first->setStage(nullptr);
    EXPECT_EQ(first->node()->parent(), nullptr);
    EXPECT_EQ(notices, (std::vector<std::string>{"focusIn", "softKeyboardActivate", "focusOut",
                                                 "softKeyboardDeactivate"}));

    second.reset();  // a field that goes away gives the keyboard back
    EXPECT_EQ(TextEntry::focused(), nullptr);
    // The repeated request on the first field adds no second "start", and the last "stop" comes
    // from destroying the second field.
    EXPECT_EQ(imeLog, (std::vector<std::string>{"start 10,20", "stop", "start 40,300", "stop"}));
}

TEST_F(TextEntryTest, APressOnTheFieldTargetsItAndFocusesIt) {
    // The shape fills the whole stage, so it would take any press the field does not. The point
    // 300, 330 lies within the field, while 300, 100 is above its top edge at 300.
    auto underneath = std::make_shared<runtime::display::Shape>();
    underneath->graphics().beginFill(0);
    underneath->graphics().drawRect(0, 0, 640, 960);
    stage->addChild(underneath);
    auto entry = nameField();  // added after: on top
    bool underneathPressed = false;
    underneath->addEventListener(runtime::events::PointerEvent::POINTER_DOWN, [&](Event&) { underneathPressed = true; });

    runtime::events::PointerRouter router(stage);
    auto target = runtime::events::PointerRouter::targetAt(*stage, 300, 330);
    EXPECT_TRUE(entry->isFieldTarget(target.get()));
    router.pointerDown(0, 300, 330);
    // Pointer 0 is released before it presses again, so the second press starts a new gesture.
    router.pointerUp(0, 300, 330);
    EXPECT_TRUE(entry->hasFocus());
    EXPECT_FALSE(underneathPressed);
    router.pointerDown(0, 300, 100);
    EXPECT_TRUE(underneathPressed);
}

TEST_F(TextEntryTest, OwnerMayDropTheFieldFromInsideItsKeyNotice) {
    auto entry = nameField();
    entry->assignFocus();
    std::weak_ptr<TextEntry> watch = entry;
    TextEntry* raw = entry.get();
    // The captured pointer is the only owner, so the reset drops the field while its own keyDown
    // is still on the call stack. The weak pointer does not keep it alive, and backspace is a key
    // that would go on to edit the text after the notice.
    entry->addEventListener(TextEntryKeyEvent::KEY_DOWN, [&entry](Event&) { entry.reset(); });
    raw->keyDown(8);  // must not touch freed memory (sanitizer build)
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(TextEntry::focused(), nullptr);
}

// The window's keys arrive with the codes the application tests for.
TEST(TextEntryKeys, WindowKeysMapToTheRuntimeKeyCodes) {
    using runtime::platform::SdlWindow;
    EXPECT_EQ(SdlWindow::keyCodeOf(SDLK_RETURN), TextEntryKeyEvent::ENTER);
    EXPECT_EQ(SdlWindow::keyCodeOf(SDLK_KP_ENTER), TextEntryKeyEvent::ENTER);
    EXPECT_EQ(SdlWindow::keyCodeOf(SDLK_BACKSPACE), TextEntryKeyEvent::BACKSPACE);
    // Letters arrive as their upper-case codes: SDL's code for the A key is 97, the runtime's is
    // 65. The keypad zero stays distinct from the zero of the top row, while both ENTER keys share
    // one code.
    EXPECT_EQ(SdlWindow::keyCodeOf(SDLK_a), 65);
    EXPECT_EQ(SdlWindow::keyCodeOf(SDLK_z), 90);
    EXPECT_EQ(SdlWindow::keyCodeOf(SDLK_0), 48);
    EXPECT_EQ(SdlWindow::keyCodeOf(SDLK_KP_0), 96);
    EXPECT_EQ(SdlWindow::keyCodeOf(SDLK_ESCAPE), 27);
}
