#include "customerGame/data/UserData.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "customerGame/core/GameModule.h"
#include "customerGame/managers/BookmarkManager.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/managers/TrovecardManager.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/loop/ProgramTime.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::data {

using runtime::io::SaveDatabase;
using wendmoor::api::utils::Tracer;

namespace {

double steadyMilliseconds() { return runtime::loop::ProgramTime::runningMilliseconds(); }

// The latest identifier among the stored records. Every record string begins
// with its identifier (a Tavi's, a scene's or an outfit's; a card's is its
// Tavi's), the time in milliseconds at which the record was first saved.
double latestIdentifier(const SaveDatabase::Snapshot& saved) {
    double latest = 0;
    for (const char* name : {"tavis", "scenes", "trovecards", "bookmarks"}) {
        const auto records = saved.lists.find(name);
        if (records == saved.lists.end()) continue;
        for (const std::string& record : records->second) {
            double id = 0;
            const auto [end, error] = std::from_chars(record.data(), record.data() + record.size(), id);
            if (error == std::errc() && std::isfinite(id)) latest = std::max(latest, id);
        }
    }
    return latest;
}

}  // namespace

UserData::UserData(core::GameModule* gameObj, std::shared_ptr<SaveDatabase> database)
    : gameObj(gameObj), database(std::move(database)), clock(steadyMilliseconds) {
    lastInterstitialTime = clock();
}

void UserData::setClock(std::function<double()> newClock) {
    clock = std::move(newClock);
    lastInterstitialTime = clock();
}

void UserData::loadData() {
    loaded = true;
    if (!database) return;
    if (!database->isOpen()) {
        SaveDatabase::OpenResult opened = database->open();
        switch (opened.state) {
            case SaveDatabase::OpenState::MovedAside:
                Tracer::error("Error reading save data, moved aside to " + opened.movedAsidePath.string() + ": " +
                              opened.message);
                break;
            case SaveDatabase::OpenState::Failed:
                Tracer::error("Error opening save data: " + opened.message);
                return;
            case SaveDatabase::OpenState::Opened:
            case SaveDatabase::OpenState::Created:
                break;
        }
    }
    SaveDatabase::Snapshot saved = database->readAll();
    // A run on a manual clock (headless) starts its date after everything
    // stored, so the records it makes never take an identifier again.
    runtime::loop::ProgramTime::keepAfter(latestIdentifier(saved));
    auto list = [&](const char* name) {
        auto found = saved.lists.find(name);
        return found == saved.lists.end() ? std::vector<std::string>{} : found->second;
    };
    auto flag = [&](const char* name, bool fallback) {
        auto found = saved.settings.find(name);
        if (found == saved.settings.end()) return fallback;
        if (const bool* value = std::get_if<bool>(&found->second)) return *value;
        return fallback;
    };
    if (gameObj) {
        if (gameObj->taviManager) gameObj->taviManager->loadAllTavis(list("tavis"));
        if (gameObj->sceneManager) gameObj->sceneManager->loadAllScenes(list("scenes"));
        if (gameObj->trovecardManager) gameObj->trovecardManager->loadAllTrovecards(list("trovecards"));
        if (gameObj->bookmarkManager) gameObj->bookmarkManager->loadAllBookmarks(list("bookmarks"));
        if (gameObj->soundManager) {
            gameObj->soundManager->isMute = flag("isMute", false);
            gameObj->soundManager->isMusicMute = flag("isMusicMute", false);
        }
    }
    for (const std::string& key : list("trainedKeys")) trainedKeys.insert(key);
    hasShownAdsPolicy = flag("hasShownAdsPolicy", hasShownAdsPolicy);
    hasConfirmedAdsPolicy = flag("hasConfirmedAdsPolicy", hasConfirmedAdsPolicy);
    shouldOffsetForNav = flag("shouldOffsetForNav", shouldOffsetForNav);
    sortClothingByPacks = flag("sortClothingByPacks", sortClothingByPacks);
    sortPropsByPacks = flag("sortPropsByPacks", sortPropsByPacks);
}

bool UserData::saveData() {
    if (!loaded) {
        Tracer::error("Error saving data: the save data has not been loaded yet; nothing written");
        return false;
    }
    ++saveCount;
    if (!database) return false;
    SaveDatabase::Snapshot snapshot;
    if (gameObj) {
        if (gameObj->taviManager) snapshot.lists["tavis"] = gameObj->taviManager->getDataToSave();
        if (gameObj->sceneManager) snapshot.lists["scenes"] = gameObj->sceneManager->getDataToSave();
        if (gameObj->trovecardManager) snapshot.lists["trovecards"] = gameObj->trovecardManager->getDataToSave();
        if (gameObj->bookmarkManager) snapshot.lists["bookmarks"] = gameObj->bookmarkManager->getDataToSave();
    }
    snapshot.lists["trainedKeys"] = std::vector<std::string>(trainedKeys.begin(), trainedKeys.end());
    runtime::io::IoResult result = database->save(snapshot);
    if (!result) Tracer::error("Error saving data: " + result.message());
    return result.ok();
}

bool UserData::saveMuteData() {
    if (!loaded) {
        Tracer::error("Error saving settings: the save data has not been loaded yet; nothing written");
        return false;
    }
    if (!database) return false;
    std::map<std::string, SaveDatabase::SettingValue> settings;
    if (gameObj && gameObj->soundManager) {
        settings["isMute"] = gameObj->soundManager->isMute;
        settings["isMusicMute"] = gameObj->soundManager->isMusicMute;
    }
    settings["hasShownAdsPolicy"] = hasShownAdsPolicy;
    settings["hasConfirmedAdsPolicy"] = hasConfirmedAdsPolicy;
    settings["shouldOffsetForNav"] = shouldOffsetForNav;
    settings["sortClothingByPacks"] = sortClothingByPacks;
    settings["sortPropsByPacks"] = sortPropsByPacks;
    runtime::io::IoResult result = database->saveSettings(settings);
    if (!result) Tracer::error("Error saving settings: " + result.message());
    return result.ok();
}

void UserData::deleteAllData() {
    if (gameObj) {
        if (gameObj->taviManager) gameObj->taviManager->clearAllData();
        if (gameObj->trovecardManager) gameObj->trovecardManager->clearAllData();
        if (gameObj->sceneManager) gameObj->sceneManager->clearAllData(true);
    }
    saveData();
}

bool UserData::timeToShowInterstitial() {
    ++changesSinceInterstitial;
    return changesSinceInterstitial >= INTERSTITIAL_MIN_CHANGES &&
           clock() - lastInterstitialTime >= INTERSTITIAL_MIN_SECONDS * 1000;
}

bool UserData::timeToShowInterstitialFailsafe() {
    return changesSinceInterstitial >= 2 * INTERSTITIAL_MIN_CHANGES &&
           clock() - lastInterstitialTime >= 2 * INTERSTITIAL_MIN_SECONDS * 1000;
}

void UserData::recordWatchedInterstitial() {
    changesSinceInterstitial = 0;
    lastInterstitialTime = clock();
}

bool UserData::timeToRefreshBanner() {
    return lastBannerTime < 0 || clock() - lastBannerTime >= BANNER_REFRESH_SECONDS * 1000;
}

void UserData::recordRefreshedBanner() { lastBannerTime = clock(); }

}  // namespace customerGame::data
