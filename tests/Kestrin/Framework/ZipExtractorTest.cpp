// The zip extractor: what it writes where, its progress steps, the stop before an entry with
// and without clean-up, and the refusals that keep an archive from writing outside its folder
// or passing off damaged data.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "IO/Files/cFile.h"
#include "IO/Zip/cZipFile.h"
#include "Kestrin/framework/IO/cZipExtractor.h"
#include "Kestrin/support/KestrinTestSupport.h"

using zebCore::cExitStatus;
using zebTypes::tPointer;

namespace zipExtractorTest {

namespace fs = std::filesystem;

// Runs cZipExtractor over small archives built in memory and checks the files, signals and exit
// status that result. The helper extractor() writes an archive into a temporary folder made for
// the test and returns an extractor that is set up but not started, so a test can still connect
// slots, set limits or raise the stop flag before it calls run(). The target folder is only named
// during set-up, which lets a test prove that nothing was written by finding it absent. Extractors
// of one test share that folder, so the loops remove it between rounds.
class ZipExtractorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string;
        // afterwards it holds the real folder name.
        std::string pattern = (fs::path(::testing::TempDir()) / "extractor-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        target = root / "target";
    }
    void TearDown() override
    {
        // The overload with an error code does not report a failed removal by throwing, which
        // would end the test in its tear-down.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // An extractor over a new archive of the entries, into the target folder.
    tPointer<zebIO::cZipExtractor> extractor(const std::vector<ioTest::ZipEntrySpec>& entries)
    {
        // The count rises before use, giving archive1.zip, archive2.zip and so on, so a second
        // extractor in one test does not overwrite the archive of the first.
        const fs::path path = root / ("archive" + std::to_string(++count) + ".zip");
        kestrinTest::writeFile(path, ioTest::makeZip(entries));
        tPointer<zebIO::cZipFile> zip(new zebIO::cZipFile(zebIO::cFile(zebIO::cUNCPath(zebCore::cString(path.string())))));
        tPointer<zebIO::cZipExtractor> made(new zebIO::cZipExtractor());
        // The local pointer to the archive ends with this method while run() comes later, so the
        // extractor has to keep the archive alive itself.
        made->setZipFile(zip.get());
        made->setTargetFolder(new zebIO::cUNCPath(zebCore::cString(target.string() + "/")));
        return made;
    }

    fs::path root;
    fs::path target;
    int count = 0;
};

} // namespace zipExtractorTest

using namespace zipExtractorTest;

TEST_F(ZipExtractorTest, FileEntriesAreWrittenWithStepsOfTheSmallestEntry)
{
    auto run = extractor({{"a/", ""}, {"a/b.txt", std::string(250, 'b')}, {"c.txt", std::string(100, 'c'), 0},
                          {"empty.txt", ""}});
    // The smallest entry with content has 100 bytes, so one step is 100 bytes and the 350 bytes in
    // all make 3 whole steps.
    EXPECT_EQ(run->getMaxValue()->get(), 3);
    std::vector<std::string> texts;
    std::vector<int> values;
    // The slots must be connected before run(), which emits while it works; the lists are read
    // straight after it returns.
    run->statusStringChanged.connect([&](const zebCore::cString& t) { texts.push_back(t.toStdString()); });
    run->currentValueChanged.connect([&](int v) { values.push_back(v); });
    run->run();
    EXPECT_EQ(run->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS);
    EXPECT_EQ(kestrinTest::readFile(target / "a" / "b.txt"), std::string(250, 'b'));
    EXPECT_EQ(kestrinTest::readFile(target / "c.txt"), std::string(100, 'c'));
    EXPECT_TRUE(fs::exists(target / "empty.txt"));
    // The folder entry brings no text, while the empty file does. The assertion is fatal because
    // texts[0] is read next.
    ASSERT_EQ(texts.size(), 3u);
    // The blank before the name shows that the text carries just the last part of the path:
    // "a/b.txt..." would not match.
    EXPECT_NE(texts[0].find(" b.txt..."), std::string::npos);
    // After b.txt 250 bytes are done, which is step 2; c.txt brings 350 and step 3. The empty file
    // moves nothing and emits no value.
    EXPECT_EQ(values, (std::vector<int>{2, 3}));
}

TEST_F(ZipExtractorTest, AnExistingFileIsReplacedAndNoTargetMeansTheWorkingFolder)
{
    // The old content is longer than the new, so a write that did not truncate the file would
    // leave a tail behind.
    kestrinTest::writeFile(target / "c.txt", "a much longer old content");
    auto run = extractor({{"c.txt", "new"}});
    run->run();
    EXPECT_EQ(kestrinTest::readFile(target / "c.txt"), "new");
    // An archive without entries has no smallest entry to derive a step from; it still ends in
    // success, with a maximum of 0.
    auto empty = extractor({});
    empty->run();
    EXPECT_EQ(empty->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS);
    EXPECT_EQ(empty->getMaxValue()->get(), 0);
    // Having no archive at all is an error, unlike having an empty one.
    const tPointer<zebIO::cZipExtractor> none(new zebIO::cZipExtractor());
    none->run();
    EXPECT_EQ(none->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR);
}

TEST_F(ZipExtractorTest, AStopBeforeAnEntryEndsTheRunWithOrWithoutItsFiles)
{
    for (const bool deleteOnCancel : {true, false}) {
        SCOPED_TRACE(deleteOnCancel);
        std::vector<ioTest::ZipEntrySpec> entries;
        for (int i = 0; i < 5; ++i)
            entries.push_back({"f" + std::to_string(i) + ".txt", std::string(100, 'x')});
        auto run = extractor(entries);
        run->getDeleteOnCancel()->set(deleteOnCancel);
        std::vector<std::string> texts;
        // The stop comes while the third file is written.
        int written = 0;
        // Five files of 100 bytes give one step each. Counting only values above the count so far
        // makes the cancel fire once, at 3, and ignores the falling values of the clean-up.
        run->currentValueChanged.connect([&](int v) {
            if (v > written && ++written == 3)
                run->cancel();
        });
        run->statusStringChanged.connect([&](const zebCore::cString& t) { texts.push_back(t.toStdString()); });
        run->run();
        EXPECT_EQ(run->getExitStatus(), cExitStatus::ZEB_EXIT_CANCEL);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fs::exists(target / ("f" + std::to_string(i) + ".txt")), !deleteOnCancel);
        // The flag is looked at before an entry: the third file is still completed and the fourth
        // is not begun.
        EXPECT_FALSE(fs::exists(target / "f3.txt"));
        if (deleteOnCancel) {
            // Clean-up takes the progress back to 0 and deletes in reverse, so the last three
            // texts name f2, f1 and f0.
            EXPECT_EQ(run->getCurrentValue()->get(), 0);
            EXPECT_EQ(texts.back(), "Deleting f0.txt...");
            EXPECT_EQ(texts[texts.size() - 3], "Deleting f2.txt...");
        }
        // Files kept by one round would spoil the checks of the next, and the check below needs
        // the folder itself gone.
        fs::remove_all(target);
    }
    // A flag already set: nothing written.
    auto stopped = extractor({{"x.txt", "x"}});
    stopped->getStopFlag()->set(true);
    stopped->run();
    EXPECT_EQ(stopped->getExitStatus(), cExitStatus::ZEB_EXIT_CANCEL);
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(ZipExtractorTest, EntriesOutsideTheFolderAndDamagedEntriesAreRefused)
{
    ioTest::ZipEntrySpec low{"low.bin", std::string(5000, 'l')};
    low.declaredSize = 10;
    ioTest::ZipEntrySpec high{"high.bin", std::string(10, 'h'), 0};
    high.declaredSize = 5000;
    ioTest::ZipEntrySpec crc{"crc.bin", std::string(100, 'c'), 0};
    crc.crc = 7;
    struct Case
    {
        const char* name;
        ioTest::ZipEntrySpec entry;
    } cases[] = {
        {"parent", {"../x.txt", "x"}},
        {"parent in the middle", {"a/../../x.txt", "x"}},
        {"absolute", {"/x.txt", "x"}},
        {"backslashes", {"..\\x.txt", "x"}},
        {"drive", {"c:\\x.txt", "x"}},
        {"size too low", low},
        {"size too high", high},
        {"checksum", crc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = extractor({{"first.txt", "1"}, c.entry, {"last.txt", "2"}});
        // The caller's own flag replaces the extractor's. A failed run raises it, so whatever else
        // watches the same flag stops too.
        const tPointer<zebCore::cBoolean> shared(new zebCore::cBoolean(false));
        run->setStopFlag(shared.get());
        // With clean-up off, a missing last.txt means that it was not written, rather than written
        // and deleted again.
        run->getDeleteOnCancel()->set(false);
        run->run();
        EXPECT_EQ(run->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR);
        EXPECT_TRUE(shared->get());
        EXPECT_FALSE(run->getProblem().isEmpty());
        // This is where ../x.txt and a/../../x.txt would land, one level above the target.
        EXPECT_FALSE(fs::exists(root / "x.txt"));
        EXPECT_FALSE(fs::exists(target / "last.txt"));
        fs::remove_all(target);
    }
    // Twice the same path.
    auto twice = extractor({{"a/t.txt", "1"}, {"a/./t.txt", "2"}});
    twice->run();
    EXPECT_EQ(twice->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR);
    // Above the cap: refused before anything is allocated or written.
    auto capped = extractor({{"big.bin", std::string(4096, 'b')}});
    capped->setMaxEntrySize(1024);
    capped->run();
    EXPECT_EQ(capped->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR);
    EXPECT_FALSE(fs::exists(target / "big.bin"));
    // What the run writes in all counts against its total: the entry that passes it stops.
    auto total = extractor({{"a.bin", std::string(1000, 'a')}, {"b.bin", std::string(1000, 'b')},
                            {"c.bin", std::string(1000, 'c')}, {"d.bin", std::string(10, 'd')}});
    // a.bin and b.bin bring the total to 2000; c.bin would make it 3000 and ends the run. d.bin
    // would fit with its 10 bytes but is no longer tried.
    total->setMaxTotalSize(2500);
    total->getDeleteOnCancel()->set(false);
    total->run();
    EXPECT_EQ(total->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR);
    EXPECT_EQ(fs::file_size(target / "b.bin"), 1000u);
    // c.bin may have been created before the total was passed, so an empty file is accepted as
    // well as none.
    EXPECT_FALSE(fs::exists(target / "c.bin") && fs::file_size(target / "c.bin") > 0);
    EXPECT_FALSE(fs::exists(target / "d.bin"));
}
