/*
 * Drives SoundManager against a fake sound service that makes no noise and records what it was
 * asked for. A call on the manager reaches FakeService, which hands out effects and tracks; their
 * play calls append to one shared log, and the channel they return can be inspected later. Music
 * loading is split in two: load only stores the handler, and a test completes it by calling
 * finish, which makes late, failed and overtaken loads easy to stage. The manager's console lines
 * are captured as well, since several failures show up only there.
 */
#include "customerGame/managers/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "runtime/media/SoundError.h"
#include "runtime/media/SoundService.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/ManualClock.h"
#include "runtime/events/Event.h"

using customerGame::core::GameModule;
using customerGame::managers::SoundManager;
namespace media = runtime::media;

namespace {

struct FakeChannel : media::SoundChannel {
    double vol = 1;
    bool playing = true;
    double volume() const override { return vol; }
    void setVolume(double v) override { vol = v; }
    void stop() override { playing = false; }
    bool isPlaying() const override { return playing; }
};

// One call to play. The channel is the same object the manager received, so a test sees later
// volume changes and stops on it, while the volume field keeps the value at the start.
struct Played {
    std::string name;
    int loops;
    double volume;
    std::shared_ptr<FakeChannel> channel;
};

struct FakeService;

struct FakeEffect : media::SoundEffect {
    std::string name;
    // Points into the service's played list, so the service has to outlive the effects it made.
    std::vector<Played>* log;
    std::shared_ptr<media::SoundChannel> play(double, int loops, double volume, double) override {
        auto channel = std::make_shared<FakeChannel>();
        channel->vol = volume;
        log->push_back({name, loops, volume, channel});
        return channel;
    }
    double length() const override { return 100; }
};

struct FakeTrack : media::MusicTrack {
    LoadHandler pending;
    std::filesystem::path file;
    bool loaded = false;
    bool closed = false;
    std::vector<Played>* log;
    // Nothing completes here. The handler waits until the test calls finish, so a test can act
    // while the load is still pending.
    void load(const std::filesystem::path& f, LoadHandler done) override {
        file = f;
        pending = std::move(done);
    }
    bool isLoaded() const override { return loaded; }
    std::shared_ptr<media::SoundChannel> play(double, int loops, double volume) override {
        auto channel = std::make_shared<FakeChannel>();
        channel->vol = volume;
        // The prefix tells music from effects in the shared log, for example "track:a.mp3".
        log->push_back({"track:" + file.filename().string(), loops, volume, channel});
        return channel;
    }
    void close() override { closed = true; }
    // Ends the pending load with success or failure. A closed track stays silent, as if its load
    // had been cancelled. The handler is copied first, so it stays alive while it runs even if the
    // call leads to pending being replaced.
    void finish(bool ok = true) {
        loaded = ok;
        auto done = pending;
        if (done && !closed) done(ok, ok ? "" : "no such file");
    }
};

struct FakeService : media::SoundService {
    std::vector<Played> played;
    // Counts effects made, as played counts effects started. Comparing the two shows whether the
    // manager reused a cached effect.
    std::vector<std::string> made;
    std::vector<std::shared_ptr<FakeTrack>> tracks;
    std::shared_ptr<media::SoundEffect> makeEffect(const std::string& name) override {
        // This one name stands for a sound that does not exist, so tests can reach the manager's
        // error handling.
        if (name == "missing.wav") throw media::SoundError("no sound named missing.wav");
        made.push_back(name);
        auto effect = std::make_shared<FakeEffect>();
        effect->name = name;
        effect->log = &played;
        return effect;
    }
    std::shared_ptr<media::MusicTrack> makeMusicTrack() override {
        auto track = std::make_shared<FakeTrack>();
        track->log = &played;
        tracks.push_back(track);
        return track;
    }
    void stopAll() override {}
};

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to put the old one back before the
        // fixture and its lines are destroyed.
        previous = runtime::loop::DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
        game.soundService = service;
        game.assetsDirectory = "/packaged";
        // The manager is made after the service and directory are set. It is declared after game,
        // so it is destroyed before the game it points to.
        sounds = std::make_unique<SoundManager>(&game);
    }
    void TearDown() override { runtime::loop::DebugConsole::setSink(previous); }

    std::shared_ptr<FakeService> service = std::make_shared<FakeService>();
    GameModule game;
    std::unique_ptr<SoundManager> sounds;
    std::vector<std::string> lines;
    runtime::loop::DebugConsole::Sink previous;
};

}  // namespace

TEST_F(SoundManagerTest, EffectsAreCachedMutedAndLogged) {
    sounds->playCachedSound("boing.wav");
    // The negative volume is played as full volume, 1, as the check of played[1] shows. Both calls
    // share one effect, so made holds a single name.
    sounds->playCachedSound("boing.wav", -1);
    EXPECT_EQ(service->made, std::vector<std::string>{"boing.wav"});
    ASSERT_EQ(service->played.size(), 2u);
    EXPECT_EQ(service->played[1].volume, 1);

    sounds->playBigButtonClick();
    EXPECT_EQ(service->played.back().volume, 0.6);
    EXPECT_EQ(service->played.back().name.substr(0, 8), "bigclick");
    // Forty clicks give the choice of variant many chances to leave the range 1 to 6. The prefix
    // "altpopclick" has eleven letters, so the variant's digit is at index 11.
    for (int i = 0; i < 40; ++i) sounds->playButtonClick();
    for (const auto& name : sounds->cachedSoundNames) {
        if (name.rfind("altpopclick", 0) == 0) {
            const int n = name[11] - '0';
            EXPECT_TRUE(n >= 1 && n <= 6) << name;
        }
    }

    const auto before = service->played.size();
    // While muted, a one-shot sound is skipped altogether and gives null. A looping one still
    // starts, at volume 0, so its caller gets a channel to control.
    sounds->isMute = true;
    sounds->playButtonClick();
    sounds->playCachedSound("getstar.wav");
    EXPECT_EQ(service->played.size(), before);
    EXPECT_EQ(sounds->playSound("boing.wav"), nullptr);
    auto looping = sounds->playSound("boing.wav", true);
    ASSERT_NE(looping, nullptr);
    EXPECT_EQ(looping->volume(), 0);
    EXPECT_EQ(service->played.back().loops, SoundManager::kLoopForever);

    sounds->isMute = false;
    // A failed effect must not stay in the cache. The error is logged and not thrown to the
    // caller, and the name is absent from cachedSoundNames even after two attempts.
    sounds->playCachedSound("missing.wav");
    sounds->playCachedSound("missing.wav");
    EXPECT_EQ(std::count(sounds->cachedSoundNames.begin(), sounds->cachedSoundNames.end(), "missing.wav"), 0);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "3:ERROR PLAYING CACHED SOUND: (missing.wav): no sound named missing.wav");
    EXPECT_EQ(sounds->playSound("missing.wav"), nullptr);
}

TEST_F(SoundManagerTest, MusicSwitchLoadsOnceAndFadesThePreviousTrack) {
    sounds->playMusic("mirthwick_track");
    // The second request for the same name comes while the first load is still pending, and it
    // must not start another track.
    sounds->playMusic("mirthwick_track");
    ASSERT_EQ(service->tracks.size(), 1u);
    EXPECT_EQ(service->tracks[0]->file, std::filesystem::path("/packaged/music/mirthwick_track.mp3"));
    service->tracks[0]->finish();
    ASSERT_NE(sounds->currentTrackChannel, nullptr);
    EXPECT_EQ(service->played.back().loops, SoundManager::kLoopForever);
    EXPECT_EQ(sounds->currentTrackChannel->volume(), 1);
    auto first = sounds->currentTrackChannel;

    // The old channel moves to previousTrackChannel as soon as the switch is requested, before the
    // new track has loaded. Fading is checked once the new track plays.
    sounds->playMusic("other");
    EXPECT_EQ(sounds->previousTrackChannel, first);
    EXPECT_TRUE(service->tracks[0]->closed);
    service->tracks[1]->finish();
    EXPECT_TRUE(sounds->isFading());

    sounds->muteMusic();
    EXPECT_EQ(first->volume(), 0);
    EXPECT_EQ(sounds->currentTrackChannel->volume(), 0);
    sounds->fadeMusic();  // the silenced fading channel stops at the next step
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(sounds->previousTrackChannel, nullptr);
    EXPECT_FALSE(sounds->isFading());
    sounds->unmuteMusic();
    EXPECT_EQ(sounds->currentTrackChannel->volume(), 1);
}

TEST_F(SoundManagerTest, FadeTakesTenSteps) {
    sounds->playMusic("a");
    service->tracks[0]->finish();
    auto first = sounds->currentTrackChannel;
    sounds->playMusic("b");
    service->tracks[1]->finish();
    int steps = 0;
    // No event loop runs here, so the steps are made by hand. Ten subtractions of 0.1 from 1 leave
    // about 1.4e-16 in floating point, so an eleventh step may be needed to reach zero. The limit
    // of 20 ends the loop if the fade never finishes.
    while (sounds->previousTrackChannel && steps < 20) {
        sounds->fadeMusic();
        ++steps;
    }
    EXPECT_GE(steps, 10);
    EXPECT_LE(steps, 11);
    EXPECT_FALSE(first->isPlaying());
}

TEST_F(SoundManagerTest, MusicOffAndBackgroundRoundTrips) {
    sounds->playMusic("mirthwick_track");
    service->tracks[0]->finish();
    auto channel = sounds->currentTrackChannel;

    // Going to the background stops the channel but keeps the track name, which is what lets
    // activation load the same music again.
    sounds->appDeactivated();
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(sounds->currentTrackName, std::optional<std::string>("mirthwick_track"));
    sounds->appActivated();
    ASSERT_EQ(service->tracks.size(), 2u);  // loaded again, plays from its start
    service->tracks[1]->finish();
    EXPECT_NE(sounds->currentTrackChannel, nullptr);

    // No name means music off: both channels go at once, without a fade. The name is cleared too,
    // so a later return from the background has nothing to restart.
    sounds->playMusic(std::nullopt);
    EXPECT_EQ(sounds->currentTrackChannel, nullptr);
    EXPECT_EQ(sounds->previousTrackChannel, nullptr);
    EXPECT_FALSE(sounds->currentTrackName.has_value());
    sounds->appDeactivated();
    sounds->appActivated();
    EXPECT_EQ(service->tracks.size(), 2u);  // stays off

    // Muted music is still loaded and started, at volume 0, so it has a channel that can be turned
    // up later.
    sounds->isMusicMute = true;
    sounds->playMusic("mirthwick_track");
    service->tracks[2]->finish();
    EXPECT_EQ(sounds->currentTrackChannel->volume(), 0);  // loops silently
}

TEST_F(SoundManagerTest, LateOrFailedLoadsStartNothing) {
    sounds->playMusic("a");
    auto stale = service->tracks[0];
    // The handler is called directly because finish would hold it back on a closed track. The
    // manager itself has to notice that this completion belongs to a track it has dropped.
    auto handler = stale->pending;
    sounds->playMusic("b");
    handler(true, "");  // a completion after the switch belongs to a dropped track
    EXPECT_EQ(sounds->currentTrackChannel, nullptr);
    service->tracks[1]->finish(false);
    EXPECT_EQ(sounds->currentTrackChannel, nullptr);
    // A failed load keeps the requested name although nothing plays.
    EXPECT_EQ(sounds->currentTrackName, std::optional<std::string>("b"));
    EXPECT_EQ(lines.back(), "3:Error loading music track: no such file");
}

TEST_F(SoundManagerTest, FadeRunsOnTheLoopTimerAndNoticesGoOnTheManager) {
    runtime::loop::ManualClock clock;
    runtime::loop::EventLoop loop(clock);
    sounds->playMusic("a");
    service->tracks[0]->finish();
    auto first = sounds->currentTrackChannel;
    sounds->playMusic("b");
    service->tracks[1]->finish();
    // The figures fit a step of 0.1 every 100 ms: five steps by 550 ms leave 0.5. By 1150 ms there
    // has been time for an eleventh, so rounding cannot leave the old channel playing. Stopping at
    // 550 keeps the check away from the moment of a step.
    loop.advance(550);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_NEAR(first->volume(), 0.5, 1e-9);
    loop.advance(600);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(sounds->isFading());
    EXPECT_EQ(lines.back(), "(Done Fading)");

    std::vector<std::string> notices;
    sounds->addEventListener(SoundManager::MUSIC_IS_MUTED,
                             [&](runtime::events::Event& e) { notices.push_back(e.type()); });
    sounds->muteMusic();
    EXPECT_EQ(notices, std::vector<std::string>{"musicIsMuted"});
}
