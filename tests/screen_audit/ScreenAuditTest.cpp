#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreenAudit.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/platform/Fonts.h"

namespace {

using runtime::display::Container;
using runtime::display::Shape;
using runtime::display::TextField;
using runtime::events::PointerEvent;

// A small screen of 200 by 300 pixels, drawn at 2 pixels per unit, with a
// handful of controls and labels; each test spoils one of them.
class ScreenAuditFixture : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::platform::Fonts::registerAliases();
        screen->setName("screen");
        screen->setScaleX(2);
        screen->setScaleY(2);
        stage->addChild(screen);
        ok = button("ok_btn", 10, 10, 40, 20);
        label(*ok, "OK", 40);
        cancel = button("cancel_btn", 50, 10, 40, 20);
        label(*cancel, "Cancel", 40);
        options.unit = 2;
    }

    std::shared_ptr<Container> button(const std::string& name, double x, double y, double w, double h) {
        auto b = std::make_shared<Container>();
        b->setName(name);
        b->graphics().beginFill(0x3377CC);
        b->graphics().drawRect(0, 0, w, h);
        b->graphics().endFill();
        b->setX(x);
        b->setY(y);
        b->addEventListener(PointerEvent::POINTER_DOWN, [](runtime::events::Event&) {});
        screen->addChild(b);
        return b;
    }
    static std::shared_ptr<TextField> label(Container& on, const std::string& text, double width) {
        auto field = std::make_shared<TextField>();
        field->setName("label_txt");
        TextField::Format format;
        format.font = "Mirthwick UI";
        format.size = 10;
        format.align = TextField::Align::CENTER;
        field->setDefaultTextFormat(format);
        field->setWidth(width);
        field->setHeight(16);
        field->setY(2);
        field->setText(text);
        field->setMouseEnabled(false);
        on.addChild(field);
        return field;
    }
    static std::shared_ptr<Shape> icon(double x, double y) {
        auto shape = std::make_shared<Shape>();
        shape->setName("arrow_icon");
        shape->graphics().beginFill(0xFFFFFF);
        shape->graphics().drawRect(0, 0, 10, 10);
        shape->graphics().endFill();
        shape->setX(x);
        shape->setY(y);
        return shape;
    }
    std::string audit() {
        const auto report = mw::testing::auditScreen(*stage, options);
        return report.text();
    }

    std::shared_ptr<runtime::display::Stage> stage = std::make_shared<runtime::display::Stage>(200, 300);
    std::shared_ptr<Container> screen = std::make_shared<Container>();
    std::shared_ptr<Container> ok;
    std::shared_ptr<Container> cancel;
    mw::testing::ScreenAuditOptions options;
};

TEST_F(ScreenAuditFixture, AScreenWithoutFaultsPasses) {
    const auto report = mw::testing::auditScreen(*stage, options);
    EXPECT_TRUE(report.ok()) << report.text();
    EXPECT_EQ(report.controls, 2);
    EXPECT_EQ(report.texts, 2);
    EXPECT_GT(report.presses, 10);
}

TEST_F(ScreenAuditFixture, FindsAButtonCoveredByAnother) {
    button("menu_btn", 30, 5, 40, 20);  // over the right half of OK and the left of Cancel
    const std::string found = audit();
    EXPECT_NE(found.find("screen/ok_btn: "), std::string::npos) << found;
    EXPECT_NE(found.find("are taken by screen/menu_btn (covered)"), std::string::npos) << found;
    EXPECT_NE(found.find("screen/cancel_btn: "), std::string::npos) << found;
}

TEST_F(ScreenAuditFixture, FindsAButtonOverTheEndOfAWideControl) {
    // A strip across the screen and a button over its first 8 units, which
    // a grid of presses over the strip's middle would miss.
    button("strip", 0, 60, 100, 30);
    button("flip_btn", 1, 62, 8, 26);
    const std::string found = audit();
    EXPECT_NE(found.find("screen/strip: "), std::string::npos) << found;
    EXPECT_NE(found.find("are taken by screen/flip_btn (covered)"), std::string::npos) << found;
}

TEST_F(ScreenAuditFixture, FindsAnIconThatKeepsTheButtonsPresses) {
    // Drawn over Cancel beside it rather than inside it: presses on the arrow
    // stop at the screen, not at the button.
    screen->addChild(icon(65, 15));
    std::string found = audit();
    EXPECT_NE(found.find("screen/cancel_btn: "), std::string::npos) << found;
    EXPECT_NE(found.find("land on screen/arrow_icon, which passes nothing to it (dead)"), std::string::npos) << found;

    // Inside the button the same arrow passes its presses on; it then only
    // crowds the label, which it overlaps.
    auto arrow = screen->removeChild(screen->getChildByName("arrow_icon"));
    arrow->setX(15);
    arrow->setY(5);
    cancel->addChild(arrow);
    found = audit();
    EXPECT_EQ(found.find("(dead)"), std::string::npos) << found;
    EXPECT_NE(found.find("screen/cancel_btn/label_txt \"Cancel\": covered by screen/cancel_btn/arrow_icon"),
              std::string::npos)
        << found;
}

TEST_F(ScreenAuditFixture, FindsALabelCutByItsBox) {
    auto& longLabel = *std::dynamic_pointer_cast<TextField>(ok->getChildByName("label_txt"));
    longLabel.setText("Okay, go ahead");
    const std::string found = audit();
    EXPECT_NE(found.find("screen/ok_btn/label_txt \"Okay, go ahead\": line 1 is cut (left "), std::string::npos) << found;
}

TEST_F(ScreenAuditFixture, FindsControlsAndTextsOffTheStageOrUnderTheBanner) {
    cancel->setX(85);  // its right 25 units past the 100-unit stage
    options.banner = {0, 0, 200, 30};  // 15 units: the top 5 of both buttons
    const std::string found = audit();
    EXPECT_NE(found.find("screen/cancel_btn: runs off the stage (right 25.0)"), std::string::npos) << found;
    EXPECT_NE(found.find("screen/ok_btn: lies under the banner by 5.0"), std::string::npos) << found;
    EXPECT_NE(found.find("\"Cancel\": lies off the stage (right "), std::string::npos) << found;
}

TEST_F(ScreenAuditFixture, FindsAToolHangingOverTheEdgeOfItsScreensWindow) {
    // A scene seen through a window over the screen's middle, with a tool
    // inside it, a panel that holds it whole and a button across its foot.
    auto scene = std::make_shared<Container>();
    scene->setName("scene");
    scene->graphics().beginFill(0xFFEEDD);
    scene->graphics().drawRect(0, 0, 100, 60);
    scene->graphics().endFill();
    scene->setY(40);
    screen->addChild(scene);
    options.windows[scene.get()] = {0, 80, 200, 120};
    button("tool_btn", 5, 50, 20, 20);
    button("panel", 0, 36, 100, 70);
    button("colour_btn", 5, 90, 20, 20);  // 10 of its 20 units under the window
    const std::string found = audit();
    EXPECT_NE(found.find("screen/colour_btn: straddles the edge of screen/scene's window (bottom 10.0)"),
              std::string::npos)
        << found;
    EXPECT_EQ(found.find("screen/tool_btn: straddles"), std::string::npos) << found;
    EXPECT_EQ(found.find("screen/panel: straddles"), std::string::npos) << found;
}

TEST_F(ScreenAuditFixture, FindsAStripRowShownPastItsBandUntilTheBandClipsIt) {
    // A band 80 wide with an end button beside it; its row's third thumb,
    // with a label, reaches 12 units past the band, under the button.
    auto band = button("strip", 0, 60, 80, 30);
    auto row = std::make_shared<Container>();
    row->setName("holder");
    row->setMouseEnabled(false);
    for (int i = 0; i < 3; ++i) {
        auto thumb = std::make_shared<Container>();
        thumb->setName("thumb" + std::to_string(i));
        thumb->graphics().beginFill(0xFFFFFF);
        thumb->graphics().drawRect(0, 0, 24, 24);
        thumb->graphics().endFill();
        thumb->setX(4 + 32 * i);
        thumb->setY(3);
        row->addChild(thumb);
    }
    label(*std::dynamic_pointer_cast<Container>(row->getChildAt(2)), "Hi", 24);
    band->addChild(row);
    button("sit_btn", 82, 60, 18, 30);
    options.scrolledContent = {row.get()};
    options.bands[row.get()] = {0, 120, 160, 60};
    std::string found = audit();
    EXPECT_NE(found.find("screen/strip/holder/thumb2: shows past its band (right 12.0), not clipped there (covered)"),
              std::string::npos)
        << found;
    EXPECT_NE(found.find("screen/strip/holder/thumb2/label_txt \"Hi\": shows past its band"), std::string::npos)
        << found;
    EXPECT_EQ(found.find("thumb1"), std::string::npos) << found;

    band->setClipRect(runtime::geom::Rectangle(0, 0, 80, 30));
    found = audit();
    EXPECT_TRUE(found.empty()) << found;
}

TEST_F(ScreenAuditFixture, WhatACoverHidesIsNotAudited) {
    button("menu_btn", 30, 5, 40, 20);  // a fault, but under the backdrop below
    auto backdrop = button("backdrop", -10, -10, 120, 170);
    backdrop->addChild(button("done_btn", 40, 110, 40, 20));
    const auto report = mw::testing::auditScreen(*stage, options);
    EXPECT_TRUE(report.ok()) << report.text();
    EXPECT_EQ(report.controls, 2);  // the backdrop and its done button
}

}  // namespace
