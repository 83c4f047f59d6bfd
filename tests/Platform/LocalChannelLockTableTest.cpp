// The lines of the system's table of locks that name the holder of a name's lock: a whole-file
// lock (flock) granted on that very file, and nothing else.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Channel/LocalChannelLock.h"

namespace localChannelLockTableTest {

TEST(LocalChannelLockTableTest, OnlyAGrantedWholeFileLockOnTheFileNamesItsHolder)
{
    // The file: device fe:01 (254, 1), inode 5678.
    const struct
    {
        const char* line;
        int holder;
    } cases[] = {
        {"1: FLOCK  ADVISORY  WRITE 1234 fe:01:5678 0 EOF", 1234},
        {"12: FLOCK  ADVISORY  WRITE 99 FE:01:5678 0 EOF", 99},
        {"1: -> FLOCK  ADVISORY  WRITE 1235 fe:01:5678 0 EOF", 0}, // a waiter
        {"1: POSIX  ADVISORY  WRITE 1234 fe:01:5678 0 EOF", 0},
        {"1: OFDLCK ADVISORY  WRITE -1 fe:01:5678 0 EOF", 0},
        {"1: FLOCK  ADVISORY  WRITE 1234 fe:01:5679 0 EOF", 0}, // another file
        {"1: FLOCK  ADVISORY  WRITE 1234 fe:02:5678 0 EOF", 0}, // another device
        {"1: FLOCK  ADVISORY  WRITE 1234 254:1:5678 0 EOF", 0}, // the device in decimal
        {"1: FLOCK  ADVISORY  WRITE 0 fe:01:5678 0 EOF", 0},    // no process that can be named
        {"1: FLOCK  ADVISORY  WRITE 99999999999 fe:01:5678 0 EOF", 0},
        {"1: FLOCK  ADVISORY  WRITE 1234 fe:01:-5678 0 EOF", 0},
        {"1: FLOCK  ADVISORY  WRITE 1234 fe:01:5678x 0 EOF", 0},
        {"1: FLOCK  ADVISORY  WRITE 1234", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zebPlatform::lockTableHolder(c.line, 0xfe, 0x01, 5678), c.holder) << c.line;
}

} // namespace localChannelLockTableTest
