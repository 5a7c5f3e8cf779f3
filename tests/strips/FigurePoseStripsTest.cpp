/*
 * Checks the strips that choose a figure, a pose and a customer style, all of which draw their
 * thumbs as pictures of figures. The tests create a strip, ask drawn whether a picture came out,
 * tap items and compare the recorded events. The pose and style strips pose a render figure of
 * their own that never joins the scene and is released by destroy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StripsFixture.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/models/FigureThumb.h"
#include "customerGame/models/SceneTavi.h"
#include "customerGame/models/ScrollingCustomerStyleSet.h"
#include "customerGame/models/ScrollingPoseSet.h"
#include "customerGame/models/ScrollingTaviSet.h"
#include "customerGame/models/WorkerTavi.h"

using customerGame::models::ScrollingCustomerStyleSet;
using customerGame::models::ScrollingPoseSet;
using customerGame::models::ScrollingSet;
using customerGame::models::ScrollingTaviSet;

namespace {

class FigurePoseStrips : public strips_test::StripsFixture {
protected:
    void SetUp() override {
        StripsFixture::SetUp();
        game->clothingData = std::make_shared<customerGame::data::ClothingData>(game.get());
        using customerGame::events::ChangeSceneEvent;
        // The style event needs its own listener here; the figure and pose events the tests read
        // are recorded by the base fixture.
        game->apiHelper->addEventListener(ChangeSceneEvent::CHANGE_CUSTOMERSTYLE, [this](runtime::events::Event& e) {
            sent.push_back({e.type(), std::nullopt, dynamic_cast<ChangeSceneEvent&>(e).sku, std::nullopt});
        });
    }
    // Whether a thumb shows a drawn picture (some pixel not transparent).
    static bool drawn(const customerGame::models::ScrollingThumb& thumb) {
        // Content that is missing or is not a bitmap gives a null pointer, and the thumb then
        // counts as not drawn.
        auto bitmap = std::dynamic_pointer_cast<runtime::display::Bitmap>(thumb.content);
        return bitmap && drawnExtent(*bitmap->bitmapData()).width() > 0;
    }
};

TEST_F(FigurePoseStrips, FigureStripTellsCustomersFromTavisAndDrawsAnUnreadableRecordAsADefaultTavi) {
    auto empty = ScrollingSet::create<ScrollingTaviSet>(game.get(), game->gameStage, list({}), 0, list({}));
    EXPECT_EQ(empty->itemCount(), 0);
    // An empty strip still gets its normal width, 251 units, and can be destroyed like any other.
    EXPECT_DOUBLE_EQ(empty->screenWidth, 320 - 69);
    empty->destroy();
    // Drops what the empty strip logged, so the count below covers the second strip alone.
    lines.clear();

    // A 13-digit workerID, a record string that does not parse, and a customer.
    auto strip = ScrollingSet::create<ScrollingTaviSet>(game.get(), game->gameStage,
                                                        list({1766851200123.0, "Gearmund"}), 0,
                                                        list({"not|a|record", "2"}));
    EXPECT_EQ(countLines("CREATE NEW SCROLLING TAVI SET"), 1);
    EXPECT_TRUE(drawn(*strip->thumbs[0]));
    EXPECT_TRUE(drawn(*strip->thumbs[1]));
    tapStripItem(*strip, 0);
    tapStripItem(*strip, 1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type, "selectTavi");
    EXPECT_EQ(sent[0].sku, "1766851200123");
    EXPECT_EQ(sent[1].sku, "Gearmund");
    strip->destroy();
    EXPECT_EQ(strip->clothingArray, nullptr);
}

TEST_F(FigurePoseStrips, RobotPosesAreItsSixteenAndTheRenderFigureGoesWithTheStrip) {
    const auto& robot = game->gameData->gearmundPoses;
    // Sixteen poses from 539 to 554 leave no room for gaps if none repeats, which is why tapping
    // item 3 below must send 539 + 3 = 542.
    ASSERT_EQ(robot.size(), 16u);
    EXPECT_EQ(robot.front(), 539);
    EXPECT_EQ(robot.back(), 554);
    auto poses = std::make_shared<strips_test::Items>(robot.begin(), robot.end());
    // A pose missing from the list: nothing lit, the strip at its left end.
    auto strip = ScrollingSet::create<ScrollingPoseSet>(game.get(), game->gameStage, poses, -1,
                                                        customerGame::data::RecordValue("1"), std::string("Gearmund"));
    EXPECT_DOUBLE_EQ(strip->screenWidth, 320 - 72);
    EXPECT_EQ(strip->panelIndexes[0], 0);
    for (const auto& thumb : strip->thumbs) {
        EXPECT_FALSE(thumb->isSelected);
        EXPECT_TRUE(drawn(*thumb));
    }
    ASSERT_NE(strip->renderTavi, nullptr);
    // Having no parent means the figure is on no display list; it exists just to be posed and
    // copied into the thumbs.
    EXPECT_EQ(strip->renderTavi->clip->parent(), nullptr) << "never shown";
    tapStripItem(*strip, 3);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, "changePose");
    EXPECT_EQ(sent[0].sku, "542");
    strip->destroy();
    EXPECT_EQ(strip->renderTavi, nullptr);

    // A Tavi without a readable record poses as a default Tavi.
    auto tavi = ScrollingSet::create<ScrollingPoseSet>(game.get(), game->gameStage, list({539, 600}), 1);
    ASSERT_NE(tavi->renderTavi, nullptr);
    EXPECT_TRUE(tavi->renderTavi->isWorker);
    EXPECT_TRUE(drawn(*tavi->thumbs[1]));
    tavi->destroy();

    auto styles = ScrollingSet::create<ScrollingCustomerStyleSet>(game.get(), game->gameStage, list({1}), 0,
                                                                  std::string("Gearmund"));
    EXPECT_TRUE(drawn(*styles->thumbs[0]));
    tapStripItem(*styles, 0);
    // sent still holds the earlier pose event, so the newest entry is read.
    EXPECT_EQ(sent.back().type, "changeCustomerStyle");
    EXPECT_EQ(sent.back().sku, "1");
    styles->destroy();
    EXPECT_EQ(styles->renderTavi, nullptr);
}

}  // namespace
