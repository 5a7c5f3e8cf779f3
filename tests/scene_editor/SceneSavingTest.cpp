#include <cairo.h>

#include "SceneEditorFixture.h"
#include "customerGame/events/ChangeNameEvent.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/screens/GameTransition.h"
#include "customerGame/screens/TextInputScreen.h"
#include "customerGame/screens/ScenePreviewScreen.h"
#include "customerGame/screens/SceneSelectScreen.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/StorageDirectory.h"

namespace scene_editor_test {
namespace {

using customerGame::data::SceneData;
using customerGame::events::ChangeNameEvent;

class SceneSavingTest : public SceneEditorFixture {
protected:
    void SetUp() override {
        SceneEditorFixture::SetUp();
        storage = std::make_shared<runtime::io::StorageDirectory>(root / "storage");
        game->sceneManager = std::make_shared<customerGame::managers::SceneManager>(game.get(), storage);
    }
    void rename(const std::string& name) {
        ChangeNameEvent event(ChangeNameEvent::CHANGE_NAME, name);
        game->apiHelper->dispatchEvent(event);
    }
    void finish() {
        game->apiHelper->broadcastEvent("clickedFinish");
        auto transition = game->gameTransition;
        ASSERT_NE(transition, nullptr);
        runtime::events::Event tick(runtime::events::Event::ENTER_FRAME);
        for (int i = 0; i < 60 && game->sceneEditorScreen; ++i) {
            transition->clip->advanceFrame();
            transition->clip->dispatchEvent(tick);
        }
        ASSERT_EQ(game->sceneEditorScreen, nullptr);
    }
    // The written picture's pixel as 0xAARRGGBB, and its size.
    static std::uint32_t pngPixel(const std::filesystem::path& file, int x, int y, int* width = nullptr) {
        cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
        EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << file;
        if (width) *width = cairo_image_surface_get_width(surface);
        const auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        const std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[x];
        cairo_surface_destroy(surface);
        return value;
    }

    // A part of the finish panel ("textbox", "save_btn"), its section open.
    static std::shared_ptr<runtime::display::DisplayObject> finishButton(SceneEditorScreen& editor,
                                                                         const char* name) {
        editor.hud->setSection("finish");
        const auto& panel = editor.hud->finishPanel;
        return panel ? panel->clip->getChildByName(name) : nullptr;
    }

    std::shared_ptr<runtime::io::StorageDirectory> storage;
    runtime::events::PointerEvent press{PointerEvent::POINTER_DOWN, 0, 0, 0, true, true};
};

// A new scene: the typed title, the raised figure highest, bubbles 0..m-1,
// both pictures with white where the moved background leaves the box bare,
// and the way out to the scene list.
TEST_F(SceneSavingTest, NewSceneIsSavedWithDepthsPicturesAndLeadsToTheList) {
    SceneData scene;
    scene.bgX = 143;  // moved right: the left half of the box is left uncovered
    scene.addCustomerTavi(customer(0), 60, 200, 0.65, 0, 539);
    scene.addCustomerTavi(customer(1), 120, 200, 0.65, 0, 539);
    scene.addCustomerTavi(customer(2), 180, 200, 0.65, 0, 539);
    auto editor = open(&scene);
    ASSERT_EQ(editor->sceneData->sceneID, -1);
    game->apiHelper->broadcastEvent("clickedAddBubble");
    game->apiHelper->broadcastEvent("clickedAddBubble");
    // The first figure is brought to the front and the second bubble to the back.
    editor->holder->setChildIndex(editor->tavis[0]->clip, 3);
    editor->bubbleHolder->setChildIndex(editor->bubbles[1]->clip, 0);

    game->apiHelper->broadcastEvent("openedTextInput");
    EXPECT_FALSE(editor->canClickScreen);
    rename("Picnic");
    wait(300);
    EXPECT_TRUE(editor->canClickScreen);

    finish();
    ASSERT_EQ(game->sceneManager->getTotalScenes(), 1);
    EXPECT_NE(game->sceneSelectScreen, nullptr);
    EXPECT_EQ(game->scenePreviewScreen, nullptr);
    const SceneData saved(*game->sceneManager->getDataForIndex(0));
    EXPECT_GT(saved.sceneID, 0);
    EXPECT_EQ(saved.sceneTitle, "Picnic");
    ASSERT_EQ(saved.tavis.size(), 3u);
    EXPECT_EQ(saved.tavis[0].depth, 3);
    EXPECT_EQ(saved.tavis[1].depth, 1);
    EXPECT_EQ(saved.tavis[2].depth, 2);
    ASSERT_EQ(saved.bubbles.size(), 2u);
    EXPECT_EQ(saved.bubbles[0].depth, 1);
    EXPECT_EQ(saved.bubbles[1].depth, 0);

    const auto id = std::to_string(static_cast<long long>(saved.sceneID));
    const auto big = root / "storage" / "scenes" / (id + ".png");
    const auto small = root / "storage" / "scenes" / (id + "_b.png");
    int width = 0;
    EXPECT_EQ(pngPixel(big, 10, 10, &width), 0xFFFFFFFFu);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(pngPixel(big, 1020, 10), 0xFF8FC7E8u);
    EXPECT_EQ(pngPixel(small, 2, 2, &width), 0xFFFFFFFFu);
    EXPECT_EQ(width, 256);
    EXPECT_EQ(pngPixel(small, 254, 2), 0xFF8FC7E8u);
}

// An edited scene keeps its identifier and leads to its preview.
TEST_F(SceneSavingTest, EditedSceneIsRewrittenAndLeadsToItsPreview) {
    SceneData first;
    auto object = first.getDataToSave();
    game->sceneManager->saveScene(object, customerGame::managers::SceneManager::Bitmap());
    const SceneData stored(*game->sceneManager->getDataForIndex(0));
    ASSERT_GT(stored.sceneID, 0);
    auto editor = open(&stored);
    ASSERT_EQ(editor->sceneData->sceneID, stored.sceneID);
    rename("My Scene");
    finish();
    ASSERT_EQ(game->sceneManager->getTotalScenes(), 1);
    EXPECT_NE(game->scenePreviewScreen, nullptr);
    const SceneData saved(*game->sceneManager->getDataForIndex(0));
    EXPECT_EQ(saved.sceneID, stored.sceneID);
    EXPECT_EQ(saved.sceneTitle, "My Scene");
}

// A blank entry closed in the finish panel of an untitled scene gives the
// offered "My Scene"; the entry keeps scene taps away while it is open.
TEST_F(SceneSavingTest, BlankEntryInTheFinishPanelSavesMyScene) {
    auto editor = open();
    auto box = finishButton(*editor, "textbox");
    ASSERT_NE(box, nullptr);
    box->dispatchEvent(press);
    auto panel = editor->hud->finishPanel;
    ASSERT_NE(panel->inputScreen, nullptr);
    EXPECT_FALSE(editor->canClickScreen);
    auto close = panel->inputScreen->closeFunction;
    close("   ");
    EXPECT_EQ(editor->sceneData->sceneTitle, "My Scene");
    finish();
    ASSERT_EQ(game->sceneManager->getTotalScenes(), 1);
    EXPECT_EQ(SceneData(*game->sceneManager->getDataForIndex(0)).sceneTitle, "My Scene");
}

// A save whose pictures cannot be written keeps the editor open, with the
// finish panel's save button back, lists nothing and says why once; the
// next Save, once the disk takes the pictures again, goes through.
TEST_F(SceneSavingTest, ASaveThatCannotBeWrittenKeepsTheEditorOpen) {
    auto editor = open();
    auto save = finishButton(*editor, "save_btn");
    ASSERT_NE(save, nullptr);
    storage->setWriteObserver([](auto, const auto&) { return false; });
    save->dispatchEvent(press);
    EXPECT_FALSE(save->visible());
    wait(100);  // the panel's 70 ms, then the save
    EXPECT_EQ(game->sceneManager->getTotalScenes(), 0);
    EXPECT_EQ(game->sceneEditorScreen, editor);
    EXPECT_EQ(game->gameTransition, nullptr);
    EXPECT_TRUE(editor->clip->mouseChildren());
    EXPECT_TRUE(save->visible());
    ASSERT_NE(game->messageClip, nullptr);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Notice: Couldn't save your scene") != std::string::npos; }),
              1);

    storage->setWriteObserver({});
    finish();
    EXPECT_EQ(game->sceneManager->getTotalScenes(), 1);
}

}  // namespace
}  // namespace scene_editor_test
