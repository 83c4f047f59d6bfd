/*
 * Checks the static queries and actions of cSystem against the platform layer beneath them. The
 * tests give that layer known input, by overriding the reported system version or by installing a
 * recording workspace or sound player, and then compare what cSystem answers or passes down. These
 * overrides live outside the test objects, so a test that sets one also puts it back before it
 * ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Core/Objects/cExceptionBase.h"
#include "Core/Text/cString.h"
#include "Core/Application/cSystem.h"
#include "Platform/System.h"
#include "Platform/Workspace.h"

using namespace zebCore;

namespace {

struct VersionCase
{
    zebPlatform::OperatingSystemVersion version;
    int number;
    const char* text;
};

class SystemVersionTest : public ::testing::TestWithParam<VersionCase>
{
protected:
    // Runs after a failed expectation too, so an overridden version does not leak into later
    // tests.
    void TearDown() override { zebPlatform::setOperatingSystemVersion(saved); }
    // Read while the fixture is constructed, which is before the test body overrides the version.
    zebPlatform::OperatingSystemVersion saved = zebPlatform::getOperatingSystemVersion();
};

class cRecordingSounds : public zebPlatform::SystemSoundPlayer
{
public:
    void playAlert() override { played.push_back("alert"); }
    bool playNamedSound(const std::string& name) override
    {
        played.push_back(name);
        return true;
    }
    std::vector<std::string> played;
};

} // namespace

TEST_P(SystemVersionTest, ReleaseNumberCountsFromTenZero)
{
    zebPlatform::setOperatingSystemVersion(GetParam().version);
    EXPECT_EQ(cSystem::getOperatingSystemVersion(), GetParam().number);
    EXPECT_EQ(cSystem::getOperatingSystemVersionString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemVersionTest,
                         ::testing::Values(VersionCase{{10, 0, 0}, 1, "10.0.0"}, VersionCase{{10, 7, 5}, 8, "10.7.5"},
                                           VersionCase{{10, 9, 5}, 10, "10.9.5"},
                                           VersionCase{{10, 10, 0}, 11, "10.10.0"},
                                           VersionCase{{10, 12, 6}, 11, "10.12.6"}));

TEST(SystemTest, ReportedReleaseIsRecentEnoughForEveryCheck)
{
    EXPECT_GE(cSystem::getOperatingSystemVersion(), 8);
    EXPECT_EQ(cSystem::getWebKitVersion(), 0.0f);
}

TEST(SystemTest, HostQueries)
{
    EXPECT_EQ(cSystem::getLineSeparator(), "\n");
    EXPECT_FALSE(cSystem::isBigEndian());
    EXPECT_FALSE(cSystem::getUserName().isEmpty());
    EXPECT_EQ(cSystem::getUserName().toStdString(), zebPlatform::getUserName());
    EXPECT_TRUE(cSystem::isMainThread());
    EXPECT_EQ(cSystem::getCurrentThread(), cSystem::getMainThread());
    // Starts at the wrong answer, so the check below fails unless the worker really writes false.
    // The join makes both results readable here without a race.
    bool workerIsMain = true;
    std::uint64_t workerKey = 0;
    std::thread([&] {
        workerIsMain = cSystem::isMainThread();
        workerKey = cSystem::getCurrentThread();
    }).join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_NE(workerKey, cSystem::getMainThread());
    // Negative start values show that the call writes both zeros itself.
    int width = -1, height = -1;
    cSystem::getScreenSize(width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    cSystem::sleepMilliseconds(0);
}

TEST(SystemTest, UUIDsAreThirtySixUpperCaseCharacters)
{
    const cStringBase a = cSystem::createUUIDString();
    const cStringBase b = cSystem::createUUIDString();
    // 32 hexadecimal digits and four hyphens.
    EXPECT_EQ(a.length(), 36);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, a.toUpperCase());
}

TEST(SystemTest, OpeningGoesThroughTheWorkspace)
{
    zebPlatform::RecordingWorkspace fake;
    zebPlatform::Workspace::setShared(&fake);
    EXPECT_TRUE(cSystem::openFile("/tmp/lesson.pdf"));
    EXPECT_TRUE(cSystem::openURL("https://example.org/x?y=1"));
    EXPECT_FALSE(cSystem::openURL("not a link"));
    EXPECT_FALSE(cSystem::openURL("-option"));
    // The workspace now reports failure. The link is still handed over, and openURL passes the
    // failure on.
    fake.answer = false;
    EXPECT_FALSE(cSystem::openURL("mailto:a@b.org"));
    // Must come before the ASSERT, which can leave the test early while the shared pointer still
    // names the local fake.
    zebPlatform::Workspace::setShared(nullptr);
    // Five calls but three requests: the two malformed links were refused before they reached the
    // workspace.
    ASSERT_EQ(fake.requests.size(), 3u);
    EXPECT_EQ(fake.requests[0].item, "/tmp/lesson.pdf");
    EXPECT_FALSE(fake.requests[0].isURL);
    EXPECT_EQ(fake.requests[1].item, "https://example.org/x?y=1");
    EXPECT_TRUE(fake.requests[1].isURL);
    EXPECT_EQ(fake.requests[2].item, "mailto:a@b.org");
}

TEST(SystemTest, SoundKindsAndUnknownKindDoesNothing)
{
    cRecordingSounds sounds;
    zebPlatform::setSystemSoundPlayer(&sounds);
    for (int kind : {-1, 0, 1, 2, -2, 99})
        cSystem::playSystemSound(kind);
    // The player is a local object, so it is unregistered before it goes out of scope.
    zebPlatform::setSystemSoundPlayer(nullptr);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"alert", "Sosumi", "Tink"}));
}

TEST(SystemTest, ExceptionCarriesItsMessage)
{
    try {
        throw cExceptionBase("cannot read the file");
    } catch (const cExceptionBase& e) {
        EXPECT_EQ(e.getMessage(), "cannot read the file");
    }
}
