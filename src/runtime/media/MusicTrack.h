#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "runtime/media/SoundChannel.h"

namespace runtime::media {

// A music track loaded in the background. Several tracks can play at once,
// each on its own channel, which is what a fade from one to the next needs.
class MusicTrack {
public:
    // ok false comes with the reason; called once, on the loop thread, and
    // never after close().
    using LoadHandler = std::function<void(bool ok, const std::string& error)>;

    virtual ~MusicTrack() = default;

    // Starts loading; when "x.mp3" is missing or cannot be decoded, "x.ogg" and
    // "x.wav" beside it are tried.
    virtual void load(const std::filesystem::path& file, LoadHandler done) = 0;
    virtual bool isLoaded() const = 0;

    // Plays the loaded track (loops as for effects; throws SoundError when not loaded).
    virtual std::shared_ptr<SoundChannel> play(double startMilliseconds, int loops, double volume) = 0;

    // Drops the loading or loaded data; channels already playing keep playing.
    virtual void close() = 0;
};

}  // namespace runtime::media
