/*
 * Follows scene records from the in-memory form through the text string to the store and its PNG
 * pictures. SceneData yields a RecordObject, SceneManager turns that into a string and back, and
 * saveScene stores it with or without pictures in a StoreWorld on a temporary folder. The store
 * tests read the results back through the manager, the save database or the storage directory, and
 * use LogCapture to check which error lines were written.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LogCapture.h"
#include "StoreFixture.h"
#include "customerGame/data/RecordText.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/data/WorkerData.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/io/PngCodec.h"

using namespace customerGame;
using data::RecordObject;
using data::RecordText;
using data::RecordValue;
using data::SceneData;
using data::SceneTaviData;
using managers::SceneManager;

namespace {

// Holds a worker figure, a customer figure and a bubble. The quotes, newlines and the scale of
// 0.8666666666666667 make a round trip fail if text or precision is lost. Tests rely on the
// customer figure being at index 1.
SceneData busyScene() {
    SceneData scene;
    scene.sceneTitle = "Jo's day\nout";
    scene.background = "city_02";
    scene.bgX = -12.5;
    scene.bgScale = 0.8 + 0.2 / 3;
    scene.addTavi(1577836800000, 100, 200, 1.25, -15, 539, 4, 7,
                  managers::TaviManager::createSceneString(data::WorkerData()));
    scene.addCustomerTavi("bob_1", 50, 60, 1, 0, 12, 1, 1, std::string("1"));
    scene.tavis[1].sitting = true;
    scene.tavis[1].prop = "guitar";
    scene.addBubble(10, 20, 1, 0, 3, std::string("Hi! It's\nme"), std::string("Comic"), 1577836801234);
    return scene;
}

runtime::io::RasterImage picture(int size, std::uint32_t colour) {
    runtime::io::RasterImage image(size, size);
    std::fill(image.pixels.begin(), image.pixels.end(), colour);
    return image;
}

}  // namespace

TEST(SceneRecords, NewSceneHasDefaultsAndEmptyLists) {
    RecordObject form = SceneData().getDataToSave();
    EXPECT_EQ(form.number("sceneID"), -1);
    EXPECT_EQ(form.text("sceneTitle"), "");
    EXPECT_EQ(form.number("sceneVersion"), 1);
    EXPECT_EQ(form.text("background"), "basics_01");
    EXPECT_EQ(form.number("bgScale"), 1);
    ASSERT_TRUE(form.find("tavis")->isList());
    EXPECT_TRUE(form.find("bubbles")->list().empty());
    // Nine fields and a closing "end", joined by "{". The empty title gives the first "{{", and
    // the two empty lists give the run of three before "end".
    EXPECT_EQ(SceneManager::sceneDataObjectToString(form), "-1{{1{basics_01{0{0{1{{{end");
}

TEST(SceneRecords, FigureFieldsFollowTheReadingRules) {
    struct Case {
        RecordValue flipped;
        bool expected;
    };
    // A flag can arrive as a bool, a number or text. "end" is not numeric and NaN counts as false,
    // but the text "1" is true. Whatever came in, saving writes 1 or 0.
    for (const Case& c : {Case{true, true}, Case{1, true}, Case{"1", true}, Case{"end", false}, Case{NAN, false},
                          Case{0, false}, Case{false, false}}) {
        SceneTaviData figure(RecordObject{{"flipped", c.flipped}});
        EXPECT_EQ(figure.flipped, c.expected) << c.flipped.toText();
        EXPECT_EQ(figure.getDataToSave().number("flipped"), c.expected ? 1 : 0);
    }
    // The word "null" means no value for the customer type and the prop. In a bubble it is
    // ordinary text that must be kept, as the last check shows.
    SceneTaviData figure(RecordObject{{"customerType", "null"}, {"prop", "null"}});
    EXPECT_FALSE(figure.customerType);
    EXPECT_FALSE(figure.prop);
    EXPECT_EQ(figure.workerID, -1);
    EXPECT_EQ(figure.depth, 1);
    data::SceneBubbleData bubble(RecordObject{{"text", "null"}});
    EXPECT_EQ(bubble.text, "null");
}

TEST(SceneRecords, ListOperationsReportMisses) {
    LogCapture log;
    SceneData scene = busyScene();
    EXPECT_TRUE(scene.isInScene(1577836800000));
    EXPECT_FALSE(scene.isInScene(42));
    // Customer figures are looked up by type, with -1 as the worker identifier.
    EXPECT_TRUE(scene.isInScene(-1, std::string("bob_1")));
    EXPECT_FALSE(scene.isInScene(-1, std::string("ann_2")));

    // With no type given, -1 must not match the bob_1 figure. The miss is logged and both figures
    // stay.
    scene.removeTavi(-1, std::nullopt);
    EXPECT_TRUE(log.contains("3:ERROR: Could not find tavi to delete!: -1, null"));
    scene.setTaviDepth(2, 5);
    EXPECT_TRUE(log.contains("3:Couldn't find Tavi 2 to set depth to 5 (Number of tavis = 2)"));
    // A missing bubble is ignored silently, unlike a missing figure, so the error count must not
    // move.
    int errors = log.errorCount();
    scene.removeBubble(-1);
    EXPECT_EQ(log.errorCount(), errors);
    EXPECT_EQ(scene.tavis.size(), 2u);
    EXPECT_EQ(scene.bubbles.size(), 1u);
    scene.removeTavi(-1, std::string("bob_1"));
    EXPECT_EQ(scene.tavis.size(), 1u);
}

TEST(SceneString, RoundTripsEveryFieldAndText) {
    RecordObject form = busyScene().getDataToSave();
    std::string text = SceneManager::sceneDataObjectToString(form);
    RecordObject back = SceneManager::sceneStringToObject(text);
    SceneData reread(back);
    // Equal object forms show that no field changed on the way. The string check after it shows
    // that writing the reread scene gives the same text, so repeated loading and saving does not
    // drift.
    EXPECT_EQ(reread.getDataToSave(), form);
    EXPECT_EQ(SceneManager::sceneDataObjectToString(reread.getDataToSave()), text);
    EXPECT_EQ(reread.sceneTitle, "Jo's day\nout");
    EXPECT_TRUE(reread.tavis[1].sitting);
    EXPECT_EQ(reread.bubbles[0].text, "Hi! It's\nme");
}

TEST(SceneString, FigureEntryForms) {
    LogCapture log;
    // Fourteen tokens (no sitting token) and fifteen.
    std::string older = "1{t{1{bg{0{0{1{5*bob_1*1*2*1*0*3*1*1*null*1*0*2*end{{end";
    // Differs from the older entry by one token, the 1 before "end", which is the sitting flag.
    // Entries without it must still load, as not sitting and with no error line.
    std::string current = "1{t{1{bg{0{0{1{5*bob_1*1*2*1*0*3*1*1*null*1*0*2*1*end{{end";
    SceneData a(SceneManager::sceneStringToObject(older));
    SceneData b(SceneManager::sceneStringToObject(current));
    ASSERT_EQ(a.tavis.size(), 1u);
    EXPECT_FALSE(a.tavis[0].sitting);
    EXPECT_TRUE(b.tavis[0].sitting);
    EXPECT_FALSE(a.tavis[0].prop);
    EXPECT_EQ(log.errorCount(), 0);

    // Empty pieces between "^" are skipped; an empty customer type is null; NaN stays NaN.
    SceneData c(SceneManager::sceneStringToObject("1{t{1{bg{0{0{1{^-1**NaN*2*1*0*3*1*1*null*1*0*2*0*end^{{end"));
    ASSERT_EQ(c.tavis.size(), 1u);
    EXPECT_FALSE(c.tavis[0].customerType);
    EXPECT_TRUE(std::isnan(c.tavis[0].x));
    // NaN has to be written as a word. An empty token would come back as 0, because toNumber reads
    // "" as 0.
    EXPECT_NE(SceneManager::sceneDataObjectToString(c.getDataToSave()).find("*NaN*"), std::string::npos);
}

TEST(SceneString, DamagedStringsReadAsEmptyWithOneErrorLine) {
    // Covers strings with too few fields, a figure entry and a bubble entry cut to two tokens, and
    // strings of little more than separators.
    const char* damaged[] = {"", "123", "123{title", "1{t{1{bg{0{0{1{5*bob{{end", "1{t{1{bg{0{0{1{{3*hi{end",
                             "{{{{{{{{", "^^^{*{^*^{end"};
    for (const char* text : damaged) {
        // A new capture for each string starts its error count at zero.
        LogCapture log;
        RecordObject scene = SceneManager::sceneStringToObject(text);
        EXPECT_EQ(log.errorCount(), 1) << text;
        SceneData record(scene);  // reads whatever there is
        // All nine fields exist even for an empty string, so code reading the object finds each
        // key.
        EXPECT_EQ(scene.size(), 9u) << text;
    }
    LogCapture log;
    // Only the identifier and the title are present here. The missing fields read as empty tokens,
    // giving "" and 0 instead of the "basics_01" and 1 of a new scene.
    RecordObject scene = SceneManager::sceneStringToObject("123{title");
    EXPECT_EQ(scene.number("sceneID"), 123);
    EXPECT_EQ(scene.text("sceneTitle"), "title");
    EXPECT_EQ(scene.text("background"), "");
    EXPECT_EQ(scene.number("bgScale"), 0);
}

TEST(SceneStore, OrderLookupAndCopyTitles) {
    RecordsTempDir dir;
    StoreWorld world(dir.path());
    SceneManager& scenes = *world.game.sceneManager;
    LogCapture log;
    RecordObject first = busyScene().getDataToSave();
    RecordObject second = SceneData().getDataToSave();
    scenes.saveScene(first, std::nullopt);
    scenes.saveScene(second, std::nullopt);
    // Saving replaced the -1 in the caller's form with a new identifier, which is why the forms
    // are passed as named variables.
    double firstID = first.number("sceneID");
    EXPECT_EQ(RecordText::numberText(firstID).size(), 13u);
    // New scenes go to the front, so the second save pushed the first scene to index 1. Saving it
    // again below replaces it there without moving it.
    EXPECT_EQ(scenes.getIndexForID(firstID), 1);
    first.set("sceneTitle", "renamed");
    scenes.saveScene(first, std::nullopt);
    EXPECT_EQ(scenes.getIndexForID(firstID), 1);
    EXPECT_EQ(scenes.getDataForID(firstID)->text("sceneTitle"), "renamed");

    RecordObject stranger = SceneData().getDataToSave();
    // An identifier that is neither -1 nor in the store is logged, then the scene is added at the
    // front under that same identifier.
    stranger.set("sceneID", 1577836800000);
    scenes.saveScene(stranger, std::nullopt);
    EXPECT_TRUE(log.contains("3:Couldn't find existing Scene for sceneID 1577836800000.  Create a new one instead..."));
    EXPECT_EQ(scenes.getSceneIDForIndex(0), 1577836800000);
    EXPECT_FALSE(scenes.getDataForIndex(-1));
    // One past the last index gives -999, which differs from the -1 of an unsaved scene.
    EXPECT_EQ(scenes.getSceneIDForIndex(scenes.getTotalScenes()), -999);

    int saves = world.game.userData->savesWritten();
    EXPECT_FALSE(scenes.deleteScene(42));
    // Even a delete that finds nothing writes the save data once.
    EXPECT_EQ(world.game.userData->savesWritten(), saves + 1);

    EXPECT_EQ(SceneManager::copyTitle("My scene"), "Copy of My scene");
    // The result stops at 24 characters: eight for "Copy of " and sixteen from the title. The
    // accented title below shows that characters are counted, not bytes, since é takes two bytes
    // in UTF-8.
    EXPECT_EQ(SceneManager::copyTitle("A rather long scene title"), "Copy of A rather long sc");
    EXPECT_EQ(SceneManager::copyTitle("ééééééééééééééééééé"), "Copy of éééééééééééééééé");
}

TEST(ScenePictures, WrittenAtTheirSizesReplacedAndDeleted) {
    RecordsTempDir dir;
    StoreWorld world(dir.path());
    SceneManager& scenes = *world.game.sceneManager;
    RecordObject form = busyScene().getDataToSave();
    runtime::io::RasterImage full = picture(1024, 0xFFFFFFFF);
    runtime::io::RasterImage thumb = picture(256, 0xFF102030);
    EXPECT_TRUE(scenes.saveScene(form, full, thumb));
    std::string id = form.text("sceneID");
    // Gives the width of a stored picture, or -1 when the file does not exist, so a missing file
    // fails the comparison instead of crashing the test.
    auto size = [&](const std::string& name) {
        auto bytes = world.storage->read("scenes/" + name);
        if (!bytes) return -1;
        return runtime::io::PngCodec::decode(*bytes).width;
    };
    EXPECT_EQ(size(id + ".png"), 1024);
    EXPECT_EQ(size(id + "_b.png"), 256);

    runtime::io::RasterImage smaller = picture(512, 0xFF000000);
    EXPECT_TRUE(scenes.saveScene(form, smaller, smaller));
    EXPECT_EQ(size(id + ".png"), 512);
    // Pictures are stored at the size passed in. The second one is not scaled down to 256, and
    // saving under the same identifier replaces the old files.
    EXPECT_EQ(size(id + "_b.png"), 512);

    RecordObject plain = SceneData().getDataToSave();
    scenes.saveScene(plain, std::nullopt);
    // The scene saved without pictures adds no file, so the two counted here belong to the first
    // scene.
    EXPECT_EQ(world.storage->list("scenes").size(), 2u);

    EXPECT_TRUE(scenes.deleteScene(form.number("sceneID")));
    // Deleting the scene has to take both its pictures along.
    EXPECT_TRUE(world.storage->list("scenes").empty());
}

// A save is all or nothing: a picture that cannot be written keeps the old
// pictures, the old record in the store and in the save data, and the
// caller's object form; the person is told once. A new scene whose pictures
// fail is not listed at all and leaves no file.
TEST(ScenePictures, FailedPictureWriteUndoesTheWholeSave) {
    RecordsTempDir dir;
    StoreWorld world(dir.path());
    SceneManager& scenes = *world.game.sceneManager;
    RecordObject form = SceneData().getDataToSave();
    runtime::io::RasterImage full = picture(64, 0xFFFFFFFF);
    // Must succeed before the observer is set, so that there are old pictures and an old record to
    // compare with.
    ASSERT_TRUE(scenes.saveScene(form, full, full));
    std::string file = "scenes/" + form.text("sceneID") + ".png";
    auto before = world.storage->read(file);
    const auto savedBefore = world.database->readList("scenes");

    LogCapture log;
    // Returning false from the observer makes that step fail. Only SyncFile is refused, so the
    // write gets under way before it breaks.
    world.storage->setWriteObserver(
        [](runtime::io::StorageDirectory::WriteStep step, const std::filesystem::path&) {
            return step != runtime::io::StorageDirectory::WriteStep::SyncFile;
        });
    RecordObject changed = form;
    changed.set("sceneTitle", "changed");
    runtime::io::RasterImage other = picture(32, 0xFF00FF00);
    EXPECT_FALSE(scenes.saveScene(changed, other, other));
    EXPECT_EQ(world.storage->read(file), before);
    EXPECT_TRUE(log.contains("3:Error saving image: "));
    // Two pictures were passed, yet the person sees one notice.
    EXPECT_EQ(log.count("Notice: Couldn't save your scene"), 1);
    // The list in memory and the one in the database are checked separately, since undoing only
    // one would leave them disagreeing.
    EXPECT_EQ(scenes.getDataToSave(), savedBefore);
    EXPECT_EQ(world.database->readList("scenes"), savedBefore);
    EXPECT_EQ(changed.text("sceneTitle"), "changed");

    RecordObject fresh = SceneData().getDataToSave();
    EXPECT_FALSE(scenes.saveScene(fresh, other, other));
    // The form keeps its -1, so saving it again later still counts as a new scene.
    EXPECT_EQ(fresh.number("sceneID"), -1);
    EXPECT_EQ(scenes.getTotalScenes(), 1);
    // Both files belong to the first save; the failed ones left nothing behind.
    EXPECT_EQ(world.storage->list("scenes").size(), 2u);
}

TEST(ScenePictures, OnlyWholeIdentifiersNameFiles) {
    RecordsTempDir dir;
    StoreWorld world(dir.path());
    SceneManager& scenes = *world.game.sceneManager;
    LogCapture log;
    runtime::io::RasterImage image = picture(8, 0xFFFFFFFF);
    // A file name needs a whole, non-negative, finite number. For these values picturePath gives
    // no path and saveImage refuses to write.
    for (double id : {double(NAN), -5.0, 1.5, double(INFINITY)}) {
        EXPECT_FALSE(scenes.picturePath(id, false));
        EXPECT_FALSE(scenes.saveImage(image, id));
    }
    // A record whose identifier text is a path reads as NaN and touches nothing.
    scenes.loadAllScenes({"../../etc/passwd{t{1{bg{0{0{1{{{end"});
    scenes.clearAllData(true);
    // Looks at the storage as a whole, not just the scenes folder.
    EXPECT_TRUE(world.storage->list().empty());
    EXPECT_EQ(scenes.picturePath(1577836800000, true), "scenes/1577836800000_b.png");
}

TEST(ScenePictures, ClearAllDataRemovesEveryPicture) {
    RecordsTempDir dir;
    StoreWorld world(dir.path());
    SceneManager& scenes = *world.game.sceneManager;
    runtime::io::RasterImage image = picture(16, 0xFFFFFFFF);
    for (int i = 0; i < 3; ++i) {
        RecordObject form = SceneData().getDataToSave();
        scenes.saveScene(form, image, image);
    }
    // Three scenes with two pictures each.
    EXPECT_EQ(world.storage->list("scenes").size(), 6u);
    int saves = world.game.userData->savesWritten();
    scenes.clearAllData(true);
    EXPECT_EQ(scenes.getTotalScenes(), 0);
    EXPECT_TRUE(world.storage->list("scenes").empty());
    // Clearing empties the list and deletes the pictures but does not write the save data; that
    // takes a separate save.
    EXPECT_EQ(world.game.userData->savesWritten(), saves);
}

TEST(ScenePictures, PixelBuffersAreSavedOpaqueWhenOpaque) {
    RecordsTempDir dir;
    StoreWorld world(dir.path());
    // Red for the full picture and blue for the thumb, so a mix-up of the two files or of the
    // colour channels shows in the pixel check below.
    auto full = std::make_shared<runtime::display::PixelBuffer>(1024, 1024, false, 0xFFFF0000);
    auto thumb = std::make_shared<runtime::display::PixelBuffer>(256, 256, false, 0xFF0000FF);
    RecordObject form = SceneData().getDataToSave();
    ASSERT_TRUE(world.game.sceneManager->saveScene(form, full, thumb));
    auto bytes = world.storage->read("scenes/" + form.text("sceneID") + "_b.png");
    ASSERT_TRUE(bytes);
    runtime::io::RasterImage decoded = runtime::io::PngCodec::decode(*bytes);
    EXPECT_EQ(decoded.width, 256);
    EXPECT_EQ(decoded.at(10, 10), 0xFF0000FFu);
    EXPECT_TRUE(world.storage->exists("scenes/" + form.text("sceneID") + ".png"));
}
