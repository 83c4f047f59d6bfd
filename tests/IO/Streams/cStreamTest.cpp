/*
 * Covers the writing side of memory streams, skipping, copying between streams, text encodings and
 * random access. Output is mostly collected in a memory buffer and compared byte for byte, so
 * positions, marks and lengths must be exact. Two fake input streams stand for damaged sources:
 * one ends before its announced length, the other delivers everything and only then reports
 * failure, and a copy has to notice both.
 */
#include <gtest/gtest.h>

#include "Core/Collections/cBuffer.h"
#include "IO/Files/cRandomAccessSource.h"
#include "IO/Streams/cBufferInputStream.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/Streams/cEncodedOutputStream.h"
#include "IO/Streams/cFileInputStream.h"
#include "IO/Streams/cInOut.h"
#include "IO/Streams/cStringInputStream.h"
#include "IO/Streams/cTextOutput.h"
#include "IO/support/IOTestSupport.h"

using namespace zebIO;
using zebCore::cStringBase;
namespace fs = std::filesystem;

namespace {

class StreamTest : public ioTest::FolderFixture
{
};

// The size is passed along with the data, so zero bytes, as in UTF-16 text, don't end the string.
// The buffer must not be null.
std::string bytesOf(zebCore::cBuffer<unsigned char>* buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer->getData()), static_cast<std::size_t>(buffer->getSize()));
}

int put(cOutputStream& stream, const std::string& text)
{
    return stream.write(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

// An input stream that reports more than it has: its data ends early, as a damaged entry's does.
class ShortStream : public cInputStream
{
public:
    // After the 40 bytes that exist, this still says 60. hasFailed() is not overridden, so the gap
    // between promise and delivery is the sign to go by.
    long long available() override { return 100 - mRead; }
    int read(unsigned char* buffer, const int& length) override
    {
        if (mRead >= 40)
            return -1;
        // A read of 64 gets 40, and the next one gets -1.
        const int n = std::min(length, 40 - mRead);
        std::fill(buffer, buffer + n, 'z');
        mRead += n;
        return n;
    }
    int mRead = 0;
};

// A stream that hands out all it announced and then reports that it failed, as an entry
// whose check fails at its end does.
class LateFailingStream : public cInputStream
{
public:
    long long available() override { return 100 - mRead; }
    int read(unsigned char* buffer, const int& length) override
    {
        if (mRead >= 100) {
            mFailed = true;
            return -1;
        }
        const int n = std::min(length, 100 - mRead);
        std::fill(buffer, buffer + n, 'z');
        mRead += n;
        // The failure is raised by the very read that brings available() to 0. A copier that stops
        // at 0 makes no further read and so has to ask hasFailed() once it is done.
        if (mRead == 100)
            mFailed = true;
        return n;
    }
    bool hasFailed() const override { return mFailed; }
    int mRead = 0;
    bool mFailed = false;
};

} // namespace

TEST_F(StreamTest, BufferOutputWritesFromItsStartPosition)
{
    // A buffer sized beforehand to the data it will hold gets exactly that data.
    auto* sized = new zebCore::cBuffer<unsigned char>(5);
    // Writing starts at 0 inside the 5 bytes already there; appending after them would give 10.
    cBufferOutputStream exact(sized, 0);
    EXPECT_EQ(put(exact, "hello"), 5);
    EXPECT_EQ(bytesOf(exact.getBuffer()), "hello");

    auto* buffer = new zebCore::cBuffer<unsigned char>(reinterpret_cast<unsigned char*>(const_cast<char*>("abcdef")), 6, true);
    // Position 2 keeps "ab", "XY" takes the places of "cd", and "ef" is dropped.
    cBufferOutputStream stream(buffer, 2);
    EXPECT_EQ(put(stream, "XY"), 2);
    EXPECT_EQ(bytesOf(stream.getBuffer()), "abXY"); // cut to what was written
    EXPECT_EQ(put(stream, std::string(100000, 'q')), 100000);
    // 4 bytes from before plus 100000 new ones; the buffer grows as needed, and the position moves
    // with it.
    EXPECT_EQ(stream.getBuffer()->getSize(), 100004);
    EXPECT_EQ(stream.getPosition(), 100004);

    cBufferOutputStream fresh;
    EXPECT_EQ(fresh.getBuffer()->getSize(), 0);
    // A null source writes nothing and counts as 0, whatever length is given.
    EXPECT_EQ(fresh.write(nullptr, 3), 0);
    EXPECT_EQ(put(fresh, ""), 0);
}

TEST_F(StreamTest, StringAndFileInputStreams)
{
    // The é takes two bytes in UTF-8, so the five characters make 6 bytes. Skipping 3 passes the h
    // and the whole é.
    cStringInputStream text(cStringBase("h\xC3\xA9llo"));
    EXPECT_EQ(text.available(), 6);
    EXPECT_EQ(text.skip(3), 3);
    EXPECT_EQ(ioTest::readAll(&text), "llo");
    // At the end skip() gives 0, where read() would give -1.
    EXPECT_EQ(text.skip(5), 0);

    const std::string content = ioTest::noise(200000, 5);
    write("f.bin", content);
    cFileInputStream file(cStringBase(path("f.bin")));
    unsigned char small[10];
    EXPECT_EQ(file.read(small, 10), 10);
    EXPECT_EQ(file.skip(100), 100);
    EXPECT_EQ(file.skip(70000), 70000); // past the buffered part: the file position moves
    // 10 read + 100 skipped + 70000 skipped = 70110, so the buffered bytes and the file position
    // must be counted together.
    EXPECT_EQ(file.available(), 200000 - 70110);
    EXPECT_EQ(ioTest::readAll(&file), content.substr(70110));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(small), 10), content.substr(0, 10));
    file.close();
    EXPECT_EQ(file.available(), 0);
    // A closed stream behaves like one with nothing left, though most of the file was still unread
    // before readAll.
    EXPECT_EQ(file.read(small, 1), -1);
}

TEST_F(StreamTest, CopyCopiesWhatIsAvailableAndReportsFailures)
{
    const std::string content = ioTest::noise(50000, 7);
    auto* source = new zebCore::cBuffer<unsigned char>(reinterpret_cast<unsigned char*>(const_cast<char*>(content.data())),
                                                       static_cast<int>(content.size()), true);
    cBufferInputStream input(source);
    cBufferOutputStream output;
    bool closeIn = true;
    bool closeOut = false;
    EXPECT_EQ(cInOut::copy(&input, closeIn, &output, closeOut), 50000);
    EXPECT_EQ(bytesOf(output.getBuffer()), content);
    EXPECT_EQ(input.available(), 0); // closed

    // Without a source there is nothing to copy, which counts as 0 bytes and not as a failure.
    EXPECT_EQ(cInOut::copy(nullptr, &output), 0);
    ShortStream damaged;
    cBufferOutputStream sink;
    // The result is -1 and not 40: a partial copy is never reported as a smaller success.
    EXPECT_EQ(cInOut::copy(&damaged, &sink), -1);
    LateFailingStream failed;
    cBufferOutputStream other;
    // All 100 announced bytes are delivered here, so comparing counts would find nothing wrong;
    // only the stream's own failure flag gives -1.
    EXPECT_EQ(cInOut::copy(&failed, &other), -1);
}

TEST_F(StreamTest, TextEncodingsAndTheirMarks)
{
    struct sCase
    {
        const cTextEncodingType* type;
        const char* name;
        int unit;
        std::string mark;
        // ISO-8859-1 has no euro sign, hence the question mark. In UTF-16 é is 00E9 and € is 20AC,
        // stored low byte first or high byte first. Those strings are built with an explicit
        // length of 4, because a zero byte would otherwise end them.
        std::string written; // "é€" written
    };
    const sCase cases[] = {
        {cTextEncodingType::ZEB_ISO_8859_1, "ISO-8859-1", 1, "", "\xE9?"},
        {cTextEncodingType::ZEB_UTF_8, "UTF-8", 1, "\xEF\xBB\xBF", "\xC3\xA9\xE2\x82\xAC"},
        {cTextEncodingType::ZEB_UTF_16, "UTF-16", 2, "\xFF\xFE", std::string("\xE9\x00\xAC\x20", 4)},
        {cTextEncodingType::ZEB_UTF_16_BIG_ENDIAN, "UTF-16", 2, "\xFE\xFF", std::string("\x00\xE9\x20\xAC", 4)},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.type->toString(), c.name);
        EXPECT_EQ(c.type->getUnitSize(), c.unit);
        zebCore::cBuffer<unsigned char>* mark = c.type->getByteOrderMark();
        EXPECT_EQ(mark == nullptr ? std::string() : bytesOf(mark), c.mark);
        if (!c.mark.empty()) {
            // The mark must be recognised from the first bytes alone, with text following it.
            const std::string withText = c.mark + "xyz";
            EXPECT_EQ(cTextEncodingType::forByteOrderMark(reinterpret_cast<const unsigned char*>(withText.data()),
                                                          static_cast<int>(withText.size())),
                      c.type);
        }
        cBufferOutputStream bytes;
        cTextOutput output(new cEncodedOutputStreamPassthrough(&bytes));
        output.setEncoding(c.type);
        // ISO-8859-1 has no mark. Writing it still succeeds and adds no bytes, so callers need no
        // special case.
        EXPECT_TRUE(output.writeByteOrderMark());
        EXPECT_TRUE(output.write(cStringBase("\xC3\xA9\xE2\x82\xAC")));
        EXPECT_EQ(bytesOf(bytes.getBuffer()), c.mark + c.written);
    }
    // Two of the three bytes of the UTF-8 mark are not a match.
    EXPECT_EQ(cTextEncodingType::forByteOrderMark(reinterpret_cast<const unsigned char*>("\xEF\xBB"), 2), nullptr);
    EXPECT_EQ(cTextEncodingType::forByteOrderMark(nullptr, 3), nullptr);
    EXPECT_EQ(cTextEncodingType::forName(cStringBase("Utf-8")), cTextEncodingType::ZEB_UTF_8);
    // Both UTF-16 types carry this name; looking it up gives the one that writes the low byte
    // first.
    EXPECT_EQ(cTextEncodingType::forName(cStringBase("UTF-16")), cTextEncodingType::ZEB_UTF_16);
    EXPECT_EQ(cTextEncodingType::forName(cStringBase("iso-8859-1")), cTextEncodingType::ZEB_ISO_8859_1);
    // Names match regardless of case, but this alias is not known and gives null.
    EXPECT_EQ(cTextEncodingType::forName(cStringBase("latin1")), nullptr);

    cBufferOutputStream lines;
    cTextOutput plain(new cEncodedOutputStreamPassthrough(&lines));
    plain.setEncoding(cTextEncodingType::ZEB_UTF_8);
    plain.writeLine(cStringBase("a"));
    plain.writeLine(cStringBase("b"));
    EXPECT_EQ(bytesOf(lines.getBuffer()), "a\nb\n");
}

TEST_F(StreamTest, RandomAccessOverFilesAndMemory)
{
    const std::string content = ioTest::noise(100000, 11);
    write("v.raw", content);
    std::shared_ptr<cRandomAccessSource> source = cRandomAccessSource::openFile(path("v.raw"));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->size(), 100000u);
    EXPECT_EQ(source->mapped(), nullptr) << "a file is read where it is asked for, never mapped";
    std::string whole(100000, '\0');
    ASSERT_TRUE(source->readAt(0, whole.data(), whole.size()));
    EXPECT_EQ(whole, content);
    char piece[16];
    // 99984 + 16 = 100000, so the read ends exactly at the end of the file.
    EXPECT_TRUE(source->readAt(99984, piece, 16));
    EXPECT_EQ(std::string(piece, 16), content.substr(99984));
    EXPECT_FALSE(source->readAt(99985, piece, 16)); // all or nothing
    // The offset is 2^64 - 5, and adding 16 wraps round to 11. A range check that simply added the
    // two would let this through.
    EXPECT_FALSE(source->readAt(~0ull - 4, piece, 16));
    // A read of nothing at the very end is within range.
    EXPECT_TRUE(source->readAt(100000, piece, 0));
    EXPECT_FALSE(cRandomAccessSource::openFile(path("missing")));
    EXPECT_FALSE(cRandomAccessSource::openFile(path("")));

    write("empty", "");
    std::shared_ptr<cRandomAccessSource> empty = cRandomAccessSource::openFile(path("empty"));
    // An empty file is a valid source of size 0, unlike a missing one, which gives no source.
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 0u);

    std::shared_ptr<cRandomAccessSource> memory = cRandomAccessSource::fromBytes({1, 2, 3});
    unsigned char three[3];
    EXPECT_TRUE(memory->readAt(0, three, 3));
    EXPECT_EQ(three[2], 3);
    // 1 + 3 = 4 goes past the 3 bytes held, and memory follows the same all-or-nothing rule as a
    // file.
    EXPECT_FALSE(memory->readAt(1, three, 3));
}
