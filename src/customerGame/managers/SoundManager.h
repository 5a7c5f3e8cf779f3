#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace runtime::media {
class SoundChannel;
class SoundEffect;
class MusicTrack;
class SoundService;
}  // namespace runtime::media

namespace customerGame::core {
class GameModule;
}

namespace customerGame::managers {

// Plays every sound of the application: effects from the sound library by
// name (each made once and cached) and the one looping music track, with a
// fade-out of the previous track when the music switches. Keeps the two mute
// flags; persisting them is the save-data store's job. Its mute notices go
// out on the sound manager itself, not on the bus.
class SoundManager : public runtime::events::EventDispatcher {
public:
    static constexpr int kLoopForever = 2147483647;

    // Keeps the hub (not owned); the sounds come from its sound service.
    explicit SoundManager(core::GameModule* gameObj);
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void playCachedSound(const std::string& which, double targetVolume = 1, double targetPan = 0);
    void playButtonClick();
    void playBigButtonClick();
    // Uncached; swallows every error and gives no channel then.
    std::shared_ptr<runtime::media::SoundChannel> playSound(const std::string& name, bool loop = false,
                                                            double volume = -1, double pan = 0,
                                                            double startTime = 0);
    // A track name, or none to switch the music off without a fade.
    void playMusic(const std::optional<std::string>& name);
    void muteMusic();
    void unmuteMusic();
    void muteSound();
    void unmuteSound();
    void clearCachedSounds();
    void appDeactivated();
    void appActivated();

    // Handlers of the track's load notices and of the fade timer.
    void musicLoaded();
    void musicError(const std::string& errorText);
    void fadeMusic();

    // Notices sent on the sound manager itself (nothing listens to them).
    static constexpr const char* SOUND_IS_MUTED = "soundIsMuted";
    static constexpr const char* SOUND_IS_NOT_MUTED = "soundIsNotMuted";
    static constexpr const char* MUSIC_IS_MUTED = "musicIsMuted";
    static constexpr const char* MUSIC_IS_NOT_MUTED = "musicIsNotMuted";

    core::GameModule* gameObj = nullptr;
    bool isMute = false;
    bool isMusicMute = false;
    std::vector<std::string> cachedSoundNames;
    std::vector<std::shared_ptr<runtime::media::SoundEffect>> cachedSounds;
    double fadeSpeed = 100;
    double fadeAmount = 0.1;
    double maxVolume = 1;
    std::string musicPath = "assets/music/";
    std::shared_ptr<runtime::media::MusicTrack> currentTrack;
    // Empty at start; none once the music was switched off.
    std::optional<std::string> currentTrackName = std::string();
    std::shared_ptr<runtime::media::SoundChannel> currentTrackChannel;
    std::shared_ptr<runtime::media::SoundChannel> previousTrackChannel;

    bool isFading() const;

private:
    void setupEngine();
    runtime::media::SoundService* service() const;
    void startFadeTimer();
    void stopFadeTimer();
    void sendNotice(const char* type);

    struct FadeTimer;
    std::unique_ptr<FadeTimer> fadeTimer;
};

}  // namespace customerGame::managers
