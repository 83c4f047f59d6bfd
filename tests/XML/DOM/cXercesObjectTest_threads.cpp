/*
 * Runs four threads that each parse a document and compute a digest 40 times, so that the live
 * counts of both object families keep rising and falling together, then checks that the results
 * were right and that both counts end at 0.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "XML/Crypto/cCryptoHash.h"
#include "XML/Crypto/cCryptoProducers.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/support/XMLTestSupport.h"

using namespace zebXML;

// XML objects are made and destroyed on several threads at once, each cycle initialising and
// terminating the libraries when the live count passes 0: every change must be one step.
TEST(XercesObjectThreads, LibrariesSurviveConcurrentLifecycles)
{
    // Atomic because all threads add to them.
    std::atomic<int> parsed{0};
    std::atomic<int> digests{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            zebCore::cMemoryManager::getInstance();
            for (int i = 0; i < 40; ++i) {
                // Declared before the pointers, so it is destroyed after them, and what each round
                // pools is let go before the next round.
                zebCore::cPoolScope scope;
                zebTypes::tPointer<cDOMDocument> document(xmlTest::parseText("<r><a>text</a></r>"));
                zebTypes::tPointer<cDOMNode> a(findElement(document.get(), zebCore::cString("a")));
                if (a && getNodeText(a.get(), false) == zebCore::cString("text"))
                    ++parsed;
                zebTypes::tPointer<cCryptoHash> hash(cCryptoHashProducer::createHash());
                hash->reset();
                hash->update(reinterpret_cast<const unsigned char*>("abc"), 3);
                unsigned char digest[20];
                if (hash->finish(digest, 20) == 20 && digest[0] == 0xA9)
                    ++digests;
            }
            zebCore::cMemoryManager::removeInstance();
        });
    }
    // The threads use the counters by reference, and the live counts are final only once all have
    // ended.
    for (std::thread& thread : threads)
        thread.join();
    // 4 threads times 40 rounds.
    EXPECT_EQ(parsed.load(), 160);
    EXPECT_EQ(digests.load(), 160);
    EXPECT_EQ(cXercesObject::getLiveCount(), 0);
    EXPECT_EQ(cXSecObject::getLiveCount(), 0);
}
