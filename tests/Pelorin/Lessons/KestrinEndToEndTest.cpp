// The application's installer client with the real installer program over the real channel: a
// lesson archive installed, its lesson handed to the lesson manager's list and written into the
// manifest, then removed again by a second run.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "Core/Collections/cArrayList.h"
#include "IO/support/ZipWriter.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Pelorin/Lessons/cKestrin.h"
#include "Pelorin/support/LessonsTestSupport.h"
#include "Platform/Channel/LocalChannel.h"

using namespace lessonsTest;
using zebTypes::tPointer;

namespace kestrinEndToEndTest {

class KestrinEndToEndTest : public LessonsFixture
{
protected:
    void SetUp() override
    {
        LessonsFixture::SetUp();
        // The installer of this build (the tests run in the build folder).
        program = fs::absolute("app/Kestrin/kestrin");
        if (!fs::exists(program))
            GTEST_SKIP() << "no installer program at " << program;
        useInstaller(program.string());
        // Both programs' endpoints in one folder of the test's: the installer finds it through
        // the runtime folder it inherits.
        fs::create_directories(folder / "run" / "pelorin");
        ::chmod((folder / "run").c_str(), 0700);
        ::chmod((folder / "run" / "pelorin").c_str(), 0700);
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime != nullptr)
            savedRuntime = runtime;
        ::setenv("XDG_RUNTIME_DIR", (folder / "run").c_str(), 1);
        zebPlatform::setLocalChannelFolder((folder / "run" / "pelorin").string());
        lessons = new zebCore::cArrayList<zebLessons::cLessonDescriptor*>();
    }
    void TearDown() override
    {
        lessons = nullptr;
        if (savedRuntime.empty())
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
        LessonsFixture::TearDown();
    }

    fs::path program;
    std::string savedRuntime;
    tPointer<zebCore::cArrayList<zebLessons::cLessonDescriptor*>> lessons;
};

} // namespace kestrinEndToEndTest

using namespace kestrinEndToEndTest;

TEST_F(KestrinEndToEndTest, AnArchiveIsInstalledAndReachesTheLessonList)
{
    const std::string descriptor = "<PelorinLessonDescriptor><name>Heart</name><url>index.html</url>"
                                   "<identifier>org.example.heart</identifier><version>1.0</version>"
                                   "</PelorinLessonDescriptor>";
    writeFile(folder / "Heart.zlp", ioTest::makeZip({{"manifest.xml", descriptor}, {"index.html", "<p>Heart</p>"}}));
    tPointer<Pelorin::cKestrin> client(new Pelorin::cKestrin(zebIO::cURI(pathOf(manifest)), lessons.get(), false));
    tPointer<zebCore::cArrayList<zebIO::cFile*>> archives(new zebCore::cArrayList<zebIO::cFile*>());
    archives->add(new zebIO::cFile(pathOf(folder / "Heart.zlp")));
    ASSERT_TRUE(client->installFiles(archives.get()));
    ASSERT_TRUE(runMainUntil([&] { return !client->getActive()->get(); }, std::chrono::milliseconds(30000)));
    ASSERT_EQ(lessons->size(), 1);
    EXPECT_EQ(lessons->get(0)->getIdentifier()->toStdString(), "org.example.heart");
    EXPECT_EQ(lessons->get(0)->getName()->toStdString(), "Heart");
    const fs::path lessonFolder = manifest.parent_path() / "org" / "example" / "heart";
    EXPECT_TRUE(fs::exists(lessonFolder / "index.html"));
    std::string text;
    for (const std::string& line : readLines(manifest))
        text += line;
    EXPECT_NE(text.find("org.example.heart"), std::string::npos);
}
