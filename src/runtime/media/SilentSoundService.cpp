/*
 * Imitates a sound service without decoding or playing anything. Effects and tracks check that
 * their files exist, and playing either goes through State::start, which makes a channel that
 * merely remembers its volume and whether it was stopped. State is shared by the service, effects
 * and tracks, and lists the channels so that stopAll can reach them. Track loads deliver their
 * result through the task poster, with a generation counter that discards results overtaken by
 * close or another load.
 */
#include "runtime/media/SilentSoundService.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "runtime/media/SoundError.h"

namespace runtime::media {

namespace {

class SilentChannel : public SoundChannel {
public:
    explicit SilentChannel(double volume) : volume_(std::clamp(volume, 0.0, 1.0)) {}
    double volume() const override { return volume_; }
    void setVolume(double volume) override {
        // Once stopped, the volume stays at its last value.
        if (playing_) volume_ = std::clamp(volume, 0.0, 1.0);
    }
    void stop() override { playing_ = false; }
    bool isPlaying() const override { return playing_; }

private:
    double volume_;
    bool playing_ = true;
};

}  // namespace

struct SilentSoundService::State {
    std::filesystem::path soundsDir;
    io::TaskPoster post;
    // Weak, so the list does not keep channels alive that callers have dropped; it is there for
    // stopAll.
    std::vector<std::weak_ptr<SilentChannel>> channels;

    std::shared_ptr<SoundChannel> start(double volume) {
        auto channel = std::make_shared<SilentChannel>(volume);
        // Entries of dropped channels are removed at each start, which keeps the list from growing
        // with every sound played.
        std::erase_if(channels, [](const auto& weak) { return weak.expired(); });
        channels.push_back(channel);
        return channel;
    }
};

namespace {

class SilentEffect : public SoundEffect {
public:
    explicit SilentEffect(std::shared_ptr<SilentSoundService::State> state) : state_(std::move(state)) {}
    std::shared_ptr<SoundChannel> play(double, int, double volume, double) override { return state_->start(volume); }
    // Nothing is decoded, so no real length is known.
    double length() const override { return 0; }

private:
    std::shared_ptr<SilentSoundService::State> state_;
};

class SilentTrack : public MusicTrack, public std::enable_shared_from_this<SilentTrack> {
public:
    explicit SilentTrack(std::shared_ptr<SilentSoundService::State> state) : state_(std::move(state)) {}

    void load(const std::filesystem::path& file, LoadHandler done) override {
        const unsigned generation = ++generation_;
        std::error_code ec;
        bool found = false;
        // The empty extension stands for the path as given; "x.mp3" is then followed by "x.ogg"
        // and "x.wav", and the first file found ends the search. Only existence is checked, not
        // whether the file could be decoded.
        for (const char* extension : {"", ".ogg", ".wav"}) {
            std::filesystem::path candidate = file;
            if (*extension) candidate.replace_extension(extension);
            if (std::filesystem::is_regular_file(candidate, ec)) found = true;
            if (found) break;
        }
        std::weak_ptr<SilentTrack> self = shared_from_this();
        const std::string error = found ? std::string() : "cannot open " + file.string();
        // The answer is already known, but it is posted so that the handler runs after load() has
        // returned, as it does with a real decode.
        state_->post([self, generation, found, error, done = std::move(done)] {
            auto track = self.lock();
            if (!track || track->generation_ != generation) return;  // closed or reloaded
            track->loaded_ = found;
            if (done) done(found, error);
        });
    }

    bool isLoaded() const override { return loaded_; }

    std::shared_ptr<SoundChannel> play(double, int, double volume) override {
        if (!loaded_) throw SoundError("music track played before it loaded");
        return state_->start(volume);
    }

    void close() override {
        // Makes a result that is still waiting in the loop stale, so it cannot mark the track
        // loaded again.
        ++generation_;
        loaded_ = false;
    }

private:
    std::shared_ptr<SilentSoundService::State> state_;
    unsigned generation_ = 0;
    bool loaded_ = false;
};

}  // namespace

SilentSoundService::SilentSoundService(std::filesystem::path soundsDir, io::TaskPoster post)
    : state_(std::make_shared<State>()) {
    state_->soundsDir = std::move(soundsDir);
    state_->post = std::move(post);
}

std::shared_ptr<SoundEffect> SilentSoundService::makeEffect(const std::string& name) {
    const std::filesystem::path file = state_->soundsDir / name;
    std::error_code ec;
    // "." and ".." need no test of their own: they are directories, so the regular file check
    // turns them away.
    if (name.empty() || name.find('/') != std::string::npos || !std::filesystem::is_regular_file(file, ec)) {
        throw SoundError("no sound named " + name);
    }
    return std::make_shared<SilentEffect>(state_);
}

std::shared_ptr<MusicTrack> SilentSoundService::makeMusicTrack() { return std::make_shared<SilentTrack>(state_); }

void SilentSoundService::stopAll() {
    for (auto& weak : state_->channels) {
        // A channel nobody holds any more no longer locks and is passed over.
        if (auto channel = weak.lock()) channel->stop();
    }
    state_->channels.clear();
}

}  // namespace runtime::media
