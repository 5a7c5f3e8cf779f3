/*
 * Takes the place of real sound output: effects and tracks append what was asked of them to public
 * lists and hand out channels that only hold state. A track's load queues a closure in the
 * service, and the track can be played once that closure has run as a success. Effects, tracks and
 * queued closures keep a plain pointer to the service, so it must outlive their use.
 */
#pragma once

// A sound service for tests that records every request. Effects exist for any
// name in `knownEffects` (or for every name when it is empty and
// `allowAnyEffect` is true); music loads complete when the test calls
// completeLoads(), so a test decides when a track "has loaded".
//
// Include from another test folder with
//   target_include_directories(<test> PRIVATE ${CMAKE_SOURCE_DIR}/tests)
//   #include "runtime_io/RecordingSoundService.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/media/SoundError.h"
#include "runtime/media/SoundService.h"

class RecordingSoundService : public runtime::media::SoundService {
public:
    class Channel : public runtime::media::SoundChannel {
    public:
        // The starting volume is clamped but not entered in volumeHistory, which holds later
        // changes only. Play keeps the request as it was made: playing at 1.5 records 1.5 there,
        // while the channel reports 1.0.
        Channel(std::string what, double volume) : what(std::move(what)), volume_(std::clamp(volume, 0.0, 1.0)) {}
        double volume() const override { return volume_; }
        void setVolume(double volume) override {
            volume_ = std::clamp(volume, 0.0, 1.0);
            volumeHistory.push_back(volume_);
        }
        void stop() override { playing_ = false; }
        bool isPlaying() const override { return playing_; }

        std::string what;                 // effect name or track file
        std::vector<double> volumeHistory;  // every setVolume, in order

    private:
        double volume_;
        // Only stop() clears this. A channel does not end by itself, however long the test runs.
        bool playing_ = true;
    };

    struct Play {
        std::string what;
        double startMilliseconds;
        int loops;
        double volume;
        double pan;
        // Shared with the caller, so a test can still inspect the channel after the code under
        // test has let go of it.
        std::shared_ptr<Channel> channel;
    };

    std::set<std::string> knownEffects;
    bool allowAnyEffect = true;
    std::vector<std::string> effectsMade;
    std::vector<Play> plays;
    std::vector<std::string> loadsStarted;

    std::shared_ptr<runtime::media::SoundEffect> makeEffect(const std::string& name) override {
        // A set with names in it decides alone; allowAnyEffect counts only while the set is empty.
        // With an empty set and the flag off, every name is refused. Refused names throw before
        // they reach effectsMade.
        if (!(knownEffects.count(name) || (knownEffects.empty() && allowAnyEffect))) {
            throw runtime::media::SoundError("no sound named " + name);
        }
        effectsMade.push_back(name);
        return std::make_shared<Effect>(this, name);
    }

    std::shared_ptr<runtime::media::MusicTrack> makeMusicTrack() override {
        auto track = std::make_shared<Track>(this);
        tracks_.push_back(track);
        return track;
    }

    void stopAll() override {
        for (auto& play : plays) play.channel->stop();
    }

    // Delivers every pending track load as a success.
    void completeLoads() {
        std::vector<std::function<void()>> pending;
        // Swapped out first because a handler may call load() again, which appends to pending_ and
        // could invalidate a loop running over it. Such a new load waits for the next call.
        pending.swap(pending_);
        for (auto& deliver : pending) deliver();
    }
    // Delivers every pending track load as a failure with that error text.
    void failLoads(const std::string& error = "cannot open") {
        // The closures read this flag when they run, not when load() was called, so it has to be
        // set before the delivery and cleared after it.
        failNext_ = true;
        failError_ = error;
        completeLoads();
        failNext_ = false;
    }

    std::vector<std::shared_ptr<Channel>> playingChannels() const {
        std::vector<std::shared_ptr<Channel>> out;
        for (const auto& play : plays) {
            if (play.channel->isPlaying()) out.push_back(play.channel);
        }
        return out;
    }

private:
    class Effect : public runtime::media::SoundEffect {
    public:
        Effect(RecordingSoundService* owner, std::string name) : owner_(owner), name_(std::move(name)) {}
        std::shared_ptr<runtime::media::SoundChannel> play(double start, int loops, double volume,
                                                           double pan) override {
            auto channel = std::make_shared<Channel>(name_, volume);
            owner_->plays.push_back({name_, start, loops, volume, pan, channel});
            return channel;
        }
        double length() const override { return 100; }

    private:
        RecordingSoundService* owner_;
        std::string name_;
    };

    class Track : public runtime::media::MusicTrack, public std::enable_shared_from_this<Track> {
    public:
        explicit Track(RecordingSoundService* owner) : owner_(owner) {}
        void load(const std::filesystem::path& file, LoadHandler done) override {
            file_ = file.string();
            owner_->loadsStarted.push_back(file_);
            const unsigned generation = ++generation_;
            // A weak reference, so a queued load does not keep a dropped track alive.
            // shared_from_this() needs the track to be owned by a shared_ptr, as makeMusicTrack()
            // arranges.
            std::weak_ptr<Track> self = shared_from_this();
            owner_->pending_.push_back([self, generation, done, owner = owner_] {
                auto track = self.lock();
                // Only the latest load counts. After loading A as generation 1 and B as generation
                // 2, A's closure finds 2 instead of 1 and returns without calling its handler.
                if (!track || track->generation_ != generation) return;
                // Set before the handler runs, so the handler may play the track straight away.
                track->loaded_ = !owner->failNext_;
                if (done) done(track->loaded_, track->loaded_ ? std::string() : owner->failError_);
            });
        }
        bool isLoaded() const override { return loaded_; }
        std::shared_ptr<runtime::media::SoundChannel> play(double start, int loops, double volume) override {
            if (!loaded_) throw runtime::media::SoundError("music track played before it loaded");
            auto channel = std::make_shared<Channel>(file_, volume);
            // Music has no pan argument, so its record always shows 0.
            owner_->plays.push_back({file_, start, loops, volume, 0, channel});
            return channel;
        }
        void close() override {
            // Makes a load that is still queued outdated, so its handler is not called after the
            // close.
            ++generation_;
            loaded_ = false;
        }

    private:
        RecordingSoundService* owner_;
        std::string file_;
        unsigned generation_ = 0;
        bool loaded_ = false;
    };

    std::vector<std::function<void()>> pending_;
    std::vector<std::weak_ptr<Track>> tracks_;
    bool failNext_ = false;
    std::string failError_;
};
