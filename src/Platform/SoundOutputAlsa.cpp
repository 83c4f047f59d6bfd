#include <alsa/asoundlib.h>

#include <algorithm>
#include <condition_variable>
#include <thread>

#include "Platform/SoundOutput.h"

namespace zebPlatform {

namespace {

// ALSA writes its diagnostics to stderr; the program keeps its console to itself.
void quietErrorHandler(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa()
{
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(quietErrorHandler); });
}

constexpr snd_pcm_uframes_t CHUNK_FRAMES = 1024;
constexpr unsigned int LATENCY_MICROSECONDS = 100000;

// The state one voice shares with its writer thread. The thread holds it too, so a voice
// destroyed while playing leaves the thread to finish the sound.
struct AlsaPlayback
{
    enum class State
    {
        IDLE,
        PLAYING,
        PAUSED,
    };

    std::string device;
    std::shared_ptr<const SoundData> sound;

    std::mutex mutex;
    std::condition_variable changed;
    State state = State::IDLE;
    long long position = 0; // the next frame to hand to the device
    unsigned serial = 0;    // raised by every start from the beginning and every stop
    bool quit = false;     // the voice is gone and nothing plays: end the thread
    bool orphaned = false; // the voice is gone: end the thread after this sound

    void run(std::shared_ptr<AlsaPlayback> self);

private:
    snd_pcm_t* open(int& channels);
    void playOnce(std::unique_lock<std::mutex>& lock);

    // The sound folded to two channels, for a device that refuses the sound's own count.
    std::vector<float> mStereo;
};

// Opens the device for the sound: its own channel count, else two channels.
snd_pcm_t* AlsaPlayback::open(int& channels)
{
    const int tries = sound->channels > 2 ? 2 : 1;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const int count = attempt == 0 ? sound->channels : 2;
        snd_pcm_t* pcm = nullptr;
        if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0)
            return nullptr;
        if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED,
                               static_cast<unsigned int>(count), static_cast<unsigned int>(sound->sampleRate),
                               1, LATENCY_MICROSECONDS)
            == 0) {
            channels = count;
            return pcm;
        }
        snd_pcm_close(pcm);
    }
    return nullptr;
}

void AlsaPlayback::playOnce(std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    int channels = 0;
    snd_pcm_t* pcm = open(channels);
    const float* data = sound->samples.data();
    if (pcm != nullptr && channels != sound->channels) {
        if (mStereo.empty()) {
            // Even channels to the left, odd ones to the right, each side averaged.
            const long long frames = sound->getFrameCount();
            const int source = sound->channels;
            const int left = (source + 1) / 2;
            const int right = source / 2;
            mStereo.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
            for (long long f = 0; f < frames; ++f) {
                const float* in = data + f * source;
                float l = 0.0f, r = 0.0f;
                for (int c = 0; c < source; ++c)
                    (c % 2 == 0 ? l : r) += in[c];
                mStereo[f * 2] = l / left;
                mStereo[f * 2 + 1] = r / right;
            }
        }
        data = mStereo.data();
    }
    lock.lock();
    if (pcm == nullptr) {
        // No device now: the sound ends at once.
        if (state == State::PLAYING) {
            state = State::IDLE;
            position = 0;
        }
        return;
    }

    // A stop or a new start while the lock is open makes this pass stale: the newer
    // request decides where playback stands.
    const unsigned pass = serial;
    const auto current = [&] { return state == State::PLAYING && !quit && pass == serial; };
    const long long frames = sound->getFrameCount();
    bool failed = false;
    while (current() && position < frames) {
        const long long count = std::min<long long>(frames - position, CHUNK_FRAMES);
        const float* from = data + position * channels;
        lock.unlock();
        snd_pcm_sframes_t written = snd_pcm_writei(pcm, from, static_cast<snd_pcm_uframes_t>(count));
        if (written < 0)
            written = snd_pcm_recover(pcm, static_cast<int>(written), 1);
        lock.lock();
        if (written < 0) {
            failed = true;
            break;
        }
        if (pass == serial)
            position += written;
    }

    if (!failed) {
        // Everything is queued: wait until the device has played it, so isPlaying stays
        // true while the sound is heard, but wake at once for pause or stop.
        while (current()) {
            lock.unlock();
            snd_pcm_sframes_t delay = 0;
            const int result = snd_pcm_delay(pcm, &delay);
            lock.lock();
            if (result < 0 || delay <= 0)
                break;
            const long long micros = static_cast<long long>(delay) * 1000000LL / sound->sampleRate;
            changed.wait_for(lock, std::chrono::microseconds(std::clamp(micros, 1000LL, 50000LL)));
        }
    }

    if (pass != serial) {
        // Stopped or started again meanwhile: nothing to settle here.
    } else if (state == State::PAUSED) {
        // The queued frames are dropped unheard: go on from the first of them later.
        lock.unlock();
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_delay(pcm, &delay) < 0)
            delay = 0;
        lock.lock();
        if (pass == serial)
            position = std::max(0LL, position - static_cast<long long>(delay));
    } else if (state == State::PLAYING) {
        // Ended, or the device failed: the next play starts from the beginning.
        state = State::IDLE;
        position = 0;
    }

    lock.unlock();
    snd_pcm_drop(pcm);
    snd_pcm_close(pcm);
    lock.lock();
}

void AlsaPlayback::run(std::shared_ptr<AlsaPlayback> self)
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return quit || orphaned || state == State::PLAYING; });
        if (quit)
            return;
        if (state == State::PLAYING)
            playOnce(lock);
        if (orphaned && state != State::PLAYING)
            return;
    }
}

class AlsaSoundVoice : public SoundVoice
{
public:
    AlsaSoundVoice(const std::string& device, std::shared_ptr<const SoundData> sound)
        : mPlayback(std::make_shared<AlsaPlayback>())
    {
        mPlayback->device = device;
        mPlayback->sound = std::move(sound);
    }

    ~AlsaSoundVoice() override
    {
        if (!mThread.joinable())
            return;
        bool playing = false;
        {
            std::lock_guard<std::mutex> lock(mPlayback->mutex);
            playing = mPlayback->state == AlsaPlayback::State::PLAYING;
            if (playing)
                mPlayback->orphaned = true;
            else
                mPlayback->quit = true;
        }
        mPlayback->changed.notify_all();
        if (playing)
            mThread.detach(); // the thread owns the playback and ends with the sound
        else
            mThread.join();
    }

    bool play() override
    {
        {
            std::lock_guard<std::mutex> lock(mPlayback->mutex);
            if (mPlayback->state == AlsaPlayback::State::PLAYING)
                return false;
            if (mPlayback->state == AlsaPlayback::State::IDLE) {
                mPlayback->position = 0;
                ++mPlayback->serial;
            }
            mPlayback->state = AlsaPlayback::State::PLAYING;
        }
        if (!mThread.joinable()) {
            std::shared_ptr<AlsaPlayback> playback = mPlayback;
            mThread = std::thread([playback] { playback->run(playback); });
        }
        mPlayback->changed.notify_all();
        return true;
    }

    void pause() override
    {
        {
            std::lock_guard<std::mutex> lock(mPlayback->mutex);
            if (mPlayback->state != AlsaPlayback::State::PLAYING)
                return;
            mPlayback->state = AlsaPlayback::State::PAUSED;
        }
        mPlayback->changed.notify_all();
    }

    void stop() override
    {
        {
            std::lock_guard<std::mutex> lock(mPlayback->mutex);
            mPlayback->state = AlsaPlayback::State::IDLE;
            mPlayback->position = 0;
            ++mPlayback->serial;
        }
        mPlayback->changed.notify_all();
    }

    bool isPlaying() const override
    {
        std::lock_guard<std::mutex> lock(mPlayback->mutex);
        return mPlayback->state == AlsaPlayback::State::PLAYING;
    }

private:
    std::shared_ptr<AlsaPlayback> mPlayback;
    std::thread mThread;
};

class AlsaSoundOutput : public SoundOutput
{
public:
    explicit AlsaSoundOutput(std::string device)
        : mDevice(std::move(device))
    {
    }

    std::unique_ptr<SoundVoice> createVoice(std::shared_ptr<const SoundData> sound) override
    {
        if (!sound)
            return nullptr;
        return std::make_unique<AlsaSoundVoice>(mDevice, std::move(sound));
    }

private:
    std::string mDevice;
};

} // namespace

std::unique_ptr<SoundOutput> createAlsaSoundOutput(const std::string& device)
{
    silenceAlsa();
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return nullptr;
    snd_pcm_close(pcm);
    return std::make_unique<AlsaSoundOutput>(device);
}

} // namespace zebPlatform
