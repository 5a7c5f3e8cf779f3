#pragma once

namespace runtime::media {

// One playing sound. Once the sound has finished or was stopped, every
// operation is a harmless no-op and isPlaying() is false.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    // Volume 0..1 (clamped).
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

}  // namespace runtime::media
