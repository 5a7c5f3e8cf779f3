#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/io/TaskPoster.h"
#include "runtime/media/SoundService.h"

namespace runtime::media {

// Sound through SDL2_mixer: effects decoded into memory and mixed on their own
// channels; music tracks decoded on a worker thread and played as channels too,
// so two tracks can overlap while one fades out.
class SdlSoundService : public SoundService {
public:
    // Opens the audio device. When no device can be opened the service stays
    // usable and silent (isAudible() false); the reason is logged.
    SdlSoundService(std::filesystem::path soundsDir, io::TaskPoster post);
    ~SdlSoundService() override;

    std::shared_ptr<SoundEffect> makeEffect(const std::string& name) override;
    std::shared_ptr<MusicTrack> makeMusicTrack() override;
    void stopAll() override;

    bool isAudible() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace runtime::media
