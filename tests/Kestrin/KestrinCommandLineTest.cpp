// The installer's command line and start: the allowed folders of the manifest and the other
// locations, the one operation a command line selects, and the exit codes.

#include <gtest/gtest.h>

#include "Core/Application/cExitStatus.h"
#include "Kestrin/support/KestrinTestSupport.h"

using namespace kestrinTest;

namespace kestrinCommandLineTest {

// Feeds argument lists to the installer through the shared fixture and checks what it makes of
// them: the locations it accepts, the operation it picks and the code it returns. start() parses a
// command line without running it, so the getters can be asked; run() and install() carry it out.
// Passing false leaves the manifest location to the test. Cases in a loop are separated by
// reset(), but the manifest location outlives it, as the last test shows.
class KestrinCommandLineTest : public KestrinFixture
{
};

} // namespace kestrinCommandLineTest

using namespace kestrinCommandLineTest;

TEST_F(KestrinCommandLineTest, TheManifestMustLieStrictlyInsideAnAllowedFolder)
{
    const fs::path outside = folder.root / "elsewhere" / "Lessons.xml";
    fs::create_directories(outside.parent_path());
    // This also ensures that the Halvane folder exists, without which the link below could not be
    // created.
    fs::create_directories(folder.data / "Halvane" / "Linked");
    fs::create_symlink(folder.root / "elsewhere", folder.data / "Halvane" / "Link");
    // The allowed folder itself is refused with and without its final slash, since the manifest
    // has to lie below it. Relative paths and http addresses are refused too.
    struct Case
    {
        std::string location;
        bool accepted;
    } cases[] = {
        {folder.manifest.string(), true},
        {"file://" + folder.manifest.string(), true},
        {(folder.data / "Halvane").string() + "/", false},
        {(folder.data / "Halvane").string(), false},
        {outside.string(), false},
        {(folder.data / "Halvane" / ".." / ".." / "elsewhere" / "Lessons.xml").string(), false},
        // Inside by name, but its link leads out.
        {(folder.data / "Halvane" / "Link" / "Lessons.xml").string(), false},
        {"Lessons.xml", false},
        {"http://example.org/Lessons.xml", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        start({"-lessonsManifestLocation", c.location}, false);
        // A refused location yields null. It does not fall back to a location accepted in an
        // earlier round, although the accepted cases come first.
        zebTypes::tPointer<zebIO::cUNCPath> path(kestrin->getLessonsManifestLocation());
        EXPECT_EQ(path != nullptr, c.accepted);
        // With no operation to do, an accepted manifest ends in 2, while a refused one ends in 1.
        EXPECT_EQ(run({"-lessonsManifestLocation", c.location}, false), c.accepted ? 2 : 1);
        reset();
    }
}

TEST_F(KestrinCommandLineTest, ExitCodesFollowTheOperationAndKeepOpen)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{});
    struct Case
    {
        std::vector<std::string> arguments;
        // 2 means done and ready to quit, 0 means stay open, 1 means the operation failed. The
        // presence of -keepOpen decides and not its value, so "-keepOpen false" also gives 0.
        int code;
    } cases[] = {
        {{}, 2},
        {{"-keepOpen"}, 0},
        {{"-keepOpen", "false"}, 0},
        {{"-uninstallLesson", "org.example.lungs"}, 1},
        {{"-renameLesson", "A.b.c", "-name", "x"}, 1},
        {{"-reorderLessons", "x.y.z"}, 1},
        {{"-renameLesson", "org.example.heart", "-name", "Herz"}, 2},
        {{"-renameLesson", "org.example.heart", "-name", "Heart", "-keepOpen"}, 0},
        {{"-lessonLocation", ""}, 2},
    };
    // The manifest is written once, before the loop, so the cases build on each other: the lesson
    // renamed to Herz is renamed back to Heart by the next case.
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.arguments)
            line += a + " ";
        SCOPED_TRACE(line);
        EXPECT_EQ(run(c.arguments), c.code);
        reset();
    }
}

TEST_F(KestrinCommandLineTest, OneOperationRunsInTheOrderUninstallRenameReorderInstall)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{});
    const std::string archive = folder.archive("lungs.zlp", lessonEntries(Package{"org.example.lungs"}));
    // Both an uninstall and a location: only the uninstall runs.
    EXPECT_EQ(run({"-uninstallLesson", "org.example.heart", "-lessonLocation", archive}), 2);
    EXPECT_FALSE(kestrin->isInstalling());
    EXPECT_TRUE(folder.manifestIdentifiers().empty());
    // Removing the last lesson also removes the parent folders org and org/example that it leaves
    // empty.
    EXPECT_FALSE(fs::exists(folder.lessons / "org"));
    reset();
    // An uninstall key without a value selects nothing: the installation runs.
    EXPECT_EQ(install({archive}, {"-uninstallLesson"}), 0);
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.lungs"});
}

TEST_F(KestrinCommandLineTest, OptionsAreReadAsTheParserSplitsThem)
{
    start({"-name", "-x", "-fileDownloadSize", "10;abc;-3;;7", "-lessonLocation", "file:///a.zlp;http://h/b.zlp;c.zlp"});
    // "-x" begins with a dash, so it is read as a key of its own and -name is left without a
    // value.
    EXPECT_TRUE(kestrin->getNewLessonName().isEmpty());
    EXPECT_TRUE(kestrin->hasArgument(zebCore::cString("x")));
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cNumber<long long>*>> sizes(kestrin->getFileDownloadSizes());
    ASSERT_TRUE(sizes);
    std::vector<long long> values;
    for (int i = 0; i < sizes->size(); ++i)
        values.push_back(sizes->get(i)->get());
    // The list has five places but gives four sizes, so a size's index need not be its place in
    // the text. 10 and 7 keep their order, with two zeros between them.
    EXPECT_EQ(values, (std::vector<long long>{10, 0, 0, 7}));
    zebTypes::tPointer<zebCore::cArrayList<zebIO::cURI*>> locations(kestrin->getLessonLocations());
    ASSERT_TRUE(locations);
    ASSERT_EQ(locations->size(), 3);
    EXPECT_EQ(locations->get(1)->getScheme().toStdString(), "http");
}

TEST_F(KestrinCommandLineTest, TheInstallationAndPreferencesLocationsAreConfinedToo)
{
    const fs::path inside = folder.data / "Halvane" / "Other";
    struct Case
    {
        std::string location;
        bool accepted;
    } cases[] = {
        {inside.string() + "/", true},
        {(folder.root / "elsewhere").string() + "/", false},
        {"/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        // Both locations are built from the same base, so each case checks the two rules together.
        start({"-lessonInstallationLocation", c.location, "-applicationPreferencesLocation", c.location + "p.xml"});
        zebTypes::tPointer<zebIO::cUNCPath> installation(kestrin->getLessonInstallationLocation());
        zebTypes::tPointer<zebIO::cUNCPath> preferences(kestrin->getApplicationPreferencesLocation());
        EXPECT_EQ(installation != nullptr, c.accepted);
        EXPECT_EQ(preferences != nullptr, c.accepted);
        reset();
    }
    // An installation into a refused folder says so and installs nothing.
    const std::string archive = folder.archive("heart.zlp", lessonEntries(Package{}));
    // The code is 0 even though the folder is refused: a batch reports its failure by a message
    // and not by the exit code.
    EXPECT_EQ(install({archive}, {"-lessonInstallationLocation", (folder.root / "elsewhere").string() + "/"}), 0);
    EXPECT_FALSE(fs::exists(folder.root / "elsewhere"));
    EXPECT_EQ(alerts().size(), 1u);
    EXPECT_TRUE(folder.manifestIdentifiers().empty());
}

TEST_F(KestrinCommandLineTest, ALaterCommandLineKeepsTheEarlierManifest)
{
    folder.writeManifest({Package{}});
    start({});
    zebTypes::tPointer<zebIO::cUNCPath> first(kestrin->getLessonsManifestLocation());
    reset();
    start({}, false);
    zebTypes::tPointer<zebIO::cUNCPath> second(kestrin->getLessonsManifestLocation());
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // The second start names no manifest. The paths are compared by value, since reset() lies
    // between the two.
    EXPECT_TRUE(first->equalsPath(*second));
}
