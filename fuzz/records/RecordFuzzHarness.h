#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "customerGame/data/SceneData.h"
#include "customerGame/data/TrovecardData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/BookmarkManager.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/managers/TrovecardManager.h"

// One fuzz input: the first byte picks the reader (Tavi, outfit, scene or
// card string), the rest is the record string. Every reader must return
// without reading past its tokens; what a reader accepts must read back the
// same after being written again.
inline void runRecordReaders(const std::uint8_t* data, std::size_t size) {
    using namespace customerGame;
    if (size == 0) return;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0: {
            auto record = managers::TaviManager::dataStringToObject(text);
            if (!record) return;
            data::WorkerData worker(*record);
            std::string again = managers::TaviManager::dataObjectToString(*record);
            auto reread = managers::TaviManager::dataStringToObject(again);
            if (!reread || !(*reread == *record)) std::abort();
            break;
        }
        case 1: {
            auto outfit = managers::BookmarkManager::dataStringToObject(text);
            if (!outfit) return;
            auto reread = managers::BookmarkManager::dataStringToObject(managers::BookmarkManager::dataObjectToString(*outfit));
            if (!reread || !(*reread == *outfit)) std::abort();
            break;
        }
        case 2: {
            data::SceneData scene(managers::SceneManager::sceneStringToObject(text));
            managers::SceneManager::sceneDataObjectToString(scene.getDataToSave());
            break;
        }
        default: {
            data::TrovecardData card(managers::TrovecardManager::trovecardStringToObject(text));
            managers::TrovecardManager::trovecardDataObjectToString(card.getDataToSave());
            break;
        }
    }
}
