#include "runtime/media/SdlSoundService.h"

#include "runtime/media/SoundError.h"

namespace runtime::media {

struct SdlSoundService::State {
    std::filesystem::path soundsDir;
    io::TaskPoster post;
};

SdlSoundService::SdlSoundService(std::filesystem::path soundsDir, io::TaskPoster post)
    : state_(std::make_shared<State>()) {
    state_->soundsDir = std::move(soundsDir);
    state_->post = std::move(post);
}

SdlSoundService::~SdlSoundService() = default;

std::shared_ptr<SoundEffect> SdlSoundService::makeEffect(const std::string& name) {
    throw SoundError("no sound named " + name);
}

std::shared_ptr<MusicTrack> SdlSoundService::makeMusicTrack() { throw SoundError("music unavailable"); }

void SdlSoundService::stopAll() {}

bool SdlSoundService::isAudible() const { return false; }

}  // namespace runtime::media
