// The tiny profile gives the same bytes whatever the number of threads, and the same bytes
// as the generator program gave at build time.

#include <gtest/gtest.h>

#include "Tools/support/DemoBodyTestSupport.h"
#include "demobody/Generator.h"

#include <fstream>

using namespace demobodyTest;

namespace {

void generateTiny(const fs::path& out, int threads)
{
    demobody::Options options;
    options.profile = "tiny";
    options.out = out;
    options.keys = keysFolder(); // made at build time; reused, never remade here
    options.testKeyPassphrase = testKeyPassphrase();
    options.threads = threads;
    options.volumepack = ZEB_DEMOBODY_VOLUMEPACK;
    demobody::generate(options);
}

// The generator's files; the build's fixture adds the signed copies in signed/.
std::vector<std::string> generated(const fs::path& folder)
{
    std::vector<std::string> files = filesBelow(folder);
    std::erase_if(files, [](const std::string& f) { return f.rfind("signed/", 0) == 0; });
    return files;
}

void expectSameFiles(const fs::path& a, const fs::path& b)
{
    const std::vector<std::string> files = generated(a);
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files, generated(b));
    for (const std::string& f : files)
        EXPECT_TRUE(readBytes(a / f) == readBytes(b / f)) << f;
}

} // namespace

TEST(DemoBodyDeterminismTest, TheTinyProfileDoesNotDependOnTheThreads)
{
    TemporaryFolder one, four;
    generateTiny(one.path(), 1);
    generateTiny(four.path(), 4);
    expectSameFiles(one.path(), four.path());
}

TEST(DemoBodyDeterminismTest, TheTinyProfileMatchesTheBuildsFixture)
{
    TemporaryFolder out;
    generateTiny(out.path(), 3);
    expectSameFiles(out.path(), tinyFolder());
}

TEST(DemoBodyDeterminismTest, ASecondRunIntoTheSameFolderLeavesNoStaleFile)
{
    TemporaryFolder out;
    generateTiny(out.path(), 2);
    const fs::path stale = out.path() / "data" / "net.halvane.plm.synthetic" / "slices" / "color" / "9999.png";
    fs::create_directories(stale.parent_path());
    { std::ofstream(stale) << "old"; }
    generateTiny(out.path(), 2);
    EXPECT_FALSE(fs::exists(stale)) << "a dataset folder is written afresh, so its manifest lists only its files";
    expectSameFiles(out.path(), tinyFolder());
}
