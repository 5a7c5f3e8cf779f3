#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/io/TaskPoster.h"
#include "runtime/media/SoundService.h"

namespace runtime::media {

// Sound for the headless backend: opens no audio device and makes no noise,
// but behaves like the real service otherwise. Effects and tracks must exist as
// files (a missing name fails the same way), channels keep their volumes and
// stay "playing" until stopped, and track loads complete through the loop.
class SilentSoundService : public SoundService {
public:
    SilentSoundService(std::filesystem::path soundsDir, io::TaskPoster post);

    std::shared_ptr<SoundEffect> makeEffect(const std::string& name) override;
    std::shared_ptr<MusicTrack> makeMusicTrack() override;
    void stopAll() override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace runtime::media
