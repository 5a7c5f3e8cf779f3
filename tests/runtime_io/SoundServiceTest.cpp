/*
 * Runs one set of sound tests against both the silent and the SDL backend, then adds tests for
 * SDL's timing and real output and for the recording double. Effects are made and played directly,
 * while music is loaded in the background and reports back through a queue that the test turns by
 * hand. A track can therefore be played once the queue has delivered its load result. SDL picks
 * its driver from the environment, so the SDL tests set that variable before they create the
 * service.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <thread>

#include "LoopQueue.h"
#include "RecordingSoundService.h"
#include "runtime/media/SdlSoundService.h"
#include "runtime/media/SilentSoundService.h"
#include "runtime/media/SoundError.h"

using namespace runtime::media;

namespace {

const std::filesystem::path kAssets = MW_SOURCE_ASSETS_DIR;

// Every effect name the application plays.
std::vector<std::string> packagedEffectNames() {
    // Comes to 24 names: 6 + 3 + 6 numbered ones and 9 single ones.
    std::vector<std::string> names;
    for (int n = 1; n <= 6; ++n) names.push_back("altpopclick" + std::to_string(n) + ".wav");
    for (int n = 1; n <= 3; ++n) names.push_back("bigclick" + std::to_string(n) + ".wav");
    for (int n = 1; n <= 6; ++n) names.push_back("altclick" + std::to_string(n) + ".wav");
    for (const char* name : {"popclick2.wav", "popclick4.wav", "buttonclick.wav", "talkbubble.wav", "boing.wav",
                             "takephoto.wav", "getstar.wav", "grabticket.wav", "dropticket.wav"}) {
        names.push_back(name);
    }
    return names;
}

// What a load handler was told. The call count tells "not called yet" from "called with a
// failure", since both leave ok false.
struct LoadOutcome {
    int calls = 0;
    bool ok = false;
    std::string error;
    std::thread::id thread;
};

// The handler keeps a reference, so the outcome must outlive any load that can still report. It
// takes no lock and relies on being called on the thread that reads the outcome.
MusicTrack::LoadHandler recordInto(LoadOutcome& outcome) {
    return [&outcome](bool ok, const std::string& error) {
        ++outcome.calls;
        outcome.ok = ok;
        outcome.error = error;
        outcome.thread = std::this_thread::get_id();
    };
}

}  // namespace

// The parameter names the backend, so each test body states behaviour that both have to share.
class SoundServices : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "sdl") {
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // a real mixer without a sound card
            auto sdl = std::make_unique<SdlSoundService>(kAssets / "sounds", loop.poster());
            // Without an open mixer the SDL run would prove nothing; a fatal failure here also
            // skips the test body.
            ASSERT_TRUE(sdl->isAudible());
            service = std::move(sdl);
        } else {
            service = std::make_unique<SilentSoundService>(kAssets / "sounds", loop.poster());
        }
    }

    // Declared before the service and so destroyed after it: the service holds this queue's poster
    // until its own end.
    LoopQueue loop;
    std::unique_ptr<SoundService> service;
};

TEST_P(SoundServices, EveryPackagedEffectPlaysAndUnknownNamesThrow) {
    for (const auto& name : packagedEffectNames()) {
        SCOPED_TRACE(name);
        auto effect = service->makeEffect(name);
        ASSERT_TRUE(effect);
        // Lengths are checked for SDL alone. The bounds catch a clip that decoded to almost
        // nothing or to far too much.
        if (GetParam() == "sdl") {
            EXPECT_GT(effect->length(), 20);
            EXPECT_LT(effect->length(), 1500);
        }
    }
    EXPECT_THROW(service->makeEffect("nosuch.wav"), SoundError);
    // This file exists, as the music tests load it, but an effect name must not lead out of the
    // sounds folder.
    EXPECT_THROW(service->makeEffect("../music/mirthwick_track.mp3"), SoundError);

    // Endless, so the sound can't end by itself before stop() is tested.
    auto channel = service->makeEffect("boing.wav")->play(0, SoundEffect::kEndless, 0.5, -1);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->volume(), 0.5);
    channel->setVolume(2);
    // Volume is clamped to 1, so the 2 set above reads back as 1.
    EXPECT_DOUBLE_EQ(channel->volume(), 1.0);
    channel->stop();
    EXPECT_FALSE(channel->isPlaying());
    channel->setVolume(0.3);  // harmless after stop
    channel->stop();
}

TEST_P(SoundServices, MusicLoadsOnTheLoopThreadAndLoops) {
    auto track = service->makeMusicTrack();
    LoadOutcome outcome;
    track->load(kAssets / "music" / "mirthwick_track.mp3", recordInto(outcome));
    // The queue has not turned since load(), so the track isn't ready, and playing it throws
    // instead of giving an idle channel.
    EXPECT_THROW(track->play(0, SoundEffect::kEndless, 1), SoundError);
    ASSERT_TRUE(loop.runUntil([&] { return outcome.calls > 0; }));
    EXPECT_TRUE(outcome.ok) << outcome.error;
    // Decoding may happen elsewhere, but the handler has to run on the loop's thread.
    EXPECT_EQ(outcome.thread, loop.thread());
    ASSERT_TRUE(track->isLoaded());
    // Volume 0 is silent yet still counts as playing, so music can start muted and be turned up
    // later.
    auto channel = track->play(0, SoundEffect::kEndless, 0);
    EXPECT_TRUE(channel->isPlaying());
    channel->setVolume(1);
    EXPECT_DOUBLE_EQ(channel->volume(), 1);
    // Reaches channels that were handed out earlier, not just future ones.
    service->stopAll();
    EXPECT_FALSE(channel->isPlaying());
}

TEST_P(SoundServices, MissingTrackFailsOnceAndAClosedTrackNeverCallsBack) {
    auto missing = service->makeMusicTrack();
    LoadOutcome failed;
    missing->load(kAssets / "music" / "no_such_track.mp3", recordInto(failed));
    ASSERT_TRUE(loop.runUntil([&] { return failed.calls > 0; }));
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.empty());

    auto closed = service->makeMusicTrack();
    LoadOutcome never;
    closed->load(kAssets / "music" / "mirthwick_track.mp3", recordInto(never));
    closed->close();
    closed.reset();  // dropped too: the worker must not touch it afterwards
    // The condition is never met, so the queue turns for the full 300 ms and gives a late callback
    // time to show up.
    loop.runUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(never.calls, 0);
    // Checked after that same wait, so a second report of the failure would have been counted.
    EXPECT_EQ(failed.calls, 1);
}

// The generator puts the backend's name into the test name in place of an index.
INSTANTIATE_TEST_SUITE_P(Backends, SoundServices, ::testing::Values("silent", "sdl"),
                         [](const auto& info) { return info.param; });

TEST(SdlSoundServiceTest, StartOffsetPastTheEndGivesAnIdleChannel) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    LoopQueue loop;
    SdlSoundService service(kAssets / "sounds", loop.poster());
    auto effect = service.makeEffect("getstar.wav");
    // Starting too late is no error: the caller still gets a channel, one that has already
    // finished.
    EXPECT_FALSE(effect->play(effect->length() + 10, 0, 1, 0)->isPlaying());
    auto partway = effect->play(effect->length() / 2, 0, 1, 0.5);
    EXPECT_TRUE(partway->isPlaying());
}

// What the mixer loops is the whole 16 s tune at the device's rate: a start
// 5 ms before its end still plays, a start at its end finds nothing left.
TEST(SdlSoundServiceTest, MusicTrackHoldsTheWholeTune) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    LoopQueue loop;
    SdlSoundService service(kAssets / "sounds", loop.poster());
    auto track = service.makeMusicTrack();
    bool loaded = false;
    // A failed load leaves the flag false, so the wait below runs out and the assertion reports
    // it.
    track->load(kAssets / "music" / "mirthwick_track.mp3", [&](bool ok, const std::string&) { loaded = ok; });
    ASSERT_TRUE(loop.runUntil([&] { return loaded; }));
    // Catches a track decoded at the wrong rate: if it came out 8 s long, 15995 would lie past its
    // end and the channel would be idle.
    EXPECT_TRUE(track->play(16000 - 5, 0, 0)->isPlaying());
    EXPECT_FALSE(track->play(16000, 0, 0)->isPlaying());
}

TEST(RecordingSoundServiceTest, TracksLoadWhenTheTestSaysSo) {
    RecordingSoundService sound;
    auto track = sound.makeMusicTrack();
    int loaded = 0;
    // Adds 1 for a success and 0 for a failure, so the final count of 1 means a single successful
    // load.
    track->load("assets/music/x.mp3", [&](bool ok, const std::string&) { loaded += ok; });
    EXPECT_EQ(loaded, 0);
    sound.completeLoads();
    EXPECT_EQ(loaded, 1);
    track->play(0, 1, 0.6);
    ASSERT_EQ(sound.plays.size(), 1u);
    EXPECT_DOUBLE_EQ(sound.plays[0].volume, 0.6);
}

// The driver variable applies to the whole process, so it goes back to "dummy" after the block.
TEST(SdlSoundServiceTest, EffectsAndMusicReachTheAudioOutput) {
    // SDL's "disk" driver writes the mixed output to a file: real samples, no sound card.
    const auto output = std::filesystem::temp_directory_path() / ("mw-audio-" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
        // The scope ends the service before the output file is read, so the device is no longer
        // writing to it.
        LoopQueue loop;
        SdlSoundService service(kAssets / "sounds", loop.poster());
        ASSERT_TRUE(service.isAudible());
        auto track = service.makeMusicTrack();
        bool loaded = false;
        track->load(kAssets / "music" / "mirthwick_track.mp3", [&](bool ok, const std::string&) { loaded = ok; });
        ASSERT_TRUE(loop.runUntil([&] { return loaded; }));
        auto music = track->play(0, SoundEffect::kEndless, 0.5);
        auto pop = service.makeEffect("altpopclick1.wav")->play(0, 0, 1, 0);
        // Long enough for the short effect to end and for the driver to write samples, while the
        // endless music carries on.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_TRUE(music->isPlaying());
        EXPECT_FALSE(pop->isPlaying()) << "a 90 ms effect has ended";
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ifstream in(output, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(output);
    ASSERT_GT(bytes.size(), 8000u);
    int peak = 0;
    // Takes the output as 16-bit samples and ignores an odd byte at the end.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Low byte first: 0x10 then 0x27 gives 0x2710, or 10000. Without the unsigned casts a low
        // byte of 0xF0 would be sign-extended and overwrite the high byte.
        const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                      (static_cast<unsigned char>(bytes[i + 1]) << 8));
        // Widened to int first, as the absolute value of -32768 doesn't fit in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    EXPECT_GT(peak, 3000) << "the output stayed (nearly) silent";
}
