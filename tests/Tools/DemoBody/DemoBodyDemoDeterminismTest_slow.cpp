// The demo profile written again, with another number of threads, gives the bytes that the
// build installed.

#include <gtest/gtest.h>

#include "Tools/support/DemoBodyTestSupport.h"
#include "demobody/Generator.h"

using namespace demobodyTest;

TEST(DemoBodyDemoDeterminismTest, TheDemoProfileMatchesTheBuildTreesBundle)
{
    TemporaryFolder out;
    demobody::Options options;
    options.profile = "demo";
    options.out = out.path();
    options.productionCertificate = ZEB_DEMOBODY_PRODUCTION_CERTIFICATE;
    options.threads = 3;
    options.volumepack = ZEB_DEMOBODY_VOLUMEPACK;
    demobody::generate(options);
    const std::vector<std::string> files = filesBelow(out.path());
    ASSERT_GT(files.size(), 40u);
    for (const std::string& f : files)
        EXPECT_TRUE(readBytes(out.path() / f) == readBytes(demoFolder() / f)) << f;
}
