/*
 * Exercises the sound player stack against a silent output whose clock is a plain variable, so
 * playing, pausing and ending are checked without hardware or real waiting. The lower tests make
 * native players through the producer, hand them streams and read the results back from the
 * player, the stream's call counters and the output's voice and play counts. The upper tests drive
 * cSoundPlayer, first with given streams and then with locations of files and archive entries.
 * Every test shares one fixture, which installs the output before the test and empties the memory
 * pool around it. Nothing is read or decoded until play is called, so most tests set a stream,
 * play, move the clock and only then check.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "IO/Streams/cBufferInputStream.h"
#include "IO/Locations/cSystemLocation.h"
#include "Platform/Bundle.h"
#include "Platform/SoundOutput.h"
#include "Utilities/Sound/cAudioFormatType.h"
#include "Utilities/Sound/cNativeSoundPlayerProducer.h"
#include "Utilities/Sound/cNativeSoundPlayerWaveform.h"
#include "Utilities/Sound/cSoundPlayer.h"
#include "Utilities/support/SoundFixtures.h"
#include "support/RunProgram.h"

using namespace zebUtilities;
using namespace std::chrono_literals;
using soundfixtures::Bytes;
using zebCore::cStringBase;

namespace {

// A stream over given bytes that counts what it is asked, and can report more than it
// delivers.
class cCountingStream : public zebIO::cInputStream
{
public:
    // Marks a stream that reports its real remainder. It is the lowest long long rather than -1 or
    // 0 because tests also claim negative amounts, such as -5, and those must reach the player
    // unchanged.
    static constexpr long long TRUTH = std::numeric_limits<long long>::min();

    // Copies the bytes, so the caller's Bytes may go before the stream does. Without a second
    // argument the stream reports honestly.
    explicit cCountingStream(const Bytes& bytes, long long claimed = TRUTH)
        : mBytes(bytes.data)
        , mClaimed(claimed)
    {
    }
    long long available() override
    {
        // Counted so a test can prove that a replay does not even ask the stream.
        ++availableCalls;
        const long long left = static_cast<long long>(mBytes.size()) - mPosition;
        return mClaimed != TRUTH ? mClaimed : left;
    }
    // Delivers at most what is really left, whatever was claimed, and answers -1 once nothing is
    // left. That gap between claim and delivery is how the tests produce a short read.
    int read(unsigned char* buffer, const int& length) override
    {
        // Counted before the arguments are checked, so a read that answers -1 counts as well.
        ++readCalls;
        const long long left = static_cast<long long>(mBytes.size()) - mPosition;
        if (buffer == nullptr || length < 0 || left <= 0)
            return -1;
        // The smaller of the two is never above length, which is an int, so the narrowing cannot
        // lose anything.
        const int count = static_cast<int>(std::min<long long>(left, length));
        std::copy(mBytes.begin() + mPosition, mBytes.begin() + mPosition + count, buffer);
        mPosition += count;
        // A false claim shrinks with each delivery but not below zero. A stream of N bytes that
        // claims N + 60 still claims 60 after its first full read, although nothing is left.
        if (mClaimed != TRUTH)
            mClaimed = std::max(0LL, mClaimed - count);
        return count;
    }
    int availableCalls = 0;
    int readCalls = 0;

private:
    std::vector<unsigned char> mBytes;
    long long mPosition = 0;
    long long mClaimed;
};

// Wraps bytes in the library's own buffer stream for tests that need no counters. The constructor
// takes a non-const pointer, hence the cast. One caller passes a temporary that is gone before
// play reads the stream, so the buffer must not go on pointing at the caller's bytes.
zebIO::cInputStream* streamOf(const Bytes& bytes)
{
    auto* buffer = new zebCore::cBuffer<unsigned char>(const_cast<unsigned char*>(bytes.data.data()),
                                                       static_cast<int>(bytes.size()), true);
    return new zebIO::cBufferInputStream(buffer);
}

// One second of sound at 8000 frames per second.
const Bytes& oneSecondWave()
{
    // Built on first use and then shared by the tests, so a test that needs damaged bytes must
    // change a copy.
    static const Bytes bytes = soundfixtures::wave({1, 1, 8000, 16, 8000, false});
    return bytes;
}
// Half a second of AIFF sound.
const Bytes& halfSecondAiff()
{
    // 8000 frames at 16000 per second last 500 ms. Rate and channel count differ from the wave
    // above, so a test can tell from the last sound which of the two was played.
    static const Bytes bytes = soundfixtures::aiff({2, 16000, 16, 8000, nullptr, 0});
    return bytes;
}

// Common fixture of all four suites, which are aliases of it and differ only in the name their
// tests are listed under. It lends the address of its own output to the platform layer, so that
// address must be withdrawn before the fixture goes.
class SoundPlayerTestBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = zebCore::cMemoryManager::getInstance();
        // Objects left in the pool by earlier code go first, before this test's output is
        // installed, so they cannot touch its counts.
        manager->recyclePool();
        zebPlatform::SoundOutput::setShared(&output);
    }
    void TearDown() override
    {
        // Players and their voices go before the output they were made by.
        manager->recyclePool();
        // The output is a member of this fixture. Leaving it installed would leave the platform
        // layer with a dangling pointer after the test.
        zebPlatform::SoundOutput::setShared(nullptr);
    }

    // Makes a player through the producer and checks its concrete type. The check is an EXPECT
    // because a googletest ASSERT cannot be used in a function that returns a value; after a
    // failure the caller gets null. The pool holds the player, so callers do not release it.
    cNativeSoundPlayerWaveform* makePlayer(const cAudioFormatType* format = cAudioFormatType::WAV_AUDIO_FORMAT)
    {
        auto* player = dynamic_cast<cNativeSoundPlayerWaveform*>(cNativeSoundPlayerProducer::createSoundPlayer(format));
        EXPECT_NE(player, nullptr);
        return player;
    }

    zebCore::cMemoryManager* manager = nullptr;
    // The only clock the output sees. It stands still until a test adds to it, which makes checks
    // to the exact millisecond repeatable. It is declared before output so that it has its value
    // before the clock function can be called.
    std::chrono::nanoseconds now{1h};
    zebPlatform::SilentSoundOutput output{[this] { return now; }};
};

using AudioFormatTypeTest = SoundPlayerTestBase;
using NativeSoundPlayerProducerTest = SoundPlayerTestBase;
using NativeSoundPlayerWaveformTest = SoundPlayerTestBase;
using SoundPlayerTest = SoundPlayerTestBase;

} // namespace

TEST_F(AudioFormatTypeTest, TwoConstantsInOrderThatAreNotFields)
{
    const auto* values = cAudioFormatType::getValues();
    ASSERT_EQ(values->getCount(), 2);
    EXPECT_EQ(values->get(0), cAudioFormatType::WAV_AUDIO_FORMAT.get());
    EXPECT_EQ(values->get(1), cAudioFormatType::AIFF_AUDIO_FORMAT.get());
    EXPECT_EQ(*cAudioFormatType::WAV_AUDIO_FORMAT->getName(), "wav");
    EXPECT_EQ(*cAudioFormatType::AIFF_AUDIO_FORMAT->getName(), "aiff");
    // The enumeration's constants are reached through getValues, not through the class record:
    // looking them up there as fields must find nothing.
    const zebCore::cClass* c = cAudioFormatType::ZEB_CLASS;
    EXPECT_EQ(c->getField(cStringBase("WAV_AUDIO_FORMAT")), nullptr);
    EXPECT_EQ(c->getField(cStringBase("AIFF_AUDIO_FORMAT")), nullptr);
    EXPECT_FALSE(c->isInstantiable());
    EXPECT_TRUE(c->isSubclassOf(zebCore::cEnumeration<cAudioFormatType>::ZEB_CLASS));
}

TEST_F(NativeSoundPlayerProducerTest, ChoosesByExtensionIgnoringCase)
{
    struct sCase
    {
        const char* location;
        const cAudioFormatType* format; // null: no player
    };
    // Only the extension of the last path segment counts. In the fourth case the query ends in
    // .mp3 and the fragment in .wav, yet the path ends in .AiFf and gives AIFF. A trailing slash
    // or a dot in a folder name gives no player, and the short form .aif is not accepted.
    const sCase cases[] = {
        {"file:///sounds/17.WAV", cAudioFormatType::WAV_AUDIO_FORMAT},
        {"file:///sounds/17.wav", cAudioFormatType::WAV_AUDIO_FORMAT},
        {"17.aiff", cAudioFormatType::AIFF_AUDIO_FORMAT},
        {"http://h/s/17.AiFf?x=1.mp3#y.wav", cAudioFormatType::AIFF_AUDIO_FORMAT},
        {"file:///sounds/17.aif", nullptr},
        {"file:///sounds/17.mp3", nullptr},
        {"file:///sounds/17", nullptr},
        {"file:///sounds/17.wav/", nullptr},
        {"file:///sounds.wav/17", nullptr},
        {"", nullptr},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.location);
        cNativeSoundPlayer* player = cNativeSoundPlayerProducer::createSoundPlayer(zebIO::cURI{cStringBase(c.location)});
        if (c.format == nullptr) {
            EXPECT_EQ(player, nullptr);
            // Without a player there is nothing more to check, and the lines below would go
            // through a null pointer.
            continue;
        }
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getFormat(), c.format);
        EXPECT_NE(dynamic_cast<cNativeSoundPlayerWaveform*>(player), nullptr);
        // The location serves only to choose the player here. The producer does not open it, so a
        // stream has to be set separately.
        EXPECT_EQ(player->getInputStream(), nullptr);
    }
}

TEST_F(NativeSoundPlayerProducerTest, ChoosesByFormat)
{
    // The cast selects the overload that takes a format rather than a location.
    EXPECT_EQ(cNativeSoundPlayerProducer::createSoundPlayer(static_cast<const cAudioFormatType*>(nullptr)), nullptr);
    for (const cAudioFormatType* format : {cAudioFormatType::WAV_AUDIO_FORMAT.get(), cAudioFormatType::AIFF_AUDIO_FORMAT.get()}) {
        cNativeSoundPlayer* player = cNativeSoundPlayerProducer::createSoundPlayer(format);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getFormat(), format);
        EXPECT_EQ(player->getClass(), cNativeSoundPlayerWaveform::ZEB_CLASS);
        EXPECT_EQ(player->getRetainCount(), 1); // left to the pool
    }
    const zebCore::cClass* base = cNativeSoundPlayer::ZEB_CLASS;
    EXPECT_FALSE(base->isInstantiable());
    EXPECT_TRUE(cNativeSoundPlayerWaveform::ZEB_CLASS->isSubclassOf(base));
    EXPECT_FALSE(cNativeSoundPlayerWaveform::ZEB_CLASS->isInstantiable());
    EXPECT_FALSE(cNativeSoundPlayerProducer::ZEB_CLASS->isInstantiable());
}

TEST_F(NativeSoundPlayerWaveformTest, FirstPlayReadsDecodesAndPlays)
{
    cNativeSoundPlayerWaveform* player = makePlayer();
    auto* stream = new cCountingStream(oneSecondWave());
    player->setInputStream(stream);
    EXPECT_EQ(player->getInputStream(), stream);
    EXPECT_EQ(stream->getRetainCount(), 2); // the pool's and the player's

    player->play();
    ASSERT_NE(player->getBuffer(), nullptr);
    EXPECT_EQ(player->getBuffer()->getSize(), static_cast<int>(oneSecondWave().size()));
    // The whole file is taken in a single read, so the buffer size above equals the file size.
    EXPECT_EQ(stream->readCalls, 1);
    ASSERT_TRUE(player->hasSound());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(output.getVoiceCount(), 1);
    EXPECT_EQ(output.getPlayCount(), 1);
    ASSERT_NE(output.getLastSound(), nullptr);
    EXPECT_EQ(output.getLastSound()->sampleRate, 8000);
    EXPECT_EQ(output.getLastSound()->getFrameCount(), 8000);

    // 8000 frames at 8000 per second end exactly at 1000 ms, and that very instant already counts
    // as ended.
    now += 1s;
    EXPECT_FALSE(player->isPlaying()); // the sound has ended by the clock
}

TEST_F(NativeSoundPlayerWaveformTest, PlayWhilePlayingDoesNothingAndReplayKeepsTheStream)
{
    cNativeSoundPlayerWaveform* player = makePlayer();
    auto* stream = new cCountingStream(oneSecondWave());
    player->setInputStream(stream);
    player->play();
    // The second play comes 300 ms in. Had it restarted the sound, 700 ms more would leave 300 ms
    // to go; instead the sound ends at 300 + 700 = 1000 ms, so the first run went on undisturbed.
    now += 300ms;
    player->play();
    EXPECT_EQ(output.getPlayCount(), 1);
    now += 700ms;
    EXPECT_FALSE(player->isPlaying());

    // Taken after the first run, so the comparison below covers the replay alone.
    const int availableCalls = stream->availableCalls;
    player->play(); // the same sound again, the stream untouched
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(output.getPlayCount(), 2);
    // The replay uses the voice that exists already: the play count rises to 2 while the voice
    // count stays at 1.
    EXPECT_EQ(output.getVoiceCount(), 1);
    EXPECT_EQ(stream->availableCalls, availableCalls);
    EXPECT_EQ(stream->readCalls, 1);
}

TEST_F(NativeSoundPlayerWaveformTest, NewStreamWhilePlayingStopsAndTheNextPlayUsesIt)
{
    cNativeSoundPlayerWaveform* player = makePlayer();
    player->setInputStream(streamOf(oneSecondWave()));
    player->play();
    EXPECT_TRUE(player->isPlaying());

    player->setInputStream(streamOf(halfSecondAiff())); // AIFF bytes to a WAV player decode too
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->hasSound());
    // Changing the stream makes no voice by itself. The second one appears only when the new bytes
    // are decoded in the next play.
    EXPECT_EQ(output.getVoiceCount(), 1);

    player->play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(output.getVoiceCount(), 2);
    // These values belong to the AIFF data, so the bytes themselves decide how they are decoded,
    // not the format the player was made for.
    EXPECT_EQ(output.getLastSound()->sampleRate, 16000);
    EXPECT_EQ(output.getLastSound()->channels, 2);
    now += 500ms;
    EXPECT_FALSE(player->isPlaying());

    // A null stream forgets the sound; play then does nothing.
    player->setInputStream(nullptr);
    player->play();
    EXPECT_FALSE(player->hasSound());
    EXPECT_EQ(output.getPlayCount(), 2);
}

TEST_F(NativeSoundPlayerWaveformTest, PauseAndStopActOnlyWhilePlaying)
{
    cNativeSoundPlayerWaveform* player = makePlayer();
    // Both calls come before there is any stream, and again below before the first play. Neither
    // may start the reading that belongs to play.
    player->pause();
    player->stop();
    EXPECT_EQ(player->getBuffer(), nullptr);
    player->setInputStream(streamOf(oneSecondWave()));
    player->pause();
    player->stop();
    EXPECT_EQ(player->getBuffer(), nullptr); // nothing read before the first play

    player->play();
    now += 400ms;
    player->pause();
    EXPECT_FALSE(player->isPlaying());
    player->stop(); // not playing: the paused position stays
    // Time spent paused must not count as playing time.
    now += 5s;
    player->play();
    // Resumed at 400 ms, the sound has 600 ms left: at 400 + 599 = 999 ms it still plays, and one
    // millisecond later it is over. Had the stop during the pause rewound it, it would still be
    // playing at that point.
    now += 599ms;
    EXPECT_TRUE(player->isPlaying());
    now += 1ms;
    EXPECT_FALSE(player->isPlaying());

    player->play();
    now += 400ms;
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    player->play(); // from the beginning
    // Here stop did act, at 400 ms, so the full second runs again. From a kept position the sound
    // would have ended after 600 ms instead of still playing at 999 ms.
    now += 999ms;
    EXPECT_TRUE(player->isPlaying());
}

// Two groups of failure. When the reported amount is zero, negative or above the limit, play gives
// up before reading and keeps no buffer. When the amount is acceptable but the bytes are short,
// cut off or no sound at all, the buffer is kept and only the sound is missing.
TEST_F(NativeSoundPlayerWaveformTest, StreamsWithoutUsableBytesPlayNothing)
{
    struct sCase
    {
        const char* name;
        Bytes bytes;
        long long claimed; // what the stream reports available
        bool buffered;     // whether the player keeps a buffer afterwards
    };
    Bytes truncated = oneSecondWave();
    // Half the file is gone, but the stream reports its shortened size honestly, so the read
    // succeeds and it is the decoding that fails.
    truncated.data.resize(truncated.size() / 2);
    Bytes noise;
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 5000; ++i)
        noise.u8(random() & 0xFF);
    const sCase cases[] = {
        {"nothing available", Bytes{}, cCountingStream::TRUTH, false},
        {"negative available", oneSecondWave(), -5, false},
        {"more than a sound may hold", oneSecondWave(), cNativeSoundPlayerWaveform::MAX_SOUND_BYTES + 1, false},
        {"short read", oneSecondWave(), static_cast<long long>(oneSecondWave().size()) + 100, true},
        {"truncated file", truncated, cCountingStream::TRUTH, true},
        {"not a sound", noise, cCountingStream::TRUTH, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cNativeSoundPlayerWaveform* player = makePlayer();
        auto* stream = new cCountingStream(c.bytes, c.claimed);
        player->setInputStream(stream);
        player->play();
        EXPECT_FALSE(player->hasSound());
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(player->getBuffer() != nullptr, c.buffered);
        if (!c.buffered) {
            // The amount alone must rule the stream out, so a huge claim never leads to an attempt
            // to read it.
            EXPECT_EQ(stream->readCalls, 0);
        }
        // Must be harmless after a play that produced no sound.
        player->pause();
        player->stop();
    }
    // Checked after the loop, so the zeros cover all the cases together.
    EXPECT_EQ(output.getVoiceCount(), 0);
    EXPECT_EQ(output.getPlayCount(), 0);
}

TEST_F(NativeSoundPlayerWaveformTest, AfterAShortReadTheNextPlayTriesWhatIsLeft)
{
    cNativeSoundPlayerWaveform* player = makePlayer();
    // Reports 60 bytes more than it has: the first read comes up short and uses up the
    // stream; the second play finds nothing left and reads no more.
    auto* stream = new cCountingStream(oneSecondWave(), static_cast<long long>(oneSecondWave().size()) + 60);
    player->setInputStream(stream);
    player->play();
    EXPECT_EQ(stream->readCalls, 1);
    EXPECT_FALSE(player->hasSound());
    player->play();
    // The stream still claims 60 bytes, so the player asks once more. That read answers -1 and is
    // counted too, which makes two.
    EXPECT_EQ(stream->readCalls, 2);
    EXPECT_FALSE(player->hasSound());
    EXPECT_EQ(output.getVoiceCount(), 0);
}

TEST_F(NativeSoundPlayerWaveformTest, ReleasedWhilePlayingWithoutTrouble)
{
    cNativeSoundPlayerWaveform* player = makePlayer();
    auto* stream = new cCountingStream(oneSecondWave());
    player->setInputStream(stream);
    // Pool and player hold the stream as well. The test's own hold keeps it alive past the
    // recycling, so its count can still be read: 3 holds, less those of the pool and the player,
    // leave 1.
    stream->retain();
    player->play();
    manager->recyclePool(); // the player goes, its sound released without a stop
    EXPECT_EQ(stream->getRetainCount(), 1);
    // Gives back the last hold, which ends the stream.
    stream->release();
}

// A player that was never given a source must accept every call. Its class must also be found by
// name and able to create instances.
TEST_F(SoundPlayerTest, WithoutANativePlayerNothingHappens)
{
    cSoundPlayer player;
    EXPECT_EQ(player.getNativeSoundPlayer(), nullptr);
    EXPECT_EQ(player.getInputStream(), nullptr);
    player.play();
    player.pause();
    player.stop();
    EXPECT_EQ(output.getVoiceCount(), 0);

    const zebCore::cClass* c = zebCore::cClass::getClassForName("zebUtilities::cSoundPlayer");
    ASSERT_NE(c, nullptr);
    zebCore::cObject* made = c->createInstance();
    ASSERT_NE(dynamic_cast<cSoundPlayer*>(made), nullptr);
}

TEST_F(SoundPlayerTest, KeepsTheNativePlayerWhileTheFormatStays)
{
    cSoundPlayer player;
    zebIO::cInputStream* first = streamOf(oneSecondWave());
    player.setInputStream(first, cAudioFormatType::WAV_AUDIO_FORMAT);
    cNativeSoundPlayer* native = player.getNativeSoundPlayer();
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->getFormat(), cAudioFormatType::WAV_AUDIO_FORMAT);
    EXPECT_EQ(player.getInputStream(), first);
    player.play();
    EXPECT_EQ(output.getLastSound()->sampleRate, 8000);

    // A second stream of the same format: same native player, the new sound.
    zebIO::cInputStream* second = streamOf(soundfixtures::wave({1, 2, 22050, 16, 100, false}));
    // The clock has not moved since play, so the first sound is still running when the second
    // stream arrives.
    player.setInputStream(second, cAudioFormatType::WAV_AUDIO_FORMAT);
    EXPECT_EQ(player.getNativeSoundPlayer(), native);
    EXPECT_EQ(player.getInputStream(), second);
    player.play();
    EXPECT_EQ(output.getLastSound()->sampleRate, 22050);
    EXPECT_EQ(output.getVoiceCount(), 2);

    // Another format: a new native player.
    zebIO::cInputStream* third = streamOf(halfSecondAiff());
    player.setInputStream(third, cAudioFormatType::AIFF_AUDIO_FORMAT);
    ASSERT_NE(player.getNativeSoundPlayer(), native);
    EXPECT_EQ(player.getNativeSoundPlayer()->getFormat(), cAudioFormatType::AIFF_AUDIO_FORMAT);
    player.play();
    EXPECT_EQ(output.getLastSound()->sampleRate, 16000);
    player.pause();
    EXPECT_FALSE(dynamic_cast<cNativeSoundPlayerWaveform*>(player.getNativeSoundPlayer())->isPlaying());

    // No stream and no format: cleared.
    player.setInputStream(nullptr, nullptr);
    EXPECT_EQ(player.getNativeSoundPlayer(), nullptr);
    EXPECT_EQ(player.getInputStream(), nullptr);
    player.play();
    // The three plays with a stream each counted once; the one after clearing did not reach the
    // output.
    EXPECT_EQ(output.getPlayCount(), 3);
}

TEST_F(SoundPlayerTest, UndecodableStreamGivesNoSound)
{
    cSoundPlayer player;
    Bytes corrupt = oneSecondWave();
    corrupt.setLe32(40, 0x7FFFFFFF); // data length far beyond the file
    player.setInputStream(streamOf(corrupt), cAudioFormatType::WAV_AUDIO_FORMAT);
    player.play();
    auto* native = dynamic_cast<cNativeSoundPlayerWaveform*>(player.getNativeSoundPlayer());
    // The format passed along is enough to get a native player. Bad contents show only in play, as
    // a player without a sound.
    ASSERT_NE(native, nullptr);
    EXPECT_FALSE(native->hasSound());
    EXPECT_EQ(output.getVoiceCount(), 0);
}

TEST_F(SoundPlayerTest, OpensFileLocations)
{
    namespace fs = std::filesystem;
    std::random_device random;
    // The random number keeps test runs that share the temporary folder out of each other's way.
    const fs::path folder = fs::path(::testing::TempDir()) / ("zeb-sound-" + std::to_string(random()));
    fs::create_directories(folder);
    // Writes one file and returns its location. The unnamed ofstream is closed at the end of its
    // statement, so the bytes are on disk before anyone opens the location. Binary mode keeps
    // line-end translation from changing them.
    const auto write = [&](const char* name, const Bytes& bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data.data()), static_cast<std::streamsize>(bytes.size()));
        return cStringBase("file://" + (folder / name).string());
    };
    const cStringBase wav = write("17.WAV", oneSecondWave());
    const cStringBase aif = write("18.aiff", halfSecondAiff());
    // Valid wave bytes under another extension, so a refusal can only come from the name.
    const cStringBase mp3 = write("19.mp3", oneSecondWave());

    cSoundPlayer player{zebIO::cURI(wav)};
    ASSERT_NE(player.getNativeSoundPlayer(), nullptr);
    EXPECT_EQ(player.getNativeSoundPlayer()->getFormat(), cAudioFormatType::WAV_AUDIO_FORMAT);
    ASSERT_NE(player.getInputStream(), nullptr);
    player.play();
    EXPECT_EQ(output.getPlayCount(), 1);
    EXPECT_EQ(output.getLastSound()->sampleRate, 8000);

    player.setSource(zebIO::cURI(aif));
    EXPECT_EQ(player.getNativeSoundPlayer()->getFormat(), cAudioFormatType::AIFF_AUDIO_FORMAT);
    player.play();
    EXPECT_EQ(output.getLastSound()->sampleRate, 16000);

    // No producer for the scheme: the held player stays as it was.
    cNativeSoundPlayer* held = player.getNativeSoundPlayer();
    player.setSource(zebIO::cURI(cStringBase("http://example.org/20.wav")));
    EXPECT_EQ(player.getNativeSoundPlayer(), held);

    // A missing file still gets a player for its extension, holding no stream.
    player.setSource(zebIO::cURI(cStringBase("file://" + (folder / "missing.wav").string())));
    ASSERT_NE(player.getNativeSoundPlayer(), nullptr);
    EXPECT_EQ(player.getInputStream(), nullptr);
    player.play();
    // Still the two plays from before: without a stream, play never reaches the output.
    EXPECT_EQ(output.getPlayCount(), 2);

    // Another extension: no player.
    player.setSource(zebIO::cURI(mp3));
    EXPECT_EQ(player.getNativeSoundPlayer(), nullptr);
    EXPECT_EQ(player.getInputStream(), nullptr);

    // Drops what the pool still holds from the opened locations before their files are deleted.
    manager->recyclePool();
    std::error_code ignored;
    // The overload with an error code does not throw, so a failed clean-up does not fail the test.
    fs::remove_all(folder, ignored);
}

// The pronunciation sounds: entries of "English.zip" among the bundle's resources.
TEST_F(SoundPlayerTest, PlaysASoundInsideAnArchiveOfTheBundle)
{
    namespace fs = std::filesystem;
    std::random_device random;
    const fs::path folder = fs::path(::testing::TempDir()) / ("zeb-bundle-" + std::to_string(random()));
    fs::create_directories(folder / "staging");
    std::ofstream(folder / "staging" / "femur.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(oneSecondWave().data.data()),
               static_cast<std::streamsize>(oneSecondWave().size()));
    const std::string archive = (folder / "English.zip").string();
    // Runs inside the staging folder so that the entry is stored as plain femur.wav, without a
    // folder in front.
    if (zebTest::runProgram({"zip", "-q", archive, "femur.wav"}, {.folder = (folder / "staging").string()}) != 0)
        GTEST_SKIP() << "zip is not installed";

    // From the archive's file location, then through the bundle's resources.
    cSoundPlayer fromFile{zebIO::cURI(cStringBase(("file://" + archive + "/femur.wav").c_str()))};
    // The location names the archive as if it were a folder. Having a stream shows that the path
    // was followed into the archive.
    ASSERT_NE(fromFile.getInputStream(), nullptr);
    fromFile.play();
    EXPECT_EQ(output.getPlayCount(), 1);

    // The archive as the program finds it: in the bundle's resources folder.
    zebPlatform::Bundle::setMainBundlePath(folder.string());
    // Asked for only after the bundle path is set, since the resources folder is derived from it.
    zebTypes::tPointer<zebIO::cUNCPath> resources(
        zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::APPLICATION_BUNDLE_RESOURCES_DIRECTORY.get()));
    ASSERT_TRUE(resources);
    // Builds the location of an entry below the resources folder, so the archive is reached by way
    // of the bundle and not by the path used above.
    const auto inArchive = [&](const char* entry) {
        return zebIO::cURI((*resources + cStringBase((std::string("English.zip/") + entry).c_str())).toURIString());
    };
    cSoundPlayer fromBundle{inArchive("femur.wav")};
    ASSERT_NE(fromBundle.getNativeSoundPlayer(), nullptr);
    EXPECT_EQ(fromBundle.getNativeSoundPlayer()->getFormat(), cAudioFormatType::WAV_AUDIO_FORMAT);
    ASSERT_NE(fromBundle.getInputStream(), nullptr);
    fromBundle.play();
    // One play from each of the two players, both counted by the shared output.
    EXPECT_EQ(output.getPlayCount(), 2);
    EXPECT_EQ(output.getLastSound()->sampleRate, 8000);

    // An entry the archive lacks: a player for the extension, without a stream.
    cSoundPlayer missing{inArchive("tibia.wav")};
    EXPECT_EQ(missing.getInputStream(), nullptr);
    // The path was set through a static call and would outlast this test, naming a folder that is
    // about to be removed.
    zebPlatform::Bundle::setMainBundlePath("");
    manager->recyclePool();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
