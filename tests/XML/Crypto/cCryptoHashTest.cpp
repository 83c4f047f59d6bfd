#include <gtest/gtest.h>

#include <string>

#include "IO/support/IOTestSupport.h"
#include "XML/Crypto/cCryptoHash.h"
#include "XML/Crypto/cCryptoProducers.h"
#include "XML/support/XMLTestSupport.h"

using namespace zebXML;

class CryptoHashTest : public xmlTest::PoolFixture
{
};

// A stream that fails, rather than ends, has no digest: not that of what came before.
TEST_F(CryptoHashTest, AFailedStreamHasNoDigest)
{
    zebTypes::tPointer<cCryptoHash> hash(cCryptoHashProducer::createHash());
    EXPECT_EQ(hash->getHash(new ioTest::cShapedStream("abc")), xmlTest::text("a9993e364706816aba3e25717850c26c9cd0d89d"));
    for (const long long failAt : {0LL, 3LL}) {
        SCOPED_TRACE(failAt);
        EXPECT_EQ(hash->getHash(new ioTest::cShapedStream("abc", 1 << 30, -1, failAt)), xmlTest::text(""));
    }
}
