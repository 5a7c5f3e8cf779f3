/*
 * Drives the body menu with simulated touches and checks the worker record it edits, the notices
 * it sends through apiHelper and the sounds it plays. The menu is built on a pointer to the
 * fixture's own record, so a test reads results straight from there. A typical run opens the menu,
 * switches section, grabs a knob or presses a button at coordinates taken from the live display
 * tree, ticks the menu by hand and then compares record, notices or sound log. Building the menu
 * and switching sections happen inside art.run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../strips/ClothingArtStandIn.h"
#include "../strips/StripsFixture.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/models/BodyHUD.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/models/MenuTab.h"
#include "customerGame/models/ScrollingBodySet.h"
#include "runtime/display/Clip.h"

using customerGame::data::WorkerData;
using customerGame::models::BodyHUD;

namespace {

// Names every sound played, in order.
struct SoundLog : runtime::media::SoundService {
    struct Effect : runtime::media::SoundEffect {
        std::string name;
        // Points into the owning SoundLog's played list, so an effect must not be played after its
        // log is gone.
        std::vector<std::string>* log;
        Effect(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
        std::shared_ptr<runtime::media::SoundChannel> play(double, int, double, double) override {
            // Logged on play and not on creation, so a sound that is only prepared leaves no
            // entry.
            log->push_back(name);
            return nullptr;
        }
        double length() const override { return 10; }
    };
    std::vector<std::string> played;
    std::shared_ptr<runtime::media::SoundEffect> makeEffect(const std::string& name) override {
        return std::make_shared<Effect>(name, &played);
    }
    std::shared_ptr<runtime::media::MusicTrack> makeMusicTrack() override { return nullptr; }
    void stopAll() override {}
};

class BodyMenu : public strips_test::StripsFixture {
protected:
    void SetUp() override {
        StripsFixture::SetUp();
        // The log is installed before the manager is built, so the manager finds it whenever it
        // asks for effects.
        game->soundService = soundLog;
        game->soundManager = std::make_shared<customerGame::managers::SoundManager>(game.get());
        game->clothingData = std::make_shared<customerGame::data::ClothingData>(game.get());
        for (const auto& type : {"updateFace", "changeGender"}) {
            game->apiHelper->addEventListener(type, [this](runtime::events::Event& e) { notices.push_back(e.type()); });
        }
    }
    void TearDown() override {
        // The menu was given raw pointers to the game and to record, so it is shut down while both
        // still exist. After a test that destroyed the menu itself this is a second destroy, which
        // destroy() has to tolerate.
        if (menu) menu->destroy();
        StripsFixture::TearDown();
    }
    void open() {
        art.run([&] {
            // An explicit destroy is needed because the assignment below builds the new menu
            // before it lets go of the old one, and the two would overlap.
            if (menu) menu->destroy();
            menu = std::make_shared<BodyHUD>(game.get(), game->gameStage, &record);
        });
    }
    std::vector<std::string> subTabs() const {
        std::vector<std::string> out;
        for (const auto& tab : menu->bottomTabs) out.push_back(tab->type);
        return out;
    }
    // The pointer at a knob place of a slider, in the slider's own units, in design units.
    runtime::geom::Point at(const std::string& key, double x) {
        // Halving turns global coordinates into the design units that down and move take; y stays
        // at a fixed 22 on the slider.
        const auto p = menu->sliderClip(key)->localToGlobal({x, 22});
        return {p.x / 2, p.y / 2};
    }
    // Presses where the knob stands now, so the drag starts from the place the record gave it. An
    // up() has to follow to end the drag.
    void grab(const std::string& key) {
        const auto p = at(key, menu->knob(key)->x());
        down(p.x, p.y);
    }
    // Holds the knob at x for a tick of the menu.
    void holdAt(const std::string& key, double x) {
        const auto p = at(key, x);
        move(p.x, p.y);
        // The tick is run by hand after the move, so the knob's new place is applied before the
        // test reads the record.
        menu->updateScreen();
    }
    std::vector<std::string> clicks() const {
        std::vector<std::string> out;
        for (const auto& name : soundLog->played) {
            // Cuts off whatever path stands before the click's name, so "x/altclick3.wav" would
            // give "altclick3.wav". Names holding "altpopclick" are left out.
            const auto at = name.find("altclick");
            if (at != std::string::npos && name.find("altpopclick") == std::string::npos) out.push_back(name.substr(at));
        }
        return out;
    }

    // Declared before menu, so it is destroyed after it and the menu's pointer stays valid.
    WorkerData record;
    std::shared_ptr<BodyHUD> menu;
    std::shared_ptr<SoundLog> soundLog = std::make_shared<SoundLog>();
    std::vector<std::string> notices;
    strips_test::ClothingArtStandIn art;
};

TEST_F(BodyMenu, KnobsOfADefaultRecordAndTheSliderMappings) {
    open();
    // The track runs from 10 to 111, 101 units long. The default weight sits two ninths along, at
    // about 32.44; 35.25 is a quarter of the way, 60.5 the middle and 111 the right end.
    EXPECT_NEAR(menu->knob("weight")->x(), 10 + 101.0 * 2 / 9, 0.01);
    EXPECT_NEAR(menu->knob("eyespacing")->x(), 35.25, 1e-9);
    EXPECT_NEAR(menu->knob("mouthscale")->x(), 111, 1e-9);
    for (const char* key : {"headheight", "headforward", "headscale", "mouthheight", "eyeheight"}) {
        EXPECT_NEAR(menu->knob(key)->x(), 60.5, 1e-9) << key;
    }

    art.run([&] { menu->setSection("eyes", true); });
    grab("eyeheight");
    // Moving right lowers the value: 4 at the left end, 0 in the middle, -4 at the right. The
    // pointer at 200 is past the track, and the value stays clamped at -4.
    const struct {
        double x, value;
    } eye[] = {{10, 4}, {60.5, 0}, {111, -4}, {200, -4}};
    for (const auto& c : eye) {
        holdAt("eyeheight", c.x);
        EXPECT_EQ(record.eyeHeight, c.value) << c.x;
    }
    // Held still once settled: nothing more is sent.
    const auto sent = notices.size();
    // The loop ended at 200, which was clamped to the right end, so 111 is the same knob place and
    // must not count as a change.
    holdAt("eyeheight", 111);
    EXPECT_EQ(notices.size(), sent);
    // Released far from the slider on purpose: the drag must end wherever the finger lifts.
    up(0, 0);
    EXPECT_FALSE(menu->draggingWhichSlider.has_value());

    art.run([&] { menu->setSection("body", true); });
    grab("headheight");
    // One knob drives three fields with different ranges. Height runs from 20 down to -10 with 0
    // in the middle, while stretch and neck reach their limits earlier: from x = 93.325 to 111
    // height still falls from -6.7 to -10, but they stay at 1.05 and -5.
    const struct {
        double x, height, stretch, neck;
    } head[] = {{10, 20, 0.95, 5}, {60.5, 0, 1, 0}, {10 + 33 / 40.0 * 101, -6.7, 1.05, -5}, {111, -10, 1.05, -5}};
    for (const auto& c : head) {
        holdAt("headheight", c.x);
        EXPECT_DOUBLE_EQ(record.headHeight, c.height) << c.x;
        EXPECT_NEAR(record.bodyStretch, c.stretch, 1e-9) << c.x;
        EXPECT_DOUBLE_EQ(record.neckStretchOffset, c.neck) << c.x;
    }
    up(0, 0);
}

TEST_F(BodyMenu, ASlowDragClicksOncePerSixthOfTheTrack) {
    // Both knobs start at the far left.
    record.weightScale = WorkerData::WEIGHT_SCALE_MIN;
    record.eyeSpacing = WorkerData::EYE_SPACING_MIN;
    open();
    const struct {
        const char* key;
        const char* section;
        // The eye spacing list lacks 2 and 5, so the number in the name follows the slider's place
        // and is no running count of clicks.
        std::vector<std::string> expected;
    } cases[] = {
        {"weight", "body",
         {"altclick1.wav", "altclick2.wav", "altclick3.wav", "altclick4.wav", "altclick5.wav", "altclick6.wav"}},
        {"eyespacing", "eyes", {"altclick1.wav", "altclick3.wav", "altclick4.wav", "altclick6.wav"}},
    };
    for (const auto& c : cases) {
        art.run([&] { menu->setSection(c.section, true); });
        grab(c.key);
        // Cleared after the grab, so sounds from opening the section or pressing the knob are not
        // counted.
        soundLog->played.clear();
        // A sixth of the track is about 16.8 units, some 33 of these half-unit steps, so the drag
        // cannot jump over one. Halves are exact in binary, so the last step lands on 111 itself.
        for (double x = 10; x <= 111; x += 0.5) holdAt(c.key, x);
        up(0, 0);
        EXPECT_EQ(clicks(), c.expected) << c.key;
    }
}

TEST_F(BodyMenu, ADragEndsWithTheMenu) {
    open();
    grab("weight");
    holdAt("weight", 90);
    ASSERT_EQ(notices.size(), 1u);
    const double weight = record.weightScale;
    menu->destroy();
    // Neither the moves nor the release of the finger still down reach the destroyed menu.
    move(0, 400);
    // Calling into the destroyed menu works because the fixture's shared pointer still keeps the
    // object alive.
    menu->updateScreen();
    up(0, 400);
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(record.weightScale, weight);
    EXPECT_FALSE(menu->draggingWhichSlider.has_value());
}

TEST_F(BodyMenu, FlippersWrapAndTheHairRowFollowsTheGender) {
    open();
    art.run([&] { menu->setSection("mouth", true); });
    // Both panels are fetched while mouth is showing, and eyes is pressed later through the same
    // pointer, so this relies on setSection keeping the panel objects.
    auto mouth = std::dynamic_pointer_cast<runtime::display::Container>(menu->panels->getChildByName("mouth"));
    auto eyes = std::dynamic_pointer_cast<runtime::display::Container>(menu->panels->getChildByName("eyes"));
    const auto press = [&](const std::shared_ptr<runtime::display::Container>& panel, const char* name) {
        // Bounds are measured in the stage's own space, so they need no halving, unlike the global
        // point in at().
        const auto r = panel->getChildByName(name)->getBounds(game->gameStage.get());
        down(r.x + r.width / 2, r.y + r.height / 2);
        up(r.x + r.width / 2, r.y + r.height / 2);
    };
    // Written to the record behind the open menu's back, so the button has to read the present
    // value when pressed. Right from 21 wraps to 1, and left from 1 wraps back to 21.
    record.mouthDefaultExpression = 21;
    press(mouth, "right_btn");
    EXPECT_EQ(record.mouthDefaultExpression, 1);
    press(mouth, "left_btn");
    EXPECT_EQ(record.mouthDefaultExpression, 21);
    EXPECT_EQ(menu->mouthPreview->currentFrame(), 21);

    art.run([&] { menu->setSection("eyes", true); });
    record.eyeDefaultExpression = 12;
    press(eyes, "right_btn");
    EXPECT_EQ(record.eyeDefaultExpression, 1);
    press(eyes, "left_btn");
    EXPECT_EQ(record.eyeDefaultExpression, 12);
    EXPECT_EQ(menu->eyePreviewLeft->currentFrame(), 12);
    // Two presses on each panel make four; the section changes between them must add none.
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "updateFace"), 4);

    record.gender = "male";
    art.run([&] { menu->setSection("hair", true); });
    EXPECT_EQ(subTabs(), (std::vector<std::string>{"hair_top", "hair_face", "hair_bangs"}));
    art.run([&] { menu->setSection("body", true); });
    art.run([&] { menu->setSubSection("female", true); });
    EXPECT_EQ(record.gender, "female");
    EXPECT_EQ(notices.back(), "changeGender");
    // Called for its effect on the menu, with the result dropped, after the gender has changed and
    // before the hair section is shown again.
    menu->getAvailableHair();
    art.run([&] { menu->setSection("hair", true); });
    EXPECT_EQ(subTabs(), (std::vector<std::string>{"hair_top", "hair_bangs"}));
    const bool bangs = game->clothingData->clothingHasOption(record.hair, customerGame::data::ClothingItem::OPTIONS_SUPPORTS_BANGS);
    // Index 1 is hair_bangs in the row checked above; the tab stays in place but is disabled when
    // the worn hair does not support bangs.
    EXPECT_EQ(menu->bottomTabs[1]->isDisabled, !bangs);

    // A name of nothing but a space counts as no name, and the prompt follows the gender set
    // above.
    record.workerName = " ";
    art.run([&] { menu->setSection("finish", true); });
    EXPECT_EQ(menu->finishPanel->useName, "NAME HER...");
}

}  // namespace
