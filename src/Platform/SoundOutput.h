#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Sound output: decoded sounds are handed to an output backend, which makes a voice for each
// one. The ALSA backend is used when an audio device opens; otherwise a silent backend keeps
// the time a sound would take, so that players behave the same without a device (CI, servers).
namespace zebPlatform {

// A decoded sound: interleaved samples in [-1, 1], one frame after the other.
struct SoundData
{
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    long long getFrameCount() const
    {
        return channels > 0 ? static_cast<long long>(samples.size()) / channels : 0;
    }
    // How long the sound plays at its sample rate (zero for an empty or unusable sound).
    std::chrono::nanoseconds getDuration() const;
};

// One sound made ready for output. Playback runs asynchronously: the calls return at once.
class SoundVoice
{
public:
    virtual ~SoundVoice();
    // Starts from the beginning, or goes on where pause left it. Nothing happens while the
    // voice plays already (answers false then).
    virtual bool play() = 0;
    // Holds playback at its position; nothing when the voice does not play.
    virtual void pause() = 0;
    // Ends playback; the next play starts from the beginning.
    virtual void stop() = 0;
    // True from play until the sound has ended, or until pause or stop.
    virtual bool isPlaying() const = 0;
};

class SoundOutput
{
public:
    virtual ~SoundOutput();
    // A voice for the sound (null for a null sound). A voice destroyed while it plays lets
    // its sound play to the end.
    virtual std::unique_ptr<SoundVoice> createVoice(std::shared_ptr<const SoundData> sound) = 0;

    // The output in use: one a test installed, else ALSA's "default" device when it opens
    // (decided once), else a silent output on the steady clock.
    static SoundOutput& getShared();
    // Installs an output (not owned; it must outlive the voices it makes); null restores
    // the default choice.
    static void setShared(SoundOutput* output);
};

// The time a silent output follows; the steady clock unless a test gives another one.
using SoundClock = std::function<std::chrono::nanoseconds()>;

// Plays nothing, but keeps time: a voice reports playing from play until its sound's
// duration has passed on the clock, and keeps its position over pause.
class SilentSoundOutput : public SoundOutput
{
public:
    explicit SilentSoundOutput(SoundClock clock = {});

    std::unique_ptr<SoundVoice> createVoice(std::shared_ptr<const SoundData> sound) override;

    // What the output was asked to do (tests look at it).
    int getVoiceCount() const;
    // Every play that started or resumed a voice.
    int getPlayCount() const;
    std::shared_ptr<const SoundData> getLastSound() const;

private:
    friend class SilentSoundVoice;
    std::chrono::nanoseconds now() const;
    void countPlay();

    SoundClock mClock;
    mutable std::mutex mMutex;
    int mVoiceCount = 0;
    int mPlayCount = 0;
    std::shared_ptr<const SoundData> mLastSound;
};

// An output on the ALSA PCM device of that name; null when the device does not open.
// ALSA's own diagnostics are kept off the console.
std::unique_ptr<SoundOutput> createAlsaSoundOutput(const std::string& device = "default");

} // namespace zebPlatform
