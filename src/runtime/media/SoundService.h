#pragma once

#include <memory>
#include <string>

#include "runtime/media/MusicTrack.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundEffect.h"

namespace runtime::media {

// The program's audio: effects by library name (files under assets/sounds/,
// e.g. "boing.wav") and music tracks. The program uses SdlSoundService; the
// headless backend uses SilentSoundService, which opens no audio device.
class SoundService {
public:
    virtual ~SoundService() = default;

    // Loads and decodes the effect of that name; throws SoundError when there
    // is no such effect or it cannot be decoded. Callers keep the result.
    virtual std::shared_ptr<SoundEffect> makeEffect(const std::string& name) = 0;

    // A new, empty music track.
    virtual std::shared_ptr<MusicTrack> makeMusicTrack() = 0;

    // Stops everything that plays (shutdown).
    virtual void stopAll() = 0;
};

}  // namespace runtime::media
