// Installation batches in the process: what an archive must be to be installed, where its files
// go, versions and updates, and the batch that ends all-or-nothing with every installed lesson
// as it was after a failure or a cancel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <thread>

#include "Core/Text/cNativeLocalization.h"
#include "Core/Threads/cThread.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/Locations/cUNCPath.h"
#include "Kestrin/cFileKestrin.h"
#include "Kestrin/cKestrinRunnable.h"
#include "Kestrin/support/KestrinTestSupport.h"
#include "Networking/support/DownloadTestSupport.h"
#include "Platform/DiskSpace.h"

using namespace kestrinTest;

namespace kestrinInstallationTest {

// Installs lessons from generated archives, descriptor files and a loopback web server, then
// compares the lessons folder, the manifest and the messages shown with what is expected.
// install() starts a batch and waits for its end; the work runs on an installation thread, and the
// main loop afterwards commits or undoes it. Two tests call start() and run() themselves to look
// at a batch before that end. Answers to questions must be queued before the batch starts, and the
// messages have to be cleared between cases because the checks read the first one. A replaced
// disk-space object is shared by the whole process and must be taken out again.
class KestrinInstallationTest : public KestrinFixture
{
};

// Looks the text up in the same table the installer uses, so the expectations hold whatever
// wording the table has. The pointer takes over the returned string.
std::string message(int id)
{
    zebTypes::tPointer<zebCore::cString> text(zebCore::cNativeLocalization::getLocalizedString(id));
    return text->toStdString();
}

// A new list of the texts, as a command line's arguments.
zebCore::cArrayList<zebCore::cString*>* argumentList(const std::vector<std::string>& texts)
{
    // The list is returned as a raw pointer, so the caller has to take ownership, as the last test
    // does by wrapping it in a tPointer.
    auto* list = new zebCore::cArrayList<zebCore::cString*>();
    for (const std::string& text : texts)
        list->add(new zebCore::cString(text));
    return list;
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    // A text shorter than the prefix is compared at its own length and so counts as different;
    // nothing is read past its end.
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A disk whose free space grows by a gibibyte after the first ask, as when other files go while
// a download runs.
class cDiskThatFreesUp : public zebPlatform::DiskSpace
{
public:
    explicit cDiskThatFreesUp(std::int64_t first)
        : mFirst(first)
    {
    }
    std::int64_t freeBytes(const std::string&) override
    {
        // The installation asks from its own thread, so the count of asks is changed under a lock.
        std::lock_guard<std::mutex> lock(mLock);
        // The count rises after the comparison, so the first call gives mFirst and later calls
        // give mFirst plus 1 GiB, without growing further.
        return mAsks++ == 0 ? mFirst : mFirst + (std::int64_t{1} << 30);
    }

private:
    std::mutex mLock;
    std::int64_t mFirst;
    int mAsks = 0;
};

} // namespace kestrinInstallationTest

using namespace kestrinInstallationTest;

TEST_F(KestrinInstallationTest, AValidArchiveIsInstalledIntoItsIdentifiersFolder)
{
    const Package heart;
    // images/ has an entry of its own, but deep/er/ has none, so the installer must create the
    // parent folders of a file by itself.
    const std::string archive = folder.archive(
        "heart.zlp", lessonEntries(heart, {{"images/", ""}, {"images/a.png", std::string(3000, 'p')},
                                           {"deep/er/b.txt", "b", 0}}));
    EXPECT_EQ(install({archive}), 0);
    // The parts of the identifier become nested folders: org.example.heart is installed in
    // org/example/heart.
    const fs::path lesson = folder.folderOf(heart.identifier);
    EXPECT_EQ(readFile(lesson / "index.html"), "<html><body>Heart 1.0</body></html>");
    EXPECT_EQ(readFile(lesson / "images" / "a.png"), std::string(3000, 'p'));
    EXPECT_EQ(readFile(lesson / "deep" / "er" / "b.txt"), "b");
    // The descriptor is read from the archive but does not stay among the lesson's files.
    EXPECT_FALSE(fs::exists(lesson / "manifest.xml"));
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{heart.identifier});
    EXPECT_TRUE(alerts().empty());
    // run() returned 0 while the batch was still going; the request to quit comes with the batch's
    // end.
    EXPECT_TRUE(kestrin->getQuitRequested()->get());
}

TEST_F(KestrinInstallationTest, ArchivesThatAreNoSoundLessonsInstallNothing)
{
    const Package p;
    // Three ways for the data to contradict the directory: more bytes than declared, fewer than
    // declared, and a wrong checksum.
    ioTest::ZipEntrySpec lying{"big.bin", std::string(5000, 'x')};
    lying.declaredSize = 100;
    ioTest::ZipEntrySpec lyingLarger{"big.bin", std::string(100, 'x'), 0};
    lyingLarger.declaredSize = 5000;
    ioTest::ZipEntrySpec badCrc{"data.bin", std::string(4000, 'c'), 0};
    badCrc.crc = 1234;
    struct Case
    {
        const char* name;
        std::vector<ioTest::ZipEntrySpec> entries;
        // The number of the message that must come first. It tells the stages apart: 559 for an
        // archive that is no usable lesson, 564 for its identifier, 569 for an update without a
        // lesson to update, 9403 for entries that cannot be accepted.
        int message;
    } cases[] = {
        {"no descriptor at the root", {{"lesson/manifest.xml", p.xml()}, {"lesson/index.html", "x"}}, 559},
        {"an entry climbing out", lessonEntries(p, {{"../x.txt", "escape"}}), 9403},
        {"an entry deep climbing out", lessonEntries(p, {{"a/../../../x.txt", "escape"}}), 9403},
        {"an absolute entry", lessonEntries(p, {{"/tmp/kestrin-absolute.txt", "abs"}}), 9403},
        {"a backslash entry climbing out", lessonEntries(p, {{"..\\x.txt", "escape"}}), 9403},
        {"a drive letter", lessonEntries(p, {{"C:/x.txt", "drive"}}), 9403},
        {"one name twice", lessonEntries(p, {{"twice.txt", "1"}, {"twice.txt", "2"}}), 9403},
        {"a size that lies low", lessonEntries(p, {lying}), 9403},
        {"a size that lies high", lessonEntries(p, {lyingLarger}), 9403},
        {"a damaged entry", lessonEntries(p, {badCrc}), 9403},
        {"no start page", {{"manifest.xml", p.xml()}, {"other.html", "x"}}, 559},
        {"a start page outside",
         {{"manifest.xml", Package{p.identifier, "1.0", "../../../escape.html"}.xml()}, {"index.html", "x"}},
         559},
        {"a two-part identifier", lessonEntries(Package{"org.heart"}), 564},
        {"a blank in the identifier", lessonEntries(Package{"org.example.heart -uninstallLesson x.y.z"}), 564},
        {"a slash in the identifier", lessonEntries(Package{"org.example/../../x"}), 564},
        {"an update of no installed lesson", lessonEntries(Package{"org.example.heart", "2.0", "index.html", "Heart", "true", "1.0"}), 569},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string archive = folder.archive("bad.zlp", c.entries);
        EXPECT_EQ(install({archive}), 0);
        // The whole org folder must be absent, so not even empty parent folders may remain. This
        // also covers ../x.txt, which from org/example/heart would land in org/example.
        EXPECT_FALSE(fs::exists(folder.lessons / "org"));
        // The next checks look higher up, where an escaping entry would land if it were resolved
        // against another folder than the lesson's.
        EXPECT_FALSE(fs::exists(folder.root / "x.txt"));
        EXPECT_FALSE(fs::exists(folder.lessons / "x.txt"));
        EXPECT_FALSE(fs::exists("/tmp/kestrin-absolute.txt"));
        EXPECT_TRUE(folder.manifestIdentifiers().empty());
        ASSERT_FALSE(alerts().empty());
        // Only the beginning is compared, because a detail may follow the localized text.
        EXPECT_TRUE(startsWith(alerts()[0], message(c.message))) << alerts()[0];
        // What is no lesson is named.
        if (c.message == 559) {
            EXPECT_EQ(alerts()[0], message(559) + " " + archive.substr(std::string("file://").size()));
        }
        // Without this the next case would find the message of this one at alerts()[0].
        answers->clear();
        reset();
    }
}

TEST_F(KestrinInstallationTest, ArchivesThatWouldFillTheDiskOrPlantControlCharactersAreRefusedWhole)
{
    // The version is above the installed 1.0, so an accepted archive replaces the lesson without a
    // question that would need an answer.
    const Package newer{"org.example.heart", "2.0"};
    // Sizes the directory declares, with next to no data behind them.
    const auto declaring = [](const std::string& name, long long size) {
        ioTest::ZipEntrySpec entry{name, "x", 0};
        entry.declaredSize = size;
        return entry;
    };
    // Without the flag a name is read in code page 437 and not as UTF-8. The byte E9 is then the
    // Greek capital theta, which is CE 98 in UTF-8 on the disk.
    const auto unflagged = [](const std::string& name) {
        ioTest::ZipEntrySpec entry{name, "text", 0};
        entry.flags = 0;
        return entry;
    };
    // Two entries of 2 GiB and one of 1 byte declare more than 4 GiB, while the archive holds next
    // to nothing. The refusal must therefore come from the declared sizes, before extraction.
    constexpr long long GiB = 1LL << 30;
    // A marker that no real amount of free space can equal; it is replaced by the computed size
    // further down.
    constexpr std::int64_t EXACT = -2;
    struct Case
    {
        const char* name;
        // Added to the entries of a valid lesson. The name with a NUL is built with its length of
        // 9, since a plain literal would end at the NUL.
        std::vector<ioTest::ZipEntrySpec> more;
        std::int64_t freeBytes; // -1: the system cannot tell; EXACT: the files' size
        int message;            // 0: installed
        const char* installed;  // a file of the lesson then
    } cases[] = {
        {"a total past a lesson's limit", {declaring("a.bin", 2 * GiB), declaring("b.bin", 2 * GiB), declaring("c.bin", 1)}, -1, 9409, ""},
        {"more than the disk has free", {{"data.bin", std::string(5000, 'd')}}, 4000, 9410, ""},
        {"an escape sequence", {{"a\x1b[31m.txt", "x"}}, -1, 9411, ""},
        {"a bell", {{"bell\x07.txt", "x"}}, -1, 9411, ""},
        {"a line break", {{"line\nbreak.html", "x"}}, -1, 9411, ""},
        {"a delete", {{"del\x7f.txt", "x"}}, -1, 9411, ""},
        {"a NUL", {{std::string("nul\0x.txt", 9), "x"}}, -1, 9411, ""},
        {"a C1 control", {{"next\xc2\x85line.txt", "x"}}, -1, 9411, ""},
        {"a control in a folder's name", {{"dir\x1b/", ""}, {"dir\x1b/a.txt", "x"}}, -1, 9411, ""},
        {"flagged UTF-8 but no UTF-8", {{"caf\xe9.txt", "x"}}, -1, 9411, ""},
        {"a flagged UTF-8 name", {{"caf\xc3\xa9.txt", "x"}}, -1, 0, "caf\xc3\xa9.txt"},
        {"an unflagged name in code page 437", {unflagged("caf\xe9.txt")}, -1, 0, "caf\xce\x98.txt"},
        {"just enough free space", {{"data.bin", std::string(5000, 'd')}}, EXACT, 0, "data.bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from version 1.0 installed, because a successful case leaves 2.0
        // behind.
        folder.writeManifest({Package{}});
        folder.writeLessonFolder(Package{}, "old");
        const std::string before = readFile(folder.manifest);
        const std::vector<ioTest::ZipEntrySpec> entries = lessonEntries(newer, c.more);
        std::int64_t files = 0;
        // The descriptor and the start page count too. With exactly this much free space the
        // installation must succeed, so a local archive needs no reserve beyond its files.
        for (const ioTest::ZipEntrySpec& entry : entries)
            files += static_cast<std::int64_t>(entry.data.size());
        zebPlatform::FixedDiskSpace space(c.freeBytes == EXACT ? files : c.freeBytes);
        // The process now points to a local object, so the pointer must be set back before the
        // round ends and the object goes.
        zebPlatform::DiskSpace::setShared(&space);
        const std::string archive = folder.archive("heart.zlp", entries);
        EXPECT_EQ(install({archive}), 0);
        zebPlatform::DiskSpace::setShared(nullptr);
        if (c.message == 0) {
            // The streamed text is evaluated only when the check fails, so alerts()[0] is not
            // touched while the list is empty.
            EXPECT_TRUE(alerts().empty()) << alerts()[0];
            EXPECT_EQ(readFile(folder.folderOf(newer.identifier) / c.installed), c.more[0].data);
        } else {
            // One message: refused as a lesson, not read again as a descriptor file.
            EXPECT_EQ(alerts().size(), 1u);
            // The size check above does not end the test, so an empty list has to be handled here.
            const std::string shown = alerts().empty() ? std::string() : alerts()[0];
            EXPECT_TRUE(startsWith(shown, message(c.message))) << shown;
            // No control character reaches the message.
            for (const char ch : shown)
                EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) << shown;
            // The installed lesson as it was, nothing kept as its backup.
            EXPECT_EQ(readFile(folder.folderOf(newer.identifier) / "index.html"), "old");
            EXPECT_EQ(readFile(folder.manifest), before);
            // The complete listing is compared, so a leftover backup, temporary file or empty
            // folder would show up. It is sorted because directory iteration has no fixed order.
            std::vector<std::string> left;
            for (const auto& entry : fs::recursive_directory_iterator(folder.lessons))
                left.push_back(fs::relative(entry.path(), folder.lessons).string());
            std::sort(left.begin(), left.end());
            EXPECT_EQ(left, (std::vector<std::string>{"Lessons.xml", "org", "org/example", "org/example/heart",
                                                      "org/example/heart/index.html"}));
        }
        // The free space asked for is the lessons folder's.
        if (c.freeBytes != -1 && c.message != 9409 && c.message != 9411) {
            EXPECT_EQ(space.askedAbout(), std::vector<std::string>{folder.lessons.string() + "/"});
        }
        answers->clear();
        reset();
        std::error_code ignored;
        // Takes away what a successful case installed, such as data.bin, which would otherwise
        // appear in the listing of a later case.
        fs::remove_all(folder.lessons / "org", ignored);
    }
}

TEST_F(KestrinInstallationTest, ADamagedEntryRefusesTheArchiveBeforeItsSizeCounts)
{
    // ZIP64 sizes beyond what an entry may declare, whose sum wraps to 16 bytes.
    const auto declaring64 = [](const std::string& name, std::uint64_t size) {
        ioTest::ZipEntrySpec entry{name, "x", 0};
        entry.zip64Size = size;
        return entry;
    };
    ioTest::ZipEntrySpec unsupported{"c.bin", "data", 0};
    unsupported.methodOverride = 12;
    // F000000000000000 plus 1000000000000010 is 2^64 + 16, which leaves 16 in 64 bits. A sum taken
    // before the single sizes are checked would look tiny and pass both the limit and the free
    // space.
    const std::vector<ioTest::ZipEntrySpec> wrapping{declaring64("a.bin", 0xF000000000000000ull),
                                                     declaring64("b.bin", 0x1000000000000010ull)};
    struct Case
    {
        const char* name;
        std::vector<ioTest::ZipEntrySpec> more;
        int message;
        std::string detail;
    } cases[] = {
        {"sizes that wrap", wrapping, 9403, "cannot read the entry a.bin"},
        {"a method that is not supported", {{"ok.bin", "fine", 0}, unsupported}, 9403, "cannot read the entry c.bin"},
        // Names are refused first, wherever they stand.
        {"then an unusable name", {unsupported, {"bell\x07.txt", "x"}}, 9411, "bell\\u0007.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string archive = folder.archive("damaged.zlp", lessonEntries(Package{}, c.more));
        const zebTypes::tPointer<zebIO::cZipFile> zip(
            new zebIO::cZipFile(zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(archive.substr(7))))));
        // The container itself can be opened, so the refusal below comes from the check of the
        // entries.
        ASSERT_TRUE(zip->isZipArchive());
        zebCore::cString detail;
        // The check is called directly, without a batch: it returns the message number and fills
        // in the detail.
        EXPECT_EQ(Kestrin::cFileKestrin::checkArchive(zip.get(), nullptr, detail), c.message);
        EXPECT_EQ(detail.toStdString(), c.detail);
    }
    // Refused before the question whether to install the same version again, and before a
    // file is written.
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    // The archive has the installed version 1.0, which would normally raise the question 567. No
    // answer is queued, and the one message expected below shows that the question was not asked.
    EXPECT_EQ(install({folder.archive("wrapping.zlp", lessonEntries(Package{}, wrapping))}), 0);
    EXPECT_EQ(alerts(), std::vector<std::string>{message(9403) + " cannot read the entry a.bin"});
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
}

TEST_F(KestrinInstallationTest, VersionsDecideWhetherAnInstalledLessonIsReplaced)
{
    // NONE means that no question is expected, so no answer is queued.
    enum Answer { NONE, YES, NO };
    // The installed lesson is 1.0. Version 1.0.0 counts as the same and 0.9 as older, and both ask
    // first. An update's last value is the lowest installed version it applies to: 1.0 fits, 1.1
    // does not. Update 0.5 is refused although its 0.1 is met, because it is older than the
    // lesson. "TRUE" marks an update, "yes" does not.
    struct Case
    {
        const char* name;
        Package package;
        Answer answer;
        bool replaced;
        int message; // 0: no message
    } cases[] = {
        {"a newer version", {"org.example.heart", "2.0"}, NONE, true, 0},
        {"the same version, yes", {"org.example.heart", "1.0"}, YES, true, 567},
        {"the same version, no", {"org.example.heart", "1.0.0"}, NO, false, 567},
        {"an older version, yes", {"org.example.heart", "0.9"}, YES, true, 563},
        {"an older version, no", {"org.example.heart", "0.9"}, NO, false, 563},
        {"no version", {"org.example.heart", ""}, NONE, true, 0},
        {"an update that applies", {"org.example.heart", "1.5", "index.html", "Heart", "TRUE", "1.0"}, NONE, true, 0},
        {"an update for later versions", {"org.example.heart", "1.5", "index.html", "Heart", "true", "1.1"}, NONE, false, 558},
        {"an older update", {"org.example.heart", "0.5", "index.html", "Heart", "true", "0.1"}, NONE, false, 558},
        {"an update naming no version", {"org.example.heart", "1.5", "index.html", "Heart", "true", ""}, NONE, false, 558},
        {"isUpdate yes is no update", {"org.example.heart", "2.0", "index.html", "Heart", "yes", ""}, NONE, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second lesson is there to show that the order of the manifest survives a
        // replacement.
        folder.writeManifest({Package{}, Package{"org.example.lungs"}});
        folder.writeLessonFolder(Package{}, "old");
        writeFile(folder.folderOf("org.example.heart") / "notes.txt", "kept by updates");
        // The question comes up while install() runs, so its answer must be queued beforehand.
        if (c.answer != NONE)
            answers->push(c.answer == YES ? zebPlatform::KitAlertResponse::FIRST_BUTTON
                                          : zebPlatform::KitAlertResponse::SECOND_BUTTON);
        const std::string archive = folder.archive("heart.zlp", lessonEntries(c.package));
        EXPECT_EQ(install({archive}), 0);
        const std::string page = readFile(folder.folderOf("org.example.heart") / "index.html");
        // Any page other than the old one counts as replaced, whichever version wrote it.
        EXPECT_EQ(page != "old", c.replaced) << page;
        // Never a second entry for one identifier; the lesson keeps its place.
        EXPECT_EQ(folder.manifestIdentifiers(), (std::vector<std::string>{"org.example.heart", "org.example.lungs"}));
        const bool update = c.package.isUpdate == "true" || c.package.isUpdate == "TRUE";
        // An update is extracted over the folder; a full lesson replaces it.
        EXPECT_EQ(fs::exists(folder.folderOf("org.example.heart") / "notes.txt"), !c.replaced || update);
        // After success the backup of the replaced lesson is deleted, and after a refusal it has
        // been put back or was not made.
        EXPECT_FALSE(fs::exists(folder.lessons / "org" / "example" / "LessonBackup0"));
        if (c.message != 0) {
            ASSERT_FALSE(alerts().empty());
            EXPECT_EQ(alerts()[0], message(c.message));
        } else {
            EXPECT_TRUE(alerts().empty()) << alerts()[0];
        }
        answers->clear();
        reset();
    }
}

TEST_F(KestrinInstallationTest, NestedIdentifiersAndApplicationLessonsAreRefused)
{
    // Only the heart gets a folder. net.other.group.inner exists in the manifest alone, so the
    // conflict with net.other.group has to be found there and not on the disk.
    folder.writeManifest({Package{"org.example.heart"}, Package{"net.other.group.inner"}});
    folder.writeLessonFolder(Package{"org.example.heart"});
    const fs::path preferences = folder.data / "Halvane" / "Application.xml";
    // This preferences file lists net.app.own as one of the application's own lessons; an archive
    // may not install a lesson under that identifier.
    writeFile(preferences, "<Preferences><ArrayList><PelorinLessonDescriptor><String property=\"identifier\" "
                           "value=\"net.app.own\"/></PelorinLessonDescriptor></ArrayList></Preferences>");
    // Identifiers map to nested folders: heart.valves would lie inside the heart's folder, and
    // net.other.group would enclose that of inner. Replacing the outer lesson would then take the
    // inner one with it.
    struct Case
    {
        std::string identifier;
        int message;
    } cases[] = {
        {"org.example.heart.valves", 9404},
        {"net.other.group", 9404},
        {"net.app.own", 562},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        const std::string archive = folder.archive("nested.zlp", lessonEntries(Package{c.identifier}));
        EXPECT_EQ(install({archive}, {"-applicationPreferencesLocation", preferences.string()}), 0);
        EXPECT_EQ(folder.manifestIdentifiers(), (std::vector<std::string>{"org.example.heart", "net.other.group.inner"}));
        // "old" is the page that writeLessonFolder writes when it is given no text.
        EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
        EXPECT_FALSE(fs::exists(folder.folderOf("org.example.heart.valves")));
        EXPECT_FALSE(fs::exists(folder.folderOf("net.other.group") / "index.html"));
        ASSERT_FALSE(alerts().empty());
        EXPECT_EQ(alerts()[0], message(c.message));
        answers->clear();
        reset();
    }
}

TEST_F(KestrinInstallationTest, ABatchThatFailsLeavesEveryInstalledLessonAsItWas)
{
    folder.writeManifest({Package{"org.example.heart"}, Package{"org.example.lungs"}});
    folder.writeLessonFolder(Package{"org.example.heart"}, "old heart");
    folder.writeLessonFolder(Package{"org.example.lungs"}, "old lungs");
    // A replacement, an update, a new lesson, then one that fails.
    const std::string heart = folder.archive("heart.zlp", lessonEntries(Package{"org.example.heart", "2.0"}));
    const std::string lungs = folder.archive(
        "lungs.zlp", lessonEntries(Package{"org.example.lungs", "1.1", "index.html", "Lungs", "true", "1.0"}));
    const std::string liver = folder.archive("liver.zlp", lessonEntries(Package{"org.example.liver"}));
    const std::string broken = folder.archive("broken.zlp", lessonEntries(Package{"org.example.spleen"}, {{"../x", "x"}}));
    const std::string before = readFile(folder.manifest);
    // The broken archive comes last, so three installations of different kinds are already
    // complete and each has to be undone in its own way.
    EXPECT_EQ(install({heart, lungs, liver, broken}), 0);
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old heart");
    EXPECT_EQ(readFile(folder.folderOf("org.example.lungs") / "index.html"), "old lungs");
    EXPECT_FALSE(fs::exists(folder.folderOf("org.example.liver")));
    EXPECT_FALSE(fs::exists(folder.folderOf("org.example.spleen")));
    // The manifest must match to the byte, not merely list the same lessons.
    EXPECT_EQ(readFile(folder.manifest), before);
    for (const auto& entry : fs::recursive_directory_iterator(folder.lessons))
        EXPECT_EQ(entry.path().filename().string().find("LessonBackup"), std::string::npos) << entry.path();
    reset();
    // The same without the failing one: all three are in.
    answers->clear();
    // The same archives go in again on the same folder. This works only if the undo left no backup
    // behind, since a backup name already taken stops an installation.
    EXPECT_EQ(install({heart, lungs, liver}), 0);
    // Lessons already installed keep their places and the new one is added at the end.
    EXPECT_EQ(folder.manifestIdentifiers(),
              (std::vector<std::string>{"org.example.heart", "org.example.lungs", "org.example.liver"}));
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "<html><body>Heart 2.0</body></html>");
}

TEST_F(KestrinInstallationTest, DuringTheBatchTheReplacedLessonWaitsAsItsBackup)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    const std::string archive = folder.archive("heart.zlp", lessonEntries(Package{"org.example.heart", "2.0"}));
    // install() would also wait for the end of the batch; starting it by hand allows a look at the
    // state before the commit.
    start({"-lessonLocation", archive});
    ASSERT_EQ(kestrin->run()->getValue(), 0);
    // The thread has ended; its end is heard only when the main loop runs again.
    zebCore::cThread* thread = kestrin->getInstallationThread();
    ASSERT_TRUE(thread != nullptr);
    // Waits at most 2000 times 5 ms, about ten seconds. It sleeps rather than running the main
    // loop, which would hear the thread's end and commit at once.
    for (int i = 0; i < 2000 && thread->getExitStatus() == nullptr; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const fs::path backup = folder.lessons / "org" / "example" / "LessonBackup0";
    // The replaced folder has been moved beside the new one under a backup name, from where an
    // undo can bring it back.
    EXPECT_EQ(readFile(backup / "index.html"), "old");
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "<html><body>Heart 2.0</body></html>");
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
    // This runs the main loop, so the batch is committed now and the backup is deleted.
    EXPECT_TRUE(waitForBatch());
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "<html><body>Heart 2.0</body></html>");
}

TEST_F(KestrinInstallationTest, ABackupNameTakenByAnEarlierRunStopsTheInstallation)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    // A leftover backup may be the sole copy of a lesson, so it must be neither overwritten nor
    // deleted.
    writeFile(folder.lessons / "org" / "example" / "LessonBackup0" / "index.html", "left by a run that ended halfway");
    const std::string archive = folder.archive("heart.zlp", lessonEntries(Package{"org.example.heart", "2.0"}));
    EXPECT_EQ(install({archive}), 0);
    // The refusal comes before the installed lesson is touched, so its old page is still in place.
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
    EXPECT_EQ(readFile(folder.lessons / "org" / "example" / "LessonBackup0" / "index.html"),
              "left by a run that ended halfway");
    ASSERT_FALSE(alerts().empty());
    EXPECT_TRUE(startsWith(alerts()[0], message(9405)));
}

TEST_F(KestrinInstallationTest, APlainDescriptorFileIsALessonWithoutFiles)
{
    folder.writeManifest({Package{"org.example.heart"}});
    folder.writeLessonFolder(Package{"org.example.heart"}, "old");
    const fs::path descriptor = folder.root / "web.xml";
    // The start page is a web address, so the lesson needs no files and no folder is made for it.
    writeFile(descriptor, Package{"org.example.web", "1.0", "http://example.org/lesson.html"}.xml());
    EXPECT_EQ(install({"file://" + descriptor.string()}), 0);
    EXPECT_EQ(folder.manifestIdentifiers(), (std::vector<std::string>{"org.example.heart", "org.example.web"}));
    EXPECT_FALSE(fs::exists(folder.folderOf("org.example.web")));
    reset();
    // A two-part identifier: both attempts fail.
    writeFile(descriptor, Package{"org.web"}.xml());
    EXPECT_EQ(install({"file://" + descriptor.string()}), 0);
    EXPECT_EQ(alerts(), (std::vector<std::string>{message(564), message(559) + " " + descriptor.string()}));
    answers->clear();
    reset();
    // A descriptor replacing the heart in a batch that fails: the heart's folder comes back.
    writeFile(descriptor, Package{"org.example.heart", "3.0"}.xml());
    // An archive without a descriptor is no lesson. It fails the batch after the descriptor file
    // has already taken the heart's place.
    const std::string broken = folder.archive("broken.zlp", {{"nothing.txt", "x"}});
    EXPECT_EQ(install({"file://" + descriptor.string(), broken}), 0);
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
    EXPECT_EQ(folder.manifestIdentifiers(), (std::vector<std::string>{"org.example.heart", "org.example.web"}));
}

TEST_F(KestrinInstallationTest, OneLessonTwiceInABatchIsEnteredOnceAndUndoneInOrder)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    const std::string second = folder.archive("two.zlp", lessonEntries(Package{"org.example.heart", "2.0"}));
    const std::string third = folder.archive("three.zlp", lessonEntries(Package{"org.example.heart", "3.0"}));
    const std::string broken = folder.archive("broken.zlp", {{"nothing.txt", "x"}});
    // Each undo restores what its own step replaced: that of 3.0 brings back 2.0, that of 2.0
    // brings back the old page. They must run from last to first, or 2.0 would be left in place.
    EXPECT_EQ(install({second, third, broken}), 0);
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
    reset();
    // The second archive meets the 2.0 that the same batch has just installed. 3.0 is newer, so no
    // question is asked.
    EXPECT_EQ(install({second, third}), 0);
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "<html><body>Heart 3.0</body></html>");
}

TEST_F(KestrinInstallationTest, ACancelledBatchIsUndoneWhole)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    const std::string first = folder.archive("first.zlp", lessonEntries(Package{"org.example.liver"}));
    const std::string same = folder.archive("same.zlp", lessonEntries(Package{}, {{"more.bin", std::string(5000, 'm')}}));
    // The second installation asks whether to replace the same version; the cancel comes while
    // it waits, after the first installation has completed.
    zebPlatform::KitScriptedAnswers::Answer answer;
    // The callback runs while the question is open, so the cancel arrives with the installation
    // thread still waiting for its answer.
    answer.during = [this] { kestrin->cancelInstallation(); };
    answers->push(answer);
    EXPECT_EQ(install({first, same}), 0);
    // The one text is the question itself; the cancel adds no message of its own.
    EXPECT_EQ(alerts().size(), 1u);
    EXPECT_FALSE(fs::exists(folder.folderOf("org.example.liver")));
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
    EXPECT_FALSE(fs::exists(folder.folderOf("org.example.heart") / "more.bin"));
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
}

TEST_F(KestrinInstallationTest, ARemoteArchiveIsSizedFromItsHeadersThenDownloadedAndItsTemporaryFileGoes)
{
    networkingTest::LoopbackHTTPServer server;
    // 8 MiB of one letter are stored uncompressed, so the archive is really that large on the
    // wire.
    const std::string archive = ioTest::makeZip(lessonEntries(Package{}, {{"big.bin", std::string(8 << 20, 'r'), 0}}));
    server.route("/heart.zlp", networkingTest::bodyRoute(archive));
    // The installer's archives wait in the program's private temporary folder, beside what
    // other tests make and remove there meanwhile: a vanished entry is passed over.
    const auto temporaryZlps = [] {
        zebTypes::tPointer<zebIO::cUNCPath> folder(zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::TEMP_DIRECTORY));
        int count = 0;
        std::error_code error;
        // Without a temporary folder there is nothing to count.
        if (!folder)
            return count;
        // Both the constructor and the increment take the error code, so a folder that changes
        // meanwhile ends the count instead of throwing.
        for (fs::directory_iterator it(folder->toFileSystemPath(), error), end; !error && it != end;
             it.increment(error))
            count += it->path().extension() == ".zlp";
        return count;
    };
    // Other programs or tests may have such files too, so the count is compared before and after
    // rather than with zero.
    const int before = temporaryZlps();
    EXPECT_EQ(install({server.url("/heart.zlp")}), 0);
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "big.bin"), std::string(8 << 20, 'r'));
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
    // The size was asked without the body: the archive (far larger than the loopback buffers)
    // went over the wire once.
    EXPECT_GE(server.requestCount(), 2u);
    // A second transfer of the body would bring twice the archive's size. One and a half times
    // plus 4096 bytes leaves room for headers and for what was sent ahead, but not for that.
    EXPECT_LT(server.bytesSent(), static_cast<long long>(archive.size()) * 3 / 2 + 4096);
    EXPECT_EQ(temporaryZlps(), before);
    reset();
    // A server that answers with an error: nothing is installed, the batch is undone.
    server.route("/gone.zlp", {404, "Not Found", "no"});
    EXPECT_EQ(install({server.url("/gone.zlp")}), 0);
    // The heart from the first installation stays: undoing the failed batch concerns only its own
    // changes.
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
}

TEST_F(KestrinInstallationTest, ADownloadThatFailsSaysWhereAndWhyAndChangesNothing)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    const std::string before = readFile(folder.manifest);
    const std::string archive =
        ioTest::makeZip(lessonEntries(Package{"org.example.heart", "2.0"}, {{"big.bin", std::string(2 << 20, 'b'), 0}}));
    networkingTest::LoopbackHTTPServer server;
    // Builds a route for the same archive that varies in how the client can learn its end: by an
    // announced length, by chunks or by the closing of the connection. -1 turns a stall or an
    // early close off.
    const auto answer = [&](bool announce, bool chunked, long long stallAfter, long long closeAfter) {
        networkingTest::LoopbackHTTPServer::Route route = networkingTest::bodyRoute(archive);
        route.announceLength = announce;
        route.chunked = chunked;
        route.stallAfter = stallAfter;
        route.closeAfter = closeAfter;
        route.chunkBytes = 4096;
        return route;
    };
    // Announces the full length of over 2 MiB but closes after 20000 bytes, which the client can
    // recognize as a partial file.
    server.route("/cut.zlp", answer(true, false, -1, 20000));
    server.route("/closed.zlp", answer(false, false, -1, -1));
    server.route("/chunked.zlp", answer(false, true, -1, -1));
    // Stalls after 30000 bytes without announcing a length. The bound of 5000 bytes is passed
    // before that, so the download ends without waiting for the rest.
    server.route("/endless.zlp", answer(false, false, 30000, -1));
    server.route("/announced.zlp", answer(true, false, -1, -1));
    // Nothing listens on the port of a server that has gone.
    std::string nowhere;
    {
        // The server ends with this block, leaving an address whose port has no listener.
        networkingTest::LoopbackHTTPServer gone;
        nowhere = gone.url("/heart.zlp");
    }
    const std::int64_t MARGIN = zebPlatform::DiskSpace::FREE_SPACE_MARGIN;
    const std::string margin = std::to_string(MARGIN);
    // A disk that spares less than the archive sets the bound: it is the reason.
    const auto spares = [&](std::int64_t bytes) {
        // The bytes given are what remains above the margin: for 5000 the disk reports the margin
        // plus 5000 as free and the download may take 5000.
        return "the temporary file's folder has " + std::to_string(MARGIN + bytes) + " bytes free, of which it must keep " +
               margin + " free, leaving " + std::to_string(bytes) + " bytes";
    };
    const std::int64_t spare = MARGIN + 5000;
    const std::string bound = spares(5000);
    const std::string lowDisk = "the temporary file's folder has 5000 bytes free, less than the " + margin +
                                " bytes it must keep free";
    // The archive holds more than 2 MiB, so even a mebibyte above the margin is too little. Free
    // space equal to the margin spares 0 bytes; one byte less gives the other wording. /gone.zlp
    // has no route here and is answered with 404.
    struct Case
    {
        std::string address;
        std::int64_t freeBytes; // of the temporary folder's disk; -1: the system cannot tell
        std::string reason;
    } cases[] = {
        {server.url("/gone.zlp"), -1, "the server answered with status 404"},
        {server.url("/cut.zlp"), -1, "Transferred a partial file"},
        {nowhere, -1, "Couldn't connect to server"},
        // No more than the temporary folder's disk can spare, however the answer ends.
        {server.url("/closed.zlp"), spare, bound},
        {server.url("/chunked.zlp"), spare, bound},
        {server.url("/endless.zlp"), spare, bound},
        {server.url("/announced.zlp"), spare, bound},
        // Free space equal to the margin, or a mebibyte above it.
        {server.url("/announced.zlp"), MARGIN, spares(0)},
        {server.url("/chunked.zlp"), MARGIN, spares(0)},
        {server.url("/announced.zlp"), MARGIN + (1 << 20), spares(1 << 20)},
        {server.url("/closed.zlp"), MARGIN + (1 << 20), spares(1 << 20)},
        // Less free than the margin the system keeps: the disk is the reason, however the answer
        // comes.
        {server.url("/closed.zlp"), 5000, lowDisk},
        {server.url("/announced.zlp"), 5000, lowDisk},
        {server.url("/announced.zlp"), MARGIN - 1,
         "the temporary file's folder has " + std::to_string(MARGIN - 1) +
             " bytes free, less than the " + margin + " bytes it must keep free"},
    };
    const zebTypes::tPointer<zebIO::cUNCPath> temporary(
        zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::TEMP_DIRECTORY));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        zebPlatform::FixedDiskSpace space(c.freeBytes);
        zebPlatform::DiskSpace::setShared(&space);
        EXPECT_EQ(install({c.address}), 0);
        zebPlatform::DiskSpace::setShared(nullptr);
        // The full text is compared, and as the one message: the localized part, the address, and
        // the reason in brackets.
        EXPECT_EQ(alerts(), std::vector<std::string>{message(9412) + " " + c.address + " (" + c.reason + ")"});
        EXPECT_EQ(readFile(folder.manifest), before);
        EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
        EXPECT_FALSE(fs::exists(folder.lessons / "org" / "example" / "LessonBackup0"));
        // Asked about the folder the archive waits in.
        EXPECT_FALSE(space.askedAbout().empty());
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // path begins with the temporary folder.
        for (const std::string& asked : space.askedAbout())
            EXPECT_EQ(asked.rfind(temporary->toFileSystemPath(), 0), 0u) << asked;
        answers->clear();
        reset();
    }
}

// The reason told is the one the bound had when it was set: a disk that frees up during the
// download still set it, and the server is not blamed.
TEST_F(KestrinInstallationTest, ADownloadPastTheBoundTellsWhyTheBoundWasWhatItWasWhenSet)
{
    folder.writeManifest({Package{}});
    const std::string archive =
        ioTest::makeZip(lessonEntries(Package{"org.example.heart", "2.0"}, {{"big.bin", std::string(2 << 20, 'b'), 0}}));
    networkingTest::LoopbackHTTPServer server;
    networkingTest::LoopbackHTTPServer::Route chunked = networkingTest::bodyRoute(archive);
    // With no length announced the excess shows up only as the bytes arrive, which is after the
    // bound was set.
    chunked.announceLength = false;
    chunked.chunked = true;
    chunked.chunkBytes = 4096;
    server.route("/chunked.zlp", chunked);
    const std::int64_t MARGIN = zebPlatform::DiskSpace::FREE_SPACE_MARGIN;
    // The first ask sets the bound at 5000 bytes; any later ask finds a gibibyte more. A message
    // built from a new ask would therefore name a different amount.
    cDiskThatFreesUp space(MARGIN + 5000);
    zebPlatform::DiskSpace::setShared(&space);
    EXPECT_EQ(install({server.url("/chunked.zlp")}), 0);
    zebPlatform::DiskSpace::setShared(nullptr);
    EXPECT_EQ(alerts(), std::vector<std::string>{message(9412) + " " + server.url("/chunked.zlp") +
                                                 " (the temporary file's folder has " + std::to_string(MARGIN + 5000) +
                                                 " bytes free, of which it must keep " + std::to_string(MARGIN) +
                                                 " free, leaving 5000 bytes)"});
}

TEST_F(KestrinInstallationTest, ASecondBatchWhileOneRunsIsRefused)
{
    folder.writeManifest({});
    std::vector<ioTest::ZipEntrySpec> many;
    // 200 files of 20000 bytes keep the first batch at work while the second is requested.
    for (int i = 0; i < 200; ++i)
        many.push_back({"f/" + std::to_string(i) + ".bin", std::string(20000, 'z')});
    const std::string heart = folder.archive("heart.zlp", lessonEntries(Package{}, many));
    const std::string lungs = folder.archive("lungs.zlp", lessonEntries(Package{"org.example.lungs"}));
    start({"-lessonLocation", heart});
    ASSERT_EQ(kestrin->run()->getValue(), 0);
    // run() has returned with the batch still going, which the rest of the test depends on.
    ASSERT_TRUE(kestrin->isInstalling());
    // The new arguments go to the installer that is already running. The temporary pointer keeps
    // the list alive until the call has returned.
    kestrin->parseArguments(zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>>(
                                argumentList({"-lessonLocation", lungs})).get(),
                            0, true);
    // The refusal is immediate: false is returned and the message is shown, without waiting for
    // the first batch.
    EXPECT_FALSE(kestrin->installLessons());
    EXPECT_TRUE(waitForBatch());
    ASSERT_FALSE(alerts().empty());
    EXPECT_EQ(alerts()[0], message(9402));
    // The first batch completes undisturbed, and the refused one is not made up for afterwards.
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
}
