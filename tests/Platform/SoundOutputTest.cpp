/*
 * Checks sound durations, the voices of the silent output and the replacement of the shared
 * output. The silent output takes its time from a variable of the fixture, so a test moves time by
 * changing now and then asks isPlaying; nothing waits or sleeps. The end of a sound can therefore
 * be checked to the millisecond.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Platform/SoundOutput.h"

using namespace zebPlatform;
using namespace std::chrono_literals;

namespace {

std::shared_ptr<const SoundData> makeSound(int rate, int channels, long long frames)
{
    auto sound = std::make_shared<SoundData>();
    sound->sampleRate = rate;
    sound->channels = channels;
    sound->samples.assign(static_cast<std::size_t>(frames * channels), 0.0f);
    return sound;
}

class SilentSoundOutputTest : public ::testing::Test
{
protected:
    // Declared before output, whose clock reads it: members are initialized in this order, so the
    // clock has a valid time from the start.
    std::chrono::nanoseconds now{5s};
    SilentSoundOutput output{[this] { return now; }};
};

} // namespace

TEST(SoundDataTest, DurationFollowsFramesAndRate)
{
    EXPECT_EQ(makeSound(8000, 1, 8000)->getDuration(), 1s);
    EXPECT_EQ(makeSound(8000, 2, 4000)->getDuration(), 500ms);
    EXPECT_EQ(makeSound(44100, 1, 441)->getDuration(), 10ms);
    // One frame at 3 frames a second is 333333333.3 ns; the fraction is dropped.
    EXPECT_EQ(makeSound(3, 1, 1)->getDuration(), std::chrono::nanoseconds(333333333));
    EXPECT_EQ(makeSound(8000, 1, 0)->getDuration(), 0s);
    // A rate of zero gives a duration of zero rather than a division by zero.
    EXPECT_EQ(makeSound(0, 1, 10)->getDuration(), 0s);
    EXPECT_EQ(makeSound(8000, 0, 10)->getFrameCount(), 0);
    EXPECT_EQ(makeSound(8000, 1, 28000)->getDuration(), 3500ms);
    // An hour without an hour's worth of samples in memory.
    EXPECT_EQ(makeSound(1, 1, 3600)->getDuration(), 3600s);
}

TEST_F(SilentSoundOutputTest, PlaysForTheSoundsDurationByTheClock)
{
    auto sound = makeSound(8000, 1, 8000); // one second
    std::unique_ptr<SoundVoice> voice = output.createVoice(sound);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(output.getVoiceCount(), 1);
    EXPECT_EQ(output.getLastSound(), sound);
    EXPECT_FALSE(voice->isPlaying());

    EXPECT_TRUE(voice->play());
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_EQ(output.getPlayCount(), 1);
    now += 999ms;
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_FALSE(voice->play()); // already playing
    EXPECT_EQ(output.getPlayCount(), 1);
    // The end itself no longer counts as playing: 999 ms is still inside the sound, 1000 ms is
    // not.
    now += 1ms;
    EXPECT_FALSE(voice->isPlaying());

    // Played to the end: the next play starts from the beginning.
    EXPECT_TRUE(voice->play());
    EXPECT_EQ(output.getPlayCount(), 2);
    now += 600ms;
    EXPECT_TRUE(voice->isPlaying());
    now += 400ms;
    EXPECT_FALSE(voice->isPlaying());
}

TEST_F(SilentSoundOutputTest, PauseKeepsThePositionAndStopRewinds)
{
    // 1000 frames at 1000 a second last one second; the second channel doubles the samples, not
    // the duration.
    std::unique_ptr<SoundVoice> voice = output.createVoice(makeSound(1000, 2, 1000));
    voice->pause(); // not playing: nothing
    voice->stop();
    EXPECT_FALSE(voice->isPlaying());

    voice->play();
    now += 400ms;
    voice->pause();
    EXPECT_FALSE(voice->isPlaying());
    now += 10s; // time passes while paused
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_TRUE(voice->play()); // goes on with the remaining 600 ms
    now += 599ms;
    EXPECT_TRUE(voice->isPlaying());
    now += 1ms;
    EXPECT_FALSE(voice->isPlaying());

    voice->play();
    now += 700ms;
    voice->stop();
    EXPECT_FALSE(voice->isPlaying());
    voice->play(); // the whole second again
    now += 999ms;
    EXPECT_TRUE(voice->isPlaying());
    now += 1ms;
    EXPECT_FALSE(voice->isPlaying());
}

TEST_F(SilentSoundOutputTest, ClockSetBackDoesNotRewind)
{
    std::unique_ptr<SoundVoice> voice = output.createVoice(makeSound(1000, 1, 1000));
    voice->play();
    // The time goes from 5 s to -3595 s, before the start of play; adding 1 h + 1 s then brings it
    // to 6 s, exactly one second after that start.
    now -= 1h;
    EXPECT_TRUE(voice->isPlaying());
    now += 1h + 1s;
    EXPECT_FALSE(voice->isPlaying());
}

TEST_F(SilentSoundOutputTest, NoVoiceForNoSound)
{
    // A refused sound is not counted as a voice either.
    EXPECT_EQ(output.createVoice(nullptr), nullptr);
    EXPECT_EQ(output.getVoiceCount(), 0);
    // An empty sound is over as soon as it starts.
    std::unique_ptr<SoundVoice> voice = output.createVoice(makeSound(1000, 1, 0));
    voice->play();
    EXPECT_FALSE(voice->isPlaying());
}

TEST(SoundOutputSharedTest, InstalledOutputReplacesTheDefaultUntilRemoved)
{
    SoundOutput& standard = SoundOutput::getShared();
    EXPECT_EQ(&SoundOutput::getShared(), &standard); // chosen once
    SilentSoundOutput silent;
    SoundOutput::setShared(&silent);
    EXPECT_EQ(&SoundOutput::getShared(), &silent);
    // The shared output is a local object here, so it must be removed before silent goes out of
    // scope. The EXPECT checks above do not end the test when they fail, so this line is still
    // reached.
    SoundOutput::setShared(nullptr);
    EXPECT_EQ(&SoundOutput::getShared(), &standard);
}

TEST(SoundOutputSharedTest, UnknownAlsaDeviceGivesNoOutput)
{
    EXPECT_EQ(createAlsaSoundOutput("zeb-no-such-device"), nullptr);
}
