/*
 * Plays effects and music through SDL2_mixer, whose functions are bound at run time, and hands
 * everything to a SilentSoundService when no device can be used. Effects are decoded on the
 * calling thread and tracks on a worker that posts its result back to the loop; both end up as a
 * Chunk that State::start puts on a free mixer channel. All the objects handed out share one
 * State. The mixer's audio thread touches that State just through the per-channel generation
 * counters, by which a channel handle learns that its sound has ended.
 */
#include "runtime/media/SdlSoundService.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

#include "runtime/io/SharedLibrary.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/media/PcmAudio.h"
#include "runtime/media/SilentSoundService.h"
#include "runtime/media/SoundError.h"

namespace runtime::media {

namespace {

// The number of channels the mixer is told to allocate and the size of the per-channel arrays in
// State, so a channel index has to stay below it.
constexpr int kChannels = 32;

// The mixer, with the decoders and sound servers under it, loads when a
// window run opens its audio, not with the program: a headless run never
// plays a sound and never pays for loading them.
struct Mixer {
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_ChannelFinished) channelFinished = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_GroupAvailable) groupAvailable = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_SetPanning) setPanning = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    std::string error;  // why the mixer cannot be used; empty when it can
};

// The table is filled on first use, once, even when several threads ask together. The chain stops
// at the first function that cannot be bound and sets error, so the service constructor tests
// error before it calls through any of these pointers.
const Mixer& mixer() {
    static const Mixer api = [] {
        Mixer m;
        io::SharedLibrary library("libSDL2_mixer-2.0.so.0");
        const bool bound = library.bind(m.allocateChannels, "Mix_AllocateChannels") &&
                           library.bind(m.channelFinished, "Mix_ChannelFinished") &&
                           library.bind(m.closeAudio, "Mix_CloseAudio") &&
                           library.bind(m.freeChunk, "Mix_FreeChunk") &&
                           library.bind(m.groupAvailable, "Mix_GroupAvailable") &&
                           library.bind(m.haltChannel, "Mix_HaltChannel") &&
                           library.bind(m.init, "Mix_Init") &&
                           library.bind(m.loadWav, "Mix_LoadWAV") &&
                           library.bind(m.openAudio, "Mix_OpenAudio") &&
                           library.bind(m.playChannel, "Mix_PlayChannel") &&
                           library.bind(m.playing, "Mix_Playing") &&
                           library.bind(m.querySpec, "Mix_QuerySpec") &&
                           library.bind(m.quickLoadRaw, "Mix_QuickLoad_RAW") &&
                           library.bind(m.quit, "Mix_Quit") &&
                           library.bind(m.setPanning, "Mix_SetPanning") &&
                           library.bind(m.volume, "Mix_Volume");
        if (!bound) m.error = "the sound mixer cannot be loaded: " + library.error();
        return m;
    }();
    return api;
}

// Decoded sound data in the mixer's format. A chunk made for a start offset
// points into its parent's buffer and keeps the parent alive.
struct Chunk {
    Mix_Chunk* chunk = nullptr;
    // Set for offset views: it holds the chunk whose samples the view points into.
    std::shared_ptr<Chunk> parent;
    std::vector<std::int16_t> owned;  // the samples of a chunk made from our own decoding

    // Also halts any channel still playing it. For an offset view (made by
    // Mix_QuickLoad_RAW, which does not own its samples) only the header goes.
    ~Chunk() {
        // A destructor's body runs before its members are destroyed, so the mixer has let go of
        // the chunk before owned or parent can release the samples under it.
        if (chunk) mixer().freeChunk(chunk);
    }
};

// Size of one sample across all channels in the open device's format. The fallback of 4 is a
// 16-bit stereo frame: 2 channels of 2 bytes.
int frameBytes() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!mixer().querySpec(&frequency, &format, &channels)) return 4;
    return channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
}

// Playing time in milliseconds, taken from the byte count: 176400 bytes at 44100 Hz in 16-bit
// stereo are 1000 ms. It is 0 when there is no chunk or the mixer reports no open device, which
// also keeps the division from having a zero divisor.
double lengthOf(const Mix_Chunk* chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !mixer().querySpec(&frequency, &format, &channels) || frequency == 0) return 0;
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return chunk->alen / bytesPerSecond * 1000.0;
}

// Maps 0..1 onto the mixer's 0..128, rounding to the nearest step: 0.7 gives 89.6, plus 0.5 is
// 90.1, so 90. Values outside the range are clamped first.
int mixerVolume(double volume) { return static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5); }

// Returns null on failure and sets error only then. Mix_GetError is a macro for SDL_GetError,
// which is why it is called directly and not through the bound table.
std::shared_ptr<Chunk> decodeFile(const std::filesystem::path& file, std::string& error) {
    Mix_Chunk* chunk = mixer().loadWav(file.c_str());
    if (!chunk) {
        error = "cannot decode " + file.string() + ": " + Mix_GetError();
        return nullptr;
    }
    auto result = std::make_shared<Chunk>();
    result->chunk = chunk;
    return result;
}

// A track that loops must be exactly as long as it was written, so MP3 is
// decoded and resampled by PcmAudio (see there why not by the mixer).
std::shared_ptr<Chunk> decodeTrack(const std::filesystem::path& file, std::string& error) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    // PcmAudio yields native 16-bit samples and quickLoadRaw takes bytes as they are, so this path
    // needs a device open in just that format. Other formats and other file types go to the
    // mixer's loader, which converts for itself.
    if (extension != ".mp3" || !mixer().querySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS) {
        return decodeFile(file, error);
    }
    // This runs on a track's worker thread, where an escaping exception would end the program, so
    // a SoundError becomes a null result with its text in error.
    try {
        PcmAudio audio = PcmAudio::decodeMp3(file).resampledAsLoop(frequency, channels);
        auto result = std::make_shared<Chunk>();
        // The samples move into their final place first, because the header made next points into
        // this buffer and does not copy it.
        result->owned = std::move(audio.samples);
        result->chunk = mixer().quickLoadRaw(reinterpret_cast<Uint8*>(result->owned.data()),
                                          static_cast<Uint32>(result->owned.size() * sizeof(std::int16_t)));
        if (!result->chunk) {
            error = "cannot decode " + file.string() + ": " + Mix_GetError();
            return nullptr;
        }
        return result;
    } catch (const SoundError& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace

// Shared by the service and the channels, effects and tracks it hands out, so those can outlive
// the service object. shared_from_this lets start() give each channel handle its share.
struct SdlSoundService::State : std::enable_shared_from_this<SdlSoundService::State> {
    std::filesystem::path soundsDir;
    io::TaskPoster post;
    // True only once the device is open. While it is false, silent exists and the service's
    // methods forward to it.
    bool audible = false;
    std::unique_ptr<SilentSoundService> silent;  // stands in when no device opened

    // Bumped by the mixer (audio thread) whenever a channel finishes, so a
    // channel handle can tell that its sound is over and the channel reused.
    std::array<std::atomic<unsigned>, kChannels> generation{};
    // The data each channel plays, kept until the channel is used again so a
    // sound never loses its buffer while it plays. Loop thread only.
    std::array<std::shared_ptr<Chunk>, kChannels> playing{};

    std::shared_ptr<SoundChannel> start(const std::shared_ptr<Chunk>& chunk, double startMilliseconds, int loops,
                                        double volume, double pan);
};

namespace {

// The mixer's callback carries no user pointer, so this is how it finds the State. It also serves
// as the claim on the device: a service may open audio only after changing it from null to its own
// State.
std::atomic<SdlSoundService::State*> activeState{nullptr};

// Runs on the audio thread, also when a channel is halted. It only bumps an atomic counter, as
// SDL_mixer forbids calling its functions from this callback; the chunk is therefore released
// later, on the loop thread.
void channelFinished(int channel) {
    if (auto* state = activeState.load(); state && channel >= 0 && channel < kChannels) {
        state->generation[static_cast<std::size_t>(channel)].fetch_add(1);
    }
}

class SdlChannel : public SoundChannel {
public:
    SdlChannel(std::shared_ptr<SdlSoundService::State> state, int channel, double volume)
        : state_(std::move(state)), channel_(channel), volume_(std::clamp(volume, 0.0, 1.0)) {
        if (channel_ >= 0) generation_ = state_->generation[static_cast<std::size_t>(channel_)].load();
    }

    double volume() const override { return volume_; }

    void setVolume(double volume) override {
        // The value is kept even when the sound is over, so volume() reports what was last set;
        // the mixer is told only while the channel is still this handle's.
        volume_ = std::clamp(volume, 0.0, 1.0);
        if (current()) mixer().volume(channel_, mixerVolume(volume_));
    }

    // The test keeps a stale handle from cutting off a later sound on the same channel, and keeps
    // -1, which the mixer reads as all channels, from reaching haltChannel. Setting channel_ to -1
    // makes a second stop do nothing.
    void stop() override {
        if (current()) mixer().haltChannel(channel_);
        channel_ = -1;
    }

    bool isPlaying() const override { return current() && mixer().playing(channel_); }

private:
    // A handle taken at generation 5 stops being current when its sound ends and the counter
    // becomes 6, even if another sound is already playing on that channel.
    bool current() const {
        return channel_ >= 0 && state_->generation[static_cast<std::size_t>(channel_)].load() == generation_;
    }

    std::shared_ptr<SdlSoundService::State> state_;
    int channel_;
    unsigned generation_ = 0;
    double volume_;
};

// A channel that never played (no free mixing channel): a harmless no-op.
class IdleChannel : public SoundChannel {
public:
    explicit IdleChannel(double volume) : volume_(std::clamp(volume, 0.0, 1.0)) {}
    double volume() const override { return volume_; }
    void setVolume(double volume) override { volume_ = std::clamp(volume, 0.0, 1.0); }
    void stop() override {}
    bool isPlaying() const override { return false; }

private:
    double volume_;
};

}  // namespace

// Puts a chunk on a free channel and returns its handle. When nothing can be played, the caller
// gets an IdleChannel instead of null or an exception, so the result can be used without a test.
std::shared_ptr<SoundChannel> SdlSoundService::State::start(const std::shared_ptr<Chunk>& chunk,
                                                            double startMilliseconds, int loops, double volume,
                                                            double pan) {
    std::shared_ptr<Chunk> source = chunk;
    if (startMilliseconds > 0) {
        const double length = lengthOf(chunk->chunk);
        // A start at or past the end has nothing to play. This also catches a length of 0 before
        // it is used as a divisor below.
        if (startMilliseconds >= length) return std::make_shared<IdleChannel>(volume);
        const int frame = frameBytes();
        // For 1000 ms of 16-bit stereo, 176400 bytes, a start at 333 ms gives byte 58741, which is
        // cut back to 58740, a multiple of 4. Starting inside a frame would mix up the bytes of a
        // sample or swap left and right.
        Uint32 offset = static_cast<Uint32>(chunk->chunk->alen * (startMilliseconds / length));
        offset -= offset % static_cast<Uint32>(frame);
        Mix_Chunk* view = mixer().quickLoadRaw(chunk->chunk->abuf + offset, chunk->chunk->alen - offset);
        if (!view) return std::make_shared<IdleChannel>(volume);
        source = std::make_shared<Chunk>();
        source->chunk = view;
        // The view has no samples of its own, so the parent must live as long as it does.
        source->parent = chunk;
    }
    // The mixer counts repeats after the first pass: 0 plays once, 2 plays three times and -1 goes
    // on until halted. Negative counts below kEndless become 0.
    const int repeat = loops >= SoundEffect::kEndless ? -1 : std::max(0, loops);
    // Pick the channel first so volume and pan are in place before the first sample.
    const int channel = mixer().groupAvailable(-1);
    // The search above covers all channels and gives -1 when each is busy; a running sound is not
    // cut off to make room.
    if (channel < 0 || channel >= kChannels) return std::make_shared<IdleChannel>(volume);
    mixer().volume(channel, mixerVolume(volume));
    // Pan only lowers the side turned away from: 0.5 gives left 127 and right 255, and -1 gives
    // left 255 and right 0.
    const double clampedPan = std::clamp(pan, -1.0, 1.0);
    const auto left = static_cast<Uint8>(255 * std::min(1.0, 1.0 - clampedPan));
    const auto right = static_cast<Uint8>(255 * std::min(1.0, 1.0 + clampedPan));
    mixer().setPanning(channel, left, right);  // 255/255 clears an earlier pan on this channel
    if (mixer().playChannel(channel, source->chunk, repeat) < 0) return std::make_shared<IdleChannel>(volume);
    // Replaces the chunk the channel played before, which may free it here if nothing else holds
    // it. From now on this entry keeps the new sound's data alive, even if the effect or track is
    // dropped while it plays.
    playing[static_cast<std::size_t>(channel)] = source;
    return std::make_shared<SdlChannel>(shared_from_this(), channel, volume);
}

namespace {

// Plays of one effect share its decoded chunk, so overlapping plays need no further decoding.
class SdlEffect : public SoundEffect {
public:
    SdlEffect(std::shared_ptr<SdlSoundService::State> state, std::shared_ptr<Chunk> chunk)
        : state_(std::move(state)), chunk_(std::move(chunk)) {}

    std::shared_ptr<SoundChannel> play(double startMilliseconds, int loops, double volume, double pan) override {
        return state_->start(chunk_, startMilliseconds, loops, volume, pan);
    }

    double length() const override { return lengthOf(chunk_->chunk); }

private:
    std::shared_ptr<SdlSoundService::State> state_;
    std::shared_ptr<Chunk> chunk_;
};

// The packaged track is MP3; for a mixer built without an MP3 decoder the
// same track may sit beside it as OGG or WAV. Existing files, in that order.
std::vector<std::filesystem::path> trackCandidates(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> candidates;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) candidates.push_back(file);
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path candidate = file;
        candidate.replace_extension(extension);
        // The comparison keeps a file from being listed twice: "x.ogg" yields itself and then
        // "x.wav". Passing ec makes a failed lookup count as absent instead of throwing.
        if (candidate != file && std::filesystem::is_regular_file(candidate, ec)) candidates.push_back(candidate);
    }
    return candidates;
}

// chunk_ and generation_ belong to the loop thread: load, close and the posted task change them,
// while the worker works on its own copies. That is why neither needs a lock.
class SdlTrack : public MusicTrack, public std::enable_shared_from_this<SdlTrack> {
public:
    explicit SdlTrack(std::shared_ptr<SdlSoundService::State> state) : state_(std::move(state)) {}

    ~SdlTrack() override {
        // Destroying a joinable thread would end the program, so this waits for a decode still
        // under way. Its posted task then finds the weak pointer expired and does nothing.
        if (worker_.joinable()) worker_.join();
    }

    void load(const std::filesystem::path& file, LoadHandler done) override {
        // Assigning to a joinable thread would also end the program, so a second load first waits
        // for the earlier decode to finish.
        if (worker_.joinable()) worker_.join();
        const unsigned generation = ++generation_;
        chunk_.reset();
        // The worker holds the track weakly. With a strong reference it could become the last
        // owner, and the destructor would then try to join the thread it runs on.
        std::weak_ptr<SdlTrack> self = shared_from_this();
        io::TaskPoster post = state_->post;
        const std::vector<std::filesystem::path> candidates = trackCandidates(file);
        // Decoding a whole track takes a moment; do it off the loop thread.
        worker_ = std::thread([self, generation, post, file, candidates, done = std::move(done)]() mutable {
            // This text is reported when no candidate exists; otherwise each failed decode
            // overwrites it, so the last failure is the one reported.
            std::string error = "cannot open " + file.string();
            std::shared_ptr<Chunk> chunk;
            for (const auto& candidate : candidates) {
                if ((chunk = decodeTrack(candidate, error))) break;
            }
            post([self, generation, chunk, error, done = std::move(done)] {
                auto track = self.lock();
                if (!track || track->generation_ != generation) return;  // closed or reloaded meanwhile
                // Stored before the handler is called, so the handler can already play the track.
                track->chunk_ = chunk;
                if (done) done(chunk != nullptr, error);
            });
        });
    }

    bool isLoaded() const override { return chunk_ != nullptr; }

    std::shared_ptr<SoundChannel> play(double startMilliseconds, int loops, double volume) override {
        if (!chunk_) throw SoundError("music track played before it loaded");
        return state_->start(chunk_, startMilliseconds, loops, volume, 0);
    }

    void close() override {
        // Does not wait for the worker: a decode under way runs to its end, and its task is
        // dropped because the generation no longer matches.
        ++generation_;
        chunk_.reset();
    }

private:
    std::shared_ptr<SdlSoundService::State> state_;
    std::shared_ptr<Chunk> chunk_;
    unsigned generation_ = 0;
    std::thread worker_;
};

// The name is appended to the sounds directory, so it must be a plain file name: one with a slash,
// or "." or "..", would lead out of it or name a directory.
bool validEffectName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

SdlSoundService::SdlSoundService(std::filesystem::path soundsDir, io::TaskPoster post)
    : state_(std::make_shared<State>()) {
    state_->soundsDir = std::move(soundsDir);
    state_->post = std::move(post);

    State* expected = nullptr;
    // Claims the device before touching the mixer. Each failing branch below, other than this one,
    // owns the claim and gives it back, so that a later service can try again.
    if (!activeState.compare_exchange_strong(expected, state_.get())) {
        loop::DebugConsole::write("Sound: another sound service holds the audio device; this one is silent.");
    } else if (!mixer().error.empty()) {
        loop::DebugConsole::write("Sound: " + mixer().error + "; running silent.");
        activeState.store(nullptr);
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        loop::DebugConsole::write(std::string("Sound: no audio (") + SDL_GetError() + "); running silent.");
        activeState.store(nullptr);
    } else {
        mixer().init(MIX_INIT_MP3 | MIX_INIT_OGG);
        // Asks for 16-bit stereo at 44100 Hz with a buffer of 1024 frames, about 23 ms of sound.
        if (mixer().openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            loop::DebugConsole::write(std::string("Sound: cannot open the audio device (") + Mix_GetError() +
                                      "); running silent.");
            mixer().quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            activeState.store(nullptr);
        } else {
            mixer().allocateChannels(kChannels);
            mixer().channelFinished(channelFinished);
            state_->audible = true;
        }
    }
    if (!state_->audible) state_->silent = std::make_unique<SilentSoundService>(state_->soundsDir, state_->post);
}

SdlSoundService::~SdlSoundService() {
    if (!state_->audible) return;
    // The callback goes first, so the halt below no longer reports into this State. Channels are
    // halted before their chunks are released, and the device is closed after that.
    mixer().channelFinished(nullptr);
    mixer().haltChannel(-1);
    for (auto& chunk : state_->playing) chunk.reset();
    mixer().closeAudio();
    mixer().quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The claim is given up last, so another service cannot open the device while this one is
    // still closing it.
    activeState.store(nullptr);
    // Effects and tracks that callers still hold now free their chunks with
    // the mixer closed, which SDL_mixer allows.
}

// Decodes the whole file before returning, on the caller's thread, and does so anew for each call;
// a caller that plays a sound often should keep the effect.
std::shared_ptr<SoundEffect> SdlSoundService::makeEffect(const std::string& name) {
    if (!state_->audible) return state_->silent->makeEffect(name);
    if (!validEffectName(name)) throw SoundError("no sound named " + name);
    const std::filesystem::path file = state_->soundsDir / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw SoundError("no sound named " + name);
    std::string error;
    auto chunk = decodeFile(file, error);
    if (!chunk) throw SoundError(error);
    return std::make_shared<SdlEffect>(state_, std::move(chunk));
}

std::shared_ptr<MusicTrack> SdlSoundService::makeMusicTrack() {
    if (!state_->audible) return state_->silent->makeMusicTrack();
    return std::make_shared<SdlTrack>(state_);
}

void SdlSoundService::stopAll() {
    if (!state_->audible) {
        state_->silent->stopAll();
        return;
    }
    // Halting makes the mixer report each playing channel as finished, which bumps its generation
    // and turns the handles stale. Tracks stay loaded and can be played again.
    mixer().haltChannel(-1);
}

bool SdlSoundService::isAudible() const { return state_->audible; }

}  // namespace runtime::media
