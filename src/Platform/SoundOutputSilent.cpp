/*
 * Plays nothing audible: a voice works out from a clock whether its sound would still be running,
 * with no thread or device behind it. Starting notes the clock time, pausing banks the time run so
 * far, and asking compares the sum with the sound's length. Nothing fires when a sound runs out,
 * so its state stays PLAYING until a later call settles it. Voices reach back to their output
 * through a plain pointer for the time and the play count, so the output must outlive them.
 */
#include "Platform/SoundOutput.h"

namespace zebPlatform {

// A voice that only follows the clock. Used from one thread at a time, as the players are.
class SilentSoundVoice : public SoundVoice
{
public:
    // Reads the length at once and keeps no hold on the sound, which must not be null; createVoice
    // turns null away first.
    SilentSoundVoice(SilentSoundOutput* output, std::shared_ptr<const SoundData> sound)
        : mOutput(output)
        , mDuration(sound->getDuration())
    {
    }

    bool play() override
    {
        if (isPlaying())
            return false;
        // Only a paused voice keeps its played time. A 3 s sound paused after 1 s and resumed at
        // clock 10 s ends at clock 12 s.
        if (mState != State::PAUSED)
            mPlayed = std::chrono::nanoseconds::zero();
        mState = State::PLAYING;
        mStartedAt = mOutput->now();
        mOutput->countPlay();
        return true;
    }

    void pause() override
    {
        if (!isPlaying()) {
            if (mState == State::PLAYING)
                mState = State::IDLE; // it has ended meanwhile
            return;
        }
        mPlayed = elapsed();
        mState = State::PAUSED;
    }

    void stop() override
    {
        mState = State::IDLE;
        mPlayed = std::chrono::nanoseconds::zero();
    }

    bool isPlaying() const override { return mState == State::PLAYING && elapsed() < mDuration; }

private:
    enum class State
    {
        IDLE,
        PLAYING,
        PAUSED,
    };

    std::chrono::nanoseconds elapsed() const
    {
        std::chrono::nanoseconds since = mOutput->now() - mStartedAt;
        if (since < std::chrono::nanoseconds::zero())
            since = std::chrono::nanoseconds::zero(); // a clock set back does not rewind the sound
        return mPlayed + since;
    }

    SilentSoundOutput* mOutput;
    std::chrono::nanoseconds mDuration;
    State mState = State::IDLE;
    std::chrono::nanoseconds mPlayed{0};    // played before the current start
    std::chrono::nanoseconds mStartedAt{0}; // clock time of the last play
};

SilentSoundOutput::SilentSoundOutput(SoundClock clock)
    : mClock(std::move(clock))
{
}

std::unique_ptr<SoundVoice> SilentSoundOutput::createVoice(std::shared_ptr<const SoundData> sound)
{
    if (!sound)
        return nullptr;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        ++mVoiceCount;
        // Copied before the move below, which would leave nothing to record.
        mLastSound = sound;
    }
    return std::make_unique<SilentSoundVoice>(this, std::move(sound));
}

int SilentSoundOutput::getVoiceCount() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mVoiceCount;
}

int SilentSoundOutput::getPlayCount() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mPlayCount;
}

std::shared_ptr<const SoundData> SilentSoundOutput::getLastSound() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mLastSound;
}

std::chrono::nanoseconds SilentSoundOutput::now() const
{
    if (mClock)
        return mClock();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void SilentSoundOutput::countPlay()
{
    std::lock_guard<std::mutex> lock(mMutex);
    ++mPlayCount;
}

} // namespace zebPlatform
