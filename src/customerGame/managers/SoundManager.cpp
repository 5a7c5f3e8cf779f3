/*
 * Effects are built by the game module's sound service and played at once, while a music switch
 * runs in stages. playMusic moves the playing channel into the previous slot and asks a new track
 * to load; its completion reaches musicLoaded, which starts the new channel and the repeating
 * timer whose ticks call fadeMusic until the old channel is silent. The track name, the two
 * channel slots and the timer are the state these stages share. Deactivation drops the channels
 * but keeps the name, from which activation starts the music again.
 */
#include "customerGame/managers/SoundManager.h"

#include <exception>
#include <filesystem>

#include "customerGame/core/GameModule.h"
#include "runtime/events/Event.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/UncaughtErrors.h"
#include "runtime/media/MusicTrack.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundEffect.h"
#include "runtime/media/SoundService.h"
#include "wendmoor/api/utils/Tracer.h"
#include "runtime/loop/RandomSource.h"

using runtime::loop::UncaughtErrors;
using wendmoor::api::utils::Tracer;

namespace customerGame::managers {

namespace {

int randomFromOneTo(int n) { return runtime::loop::RandomSource::between(1, n); }

}  // namespace

// The repeating fade timer on the event loop (id 0 without a loop: then the
// fade only moves when fadeMusic is called).
struct SoundManager::FadeTimer {
    runtime::loop::EventLoop* loop = nullptr;
    std::uint64_t id = 0;
    // The stored loop is compared with the current one before it is used, so the pointer is only
    // followed while that loop is current. Destroying this object is what cancels the timer.
    ~FadeTimer() {
        if (loop && id && runtime::loop::EventLoop::current() == loop) loop->clearTimer(id);
    }
};

SoundManager::SoundManager(core::GameModule* gameObj) : gameObj(gameObj) { setupEngine(); }

// The timer callback holds a bare pointer to this object, so the timer has to go before the object
// does.
SoundManager::~SoundManager() {
    stopFadeTimer();
    if (currentTrack) currentTrack->close();
}

void SoundManager::setupEngine() {
    cachedSoundNames.clear();
    cachedSounds.clear();
}

runtime::media::SoundService* SoundManager::service() const {
    return gameObj ? gameObj->soundService.get() : nullptr;
}

// The two cache vectors run in parallel: the effect at an index belongs to the name at the same
// index. A volume of -1 stands for maxVolume. Failures end in the log and never reach the caller.
void SoundManager::playCachedSound(const std::string& which, double targetVolume, double targetPan) {
    if (isMute) return;
    try {
        std::shared_ptr<runtime::media::SoundEffect> sound;
        for (std::size_t i = 0; i < cachedSoundNames.size(); ++i) {
            if (cachedSoundNames[i] == which) {
                sound = cachedSounds[i];
                break;
            }
        }
        if (!sound) {
            auto* sounds = service();
            // Thrown only to reach the catch below, so a missing service is logged like any other
            // playback error.
            if (!sounds) throw std::runtime_error("no sound service");
            sound = sounds->makeEffect(which);
            // Reached only when makeEffect did not throw, so a failed name is not cached and the
            // next call tries it again.
            cachedSoundNames.push_back(which);
            cachedSounds.push_back(sound);
        }
        sound->play(0, 0, targetVolume == -1 ? maxVolume : targetVolume, targetPan);
    } catch (...) {
        Tracer::error("ERROR PLAYING CACHED SOUND: (" + which + "): " +
                      UncaughtErrors::messageOf(std::current_exception()));
    }
}

// The number is drawn from 1 up: a random 0 would name a sound that does not exist.
void SoundManager::playButtonClick() {
    playCachedSound("altpopclick" + std::to_string(randomFromOneTo(6)) + ".wav");
}

void SoundManager::playBigButtonClick() {
    playCachedSound("bigclick" + std::to_string(randomFromOneTo(3)) + ".wav", 0.6);
}

std::shared_ptr<runtime::media::SoundChannel> SoundManager::playSound(const std::string& name, bool loop,
                                                                      double volume, double pan,
                                                                      double startTime) {
    // A muted one-shot sound is dropped, but a muted loop still starts at volume 0, so the caller
    // holds a channel. unmuteSound does not raise it; that is left to whoever keeps the channel.
    if (isMute && !loop) return nullptr;
    try {
        auto* sounds = service();
        if (!sounds) return nullptr;
        auto sound = sounds->makeEffect(name);
        const double useVolume = isMute ? 0 : (volume == -1 ? maxVolume : volume);
        return sound->play(startTime, loop ? kLoopForever : 0, useVolume, pan);
    } catch (...) {
        return nullptr;
    }
}

void SoundManager::playMusic(const std::optional<std::string>& name) {
    // An empty name and no name are different values here: at start the name is empty, so a first
    // call with none still runs through and records none.
    if (name == currentTrackName) return;
    if (currentTrack) {
        try {
            currentTrack->close();
        } catch (...) {
        }
        currentTrack.reset();
    }
    stopFadeTimer();
    // There is one slot for an outgoing channel, so a switch during a fade cuts the older track
    // off at once before the playing one takes its place.
    if (previousTrackChannel) {
        previousTrackChannel->stop();
        previousTrackChannel.reset();
    }
    if (currentTrackChannel) {
        previousTrackChannel = std::move(currentTrackChannel);
        currentTrackChannel.reset();
    }
    if (name) {
        // Set before loading, so asking again for the same track while it loads returns at the
        // top.
        currentTrackName = name;
        auto* sounds = service();
        if (!sounds) {
            musicError("no sound service");
            return;
        }
        std::filesystem::path file = musicPath + *name + ".mp3";
        // The packaged files live under the assets folder the program was given.
        const std::string assetsPrefix = "assets/";
        // With the default musicPath, a track named x becomes music/x.mp3 inside the assets
        // directory; any other path is used as it stands.
        if (musicPath.rfind(assetsPrefix, 0) == 0 && gameObj && !gameObj->assetsDirectory.empty()) {
            file = gameObj->assetsDirectory / (musicPath.substr(assetsPrefix.size()) + *name + ".mp3");
        }
        currentTrack = sounds->makeMusicTrack();
        // Held weakly so that the callback does not keep a replaced track alive. Once that track
        // is gone and the music is off, both pointers are null and compare equal, which is why the
        // callback also tests currentTrack itself.
        std::weak_ptr<runtime::media::MusicTrack> loading = currentTrack;
        currentTrack->load(file, [this, loading](bool ok, const std::string& error) {
            // Only the current track's completion may start a channel.
            if (loading.lock() != currentTrack || !currentTrack) return;
            if (ok) {
                musicLoaded();
            } else {
                musicError(error);
            }
        });
    } else {
        // No load follows here that could start a fade, so the channel moved into this slot above
        // is stopped directly.
        if (previousTrackChannel) {
            previousTrackChannel->stop();
            previousTrackChannel.reset();
        }
        currentTrackName.reset();
    }
}

void SoundManager::musicLoaded() {
    Tracer::log("Music loaded, play!");
    if (!currentTrack) return;
    try {
        // Muted music still plays, at volume 0, so unmuteMusic only has to raise the volume.
        currentTrackChannel = currentTrack->play(0, kLoopForever, isMusicMute ? 0 : 1);
    } catch (...) {
        musicError(UncaughtErrors::messageOf(std::current_exception()));
        return;
    }
    if (!isFading()) startFadeTimer();
}

void SoundManager::musicError(const std::string& errorText) {
    Tracer::error("Error loading music track: " + errorText);
}

// One timer tick. With fadeAmount 0.1, a channel at 0.5 goes to 0.4; one at 0.05 would fall below
// zero, so it is set to 0, stopped and released along with the timer.
void SoundManager::fadeMusic() {
    if (!previousTrackChannel) return;
    bool done = false;
    double volume = previousTrackChannel->volume() - fadeAmount;
    if (volume <= 0) {
        volume = 0;
        done = true;
    }
    try {
        previousTrackChannel->setVolume(volume);
    } catch (...) {
    }
    if (done) {
        Tracer::log("(Done Fading)");
        stopFadeTimer();
        previousTrackChannel->stop();
        previousTrackChannel.reset();
    }
}

void SoundManager::muteMusic() {
    isMusicMute = true;
    if (currentTrackChannel) currentTrackChannel->setVolume(0);
    // The next fade tick then finds a volume at or below zero and ends the fade.
    if (previousTrackChannel) previousTrackChannel->setVolume(0);
    sendNotice(MUSIC_IS_MUTED);
}

void SoundManager::unmuteMusic() {
    isMusicMute = false;
    if (currentTrackChannel) currentTrackChannel->setVolume(1);
    sendNotice(MUSIC_IS_NOT_MUTED);
}

void SoundManager::muteSound() {
    // Only later calls are affected; effects already playing run on. The flag is set before the
    // notice, so a listener sees the new state.
    isMute = true;
    sendNotice(SOUND_IS_MUTED);
}

void SoundManager::unmuteSound() {
    isMute = false;
    sendNotice(SOUND_IS_NOT_MUTED);
}

void SoundManager::clearCachedSounds() {
    cachedSoundNames.clear();
    cachedSounds.clear();
}

void SoundManager::appDeactivated() {
    Tracer::error("APP DEACTIVATED -- stop the music track.");
    stopFadeTimer();
    if (previousTrackChannel) {
        previousTrackChannel->stop();
        previousTrackChannel.reset();
    }
    if (currentTrackChannel) {
        currentTrackChannel->stop();
        currentTrackChannel.reset();
    }
}

void SoundManager::appActivated() {
    Tracer::error("APP ACTIVATED -- start the music track back up.");
    try {
        if (currentTrackName && !currentTrackName->empty()) {
            const std::string name = *currentTrackName;
            // playMusic ignores a name equal to the current one, so the name is copied and then
            // emptied to force a fresh load. The track starts from its beginning, not from where
            // it stopped.
            currentTrackName = std::string();
            playMusic(name);
        }
    } catch (...) {
        Tracer::error("Error starting up music: " + UncaughtErrors::messageOf(std::current_exception()));
    }
}

// Tells whether the timer object exists, not whether a volume is changing.
bool SoundManager::isFading() const { return fadeTimer != nullptr; }

void SoundManager::startFadeTimer() {
    fadeTimer = std::make_unique<FadeTimer>();
    fadeTimer->loop = runtime::loop::EventLoop::current();
    if (fadeTimer->loop) fadeTimer->id = fadeTimer->loop->setInterval(fadeSpeed, [this] { fadeMusic(); });
}

void SoundManager::stopFadeTimer() { fadeTimer.reset(); }

void SoundManager::sendNotice(const char* type) {
    runtime::events::Event notice(type, true, false);
    dispatchEvent(notice);
}

}  // namespace customerGame::managers
