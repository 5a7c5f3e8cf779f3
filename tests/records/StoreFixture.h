#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/UserData.h"
#include "customerGame/managers/BookmarkManager.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/managers/TrovecardManager.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/io/StorageDirectory.h"

// A fresh folder under the system temp dir, removed with everything in it.
class RecordsTempDir {
public:
    RecordsTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mw-records-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~RecordsTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    RecordsTempDir(const RecordsTempDir&) = delete;
    RecordsTempDir& operator=(const RecordsTempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A bare game module with the save-data store and the four record stores on
// a data dir, loaded as at start-up.
struct StoreWorld {
    // vfs: the SQLite file layer of the save database (a test's faulty one).
    explicit StoreWorld(const std::filesystem::path& dataDir, const std::string& vfs = {})
        : database(std::make_shared<runtime::io::SaveDatabase>(dataDir / "save.db",
                                                               std::chrono::milliseconds(5000), vfs)),
          storage(std::make_shared<runtime::io::StorageDirectory>(dataDir / "storage")) {
        using namespace customerGame;
        game.userData = std::make_shared<data::UserData>(&game, database);
        game.taviManager = std::make_shared<managers::TaviManager>(&game);
        game.sceneManager = std::make_shared<managers::SceneManager>(&game, storage);
        game.trovecardManager = std::make_shared<managers::TrovecardManager>(&game);
        game.bookmarkManager = std::make_shared<managers::BookmarkManager>(&game);
        game.userData->loadData();
    }

    customerGame::core::GameModule game;
    std::shared_ptr<runtime::io::SaveDatabase> database;
    std::shared_ptr<runtime::io::StorageDirectory> storage;
};
