// Helper process for the save-data tests. Modes (all on a data dir):
//   write <dir>  saves a set of records through the stores, then prints the lists
//   dump <dir>   loads the save data and prints the lists
//   churn <dir>  saves a new Tavi round after round until killed, printing each
//                round once its save has been committed
// Lists are printed one string per line as hex, so bytes compare exactly.
#include <cstdio>
#include <iostream>
#include <string>

#include "HexBytes.h"
#include "StoreFixture.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/data/TrovecardData.h"
#include "customerGame/data/WorkerData.h"
#include "wendmoor/api/utils/Tracer.h"

using namespace customerGame;

namespace {

void print(StoreWorld& world) {
    auto list = [](const char* name, const std::vector<std::string>& strings) {
        std::cout << name << " " << strings.size() << "\n";
        for (const std::string& s : strings) std::cout << mw::testing::hexBytes(s) << "\n";
    };
    list("tavis", world.game.taviManager->getDataToSave());
    list("scenes", world.game.sceneManager->getDataToSave());
    list("trovecards", world.game.trovecardManager->getDataToSave());
    list("bookmarks", world.game.bookmarkManager->getDataToSave());
    std::cout << "trained " << world.game.userData->hasTrained("create") << std::endl;
}

void write(StoreWorld& world) {
    for (const char* name : {"O'Neil's", "Zoë\nsecond line", ""}) {
        data::WorkerData tavi;
        tavi.workerName = name;
        tavi.mouthScale = 0.8 + 0.2 / 3;
        data::RecordObject form = tavi.getDataToSave();
        world.game.taviManager->saveTavi(form);
    }
    double workerID = world.game.taviManager->getWorkerIDForIndex(0);
    data::SceneData scene;
    scene.sceneTitle = "It's a\nscene";
    scene.addTavi(workerID, 1, 2, 1.5, 10, 539, 1, 1, world.game.taviManager->createSceneString(data::WorkerData()));
    scene.addBubble(3, 4, 1, 0, 2, std::string("Hey 'you'\n!"), std::string("Comic"), 99);
    data::RecordObject sceneForm = scene.getDataToSave();
    world.game.sceneManager->saveScene(sceneForm, std::nullopt);
    data::TrovecardData card;
    card.workerID = workerID;
    card.infoText = "Multi\nline 'info'";
    card.addTavi(workerID, 145, 260, 1.25, 0, 539);
    world.game.trovecardManager->saveTrovecard(card.getDataToSave());
    data::RecordObject outfit = data::WorkerData().getDataToSave();
    outfit.set("bookmarkID", -1);
    world.game.bookmarkManager->saveBookmark(outfit);
    world.game.userData->setTrained("create");
    world.game.userData->saveData();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    wendmoor::api::utils::Tracer::setLevel(wendmoor::api::utils::Tracer::OFF);
    std::string mode = argv[1];
    StoreWorld world{std::filesystem::path(argv[2])};
    if (mode == "write") {
        write(world);
        print(world);
    } else if (mode == "dump") {
        print(world);
    } else if (mode == "churn") {
        for (long round = 1;; ++round) {
            data::WorkerData tavi;
            tavi.workerName = "round " + std::to_string(round);
            data::RecordObject form = tavi.getDataToSave();
            world.game.taviManager->saveTavi(form);  // persists before returning
            std::printf("%ld\n", round);
            std::fflush(stdout);
        }
    } else {
        return 2;
    }
    return 0;
}
