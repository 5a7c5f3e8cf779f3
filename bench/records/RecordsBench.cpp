// Start-up load of a large save (1,000 Tavis, 200 scenes) through the
// save-data store, and one save after a single change.
#include <benchmark/benchmark.h>

#include "StoreFixture.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/data/WorkerData.h"
#include "wendmoor/api/utils/Tracer.h"

using namespace customerGame;

namespace {

// A data dir holding 1,000 Tavi strings and 200 scene strings of four figures.
class LargeSave {
public:
    // Writes the save through the real stores, so the benchmarks read the same format that the
    // game produces. The world used for writing is local and is gone when the constructor ends,
    // before a benchmark opens the directory again.
    LargeSave() {
        wendmoor::api::utils::Tracer::setLevel(wendmoor::api::utils::Tracer::OFF);
        StoreWorld world(dir.path());
        std::vector<std::string> tavis;
        std::string snapshot;
        for (int i = 0; i < 1000; ++i) {
            data::WorkerData tavi;
            // Consecutive IDs keep the 1,000 records distinct. The scenes below refer to the first
            // four of them.
            tavi.workerID = 1577836800000 + i;
            tavi.workerName = "Tavi number " + std::to_string(i);
            // Varies the records a little: the scale runs from 0.8 to about 0.97 in a cycle of
            // seven. For i = 3 it is about 0.886.
            tavi.mouthScale = 0.8 + 0.2 * (i % 7) / 7;
            tavis.push_back(managers::TaviManager::createSceneString(tavi));
        }
        snapshot = tavis.front();
        std::vector<std::string> scenes;
        for (int i = 0; i < 200; ++i) {
            data::SceneData scene;
            scene.sceneID = 1600000000000 + i;
            scene.sceneTitle = "Scene " + std::to_string(i);
            // The four figures carry the IDs of Tavis 0 to 3, but all hold the snapshot string of
            // Tavi 0, so each scene has four full copies of it.
            for (int f = 0; f < 4; ++f) scene.addTavi(1577836800000 + f, 10 * f, 20, 1.25, 0, 539, 1, 1, snapshot);
            scene.addBubble(1, 2, 1, 0, 2, std::string("Hello there\nfriend"), std::string("Comic"), 5);
            scenes.push_back(managers::SceneManager::sceneDataObjectToString(scene.getDataToSave()));
        }
        world.game.taviManager->loadAllTavis(tavis);
        world.game.sceneManager->loadAllScenes(scenes);
        // Saving comes after both lists are loaded, so that the one write includes Tavis and
        // scenes.
        world.game.userData->saveData();
    }
    const std::filesystem::path& path() const { return dir.path(); }

private:
    RecordsTempDir dir;
};

// The save is built on the first call and shared by both benchmarks. Being static, it keeps its
// directory until the program exits.
LargeSave& largeSave() {
    static LargeSave save;
    return save;
}

void BM_LoadData(benchmark::State& state) {
    const auto& dir = largeSave().path();
    for (auto _ : state) {
        StoreWorld world(dir);  // opens the database and runs loadData
        benchmark::DoNotOptimize(world.game.taviManager->getTotalTavis());
        // Compares with the counts that LargeSave wrote, so a load that loses records is reported
        // as an error and not as a fast time.
        if (world.game.taviManager->getTotalTavis() != 1000 || world.game.sceneManager->getTotalScenes() != 200) {
            state.SkipWithError("save data did not load");
        }
    }
}
BENCHMARK(BM_LoadData)->Unit(benchmark::kMillisecond);

void BM_SaveAfterOneChange(benchmark::State& state) {
    // Opened once before the loop, so loading is not part of the save time.
    StoreWorld world(largeSave().path());
    auto record = world.game.taviManager->getDataForIndex(500);
    int round = 0;
    for (auto _ : state) {
        // The growing number gives each pass a new name, "Renamed 1", then "Renamed 2", so every
        // save has a real change to write.
        record->set("workerName", "Renamed " + std::to_string(++round));
        world.game.taviManager->saveTavi(*record);  // rewrites the record and saves every list
    }
}
BENCHMARK(BM_SaveAfterOneChange)->Unit(benchmark::kMillisecond);

}  // namespace
