/*
 * Drives voices of an ALSA output through playing, pausing, stopping and early release. The
 * fixture gives each test its own output, and the tests create voices for constant-valued sounds
 * on it. Because a sound ends on another thread at no fixed moment, the tests poll isPlaying under
 * a deadline instead of checking it once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "Platform/SoundOutput.h"

// The ALSA output against ALSA's "null" device, which takes every frame at once and plays
// nothing: the writer thread, the end of a sound and pause, stop and release run for real.
using namespace zebPlatform;

namespace {

std::shared_ptr<const SoundData> makeSound(int channels, long long frames)
{
    auto sound = std::make_shared<SoundData>();
    sound->sampleRate = 8000;
    sound->channels = channels;
    sound->samples.assign(static_cast<std::size_t>(frames * channels), 0.25f);
    return sound;
}

bool eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        // The condition is checked before the clock, so a late success still counts; the deadline
        // turns a sound that never ends into a failure instead of a hang.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

class AlsaSoundOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        output = createAlsaSoundOutput("null");
        // A skip in SetUp keeps the test body from running, so the tests use output without
        // checking it for null.
        if (!output)
            GTEST_SKIP() << "ALSA has no \"null\" device here";
    }
    std::unique_ptr<SoundOutput> output;
};

} // namespace

TEST_F(AlsaSoundOutputTest, PlaysToTheEndAndAgain)
{
    std::unique_ptr<SoundVoice> voice = output->createVoice(makeSound(2, 20000));
    ASSERT_NE(voice, nullptr);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_TRUE(voice->play());
    EXPECT_TRUE(eventually([&] { return !voice->isPlaying(); }));
    EXPECT_TRUE(voice->play());
    EXPECT_TRUE(eventually([&] { return !voice->isPlaying(); }));
}

TEST_F(AlsaSoundOutputTest, PauseStopAndPlayInAnyOrder)
{
    std::unique_ptr<SoundVoice> voice = output->createVoice(makeSound(1, 50000));
    for (int i = 0; i < 50; ++i) {
        voice->play();
        if (i % 3 == 0)
            voice->pause();
        if (i % 5 == 0)
            voice->stop();
    }
    // The last pass, i = 49, is divisible by neither 3 nor 5, so it leaves the voice started with
    // no pause or stop after it.
    voice->stop();
    EXPECT_FALSE(voice->isPlaying());
    voice->play();
    EXPECT_TRUE(eventually([&] { return !voice->isPlaying(); }));
}

TEST_F(AlsaSoundOutputTest, ManyChannelsAndReleaseWhilePlaying)
{
    for (int channels : {1, 2, 6}) {
        SCOPED_TRACE(channels);
        std::unique_ptr<SoundVoice> voice = output->createVoice(makeSound(channels, 30000));
        voice->play();
        voice.reset(); // the sound goes on alone and ends by itself
    }
    std::unique_ptr<SoundVoice> idle = output->createVoice(makeSound(2, 10));
    idle.reset();
    EXPECT_EQ(output->createVoice(nullptr), nullptr);
}
