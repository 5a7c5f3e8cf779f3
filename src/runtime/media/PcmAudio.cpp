/*
 * Reads an MP3 file through libmpg123 into interleaved 16-bit samples, and converts such samples
 * through an SDL audio stream to another rate and channel count. The two steps are separate:
 * decodeMp3 keeps the file's own format, and resampledAsLoop builds a new object and leaves its
 * source untouched. Both report failure by throwing SoundError, so the C handles sit in
 * unique_ptrs whose deleters release them on the way out.
 */
#include "runtime/media/PcmAudio.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "runtime/media/SoundError.h"

namespace runtime::media {

namespace {

struct Mpg123Closer {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

std::string mpg123Error(mpg123_handle* handle) { return handle ? mpg123_strerror(handle) : "no decoder"; }

struct StreamFreer {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

std::size_t sampleCount(std::size_t frames, int channels) { return frames * static_cast<std::size_t>(channels); }

}  // namespace

PcmAudio PcmAudio::decodeMp3(const std::filesystem::path& file) {
    static std::once_flag initialised;
    // The library is set up once per process; call_once matters because each loading track decodes
    // on its own worker thread, and two may arrive here together.
    std::call_once(initialised, [] { mpg123_init(); });

    const std::string where = "cannot decode " + file.string() + ": ";
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, Mpg123Closer> decoder(mpg123_new(nullptr, &error));
    if (!decoder) throw SoundError(where + mpg123_plain_strerror(error));
    mpg123_handle* h = decoder.get();
    // Gapless decoding trims the encoder delay and padding by the encoder tag
    // (and the decoder's own delay), which is what makes the length exact.
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    // 16-bit at whatever rate and channel count the file has: no conversion here.
    mpg123_format_none(h);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    // Every rate the library supports is allowed in mono and stereo, but signed 16-bit is the only
    // encoding, which is what lets the read loop copy bytes straight into int16 samples.
    for (std::size_t i = 0; i < rateCount; ++i) mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

    if (mpg123_open(h, file.c_str()) != MPG123_OK) throw SoundError(where + mpg123Error(h));
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(h, &rate, &channels, &encoding) != MPG123_OK) throw SoundError(where + mpg123Error(h));

    PcmAudio audio;
    audio.rate = static_cast<int>(rate);
    audio.channels = channels;
    std::vector<unsigned char> buffer(1 << 15);
    // The bytes of a read are stored before its result is examined, because mpg123_read can hand
    // over data together with a result other than MPG123_OK.
    for (;;) {
        std::size_t done = 0;
        const int result = mpg123_read(h, buffer.data(), buffer.size(), &done);
        const std::size_t start = audio.samples.size();
        audio.samples.resize(start + done / sizeof(std::int16_t));
        std::memcpy(audio.samples.data() + start, buffer.data(), done - done % sizeof(std::int16_t));
        if (result == MPG123_DONE) break;
        if (result == MPG123_NEW_FORMAT) {
            long newRate = 0;
            int newChannels = 0;
            mpg123_getformat(h, &newRate, &newChannels, &encoding);
            // A report that repeats the known format is harmless and reading goes on; a real
            // change is refused, since one PcmAudio has a single rate and channel count for all
            // its samples.
            if (newRate != rate || newChannels != channels) throw SoundError(where + "its format changes midway");
            continue;
        }
        if (result != MPG123_OK) throw SoundError(where + mpg123Error(h));
    }
    // frames() rounds down, so 7 stereo samples make 3 frames and the vector is cut to 6.
    audio.samples.resize(sampleCount(audio.frames(), channels));  // whole frames only
    if (audio.samples.empty()) throw SoundError(where + "no sound in it");
    return audio;
}

PcmAudio PcmAudio::resampledAsLoop(int targetRate, int targetChannels) const {
    const std::size_t n = frames();
    if (n == 0 || rate <= 0 || targetRate <= 0 || targetChannels <= 0) throw SoundError("nothing to resample");

    std::unique_ptr<SDL_AudioStream, StreamFreer> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, channels, rate, AUDIO_S16SYS, targetChannels, targetRate));
    if (!stream) throw SoundError(std::string("cannot resample: ") + SDL_GetError());

    // A tenth of a second of the loop on either side is far more than the
    // resampler's filter reaches.
    const std::size_t wrap = std::min(n, static_cast<std::size_t>(std::max(1, rate / 10)));
    const int frameBytes = channels * static_cast<int>(sizeof(std::int16_t));
    auto put = [&](std::size_t firstFrame, std::size_t count) {
        if (SDL_AudioStreamPut(stream.get(), samples.data() + sampleCount(firstFrame, channels),
                               static_cast<int>(count) * frameBytes) != 0) {
            throw SoundError(std::string("cannot resample: ") + SDL_GetError());
        }
    };
    // Feeds the tail, the whole sound and then the head. At 44100 Hz wrap is 4410 frames, or the
    // whole sound when that is shorter.
    put(n - wrap, wrap);
    put(0, n);
    put(0, wrap);
    // Makes the stream convert the input it still holds back; without it the count of available
    // bytes below would miss the end.
    SDL_AudioStreamFlush(stream.get());
    std::vector<std::int16_t> converted(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) /
                                        sizeof(std::int16_t));
    const int got = SDL_AudioStreamGet(stream.get(), converted.data(),
                                       static_cast<int>(converted.size() * sizeof(std::int16_t)));
    if (got < 0) throw SoundError(std::string("cannot resample: ") + SDL_GetError());
    converted.resize(static_cast<std::size_t>(got) / sizeof(std::int16_t));

    const double ratio = static_cast<double>(targetRate) / rate;
    // Finds the middle part in the output. From 44100 to 48000 Hz, a wrap of 4410 frames becomes
    // 4800 to skip, and a sound of 44100 frames becomes 48000 to keep.
    const auto outStart = static_cast<std::size_t>(std::llround(static_cast<double>(wrap) * ratio));
    const auto outFrames = static_cast<std::size_t>(std::llround(static_cast<double>(n) * ratio));
    // Must come before the copy below, whose iterators would otherwise run past the end of
    // converted.
    if (sampleCount(outStart + outFrames, targetChannels) > converted.size()) {
        throw SoundError("cannot resample: the resampler gave too few samples");
    }
    PcmAudio result;
    result.rate = targetRate;
    result.channels = targetChannels;
    const auto first = converted.begin() + static_cast<std::ptrdiff_t>(sampleCount(outStart, targetChannels));
    result.samples.assign(first, first + static_cast<std::ptrdiff_t>(sampleCount(outFrames, targetChannels)));
    return result;
}

}  // namespace runtime::media
