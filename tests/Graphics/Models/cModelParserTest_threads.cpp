/*
 * Cancels a parse from the test's thread while the parser runs on its own, then checks the status
 * and the scene graph it leaves. A stream that blocks its reader fixes the order: the test waits
 * until a read has begun, cancels or not, and then lets the read go on. The round without a cancel
 * shows that holding the stream does not itself spoil the parse.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>

#include "Core/Application/cExitStatus.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Threads/cThread.h"
#include "Graphics/Models/cModelParserFactory.h"
#include "Graphics/support/ModelTestSupport.h"

namespace modelParserThreads {

using namespace zebGraphics;
using zebTypes::tPointer;

// A model file that is held back: its first read waits until the test lets it go, so the
// cancel lands while the parse is under way on its own thread.
class cHeldStream : public ioTest::cShapedStream
{
public:
    explicit cHeldStream(std::string bytes)
        : cShapedStream(std::move(bytes), 4096)
    {
    }
    int read(unsigned char* buffer, const int& length) override
    {
        {
            std::unique_lock<std::mutex> lock(mMutex);
            // Set under the lock, so a test that begins to wait after the notification still finds
            // it true.
            mReading = true;
            mChanged.notify_all();
            // The wait gives up the mutex, which lets release() take it. Once released, later
            // reads pass straight through.
            mChanged.wait(lock, [this] { return mReleased; });
        }
        return cShapedStream::read(buffer, length);
    }
    void waitForReading()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait(lock, [this] { return mReading; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mReleased = true;
        mChanged.notify_all();
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mReading = false;
    bool mReleased = false;
};

} // namespace modelParserThreads

using namespace modelParserThreads;

TEST(cModelParserThreads, ACancelFromAnotherThreadEndsTheParseOnItsThread)
{
    zebCore::cMemoryManager::getInstance()->recyclePool();
    for (bool cancel : {true, false}) {
        tPointer<cHeldStream> stream(new cHeldStream(modelTest::gridMesh(20).text));
        tPointer<cModelParser> parser(cModelParserFactory::createParser(zebCore::cString("held.obj"), stream.get(), nullptr));
        tPointer<zebCore::cThread> thread(new zebCore::cThread(parser.get()));
        thread->start();
        stream->waitForReading();
        if (cancel)
            parser->cancel();
        // Has to follow the cancel, or the parse could finish first and report success. It also
        // has to precede join(), as the parser's thread would stay blocked in read().
        stream->release();
        thread->join();
        EXPECT_EQ(parser->getExitStatus(),
                  cancel ? zebCore::cExitStatus::ZEB_EXIT_CANCEL.get() : zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
        EXPECT_EQ(parser->getSceneGraph() != nullptr, !cancel);
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
