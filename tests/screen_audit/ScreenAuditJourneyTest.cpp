#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AuditedJourney.h"
#include "art/Palette.h"
#include "customerGame/core/GameModule.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/SceneHUD.h"
#include "customerGame/models/ScrollingSet.h"
#include "customerGame/models/ScrollingThumb.h"
#include "customerGame/models/ScrollingTile.h"
#include "customerGame/models/ScrollingSceneTileSet.h"
#include "customerGame/models/ScrollingTileSet.h"
#include "customerGame/screens/SceneEditorScreen.h"
#include "customerGame/screens/SceneSelectScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/HeadlessBackend.h"

namespace {

using mw::testing::AuditedJourney;

struct Device {
    const char* name;
    int width;
    int height;
    bool tablet;
};

class ScreenAuditJourney : public ::testing::TestWithParam<Device> {
protected:
    AuditedJourney journey{folderName(), GetParam().width, GetParam().height, GetParam().tablet};
    void TearDown() override { EXPECT_TRUE(journey.problems().empty()) << journey.problemText(); }

    // "TaviEditorInBothModes/phone" becomes "TaviEditorInBothModes_phone".
    static std::string folderName() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name) c = c == '/' ? '_' : c;
        return name;
    }
    customerGame::core::GameModule& game() { return journey.game(); }
    // Saved Tavis to start from, newest first.
    void saveTavi(const std::string& name, const std::string& gender) {
        customerGame::data::WorkerData tavi;
        tavi.workerName = name;
        tavi.setGender(gender);
        auto record = tavi.getDataToSave();
        game().taviManager->saveTavi(record);
    }
    // A press on a tile of a grid or a thumb of a strip by its place in the pool.
    void pressTile(const std::shared_ptr<customerGame::models::ScrollingTileSet>& grid, std::size_t index) {
        ASSERT_TRUE(grid && index < grid->thumbs.size());
        journey.press(*grid->thumbs[index]->clip);
    }
    void pressThumb(const std::shared_ptr<customerGame::models::ScrollingSet>& strip, std::size_t index) {
        ASSERT_TRUE(strip && index < strip->thumbs.size());
        journey.press(*strip->thumbs[index]->clip);
    }
    customerGame::screens::SceneEditorScreen& sceneEditor() { return *game().sceneEditorScreen; }
    // A press on the k-th thumb from the left of the strip on view.
    void pressStripThumb(std::size_t k) {
        auto holder = journey.find("strip/holder");
        ASSERT_TRUE(holder && holder->asContainer());
        std::vector<std::shared_ptr<runtime::display::DisplayObject>> thumbs;
        for (const auto& thumb : holder->asContainer()->children()) {
            if (thumb->visible()) thumbs.push_back(thumb);
        }
        std::sort(thumbs.begin(), thumbs.end(), [](const auto& a, const auto& b) { return a->x() < b->x(); });
        ASSERT_LT(k, thumbs.size());
        journey.press(*thumbs[k]);
    }
    // A notice pops up over whatever the screen shows; its face must hide
    // it: along the face's middle, between the text and the rounded end, the
    // stage shows the face's own colour and nothing of what lies under it.
    void expectSolidNoticeFace(std::uint32_t face) {
        auto notice = journey.find("messageclip/inside");
        ASSERT_TRUE(notice) << "no notice on view";
        const auto box = notice->getBounds(&journey.backend().stage());
        const auto shot = journey.backend().snapshot();
        const double unit = journey.toStage(1, 0).x - journey.toStage(0, 0).x;
        const int y = static_cast<int>(box.y + box.height / 2);
        for (double inset = 12; inset <= 30; inset += 3) {
            const int x = static_cast<int>(box.x + box.width - inset * unit);
            const std::uint32_t seen = shot->getPixel(x, y);
            for (int shift : {16, 8, 0}) {
                const int a = static_cast<int>((seen >> shift) & 0xFF), b = static_cast<int>((face >> shift) & 0xFF);
                EXPECT_NEAR(a, b, 2) << "notice face at stage (" << x << ", " << y << ") shows 0x" << std::hex << seen;
            }
        }
    }
    // Drags the strip on view sideways by `dx` design units, from its middle.
    void dragStrip(double dx) {
        auto band = journey.find("strip");
        ASSERT_TRUE(band);
        const auto b = band->getBounds(nullptr);
        const double unit = game().upscaleAmount;
        const double x = (b.x + b.width / 2 - game().appLeftOffset) / unit;
        const double y = (b.y + b.height / 2 - game().appTopOffset) / unit;
        journey.drag(x, y, x + dx, y, 6);
    }
    // One tab after another of the menu on view (found by its icon), each
    // step named "<prefix>_<tab>".
    void pressTabs(const std::string& prefix, std::initializer_list<const char*> tabs) {
        for (const char* tab : tabs) {
            journey.press(std::string("<icon_") + tab + ">");
            journey.step(prefix + "_" + tab);
        }
    }
};

TEST_P(ScreenAuditJourney, TitleSettingsHelpAndCarousel) {
    std::vector<std::string> links;
    game().openLink = [&links](const std::string& url) {
        links.push_back(url);
        return true;
    };
    journey.step("title", 40);
    journey.press("viewall_btn");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].rfind("https://", 0), 0u) << "View All opens the store's search: " << links[0];

    journey.press("settings_btn");
    journey.step("settings");
    journey.press("sorting_btn");
    journey.step("sorting_question");
    journey.press("no_btn");
    journey.run(2);
    journey.press("no_btn");
    journey.press("close_btn");
    journey.press("help_btn");
    journey.step("help", 20);
    journey.press("right_btn");
    journey.step("help_page_2", 5);
    journey.press("close_btn");
    journey.press("play_btn");
    journey.step("carousel_empty", 45);

    // With several Tavis: the strip of them, its bar and the centre marker.
    journey.press("back_btn");
    journey.run(45);
    for (const char* name : {"Pip", "Quill", "Tansy Longbottom-Feather"}) saveTavi(name, "female");
    journey.press("play_btn");
    journey.step("carousel_three", 45);
    journey.drag(240, 200, 80, 200);
    journey.step("carousel_moved", 40);

    // The longest question a popup asks, in the tall box.
    game().showPopupScreen(
        "You have already denied permission for saving photos.\r\rDo you want to open the App Settings to change "
        "this permission?",
        [] {}, nullptr, true);
    journey.step("popup_tall", 10);
    journey.press("no_btn");
}

// A new Tavi from the carousel: every tab and sub-tab of both menus, the
// colour panel and palette, the item-type filter, the outfit panel, the
// leave question, the name typed and the Tavi saved.
TEST_P(ScreenAuditJourney, TaviEditorInBothModes) {
    journey.run(40);
    journey.press("play_btn");
    journey.run(45);
    journey.press("new_btn");
    journey.step("editor_first_help", 45);
    journey.press("close_btn");
    journey.step("editor_body", 10);
    pressTabs("body", {"female", "male"});
    pressTabs("body", {"colors", "hair", "mouth", "eyes"});
    pressTabs("eyes", {"adjust_eyes", "eye_style", "color_eyes"});
    journey.press("<icon_colors>");
    pressTabs("colors", {"color_skin", "color_hair", "freckles"});
    journey.press("<icon_hair>");
    pressTabs("hair", {"hair_top", "hair_bangs"});
    journey.press("<icon_finish>");
    journey.step("body_finish");

    journey.press("clothes_btn");
    journey.step("clothes", 10);
    pressTabs("clothes", {"shirt", "pants", "jacket", "shoes", "hat", "acca", "accb", "accc", "accd", "bookmarked"});
    // An outfit saved, shown on the Tavi in the strip, and put back on.
    pressStripThumb(0);
    journey.step("outfit_saved", 10);
    pressStripThumb(1);
    journey.step("outfit_panel", 10);
    journey.press("confirm_btn");
    journey.step("outfit_kept", 5);

    journey.press("<icon_shirt>");
    journey.press("color1");
    journey.step("colour_palette", 20);
    journey.press("<icon_pants>");
    journey.press("<button_filter>");
    journey.step("filter_grid", 10);
    journey.press("<icon_finish>");
    journey.step("clothes_finish");
    journey.press("back_btn");
    journey.step("leave_question");
    journey.press("no_btn");
    journey.press("textbox");
    journey.step("name_entry", 5);
    journey.type("Pip");
    journey.step("name_typed", 2);
    journey.enter();
    journey.step("named", 20);
    journey.press("save_btn");
    journey.step("carousel_with_pip", 60);
}

// A first scene: the Tavi from the add grid, a customer, every sub-tab of
// the figure section (the in-scene clothes menu and the prop filter too), a
// bubble of the longest text in each font, a background, the title typed and
// the scene saved; then the scene list with two scenes, the preview, its
// notices and a scene whose picture is gone.
TEST_P(ScreenAuditJourney, SceneEditorListAndPreview) {
    saveTavi("Pip", "female");
    journey.run(40);
    journey.press("play_btn");
    journey.run(45);
    journey.press("scenes_btn");
    journey.step("scene_first_help", 50);
    journey.press("close_btn");
    journey.step("scene_add_grid", 10);
    pressTile(sceneEditor().scrollingTiles, 0);
    journey.step("scene_tavi_added", 10);
    pressTabs("person", {"selecttavi", "pose"});
    // Thumbs dragged part-way under the buttons at both ends are cut there.
    dragStrip(-100);
    journey.step("pose_scrolled", 10);
    pressTabs("person", {"emote", "props"});
    journey.press("<button_filter>");
    journey.step("prop_filter_grid", 10);
    pressTile(sceneEditor().scrollingTiles, 1);
    journey.step("prop_filtered", 10);
    journey.press("<icon_clothes>");
    journey.step("person_clothes", 10);
    pressTabs("scene_clothes", {"shirt", "hat", "bookmarked"});
    journey.press("<icon_back>");
    journey.step("scene_clothes_done", 10);

    journey.press("<icon_addperson>");
    journey.step("add_mine_empty", 10);
    pressThumb(sceneEditor().hud->scroller, 1);
    journey.step("add_customers", 10);
    pressTile(sceneEditor().scrollingTiles, 1);
    journey.step("customer_added", 10);
    journey.press("<icon_clothes>");
    journey.step("customer_styles");

    journey.press("<icon_talk>");
    journey.step("talk");
    journey.press("add_btn");
    journey.step("bubble_added");
    pressTabs("talk", {"text_input"});
    journey.press("textbox");
    journey.step("bubble_entry", 5);
    journey.type(std::string(
        "Once upon a time a Tavi found a tiny door at the back of the garden, and behind it waited a whole new town!"
        " Nobody knew of it..."));
    journey.step("bubble_typed", 2);
    journey.press("done_btn");
    journey.step("bubble_long", 10);
    pressTabs("talk", {"text_style", "text_position", "text_font"});
    for (std::size_t font = 0; font < 3; ++font) {
        pressThumb(sceneEditor().hud->scroller, font);
        journey.step("bubble_font_" + std::to_string(font + 1));
    }
    pressTabs("talk", {"selecttext"});

    journey.press("<icon_bg>");
    journey.step("bg", 10);
    // Rows dragged up past the grid's top are cut at its edge.
    journey.drag(160, 300, 160, 150, 6);
    journey.step("bg_scrolled", 10);
    journey.drag(160, 150, 160, 300, 6);
    journey.run(30);
    pressTile(sceneEditor().scrollingTiles, 4);
    journey.step("bg_chosen", 20);
    pressTabs("bg", {"new_bg", "move_bg"});
    journey.press("<icon_finish>");
    journey.step("scene_finish");
    journey.press("textbox");
    journey.step("title_entry", 5);
    journey.type("Picnic");
    journey.enter();
    journey.step("titled", 20);
    journey.press("save_btn");
    journey.step("scene_list_one", 60);

    // A second scene, then the list of both.
    pressTile(game().sceneSelectScreen->scrollingTiles, 0);
    journey.run(50);
    pressTile(sceneEditor().scrollingTiles, 0);
    journey.run(10);
    journey.press("<icon_finish>");
    journey.run(5);
    journey.press("save_btn");
    journey.step("scene_list_two", 60);

    pressTile(game().sceneSelectScreen->scrollingTiles, 2);
    journey.step("preview", 50);
    journey.press("photo_btn");
    journey.step("preview_photo_notice", 10);
    expectSolidNoticeFace(art::Palette::PAPER);
    journey.press("copy_btn");
    journey.step("copy_question");
    journey.press("yes_btn");
    journey.step("preview_copy", 50);
    journey.press("back_btn");
    journey.step("scene_list_three", 60);

    // A scene whose pictures are gone.
    const double id = game().sceneManager->getSceneIDForIndex(0);
    const auto scenes = journey.folder() / "data" / "storage" / "scenes";
    const std::string stem = std::to_string(static_cast<long long>(id));
    std::filesystem::remove(scenes / (stem + ".png"));
    std::filesystem::remove(scenes / (stem + "_b.png"));
    journey.press("back_btn");
    journey.run(60);
    journey.press("scenes_btn");
    journey.step("scene_list_missing_picture", 60);
    pressTile(game().sceneSelectScreen->scrollingTiles, 1);
    journey.step("preview_missing_picture", 50);
    journey.press("copy_btn");
    journey.run(3);
    journey.press("yes_btn");
    journey.step("preview_copy_failed", 10);
}

// A Tavi's card from the carousel: the preview's front and back, the front
// editor's sections, the subtitle typed, the back editor with every text
// (the longest home town too) and the preview after saving.
TEST_P(ScreenAuditJourney, CardPreviewAndBothEditors) {
    saveTavi("Pipkin Marsh", "male");
    journey.run(40);
    journey.press("play_btn");
    journey.run(45);
    journey.press("trovecard_btn");
    journey.step("card_front", 90);
    journey.press("photo_btn");
    journey.step("card_photo_notice", 10);
    expectSolidNoticeFace(art::Palette::INK);
    journey.press("edit_btn");
    journey.step("card_front_editor", 50);
    pressTabs("card_person", {"pose", "emote", "props"});
    journey.press("<icon_bg>");
    journey.step("card_bg", 10);
    journey.press("<icon_move_bg>");
    journey.step("card_bg_move");
    journey.press("<icon_finish>");
    journey.step("card_front_finish");
    journey.press("textbox");
    journey.step("subtitle_entry", 5);
    journey.type("Lamplighter of the Old Harbour");
    journey.enter();
    journey.step("subtitled", 20);
    journey.press("save_btn");
    journey.step("card_front_saved", 90);

    journey.drag(220, 250, 60, 250);
    journey.step("card_back", 40);
    journey.press("edit_btn");
    journey.step("card_back_editor", 50);
    pressTabs("card_back", {"info", "hometown", "occupation", "loves", "hates"});
    journey.press("hometown_btn");
    journey.step("hometown_entry", 5);
    journey.type("Little Puddingstone by the Sea Walls");  // 36 characters, the most a card text takes
    journey.enter();
    journey.step("hometown_long", 20);
    journey.press("info_btn");
    journey.step("info_entry", 5);
    journey.press("done_btn");
    journey.press("<icon_finish>");
    journey.step("card_back_finish");
    journey.press("save_btn");
    journey.step("card_back_saved", 90);
    journey.drag(220, 250, 60, 250);
    journey.step("card_back_long_hometown", 40);
    journey.press("back_btn");
    journey.step("carousel_after_card", 60);
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenAuditJourney,
                         ::testing::Values(Device{"phone", 640, 960, false}, Device{"tablet", 768, 1024, true},
                                           Device{"tall", 640, 1386, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
