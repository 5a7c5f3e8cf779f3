#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "runtime/io/IoResult.h"
#include "runtime/io/SaveDatabase.h"

namespace customerGame::core {
class GameModule;
}

namespace customerGame::data {

// Keeps the four stores' lists, the settings and the help-shown keys
// between runs in the save database, and answers the advertisement pacing
// questions.
//
// Save database layout: lists "tavis", "scenes", "trovecards", "bookmarks"
// and "trainedKeys"; Boolean settings "isMute", "isMusicMute",
// "hasShownAdsPolicy", "hasConfirmedAdsPolicy", "shouldOffsetForNav",
// "sortClothingByPacks", "sortPropsByPacks". Every save is one transaction.
//
// Pacing (kept for the run only, so a restart starts a fresh count):
//  - an interstitial is due on an ad-checked screen change once at least
//    INTERSTITIAL_MIN_CHANGES such changes have been asked about since the
//    last one finished (or since start) and INTERSTITIAL_MIN_SECONDS have
//    passed;
//  - the failsafe (show even without a reported ad) holds once twice that
//    many changes and twice that time have gone by;
//  - a banner is refreshed at most every BANNER_REFRESH_SECONDS.
class UserData {
public:
    static constexpr int INTERSTITIAL_MIN_CHANGES = 3;
    static constexpr double INTERSTITIAL_MIN_SECONDS = 120;
    static constexpr double BANNER_REFRESH_SECONDS = 30;

    // gameObj: the game module, not owned. database: where the data lives
    // (nothing is kept between runs without one). Touches no store.
    explicit UserData(core::GameModule* gameObj, std::shared_ptr<runtime::io::SaveDatabase> database = nullptr);

    // Opens the save data and fills the stores, the sound manager's mute
    // flags and the flags below. A first run leaves the stores empty. Damaged
    // data is moved aside and kept (the run starts empty); data that can
    // only be read is read and the run goes on read-only; the message bar
    // says which, and where moved data went.
    void loadData();
    // Every store's list and the help-shown keys, in one transaction. Does
    // nothing before loadData, so a save can never replace unread data. A
    // failure is told on the message bar, once, naming `what` was not saved
    // ("your Tavi") and why. Without a database nothing is kept, by choice,
    // and that is no failure.
    runtime::io::IoResult saveData(std::string_view what = "your changes", bool deleting = false);
    // saveData of the game module's save-data store; a success when there is
    // none (a bare module in a test keeps nothing, by choice).
    static runtime::io::IoResult saveDataOf(core::GameModule* gameObj, std::string_view what,
                                            bool deleting = false);
    // The mute flags and the five flags, in one transaction; a failure is
    // told as for saveData.
    runtime::io::IoResult saveMuteData();
    // Tells the person on screen that something could not be saved (or
    // deleted) and why, in plain words.
    void announceFailedSave(std::string_view what, const runtime::io::IoResult& failure, bool deleting = false);
    // The notice for a failed save: "Not enough disk space to save your Tavi".
    static std::string failedSaveNotice(std::string_view what, runtime::io::IoResult::Cause cause,
                                        bool deleting = false);
    // The notice at start for save data that could not be opened as usual
    // (none when it opened normally).
    static std::string openNotice(const runtime::io::SaveDatabase::OpenResult& opened);
    // Empties the Tavi, card and scene stores (scene pictures too) and
    // persists; saved outfits and settings are kept. When the save data
    // cannot be written, every store and picture stays as it was.
    void deleteAllData();

    bool hasTrained(const std::string& key) const { return trainedKeys.contains(key); }
    void setTrained(const std::string& key) { trainedKeys.insert(key); }

    bool timeToShowInterstitial();
    bool timeToShowInterstitialFailsafe();
    void recordWatchedInterstitial();
    bool timeToRefreshBanner();
    void recordRefreshedBanner();

    // How many times saveData ran after loading, in this run.
    int savesWritten() const { return saveCount; }

    // Milliseconds on a steady clock; tests replace it.
    void setClock(std::function<double()> clock);

    bool hasShownAdsPolicy = false;
    bool hasConfirmedAdsPolicy = false;
    bool shouldOffsetForNav = false;
    bool sortClothingByPacks = true;
    bool sortPropsByPacks = true;

private:
    core::GameModule* gameObj;
    std::shared_ptr<runtime::io::SaveDatabase> database;
    bool loaded = false;
    int saveCount = 0;
    std::set<std::string> trainedKeys;
    std::function<double()> clock;
    double lastInterstitialTime = 0;
    int changesSinceInterstitial = 0;
    double lastBannerTime = -1;
};

}  // namespace customerGame::data
