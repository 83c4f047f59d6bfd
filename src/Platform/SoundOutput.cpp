#include "Platform/SoundOutput.h"


namespace zebPlatform {

std::chrono::nanoseconds SoundData::getDuration() const
{
    const long long frames = getFrameCount();
    if (sampleRate <= 0 || frames <= 0)
        return std::chrono::nanoseconds::zero();
    // Whole seconds first, so that long sounds cannot overflow the product.
    const long long seconds = frames / sampleRate;
    const long long rest = frames % sampleRate;
    return std::chrono::seconds(seconds) + std::chrono::nanoseconds(rest * 1000000000LL / sampleRate);
}

SoundVoice::~SoundVoice() = default;

SoundOutput::~SoundOutput() = default;

namespace {

std::mutex& sharedMutex()
{
    static std::mutex mutex;
    return mutex;
}

SoundOutput* installedOutput = nullptr;

// Chosen once: a device that opens at the first sound is used for the whole run.
SoundOutput& defaultOutput()
{
    static std::unique_ptr<SoundOutput> output = [] {
        std::unique_ptr<SoundOutput> alsa = createAlsaSoundOutput();
        if (alsa)
            return alsa;
        return std::unique_ptr<SoundOutput>(new SilentSoundOutput());
    }();
    return *output;
}

} // namespace

SoundOutput& SoundOutput::getShared()
{
    std::lock_guard<std::mutex> lock(sharedMutex());
    if (installedOutput != nullptr)
        return *installedOutput;
    return defaultOutput();
}

void SoundOutput::setShared(SoundOutput* output)
{
    std::lock_guard<std::mutex> lock(sharedMutex());
    installedOutput = output;
}

} // namespace zebPlatform
