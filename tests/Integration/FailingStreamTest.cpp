// Every reader of streams, reading its document through a stream that hands out part of it and
// then fails, as a large encrypted entry checked at its end, a plain entry whose CRC does not
// match or a failing file does: no document, image or value comes back, and an error reaches the
// error listeners of the readers that report errors.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "IO/Locations/cURI.h"
#include "IO/Producers/cInputStreamProducer.h"
#include "IO/support/ShapedStream.h"
#include "Integration/support/StreamReaders.h"

namespace {

using streamReaders::sReader;

// Has the one file, whose every opening is a new stream that `open` makes.
class cOneFileProducer : public zebIO::cInputStreamProducer
{
public:
    cOneFileProducer(std::string name, std::function<zebIO::cInputStream*()> open)
        : mName(std::move(name))
        , mOpen(std::move(open))
    {
    }
    bool exists(const zebIO::cURI& location) override { return location.getText().toStdString() == mName; }
    zebIO::cInputStream* openInputStream(const zebIO::cURI& location) override
    {
        return exists(location) ? mOpen() : nullptr;
    }

private:
    std::string mName;
    std::function<zebIO::cInputStream*()> mOpen;
};

using FailingStreamTest = streamReaders::ReadersFixture;

} // namespace

TEST_F(FailingStreamTest, EveryReaderGivesNoDocumentWhereverItsStreamFails)
{
    const long long NEVER = -1;
    for (const sReader& reader : streamReaders::readers()) {
        const long long size = static_cast<long long>(reader.document.size());
        // How many bytes go out before the failure: one, half, all but the last (the read of the
        // last byte fails, as that of an entry checked at its end does) and all of them (the read
        // that would find the end fails instead).
        for (const long long cut : {NEVER, 1LL, size / 2, size - 1, size})
            // The read that would pass the cut fails whole, as an archive entry's does; or it
            // hands out the bytes before the cut and the next read fails, as a file's does.
            for (const bool shortBeforeFailing : {false, true}) {
                SCOPED_TRACE(std::string(reader.what) + ", failing after " + std::to_string(cut) + " of "
                             + std::to_string(size) + " bytes" + (shortBeforeFailing ? ", short read first" : ""));
                zebCore::cMemoryManager::getInstance()->recyclePool();
                const auto open = [&reader, cut, shortBeforeFailing]() -> zebIO::cInputStream* {
                    return new ioTest::cShapedStream(reader.document, 1 << 30, -1, cut == NEVER ? NEVER : cut + 1,
                                                    shortBeforeFailing);
                };
                const zebTypes::tPointer<cOneFileProducer> producer(new cOneFileProducer(reader.name, open));
                errors.messages.clear();
                const bool read = reader.read({open, producer.get(), reader.name, nullptr});
                // A reader that has every byte it needs before the failure never meets it.
                if (cut == NEVER || (cut == size && !reader.readsTheEnd)) {
                    EXPECT_TRUE(read);
                    EXPECT_TRUE(errors.messages.empty()) << errors.messages[0];
                } else {
                    EXPECT_FALSE(read);
                    if (reader.reportsErrors) {
                        EXPECT_FALSE(errors.messages.empty());
                    }
                }
            }
    }
}
