/*
 * Loads the player's records and settings from a SaveDatabase, hands the record lists to the
 * managers, and gathers them again to save. loadData has to run first: with a database present,
 * both save methods refuse until it has, so stored data isn't replaced before it was read. Failed
 * saves are traced and turned into a notice worded by cause. deleteAllData uses the same save path
 * and puts the managers' records back when it fails. The interstitial and banner methods are
 * separate bookkeeping over a change counter and a replaceable clock in milliseconds.
 */
#include "customerGame/data/UserData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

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
            // from_chars stops at the first character that isn't part of the number, so "1500,red"
            // gives 1500. A record with no leading number, or one out of range, is skipped, and
            // isfinite drops "inf" and "nan", which from_chars accepts.
            const auto [end, error] = std::from_chars(record.data(), record.data() + record.size(), id);
            if (error == std::errc() && std::isfinite(id)) latest = std::max(latest, id);
        }
    }
    return latest;
}

}  // namespace

UserData::UserData(core::GameModule* gameObj, std::shared_ptr<SaveDatabase> database)
    : gameObj(gameObj), database(std::move(database)), clock(steadyMilliseconds) {
    // Time counts from construction, so the first interstitial has to wait out the minimum
    // interval too.
    lastInterstitialTime = clock();
}

void UserData::setClock(std::function<double()> newClock) {
    clock = std::move(newClock);
    // A new clock may count from another origin, so the start time is taken again from it;
    // subtracting one clock's time from another's would mean nothing.
    lastInterstitialTime = clock();
}

namespace {

using runtime::io::IoResult;

// A path as a person reads it: the home folder as "~".
std::string shownPath(const std::filesystem::path& path) {
    const std::string text = path.string();
    if (const char* home = std::getenv("HOME"); home && *home) {
        // The trailing slash keeps a sibling folder from matching: with HOME /home/me, /home/me2/x
        // stays whole and /home/me/x is shown as ~/x.
        const std::string prefix = std::string(home) + "/";
        if (text.starts_with(prefix)) return "~/" + text.substr(prefix.size());
    }
    return text;
}

// Why nothing can be written, for the notices at start.
std::string unwritableNotice(IoResult::Cause cause, const std::string& otherwise) {
    switch (cause) {
        case IoResult::Cause::NoSpace:
            return "The disk is full: changes can't be saved until there is room";
        case IoResult::Cause::NotWritable:
            return "Your save folder can't be written: changes won't be saved";
        default:
            return otherwise;
    }
}

}  // namespace

std::string UserData::failedSaveNotice(std::string_view what, IoResult::Cause cause, bool deleting) {
    const std::string verb = deleting ? "delete" : "save";
    const std::string object(what);
    const std::string cant = "Can't " + verb + " " + object + ": ";
    switch (cause) {
        case IoResult::Cause::NoSpace:
            return "Not enough disk space to " + verb + " " + object;
        case IoResult::Cause::NotWritable:
            return cant + "your save folder can't be written";
        case IoResult::Cause::DiskError:
            return cant + "the disk reported an error";
        case IoResult::Cause::InUse:
            return cant + "another program is using your save data";
        case IoResult::Cause::Damaged:
            return cant + "your save data is damaged";
        case IoResult::Cause::Unavailable:
            return cant + "your save data couldn't be opened";
        // These two have no wording of their own and leave the switch for the general sentence
        // below.
        case IoResult::Cause::None:
        case IoResult::Cause::Other:
            break;
    }
    return "Couldn't " + verb + " " + object;
}

std::string UserData::openNotice(const SaveDatabase::OpenResult& opened) {
    using State = SaveDatabase::OpenState;
    switch (opened.state) {
        case State::Opened:
        case State::Created:
            return {};
        case State::MovedAside:
            return "Your save data was damaged and has been put aside as " + shownPath(opened.movedAsidePath) +
                   ". Starting afresh.";
        case State::ReadOnly:
            return unwritableNotice(opened.cause, "Your save data can only be read for now: changes won't be saved");
        case State::Failed:
            break;
    }
    // Only a failed open gets this far. The checks run from the most specific: a damaged file put
    // aside without a replacement, then no file to begin with, and last a file that exists but
    // couldn't be read, where the notice can say it was left untouched.
    if (!opened.movedAsidePath.empty()) {
        return "Your save data was damaged and has been put aside as " + shownPath(opened.movedAsidePath) +
               ", but no new one could be started";
    }
    if (!opened.fileExisted) {
        return unwritableNotice(opened.cause, "Your save data couldn't be started: changes won't be saved");
    }
    switch (opened.cause) {
        case IoResult::Cause::InUse:
            return "Another program is using your save data: it was left untouched and changes won't be saved";
        case IoResult::Cause::DiskError:
            return "The disk reported an error reading your save data: it was left untouched";
        default:
            return "Your save data couldn't be read: it was left untouched and changes won't be saved";
    }
}

void UserData::announceFailedSave(std::string_view what, const IoResult& failure, bool deleting) {
    if (failure.ok()) return;
    const std::string notice = failedSaveNotice(what, failure.cause(), deleting);
    if (gameObj) {
        gameObj->showNotice(notice);
    } else {
        Tracer::warn("Notice: " + notice);
    }
}

void UserData::loadData() {
    // Set before the early returns, so a load that ends early still counts as done, and a later
    // save reaches the database and reports its result instead of "not loaded yet".
    loaded = true;
    if (!database) return;
    if (!database->isOpen()) {
        const SaveDatabase::OpenResult opened = database->open();
        switch (opened.state) {
            case SaveDatabase::OpenState::MovedAside:
                Tracer::error("Error reading save data, moved aside to " + opened.movedAsidePath.string() + ": " +
                              opened.message);
                break;
            case SaveDatabase::OpenState::ReadOnly:
                Tracer::error("Error opening save data for writing, reading it only: " + opened.message);
                break;
            case SaveDatabase::OpenState::Failed:
                Tracer::error("Error opening save data: " + opened.message);
                break;
            case SaveDatabase::OpenState::Opened:
            case SaveDatabase::OpenState::Created:
                break;
        }
        // Shown before the Failed return below, so the player hears of a failed open too; Opened
        // and Created give an empty notice and stay silent.
        if (const std::string notice = openNotice(opened); !notice.empty() && gameObj) gameObj->showNotice(notice);
        // Only Failed ends the load, leaving the managers as they were; a ReadOnly or MovedAside
        // database is still read.
        if (opened.state == SaveDatabase::OpenState::Failed) return;
    }
    SaveDatabase::Snapshot saved = database->readAll();
    // A run on a manual clock (headless) starts its date after everything
    // stored, so the records it makes never take an identifier again.
    runtime::loop::ProgramTime::keepAfter(latestIdentifier(saved));
    // A missing list gives an empty one, so each manager's load also runs when nothing was stored
    // for it.
    auto list = [&](const char* name) {
        auto found = saved.lists.find(name);
        return found == saved.lists.end() ? std::vector<std::string>{} : found->second;
    };
    auto flag = [&](const char* name, bool fallback) {
        auto found = saved.settings.find(name);
        if (found == saved.settings.end()) return fallback;
        // get_if gives null for a setting stored as another type, which then counts as missing.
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
    // The current value is the fallback, so a setting never stored keeps its default.
    hasShownAdsPolicy = flag("hasShownAdsPolicy", hasShownAdsPolicy);
    hasConfirmedAdsPolicy = flag("hasConfirmedAdsPolicy", hasConfirmedAdsPolicy);
    shouldOffsetForNav = flag("shouldOffsetForNav", shouldOffsetForNav);
    sortClothingByPacks = flag("sortClothingByPacks", sortClothingByPacks);
    sortPropsByPacks = flag("sortPropsByPacks", sortPropsByPacks);
}

IoResult UserData::saveData(std::string_view what, bool deleting) {
    // Without a database nothing is kept, so nothing unread can be lost.
    if (!database) {
        // The count follows the same rule as with a database, rising only after a load.
        if (loaded) ++saveCount;
        return IoResult::success();
    }
    if (!loaded) {
        Tracer::error("Error saving data: the save data has not been loaded yet; nothing written");
        return IoResult::failure("the save data has not been loaded yet", IoResult::Cause::Unavailable);
    }
    // Counts attempts that pass the loaded check, whatever the outcome of the save.
    ++saveCount;
    SaveDatabase::Snapshot snapshot;
    // A list goes into the snapshot only when its manager exists, so a missing manager leaves its
    // key out instead of passing for one with no records.
    if (gameObj) {
        if (gameObj->taviManager) snapshot.lists["tavis"] = gameObj->taviManager->getDataToSave();
        if (gameObj->sceneManager) snapshot.lists["scenes"] = gameObj->sceneManager->getDataToSave();
        if (gameObj->trovecardManager) snapshot.lists["trovecards"] = gameObj->trovecardManager->getDataToSave();
        if (gameObj->bookmarkManager) snapshot.lists["bookmarks"] = gameObj->bookmarkManager->getDataToSave();
    }
    snapshot.lists["trainedKeys"] = std::vector<std::string>(trainedKeys.begin(), trainedKeys.end());
    IoResult result = database->save(snapshot);
    if (!result) {
        Tracer::error("Error saving data: " + result.message());
        announceFailedSave(what, result, deleting);
    }
    return result;
}

IoResult UserData::saveDataOf(core::GameModule* gameObj, std::string_view what, bool deleting) {
    // No game object or no user data counts as success, so callers needn't test for either.
    if (!gameObj || !gameObj->userData) return IoResult::success();
    return gameObj->userData->saveData(what, deleting);
}

// Writes all the settings loadData reads, not just the two mute flags, and those two only when a
// sound manager exists. Unlike saveData it leaves saveCount alone.
IoResult UserData::saveMuteData() {
    if (!database) return IoResult::success();
    if (!loaded) {
        Tracer::error("Error saving settings: the save data has not been loaded yet; nothing written");
        return IoResult::failure("the save data has not been loaded yet", IoResult::Cause::Unavailable);
    }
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
    IoResult result = database->saveSettings(settings);
    if (!result) {
        Tracer::error("Error saving settings: " + result.message());
        announceFailedSave("your settings", result);
    }
    return result;
}

void UserData::deleteAllData() {
    auto* tavis = gameObj ? gameObj->taviManager.get() : nullptr;
    auto* cards = gameObj ? gameObj->trovecardManager.get() : nullptr;
    auto* scenes = gameObj ? gameObj->sceneManager.get() : nullptr;
    // The records are copied out before the managers are cleared, because saveData asks the
    // managers for what to store and a failed save needs the copies to put back.
    const std::vector<std::string> tavisBefore = tavis ? tavis->getDataToSave() : std::vector<std::string>{};
    const std::vector<std::string> cardsBefore = cards ? cards->getDataToSave() : std::vector<std::string>{};
    const std::vector<std::string> scenesBefore = scenes ? scenes->getDataToSave() : std::vector<std::string>{};
    if (tavis) tavis->clearAllData();
    if (cards) cards->clearAllData();
    if (scenes) scenes->clearAllData();
    if (saveData("all your Tavis and scenes", true)) {
        // The scene pictures go only once the records are gone for good.
        if (scenes) {
            // The manager was already emptied for the save, so the old scenes are loaded again to
            // give clearAllData(true) something to work on.
            scenes->loadAllScenes(scenesBefore);
            scenes->clearAllData(true);
        }
        return;
    }
    // The save failed and saveData has already announced it, so the managers get their records
    // back and the running game carries on with them.
    if (tavis) tavis->loadAllTavis(tavisBefore);
    if (cards) cards->loadAllTrovecards(cardsBefore);
    if (scenes) scenes->loadAllScenes(scenesBefore);
}

bool UserData::timeToShowInterstitial() {
    // Asking counts as a change, so this is to be called once per change; a repeated call would
    // count twice. The change count and the elapsed time must both reach their minimum.
    ++changesSinceInterstitial;
    return changesSinceInterstitial >= INTERSTITIAL_MIN_CHANGES &&
           clock() - lastInterstitialTime >= INTERSTITIAL_MIN_SECONDS * 1000;
}

bool UserData::timeToShowInterstitialFailsafe() {
    // Reads the counter without raising it and wants both limits doubled: minimums of 4 changes
    // and 60 seconds would need 8 changes and 120 seconds here.
    return changesSinceInterstitial >= 2 * INTERSTITIAL_MIN_CHANGES &&
           clock() - lastInterstitialTime >= 2 * INTERSTITIAL_MIN_SECONDS * 1000;
}

void UserData::recordWatchedInterstitial() {
    // Counter and time restart together; with the counter left high, the next interstitial would
    // depend on the time alone.
    changesSinceInterstitial = 0;
    lastInterstitialTime = clock();
}

bool UserData::timeToRefreshBanner() {
    // A negative lastBannerTime counts as never refreshed, so a banner is due at once.
    return lastBannerTime < 0 || clock() - lastBannerTime >= BANNER_REFRESH_SECONDS * 1000;
}

void UserData::recordRefreshedBanner() { lastBannerTime = clock(); }

}  // namespace customerGame::data
