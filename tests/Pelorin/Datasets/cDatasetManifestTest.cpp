/*
 * Exercises how a dataset manifest finds its folder and address, reads and verifies manifest
 * documents, and works out what is still to be fetched. Tests first lay out folders, server routes
 * and deployed settings, then build a manifest object over them, and load its local or remote side
 * before asking about names, files or sizes. Local answers come from the manifest in the dataset
 * folder; remote ones come from a verified download or from a mounted volume. Installing turns the
 * remote manifest into the local one. Answers about what to download are kept in the object, so a
 * test that changes the folder has to reset them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cDatasetManifest.h"
#include "Pelorin/support/DatasetTestSupport.h"

namespace datasetManifestTest {

using namespace datasetTest;
using Pelorin::cDatasetManifest;
using Pelorin::cDatasetManifestError;
using zebTypes::tPointer;

class ManifestTest : public DatasetFixture
{
protected:
    // Returns a raw new object, which callers hand straight to a tPointer or a tManifests list. An
    // empty base or name is left unset on the reference rather than set to an empty string, so
    // that the fallbacks can be tested.
    cDatasetManifest* manifest(const std::string& identifier, const std::string& base = "", const std::string& name = "")
    {
        auto* reference = new zebImaging::cNetworkDatasetReference();
        reference->setIdentifier(new zebCore::cString(identifier.c_str()));
        if (!base.empty())
            reference->setBaseURI(new zebIO::cURI(zebCore::cStringBase(base)));
        if (!name.empty())
            reference->setManifest(new zebCore::cString(name.c_str()));
        return new cDatasetManifest(reference);
    }
    // Joins the source addresses with single spaces in list order, so that one string comparison
    // checks membership, order and count together. A null list gives the same empty text as an
    // empty one; where the difference matters, check for null first.
    static std::string urls(const cDatasetManifest::tFiles* files)
    {
        std::string text;
        for (int i = 0; files != nullptr && i < files->size(); ++i)
            text += (text.empty() ? "" : " ") + files->get(i)->getSource()->getText().toStdString();
        return text;
    }
};

TEST_F(ManifestTest, TheRemoteAddressComesFromTheBaseTheServerSettingOrNothing)
{
    // The third argument is the server setting that the case without a base falls back to. The
    // first two cases run under the same setting and so show that a reference's own base wins over
    // it.
    deploy({}, "", "http://127.0.0.1:9/server/");
    struct
    {
        const char* base;
        const char* name;
        const char* expected;
    } cases[] = {
        {"http://h/base/", "", "http://h/base/v2/a.b/manifest.xml"},
        {"http://h/base/", "other.xml", "http://h/base/v2/a.b/other.xml"},
        {"", "", "http://127.0.0.1:9/server/v2/a.b/manifest.xml"},
    };
    for (const auto& c : cases) {
        tPointer<cDatasetManifest> m(manifest("a.b", c.base, c.name));
        ASSERT_NE(m->getDatasetReference()->getURI(), nullptr) << c.base;
        EXPECT_EQ(m->getDatasetReference()->getURI()->getText().toStdString(), c.expected);
        // The local manifest's name is fixed; the user's folder receives a dataset that is nowhere yet.
        EXPECT_EQ(m->getManifestFile()->toFileSystemPath(), (userFolder("a.b") / "manifest.xml").string());
    }
    // Deploying again without a server address leaves this reference neither a base nor a setting
    // to build from. The download then returns false with no error set, so a null error alone does
    // not mean that something was fetched.
    deploy({});
    tPointer<cDatasetManifest> offline(manifest("a.b"));
    EXPECT_EQ(offline->getDatasetReference()->getURI(), nullptr);
    EXPECT_FALSE(offline->downloadManifest(5000));
    EXPECT_EQ(offline->getError(), nullptr);
    // An identifier that would lead out of the data folder gives no dataset folder.
    for (const char* bad : {"..", "a/../../b", "."}) {
        // A usable base is given, so only the identifier can be the reason for the missing folder.
        tPointer<cDatasetManifest> m(manifest(bad, "http://h/"));
        EXPECT_EQ(m->getManifestFile(), nullptr) << bad;
    }
}

TEST_F(ManifestTest, TheDatasetFolderIsTheUsersOneThenTheInstallations)
{
    // The existence of the directory alone decides: no manifest is written in either place. With
    // only the installation's folder there it is chosen; once the user's folder exists as well, a
    // newly made manifest object takes that one.
    fs::create_directories(installationFolder("x.y"));
    tPointer<cDatasetManifest> installed(manifest("x.y"));
    EXPECT_EQ(installed->getManifestFile()->toFileSystemPath(), (installationFolder("x.y") / "manifest.xml").string());
    fs::create_directories(userFolder("x.y"));
    tPointer<cDatasetManifest> user(manifest("x.y"));
    EXPECT_EQ(user->getManifestFile()->toFileSystemPath(), (userFolder("x.y") / "manifest.xml").string());
}

TEST_F(ManifestTest, AManifestListsItsContainedFilesInOrderWithTheirAddresses)
{
    tPointer<cDatasetManifest> m(manifest("a.b", server.url("/base/")));
    // Only direct children of the root spelled exactly "File" count, whatever the root is called,
    // so the lower-case, grouped, commented-out and inner entries are passed over. An entry with
    // an unacceptable url is dropped by itself and the rest of the manifest still holds. Three
    // entries remain: data/x.bin, a..b/ok.bin, whose dots are part of a longer name, and
    // nosize.bin.
    write(userFolder("a.b") / "manifest.xml",
          "<Whatever name=\"Body\">\n"
          "  <File url=\"data/x.bin\" size=\"3000000000\"/>\n"
          "  <file url=\"lower.bin\" size=\"1\"/>\n"
          "  <File url=\"/etc/passwd\" size=\"1\"/>\n"
          "  <File url=\"../up.bin\" size=\"1\"/>\n"
          "  <File url=\"a/../../b.bin\" size=\"1\"/>\n"
          "  <File url=\"http://elsewhere/x\" size=\"1\"/>\n"
          "  <File url=\"c:x\" size=\"1\"/>\n"
          "  <File url=\"\" size=\"1\"/>\n"
          "  <File url=\"folder/\" size=\"1\"/>\n"
          "  <Group><File url=\"nested.bin\" size=\"1\"/></Group>\n"
          "  <!-- <File url=\"comment.bin\" size=\"1\"/> -->\n"
          "  <File url=\"a..b/ok.bin\" size=\"7\"><File url=\"inner\" size=\"1\"/></File>\n"
          "  <File url=\"nosize.bin\"/>\n"
          "</Whatever>\n");
    m->loadLocalInfo();
    EXPECT_EQ(m->getLocalName().toStdString(), "Body");
    const std::string base = server.url("/base/v2/a.b/");
    EXPECT_EQ(urls(m->getLocalFiles()), base + "data/x.bin " + base + "a..b/ok.bin " + base + "nosize.bin");
    // Sizes beyond 32 bits are read whole.
    EXPECT_EQ(m->getLocalTotalSize(), 3000000007LL);
    EXPECT_EQ(m->getLocalFiles()->get(0)->getOutputFile()->toFileSystemPath(),
              (userFolder("a.b") / "data" / "x.bin").string());
    // The size object of a file stops at INT_MAX: 3000000000 is above 2147483647 and is capped.
    // The total keeps the full value, 3000000000 + 7 + 0 for the file without a size, so totals
    // must not be summed from these objects.
    EXPECT_EQ(m->getLocalFiles()->get(0)->getSize()->get(), INT_MAX);
    // None of the files is on disk yet, so the bytes to download equal the total.
    EXPECT_EQ(m->getLocalBytesToDownload(), 3000000007LL);
}

TEST_F(ManifestTest, EscapedDotsSlashesAndBackslashesCountAsPlainOnes)
{
    // Urls are judged by what they mean after one round of unescaping. "%252E%252E%252Fx" becomes
    // "%2E%2E%2Fx", which is not unescaped again, and is listed. A plain "?" ends the path, so
    // "..?x" leaves "..", while the escaped one in "..%3Fx" stays part of a file name. A "."
    // segment in the middle, as in "a/%2E/b", does no harm; at the end it names a folder.
    struct Case
    {
        const char* url;
        bool listed;
    } cases[] = {
        {"%2E%2E%2F%2E%2E%2Fx", false},
        {"%2e%2e/x", false},
        {"..%2Fx", false},
        {"%2E./x", false},
        {".%2E/x", false},
        {"a/%2E%2E", false},
        {"a/%2E%2E%2F%2E%2E%2Fb", false},
        {"%2Fetc%2Fpasswd", false},
        {"%2fetc/passwd", false},
        {"..%5Cx", false},
        {"a%5C..%5C..%5Cb", false},
        {"a\\b", false},
        {"%2E%2E%2F%FFx", false},
        {"folder%2F", false},
        // The request ends at "?" or "#": its path alone must stay inside too.
        {"..?x", false},
        {"..%3Fx", true},
        {"a/..#x", false},
        {"folder/?x", false},
        {"folder/#%2E%2E", false},
        {"a?b", true},
        // The folder itself, or one below it, is no file.
        {".", false},
        {"a/.", false},
        {"a/%2E", false},
        // Escapes that make no dot segment, slash or backslash stay what they were.
        {"x%2Ey.bin", true},
        {"%2E%2E%2Ex", true},
        {"a%20b.bin", true},
        {"%252E%252E%252Fx", true},
        {"a/%2E/b", true},
    };
    // One object serves all the cases, since readManifest takes its document from memory and no
    // file has to be written.
    tPointer<cDatasetManifest> m(manifest("a.b", "http://h/base/"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The path check and the manifest reader are held to the same answer, so that neither can
        // change without the other.
        EXPECT_EQ(cDatasetManifest::isContainedPath(zebCore::cString(c.url)), c.listed);
        // A manifest of the one entry lists it, or nothing.
        const std::string document = std::string("<M><File url=\"") + c.url + "\" size=\"1\"/></M>";
        tPointer<cDatasetManifest::cDatasetInfo> info(
            m->readManifest(reinterpret_cast<const unsigned char*>(document.data()), document.size()));
        // A document whose entries are all refused gives an empty list, not a null one.
        ASSERT_NE(info->getFiles(), nullptr);
        EXPECT_EQ(info->getFiles()->size(), c.listed ? 1 : 0);
        // A failed EXPECT does not end the pass, so the size is tested again before the first
        // entry is used.
        if (!c.listed || info->getFiles()->size() != 1)
            continue;
        // The local path and the request keep the url as written.
        EXPECT_EQ(info->getFiles()->get(0)->getOutputFile()->toFileSystemPath(), (userFolder("a.b") / c.url).string());
        EXPECT_EQ(info->getFiles()->get(0)->getSource()->toString().toStdString(),
                  std::string("http://h/base/v2/a.b/") + c.url);
    }
}

// A finished file counts as present only at exactly its declared length. One that is too short or
// too long is fetched whole, and its present length is not deducted; only a partial file reduces
// what is left to fetch.
TEST_F(ManifestTest, FilesAreFetchedUnlessPresentAtTheirDeclaredSize)
{
    tPointer<cDatasetManifest> m(manifest("a.b", "http://h/"));
    const fs::path folder = userFolder("a.b");
    write(folder / "manifest.xml", "<M name=\"n\">"
                                   "<File url=\"exact\" size=\"4\"/>"
                                   "<File url=\"short\" size=\"4\"/>"
                                   "<File url=\"long\" size=\"4\"/>"
                                   "<File url=\"missing\" size=\"10\"/>"
                                   "<File url=\"partial\" size=\"10\"/>"
                                   "<File url=\"overlong\" size=\"2\"/>"
                                   "</M>");
    write(folder / "exact", "1234");
    write(folder / "short", "123");
    write(folder / "long", "12345");
    // A partial file has the final name with ".download" added. Its 3 bytes come off the declared
    // 10, and the file stays on the list.
    write(folder / "partial.download", "123");
    // 6 bytes against a declared 2 would give 2 - 6 = -4 and pull the sum down to 21; the
    // remainder stops at 0 instead.
    write(folder / "overlong.download", "123456");
    m->loadLocalInfo();
    // Checked first because urls() would turn a null list into an empty string.
    ASSERT_NE(m->getLocalFilesToDownload(), nullptr);
    EXPECT_EQ(urls(m->getLocalFilesToDownload()),
              "http://h/v2/a.b/short http://h/v2/a.b/long http://h/v2/a.b/missing http://h/v2/a.b/partial "
              "http://h/v2/a.b/overlong");
    // 4 + 4 + 10 + (10 - 3) + nothing for the over-long partial file, which cancels no other file.
    EXPECT_EQ(m->getLocalBytesToDownload(), 25);
    EXPECT_FALSE(m->isLocalComplete());

    // The answer is kept until reset, however the folder changes meanwhile.
    for (const char* name : {"short", "long", "missing", "partial", "overlong"})
        write(folder / name, std::string(name == std::string("missing") || name == std::string("partial") ? 10 : 4, 'x'));
    // With the partial files gone, the finished files alone decide the count after the reset.
    fs::remove(folder / "partial.download");
    fs::remove(folder / "overlong.download");
    // A fresh count would give 2 here, for overlong alone. The old 25 shows that the folder is not
    // looked at again.
    EXPECT_EQ(m->getLocalBytesToDownload(), 25);
    // Whoever changes files in the dataset folder has to call this before asking again.
    m->resetFilesToDownload();
    // overlong is declared 2 and holds 4 bytes: still fetched.
    EXPECT_EQ(urls(m->getLocalFilesToDownload()), "http://h/v2/a.b/overlong");
    write(folder / "overlong", "12");
    m->resetFilesToDownload();
    EXPECT_EQ(m->getLocalBytesToDownload(), 0);
    EXPECT_TRUE(m->isLocalComplete());
}

// A file declared without a size is downloaded whatever length comes: once it is there, of any
// length, it is present, and its dataset complete.
TEST_F(ManifestTest, AFileDeclaredWithoutASizeIsPresentOnceItIsThere)
{
    const fs::path folder = userFolder("a.b");
    struct
    {
        const char* name;
        // Runs after the folder, the manifest and y are in place, so it adds nothing but the state
        // of x.
        std::function<void()> make;
        bool complete;
    } cases[] = {
        {"missing", [] {}, false},
        {"only its partial file", [&] { write(folder / "x.download", "123"); }, false},
        {"a folder in its place", [&] { fs::create_directories(folder / "x"); }, false},
        {"empty", [&] { write(folder / "x", ""); }, true},
        {"downloaded", [&] { write(folder / "x", "1234567"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left behind; otherwise the folder named x would stand in the
        // way of the file that the next case writes.
        fs::remove_all(folder);
        write(folder / "manifest.xml", "<M name=\"n\"><File url=\"x\" size=\"0\"/><File url=\"y\" size=\"2\"/></M>");
        // y is present at its declared size in each case, so completeness depends on x alone.
        write(folder / "y", "12");
        c.make();
        tPointer<cDatasetManifest> m(manifest("a.b", "http://h/"));
        m->loadLocalInfo();
        EXPECT_EQ(m->isLocalComplete(), c.complete);
        EXPECT_EQ(urls(m->getLocalFilesToDownload()), c.complete ? "" : "http://h/v2/a.b/x");
        // Zero even while x is still missing, because its length is not known. Zero bytes to
        // download therefore does not mean complete; isLocalComplete has to be asked.
        EXPECT_EQ(m->getLocalBytesToDownload(), 0);
    }
}

TEST_F(ManifestTest, ABrokenOrSizelessManifestNeverCountsAsComplete)
{
    const fs::path folder = userFolder("a.b");
    struct
    {
        const char* document;
        bool hasInfo;
        bool complete;
        // A document that does not parse gives an empty name, even when the root's name was
        // readable before the break, as with "cut". The last case has no files, so nothing is
        // missing and it is complete.
        const char* name;
    } cases[] = {
        {"this is not XML", true, false, ""},
        {"<M name=\"cut\"><File url=\"x\" size=\"1\"/>", true, false, ""},
        {"<M name=\"sizeless\"><File url=\"x\"/></M>", true, false, "sizeless"},
        {"<M name=\"nonnumeric\"><File url=\"x\" size=\"many\"/></M>", true, false, "nonnumeric"},
        {"<M name=\"empty\"/>", true, true, "empty"},
    };
    for (const auto& c : cases) {
        write(folder / "manifest.xml", c.document);
        tPointer<cDatasetManifest> m(manifest("a.b", "http://h/"));
        m->loadLocalInfo();
        EXPECT_EQ(m->isLocalComplete(), c.complete) << c.document;
        EXPECT_EQ(m->getLocalName().toStdString(), c.name) << c.document;
        // Zero is the answer once a manifest file was there to load, even a broken one; without
        // any the total is -1, as checked below.
        EXPECT_EQ(m->getLocalTotalSize(), 0) << c.document;
    }
    // Without a local manifest there is no info: the identifier stands for its name.
    fs::remove(folder / "manifest.xml");
    tPointer<cDatasetManifest> m(manifest("a.b", "http://h/"));
    m->loadLocalInfo();
    EXPECT_FALSE(m->isLocalComplete());
    EXPECT_EQ(m->getLocalName().toStdString(), "a.b");
    EXPECT_EQ(m->getLocalTotalSize(), -1);
    EXPECT_EQ(m->getLocalBytesToDownload(), -1);
    EXPECT_EQ(m->getLocalFiles(), nullptr);
    // The remote side answers in the same way as long as no remote manifest has been obtained.
    EXPECT_FALSE(m->isRemoteComplete());
    EXPECT_EQ(m->getRemoteBytesToDownload(), -1);
}

TEST_F(ManifestTest, TheOverrideSwitchFetchesNothingAndCountsEveryLocalCopyComplete)
{
    // The switch is static and holds for every manifest object, so it is set before one is made.
    cDatasetManifest::setOverrideManifests(true);
    // A valid manifest is on offer, so the request count of zero is due to the switch and not to a
    // missing route.
    server.route(datasetPath("a.b", "manifest.xml"), body(signedManifest()));
    deploy({});
    tPointer<cDatasetManifest> m(manifest("a.b", serverBase()));
    EXPECT_FALSE(m->downloadManifest(5000));
    EXPECT_EQ(m->getError(), nullptr);
    EXPECT_EQ(server.requestCount(), 0u);
    // Complete although no local manifest was written: the file list stays null and the byte count
    // -1, so the switch changes this answer without supplying any info.
    EXPECT_TRUE(m->isLocalComplete());
    EXPECT_EQ(m->getLocalFiles(), nullptr);
    EXPECT_EQ(m->getLocalBytesToDownload(), -1);
}

TEST_F(ManifestTest, ADownloadedManifestIsKeptOnlyWithTheTrustedSignature)
{
    const std::string certificate = testCertificate();
    std::string spaced;
    // Breaks the text after every 64th character, first at i = 63, and indents the next line.
    // Together with the "==" added in the case, this shows that white space and trailing padding
    // do not affect the comparison.
    for (std::size_t i = 0; i < certificate.size(); ++i)
        spaced += certificate.substr(i, 1) + (i % 64 == 63 ? "\n  " : "");
    std::string other = certificate;
    // Changes one character and keeps the length; the choice between 'A' and 'B' makes sure that
    // the result differs.
    other[40] = other[40] == 'A' ? 'B' : 'A';
    struct
    {
        const char* what;
        std::string served;
        int status;
        std::string trusted;
        bool ok;
        // Errors are shared constants, so they are compared by pointer. An empty reply with status
        // 200 counts as a failed download, not a bad signature, as there is nothing to verify.
        const cDatasetManifestError* error;
    } cases[] = {
        {"signed", signedManifest(), 200, certificate, true, nullptr},
        {"signed, certificate in lines", signedManifest(), 200, spaced + "==", true, nullptr},
        {"tampered", tamperedManifest(), 200, certificate, false, cDatasetManifestError::SIGNATURE_VALIDATION_ERROR.get()},
        {"another signer", signedManifest(), 200, other, false, cDatasetManifestError::SIGNATURE_VALIDATION_ERROR.get()},
        {"no trusted signer", signedManifest(), 200, "", false, cDatasetManifestError::SIGNATURE_VALIDATION_ERROR.get()},
        {"unsigned", readText(fs::path(TINY) / "data" / MALE / "manifest.xml"), 200, certificate, false,
         cDatasetManifestError::SIGNATURE_VALIDATION_ERROR.get()},
        {"empty", "", 200, certificate, false, cDatasetManifestError::DOWNLOAD_ERROR.get()},
        {"not found", "missing", 404, certificate, false, cDatasetManifestError::DOWNLOAD_ERROR.get()},
    };
    for (const auto& c : cases) {
        // The trusted certificate is part of the deployed settings, so each case deploys its own
        // before downloading.
        deploy({}, c.trusted);
        auto route = body(c.served);
        route.status = c.status;
        server.route(datasetPath(MALE, "manifest.xml"), route);
        tPointer<cDatasetManifest> m(manifest(MALE, serverBase()));
        EXPECT_EQ(m->downloadManifest(5000), c.ok) << c.what;
        EXPECT_EQ(m->getError(), c.error) << c.what;
        if (c.ok) {
            ASSERT_NE(m->getRemoteManifestFile(), nullptr);
            m->loadRemoteInfo();
            EXPECT_EQ(m->getRemoteName().toStdString(), "Synthetic body");
            EXPECT_GT(m->getRemoteFiles()->size(), 4);
            EXPECT_EQ(m->getRemoteFiles()->get(0)->getSource()->getText().toStdString(),
                      server.url(datasetPath(MALE, "BoundingBoxes.xml")));
            // What was verified is what is read, whatever happens to the downloaded file.
            write(m->getRemoteManifestFile()->toFileSystemPath(), "<M name=\"swapped\"/>");
            // If the file were read again here, the name would become "swapped".
            m->loadRemoteInfo();
            EXPECT_EQ(m->getRemoteName().toStdString(), "Synthetic body");
        } else {
            EXPECT_EQ(m->getRemoteManifestFile(), nullptr) << c.what;
        }
    }
}

TEST_F(ManifestTest, AnUnknownHostIsNoConnectionAndAFailureKeepsTheEarlierRemoteManifest)
{
    deploy({});
    server.route(datasetPath(MALE, "manifest.xml"), body(signedManifest()));
    tPointer<cDatasetManifest> m(manifest(MALE, serverBase()));
    ASSERT_TRUE(m->downloadManifest(5000));
    m->loadRemoteInfo();
    // Kept as a raw pointer to compare identity: the failed download must leave the very same file
    // object in place, not an equal one.
    zebIO::cFile* kept = m->getRemoteManifestFile();
    // A name with a label longer than DNS allows fails in the resolver itself: nothing is sent.
    m->getDatasetReference()->setURI(new zebIO::cURI(zebCore::cStringBase("http://" + std::string(70, 'a') + ".invalid/m.xml")));
    // 70 letters exceed the 63 that a DNS label may have. The address is taken from the reference
    // at each download, so changing it on a manifest already in use is enough. A lookup failure
    // has its own error, apart from the DOWNLOAD_ERROR that a 404 gives.
    EXPECT_FALSE(m->downloadManifest(5000));
    EXPECT_EQ(m->getError(), cDatasetManifestError::DOWNLOAD_ERROR_NO_CONNECTION.get());
    EXPECT_EQ(m->getRemoteManifestFile(), kept);
    EXPECT_EQ(m->getRemoteName().toStdString(), "Synthetic body");
}

TEST_F(ManifestTest, InstallingReplacesTheLocalManifestWithTheVerifiedBytes)
{
    deploy({});
    server.route(datasetPath(MALE, "manifest.xml"), body(signedManifest()));
    tPointer<cDatasetManifest> m(manifest(MALE, serverBase()));
    // With nothing downloaded there is nothing to install, and the call says so by returning
    // false.
    EXPECT_FALSE(m->installRemoteManifest(false));
    // An argument of 0 does not make the download give up at once.
    ASSERT_TRUE(m->downloadManifest(0));
    // Changes the downloaded file before installing, so a plain copy of it would be caught by the
    // comparison below.
    write(m->getRemoteManifestFile()->toFileSystemPath(), "<M name=\"swapped\"/>");
    // The folder is made when missing.
    EXPECT_TRUE(m->installRemoteManifest(false));
    EXPECT_EQ(readText(userFolder(MALE) / "manifest.xml"), signedManifest());
    write(userFolder(MALE) / "manifest.xml", "<old/>");
    EXPECT_TRUE(m->installRemoteManifest(true));
    EXPECT_EQ(readText(userFolder(MALE) / "manifest.xml"), signedManifest());
    // The manifest must be the only entry: no temporary file or copy of the old one may stay in
    // the folder.
    for (const auto& entry : fs::directory_iterator(userFolder(MALE)))
        EXPECT_EQ(entry.path().filename(), "manifest.xml");
    m->loadLocalInfo();
    EXPECT_EQ(m->getLocalName().toStdString(), "Synthetic body");
    // A read-only folder keeps its manifest and gets no copy.
    fs::permissions(userFolder(MALE), fs::perms::owner_read | fs::perms::owner_exec);
    // Root can write in spite of the folder's mode, so the refusal is tested only where the mode
    // takes effect.
    if (::access(userFolder(MALE).c_str(), W_OK) != 0) {
        write(m->getRemoteManifestFile()->toFileSystemPath(), "x");
        EXPECT_FALSE(m->installRemoteManifest(false));
        EXPECT_EQ(readText(userFolder(MALE) / "manifest.xml"), signedManifest());
    }
    // Gives the write permission back; without it an ordinary user could not delete what is in the
    // folder.
    fs::permissions(userFolder(MALE), fs::perms::owner_all);
}

TEST_F(ManifestTest, ADatasetDiskIsTheFirstMountedVolumeWithTheDatasetsFolder)
{
    // This volume has a manifest, but under another folder name, so the search has to pass over
    // it.
    write(root / "media" / "first" / "other" / "manifest.xml", "<M/>");
    tPointer<cDatasetManifest> m(manifest(MALE, "http://h/"));
    EXPECT_FALSE(m->findOnVolumes());
    EXPECT_EQ(m->getRemoteManifestFile(), nullptr);
    installTiny(MALE, root / "media" / "disk" / MALE);
    ASSERT_TRUE(m->findOnVolumes());
    // Finding the disk replaces the reference's http address, so the files' sources now point into
    // the volume.
    EXPECT_EQ(m->getDatasetReference()->getURI()->getScheme().toStdString(), "file");
    // The name is available without a call to loadRemoteInfo: the search has read the manifest
    // too.
    EXPECT_EQ(m->getRemoteName().toStdString(), "Synthetic body");
    // Nothing of the dataset is in the user's folder yet: every file is to be copied from the disk.
    EXPECT_EQ(m->getRemoteFilesToDownload()->size(), m->getRemoteFiles()->size());
    EXPECT_EQ(m->getRemoteFiles()->get(0)->getSource()->getPath().toString().toStdString(),
              (root / "media" / "disk" / MALE / "BoundingBoxes.xml").string());
    EXPECT_TRUE(m->installRemoteManifest(true));
    EXPECT_EQ(readText(userFolder(MALE) / "manifest.xml"), readText(fs::path(TINY) / "data" / MALE / "manifest.xml"));
    EXPECT_FALSE(m->useManifestFile(new zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase((root / "nowhere.xml").string())))));

    // After clearing, the object can still be called, but it has no folder and no address, so each
    // request is turned down without an error.
    m->clear();
    EXPECT_EQ(m->getManifestFile(), nullptr);
    EXPECT_FALSE(m->downloadManifest(0));
    EXPECT_EQ(m->getError(), nullptr);
    EXPECT_FALSE(m->installRemoteManifest(false));
    // The manifest installed above is still on disk. The -1 comes from the object no longer
    // knowing its folder.
    m->loadLocalInfo();
    EXPECT_EQ(m->getLocalTotalSize(), -1);
}

// The disk flow asks for a disk unless every pending dataset is on a mounted volume already.
TEST_F(ManifestTest, EveryPendingDatasetIsOnAVolumeOnlyWhenEachIsFoundThere)
{
    installTiny(MALE, root / "media" / "disk" / MALE);
    using tManifests = Pelorin::cDatasetManager::tManifests;
    tPointer<tManifests> pending(new tManifests());
    // An empty list is true because no dataset in it is missing from the volumes; a null list is
    // false.
    EXPECT_TRUE(Pelorin::cDatasetManager::allManifestsOnVolumes(pending));
    EXPECT_FALSE(Pelorin::cDatasetManager::allManifestsOnVolumes(nullptr));
    pending->add(manifest(MALE, "http://h/"));
    EXPECT_TRUE(Pelorin::cDatasetManager::allManifestsOnVolumes(pending));
    pending->add(manifest(FEMALE, "http://h/"));
    // The first dataset is still found; a single one without a folder on any volume turns the
    // answer to false.
    EXPECT_FALSE(Pelorin::cDatasetManager::allManifestsOnVolumes(pending));
}

} // namespace datasetManifestTest
