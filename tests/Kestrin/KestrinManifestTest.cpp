// The installed-lessons manifest and the three changes of the installed list: the file's
// format both ways, files that cannot be used (never written over), and uninstall, rename and
// reorder with their folders.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "Core/Text/cNativeLocalization.h"
#include "Kestrin/support/KestrinTestSupport.h"

using namespace kestrinTest;

namespace kestrinManifestTest {

// Adds nothing to KestrinFixture. The separate type gives these tests their own suite name in the
// test output and in filters.
class KestrinManifestTest : public KestrinFixture
{
};

// Collects the identifiers in list order, so a comparison checks the order as well as the content.
// A null list gives an empty vector, the same result as a list without lessons.
std::vector<std::string> identifiers(Kestrin::cKestrin::tLessons* lessons)
{
    std::vector<std::string> result;
    // The null check has to stand before size(), which would otherwise be called through a null
    // pointer.
    for (int i = 0; lessons != nullptr && i < lessons->size(); ++i)
        result.push_back(lessons->get(i)->getIdentifier()->toStdString());
    return result;
}

} // namespace kestrinManifestTest

using namespace kestrinManifestTest;

// Goes the whole way round: an empty manifest is written and read, then two lessons are added,
// looked up in the raw text and read back as objects.
TEST_F(KestrinManifestTest, TheManifestIsWrittenAndReadBack)
{
    EXPECT_EQ(run({"-keepOpen"}), 0);
    // Empty: the root and an empty list.
    EXPECT_TRUE(kestrin->writeLessonsManifest());
    std::string text = readFile(folder.manifest);
    EXPECT_NE(text.find("<Preferences property=\"preferences\">"), std::string::npos);
    EXPECT_NE(text.find("<ArrayList property=\"lesson descriptors\""), std::string::npos);
    zebCore::cString error;
    // The error string is filled by the call, so an empty one afterwards means the manifest with
    // no lessons counts as readable.
    zebTypes::tPointer<Kestrin::cKestrin::tLessons> read(
        Kestrin::cKestrin::readLessonsManifest(zebIO::cUNCPath(zebCore::cString(folder.manifest.string())), error));
    EXPECT_TRUE(error.isEmpty());

    // Two lessons, the second with a description: it stands between name and url.
    auto* first = new Kestrin::cLessonDescriptor();
    first->setName(new zebCore::cString("Heart"));
    first->setDescription(new zebCore::cString(""));
    first->setURL(new zebIO::cURI(zebCore::cString("index.html")));
    first->setIdentifier(new zebCore::cString("org.example.heart"));
    first->setVersion(new zebCore::cVersion(zebCore::cString("1.2.3")));
    auto* second = new Kestrin::cLessonDescriptor();
    second->setName(new zebCore::cString("Lungs & \"air\""));
    second->setDescription(new zebCore::cString("Breathing"));
    second->setURL(new zebIO::cURI(zebCore::cString("start/page.html")));
    second->setIdentifier(new zebCore::cString("org.example.lungs"));
    kestrin->getInstalledLessons()->add(first);
    kestrin->getInstalledLessons()->add(second);
    // Nothing here calls writeLessonsManifest() after the two add() calls, so the text can hold
    // the lessons only if a change to the installed list saves the file by itself.
    text = readFile(folder.manifest);
    // The first lesson has an empty description, which must be left out of the file and not
    // written as an empty value.
    EXPECT_EQ(text.find("property=\"description\" value=\"\""), std::string::npos);
    // The search text stops before the ampersand because the file holds that character and the
    // quotes in escaped form.
    const std::size_t name = text.find("value=\"Lungs");
    const std::size_t description = text.find("value=\"Breathing\"");
    const std::size_t url = text.find("value=\"start/page.html\"");
    EXPECT_LT(name, description);
    EXPECT_LT(description, url);
    read = Kestrin::cKestrin::readLessonsManifest(zebIO::cUNCPath(zebCore::cString(folder.manifest.string())), error);
    // Stops the test here if nothing was read, since the next lines use the list.
    ASSERT_TRUE(read);
    EXPECT_EQ(identifiers(read.get()), (std::vector<std::string>{"org.example.heart", "org.example.lungs"}));
    // The ampersand and the quotes must come back unescaped, exactly as they were set.
    EXPECT_EQ(read->get(1)->getName()->toStdString(), "Lungs & \"air\"");
    EXPECT_EQ(read->get(0)->getVersion()->toString().toStdString(), "1.2.3");
    // No temporary file is left beside it.
    int files = 0;
    // Folders are not counted, so the one regular file expected is the manifest itself.
    for (const auto& entry : fs::directory_iterator(folder.lessons))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(KestrinManifestTest, ManifestVariantsAreReadAsTheFormatSays)
{
    struct Case
    {
        // Shown when a case fails, and also compared below to pick the case whose version is
        // checked. Change both places together, or that check is skipped.
        const char* name;
        std::string text;
        std::vector<std::string> identifiers;
    } cases[] = {
        {"the second list when the first has none",
         "<Preferences><ArrayList/><ArrayList><PelorinLessonDescriptor><String property=\"identifier\" "
         "value=\"a.b.c\"/></PelorinLessonDescriptor></ArrayList></Preferences>",
         {"a.b.c"}},
        {"a version given as a String",
         "<Preferences><ArrayList><PelorinLessonDescriptor><String property=\"identifier\" value=\"a.b.c\"/>"
         "<String property=\"version\" value=\"2.0\"/></PelorinLessonDescriptor></ArrayList></Preferences>",
         {"a.b.c"}},
        {"no lessons", "<Preferences><ArrayList/></Preferences>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file must be in place before the run that loads it, and reset() at the end of the
        // round clears the way for the next case.
        writeFile(folder.manifest, c.text);
        EXPECT_EQ(run({"-keepOpen"}), 0);
        EXPECT_EQ(identifiers(kestrin->getInstalledLessons()), c.identifiers);
        if (!c.identifiers.empty() && std::string(c.name) == "a version given as a String") {
            EXPECT_EQ(kestrin->getInstalledLessons()->get(0)->getVersion()->toString().toStdString(), "2.0");
        }
        reset();
    }
}

// A manifest that is there but unusable must end the run with code 1 and one alert, before any
// install starts. Treating it as empty would let the next save destroy the user's list.
TEST_F(KestrinManifestTest, AManifestThatCannotBeUsedEndsTheRunAndIsLeftAsItIs)
{
    const std::string notXml = "this is no XML, but it may be the user's only record";
    const std::string otherRoot = "<Lessons><Lesson/></Lessons>";
    for (const std::string& text : {notXml, otherRoot}) {
        writeFile(folder.manifest, text);
        // The run gets a lesson to install, so one that wrongly carried on would have a reason to
        // write the manifest.
        const std::string archive = folder.archive("heart.zlp", lessonEntries(Package{}));
        EXPECT_EQ(run({"-lessonLocation", archive}), 1);
        EXPECT_FALSE(kestrin->isInstalling());
        EXPECT_EQ(readFile(folder.manifest), text);
        ASSERT_EQ(alerts().size(), 1u);
        // Each round expects exactly one alert, so those of this round must not be carried into
        // the next.
        answers->clear();
        reset();
    }
    // One it may not read: the error text itself is reported.
    if (::geteuid() != 0) {
        // Mode 0 does not stop the superuser from reading, so this part runs only for other users.
        writeFile(folder.manifest, "<Preferences/>");
        ::chmod(folder.manifest.c_str(), 0);
        EXPECT_EQ(run({}), 1);
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0], "Lesson_Manifest_Not_Readable_Error");
        ::chmod(folder.manifest.c_str(), 0600);
    }
}

TEST_F(KestrinManifestTest, UninstallRemovesTheFolderAndTheParentsItLeavesEmpty)
{
    // The dots of an identifier become nested folders. The first two lessons share org/example,
    // while the third is alone under net, so only its parents can become empty.
    const Package heart{"org.example.heart"}, lungs{"org.example.lungs"}, other{"net.other.one"};
    folder.writeManifest({heart, lungs, other});
    for (const Package& p : {heart, lungs, other})
        folder.writeLessonFolder(p);
    // A leftover .DS_Store must not count as content: net/other holds it and still has to go.
    writeFile(folder.lessons / "net" / "other" / ".DS_Store", "");
    EXPECT_EQ(run({"-uninstallLesson", "org.example.heart"}), 2);
    EXPECT_FALSE(fs::exists(folder.folderOf("org.example.heart")));
    EXPECT_TRUE(fs::exists(folder.folderOf("org.example.lungs")));
    reset();
    EXPECT_EQ(run({"-uninstallLesson", "net.other.one"}), 2);
    EXPECT_FALSE(fs::exists(folder.lessons / "net"));
    // The removal of empty parents has to stop at the lessons folder, which holds the manifest.
    EXPECT_TRUE(fs::exists(folder.manifest));
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.lungs"});
    reset();
    // Matching is exact, and a lesson without a folder stays listed.
    EXPECT_EQ(run({"-uninstallLesson", "ORG.example.lungs"}), 1);
    reset();
    // With its folder already gone, the uninstall fails with code 1 and the entry is kept.
    fs::remove_all(folder.folderOf("org.example.lungs"));
    EXPECT_EQ(run({"-uninstallLesson", "org.example.lungs"}), 1);
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.lungs"});
}

TEST_F(KestrinManifestTest, UninstallNeverTakesAnotherLessonOrAPlaceOutsideWithIt)
{
    // A manifest from elsewhere that nests one lesson in another, and one whose identifier
    // climbs out of the lessons folder.
    const Package outer{"a.b.c"}, inner{"a.b.c.d"}, climbing{"a.b.c/../../../../../x"};
    // The folder of a.b.c.d lies inside that of a.b.c, so deleting the outer one would take the
    // inner lesson too.
    folder.writeManifest({outer, inner, climbing});
    folder.writeLessonFolder(outer);
    folder.writeLessonFolder(inner);
    writeFile(folder.root / "x" / "keep.txt", "keep");
    // Both identifiers are listed in the manifest, so code 1 here does not come from an unknown
    // lesson.
    for (const char* identifier : {"a.b.c", "a.b.c/../../../../../x"}) {
        SCOPED_TRACE(identifier);
        EXPECT_EQ(run({"-uninstallLesson", identifier}), 1);
        reset();
    }
    EXPECT_TRUE(fs::exists(folder.folderOf("a.b.c.d") / "index.html"));
    EXPECT_TRUE(fs::exists(folder.root / "x" / "keep.txt"));
}

TEST_F(KestrinManifestTest, RenameChangesOnlyTheName)
{
    folder.writeManifest({Package{"org.example.heart"}, Package{"org.example.lungs"}});
    EXPECT_EQ(run({"-renameLesson", "org.example.lungs", "-name", "Lungen & Luft"}), 2);
    // The ampersand must be escaped in the file, or the manifest would no longer be well-formed
    // XML.
    EXPECT_NE(readFile(folder.manifest).find("value=\"Lungen &amp; Luft\""), std::string::npos);
    EXPECT_EQ(folder.manifestIdentifiers(), (std::vector<std::string>{"org.example.heart", "org.example.lungs"}));
    reset();
    // Without "name" the name becomes empty.
    EXPECT_EQ(run({"-renameLesson", "org.example.heart"}), 2);
    // Index 0 is still the heart lesson because a rename keeps the order.
    EXPECT_EQ(kestrin->getInstalledLessons()->get(0)->getName()->toStdString(), "");
    reset();
    // A name the manifest could not hold (a control character) is refused; the file stays whole.
    const std::string before = readFile(folder.manifest);
    // XML 1.0 does not allow this character even as a character reference, so escaping cannot save
    // the name.
    EXPECT_EQ(run({"-renameLesson", "org.example.heart", "-name", std::string("Bad") + '\x0f' + "name"}), 1);
    EXPECT_EQ(readFile(folder.manifest), before);
}

// Code 2 means the new order was saved, code 1 that it was refused and the list stayed as it was.
// Unknown identifiers are ignored if all installed ones are named: a.b.c/b.c.d/x.y.z works, but
// a.b.c/a.b.c/x.y.z fails because b.c.d is missing, and neither the repeat nor the stranger makes
// up for it.
TEST_F(KestrinManifestTest, ReorderNeedsEveryInstalledLessonOnce)
{
    struct Case
    {
        // Identifiers in the wanted order, separated by slashes.
        std::string order;
        int code;
        std::vector<std::string> after;
    } cases[] = {
        {"a.b.c/b.c.d", 2, {"a.b.c", "b.c.d"}},
        {"a.b.c/a.b.c/x.y.z", 1, {"b.c.d", "a.b.c"}},
        {"a.b.c/b.c.d/x.y.z", 2, {"a.b.c", "b.c.d"}},
        {"b.c.d", 1, {"b.c.d", "a.b.c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // Every round starts again from b.c.d, a.b.c, which is therefore also the order expected
        // after a refusal.
        folder.writeManifest({Package{"b.c.d"}, Package{"a.b.c"}});
        EXPECT_EQ(run({"-reorderLessons", c.order}), c.code);
        EXPECT_EQ(folder.manifestIdentifiers(), c.after);
        reset();
    }
}
