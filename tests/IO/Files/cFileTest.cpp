/*
 * Exercises file handling against real files in a folder made for the test: creating, copying,
 * renaming, removing, recycling, replacing, listing and finding. A test usually writes its input
 * with the fixture, calls one operation through a cFile, then checks the answer and reads the disk
 * again without cFile, so that a wrong answer and a wrong effect show separately. Refused
 * operations are checked for what they leave behind as well as for their false answer. The desktop
 * folders and the administrator launcher are process-wide, so the tests that redirect them put
 * them back before they end.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "IO/Files/cFile.h"
#include "IO/Files/cFileIterator.h"
#include "IO/Locations/cApplicationFileFinder.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/Streams/cFileInputStream.h"
#include "Platform/AdministratorLauncher.h"
#include "IO/support/IOTestSupport.h"
#include "support/OwnMountNamespace.h"

using namespace zebIO;
using zebCore::cStringBase;
using ioTest::readFile;
namespace fs = std::filesystem;

namespace {

class FileTest : public ioTest::FolderFixture
{
protected:
    // A name ending in a slash makes a cFile for a folder, as in "dir/"; without the slash it
    // stands for a plain file. The tests rely on this difference.
    cFile file(const std::string& name) const { return cFile(cUNCPath(cStringBase(path(name)))); }
};

} // namespace

TEST_F(FileTest, CreateReplacesAndMakesParentsOnRequest)
{
    write("old.txt", "content");
    cFile old = file("old.txt");
    EXPECT_TRUE(old.exists());
    // "content" has 7 bytes; the size has to be asked before create, which empties the file.
    EXPECT_EQ(old.getSize(), 7);
    EXPECT_TRUE(old.create(false));
    EXPECT_EQ(readFile(path("old.txt")), "");

    cFile deep = file("a/b/c.txt");
    // With a and a/b both missing, create(false) fails and makes nothing; create(true) makes the
    // two folders and then the file.
    EXPECT_FALSE(deep.create(false));
    EXPECT_FALSE(deep.exists());
    EXPECT_TRUE(deep.create(true));
    EXPECT_TRUE(deep.exists());
    EXPECT_TRUE(deep.isReadable());
    EXPECT_TRUE(deep.isWritable());
    EXPECT_EQ(deep.getSize(), 0);
    // A missing file has size 0 just as an empty one does, so the size alone can't tell them
    // apart; exists() can.
    EXPECT_EQ(file("missing").getSize(), 0);
    EXPECT_FALSE(file("missing").isReadable());
    EXPECT_EQ(deep.toURI().toString().toStdString(), "file://" + path("a/b/c.txt"));
}

TEST_F(FileTest, RemoveCopyAndRename)
{
    write("a.txt", "A");
    write("b.txt", "B");
    fs::create_directories(folder / "dir");
    cFile a = file("a.txt");
    EXPECT_FALSE(a.copyTo(file("b.txt"))); // the target exists
    EXPECT_EQ(readFile(path("b.txt")), "B");
    EXPECT_TRUE(a.copyTo(file("dir/"))); // into a folder
    EXPECT_EQ(readFile(path("dir/a.txt")), "A");
    EXPECT_TRUE(a.copyTo(file("c.txt")));
    // The folder exists and now holds a.txt, so this false comes from copyTo not taking a folder
    // as its source, unlike the missing source below.
    EXPECT_FALSE(file("dir/").copyTo(file("d")));
    EXPECT_FALSE(file("missing").copyTo(file("d")));

    EXPECT_FALSE(a.rename(cStringBase("b.txt"))); // taken
    // The new name must stay a plain name in the same folder; one that leads out of it is refused.
    EXPECT_FALSE(a.rename(cStringBase("../escape.txt")));
    EXPECT_TRUE(a.rename(cStringBase("renamed.txt")));
    // A successful rename also changes the object's own path, so the remove() further down acts on
    // renamed.txt.
    EXPECT_EQ(a.getPath().toString().toStdString(), path("renamed.txt"));
    EXPECT_EQ(readFile(path("renamed.txt")), "A");
    EXPECT_FALSE(fs::exists(folder / "a.txt"));

    EXPECT_TRUE(a.remove());
    // The file is gone by now, and removing nothing counts as a failure.
    EXPECT_FALSE(a.remove());
    write("full/x", "x");
    // remove() takes a folder only when it is empty, but one holding just .DS_Store, as below,
    // counts as empty and goes.
    EXPECT_FALSE(file("full/").remove());
    write("mac/.DS_Store", "junk");
    EXPECT_TRUE(file("mac/").remove());
}

TEST_F(FileTest, RemoveDirectoryNeverFollowsLinks)
{
    write("keep/precious.txt", "keep me");
    write("tree/sub/x.txt", "x");
    // The link sits inside the tree and points outside it: the removal has to delete the link and
    // leave the folder it leads to.
    fs::create_directory_symlink(folder / "keep", folder / "tree" / "link");
    // A plain file is refused here, and the tree is still whole for the next call.
    EXPECT_FALSE(file("tree/sub/x.txt").removeDirectory());
    EXPECT_TRUE(file("tree/").removeDirectory());
    EXPECT_FALSE(fs::exists(folder / "tree"));
    EXPECT_EQ(readFile(folder / "keep" / "precious.txt"), "keep me");
}

// A folder bound inside (a mount that keeps the device) is left with what it holds and named on
// the error output; the rest goes, and the answer tells that something stayed.
TEST_F(FileTest, RemoveDirectoryLeavesAFileSystemMountedInside)
{
    write("keep/precious.txt", "keep me");
    write("tree/sub/x.txt", "x");
    fs::create_directories(folder / "tree" / "bound");
    // Kept beside the tree, not in it, so that the removal doesn't take it and the parent can read
    // it once the child has ended.
    const std::string errors = path("errors.txt");
    // In a child, whose mount namespace goes with it: 0 when the removal answered false.
    const pid_t child = ::fork();
    // The child reports by its exit code: 0 when the removal answered false as wanted, 1 when it
    // answered true, 3 when the mount was refused, 4 when the error output could not be
    // redirected. It leaves by _Exit so that the exit handlers copied from the parent don't run
    // twice.
    if (child == 0) {
        const int output = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (output < 0 || ::dup2(output, STDERR_FILENO) < 0)
            std::_Exit(4);
        // An empty string means the folder is bound; otherwise the text is the reason, which the
        // parent shows when it skips the test.
        const std::string refused =
            zebTest::mountInOwnNamespace(path("keep").c_str(), path("tree/bound"), nullptr, MS_BIND);
        if (!refused.empty()) {
            std::fputs(refused.c_str(), stderr);
            std::_Exit(3);
        }
        std::_Exit(file("tree/").removeDirectory() ? 1 : 0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of a signal";
    // A system that refuses the mount can't run this case, so that code alone skips; the other
    // nonzero codes fail below.
    if (WEXITSTATUS(status) == 3)
        GTEST_SKIP() << readFile(errors);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the removal answered true, or the child failed";
    EXPECT_EQ(readFile(folder / "keep" / "precious.txt"), "keep me");
    EXPECT_FALSE(fs::exists(folder / "tree" / "sub"));
    // The parent never saw the mount, so here bound is the plain folder it made, still in place
    // because it was a mount point in the child.
    EXPECT_TRUE(fs::is_directory(folder / "tree" / "bound"));
    const std::string said = readFile(errors);
    // One line for the one folder left behind. The space searched for after the path makes sure
    // that the folder itself is named, not something below it such as tree/bound/precious.txt.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(path("tree/bound") + " "), std::string::npos) << said;
}

TEST_F(FileTest, RecycleMovesToTheUsersTrash)
{
    // Puts the trash inside the test's folder, so the user's own is left alone.
    const std::string data = path("xdg-data");
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    write("old/dataset.bin", "d");
    EXPECT_TRUE(file("old/").recycle());
    EXPECT_FALSE(fs::exists(folder / "old"));
    EXPECT_EQ(readFile(folder / "xdg-data" / "Trash" / "files" / "old" / "dataset.bin"), "d");
    const std::string info = readFile(folder / "xdg-data" / "Trash" / "info" / "old.trashinfo");
    EXPECT_NE(info.find("Path=" + path("old")), std::string::npos) << info;
    ::unsetenv("XDG_DATA_HOME");
}

// An item on another file system goes to that file system's trash through the desktop, or
// stays where it is when there is none: either way nothing is lost and the answer tells which.
TEST_F(FileTest, RecycleOnAnotherFileSystemLosesNothing)
{
    const fs::path other = "/dev/shm";
    struct stat here;
    struct stat there;
    // The case needs two different devices: with equal st_dev numbers the item would simply go to
    // the home trash.
    if (::stat(folder.c_str(), &here) != 0 || ::stat(other.c_str(), &there) != 0 || here.st_dev == there.st_dev
        || ::access(other.c_str(), W_OK) != 0)
        GTEST_SKIP() << "no second writable file system";
    ::setenv("XDG_DATA_HOME", path("xdg-data").c_str(), 1);
    // mkdtemp writes the name it chose over the X's in this string, so the item's path is taken
    // from it afterwards.
    std::string pattern = (other / "zeb-trash-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path item = pattern;
    std::ofstream(item / "data.bin") << "d";
    const bool moved = cFile(cUNCPath(cStringBase(item.string() + "/"))).recycle();
    // Both outcomes are allowed, but the answer has to agree with the disk: true with the item
    // gone, or false with it still there.
    EXPECT_EQ(moved, !fs::exists(item));
    if (!moved) {
        EXPECT_EQ(readFile(item / "data.bin"), "d");
    }
    // Never into the home trash of another file system.
    EXPECT_FALSE(fs::exists(folder / "xdg-data" / "Trash" / "files" / item.filename()));
    // Cleans up after either outcome, in the old place and in the trash folder of that file
    // system; whatever isn't there is ignored.
    std::error_code ignored;
    fs::remove_all(item, ignored);
    const fs::path trash = other / (".Trash-" + std::to_string(::getuid()));
    fs::remove_all(trash / "files" / item.filename(), ignored);
    fs::remove(trash / "info" / (item.filename().string() + ".trashinfo"), ignored);
    ::unsetenv("XDG_DATA_HOME");
}

TEST_F(FileTest, TemporaryFilesAreCreatedPrivatelyAndUniquely)
{
    cFile* first = cFile::createTemporaryFile(cStringBase("zip"));
    cFile* second = cFile::createTemporaryFile(cStringBase("zip"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The same extension twice still gives two different files.
    EXPECT_FALSE(first->equals(second));
    EXPECT_TRUE(first->exists()); // made at once: nobody can take the name meanwhile
    EXPECT_EQ(first->getPath().getPath().getFilename().getExtension(), "zip");
    struct stat info {};
    ASSERT_EQ(::stat(first->toFileSystemPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(first->getPath().getParent(1).toFileSystemPath().c_str(), &info), 0);
    // The folder around the file is closed to other users too, so they can't list or swap what is
    // in it.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    first->remove();
    second->remove();

    cFile* here = cFile::createTemporaryFileIn(cUNCPath(cStringBase(path("") + "/")));
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(here->getPath().getParent(1).toFileSystemPath(), folder.string() + "/");
    // A slash in the extension would lead out of the temporary folder, so no file is made.
    EXPECT_EQ(cFile::createTemporaryFile(cStringBase("../x")), nullptr);
}

TEST_F(FileTest, ReplaceWithPutsTheReplacementInPlace)
{
    write("doc.xml", "old");
    write("new.xml", "new");
    cFile doc = file("doc.xml");
    // Both files must exist: a missing target is not created, and a missing replacement leaves the
    // target's content as it was.
    EXPECT_FALSE(file("missing.xml").replaceWith(file("new.xml")));
    EXPECT_FALSE(doc.replaceWith(file("absent.xml")));
    EXPECT_EQ(readFile(path("doc.xml")), "old");
    EXPECT_TRUE(doc.replaceWith(file("new.xml")));
    EXPECT_EQ(readFile(path("doc.xml")), "new");
    // The replacement is moved, not copied: its old name is gone.
    EXPECT_FALSE(fs::exists(folder / "new.xml"));
}

TEST_F(FileTest, AReplacedFileKeepsItsMode)
{
    struct sCase
    {
        unsigned file, replacement;
    };
    // The target's mode wins in both directions: 0644 over 0600 must not end up narrower, 0600
    // over 0644 must not end up readable by others, and the read-only 0444 can still be replaced.
    // The trace prints the mode in decimal, so 0644 shows as 420.
    for (const sCase& c : {sCase{0644, 0600}, sCase{0640, 0600}, sCase{0600, 0644}, sCase{0444, 0600}}) {
        SCOPED_TRACE(c.file);
        write("kept.xml", "old");
        write("written.xml", "new");
        ::chmod(path("kept.xml").c_str(), c.file);
        ::chmod(path("written.xml").c_str(), c.replacement);
        ASSERT_TRUE(file("kept.xml").replaceWith(file("written.xml")));
        EXPECT_EQ(readFile(path("kept.xml")), "new");
        struct stat info {};
        ASSERT_EQ(::stat(path("kept.xml").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, c.file);
        ::chmod(path("kept.xml").c_str(), 0644);
    }
}

TEST_F(FileTest, IteratorListsFilesAndFolders)
{
    write("list/a.txt", "a");
    write("list/sub/b.txt", "b");
    std::vector<std::string> seen;
    for (cFileIterator it(cUNCPath(cStringBase(path("list")))); it.isValid(); it.next())
        seen.push_back(it.current()->getPath().toString().toStdString());
    // Sorted because a folder's entries come in no fixed order. Two entries mean that sub was
    // listed, with its closing slash, but not entered: b.txt is missing from the list.
    std::sort(seen.begin(), seen.end());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], path("list/a.txt"));
    EXPECT_EQ(seen[1], path("list/sub/"));
    cFileIterator none(cUNCPath(cStringBase(path("absent/"))));
    EXPECT_FALSE(none.isValid());
}

TEST_F(FileTest, AdministratorToolsGetTheirArgumentsWithoutAShell)
{
    zebPlatform::RecordingAdministratorLauncher launcher;
    zebPlatform::AdministratorLauncher::setShared(&launcher);
    // The space, the semicolon and the tilde would each mean something to a shell; here they must
    // arrive unchanged within a single argument.
    const cFile target = file("sys dir/x; rm -rf ~");
    EXPECT_TRUE(target.makeDirectories());
    EXPECT_TRUE(target.takeOwnership());
    // A cancelled request is recorded like the others, which makes three below, but the caller
    // gets false.
    launcher.answer = zebPlatform::AdministratorLauncher::CANCELLED;
    EXPECT_FALSE(target.takeOwnership());
    // The launcher lives on this test's stack, so it is taken back before the first ASSERT, which
    // could return early and leave a dangling pointer.
    zebPlatform::AdministratorLauncher::setShared(nullptr);
    ASSERT_EQ(launcher.requests.size(), 3u);
    EXPECT_EQ(launcher.requests[0].program, "/bin/mkdir");
    // The folder made is the target's parent, not the target, and "--" keeps a path that starts
    // with a dash from being read as an option.
    EXPECT_EQ(launcher.requests[0].arguments, (std::vector<std::string>{"-p", "--", path("sys dir")}));
    EXPECT_EQ(launcher.requests[1].program, "/bin/chown");
    EXPECT_EQ(launcher.requests[1].arguments.front(), "-h"); // the link itself, never its target
    EXPECT_EQ(launcher.requests[1].arguments.back(), path("sys dir/x; rm -rf ~"));
}

TEST_F(FileTest, SystemLocationsFollowTheDesktopFolders)
{
    ::setenv("XDG_CONFIG_HOME", path("config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", path("data").c_str(), 1);
    cUNCPath* preferences = cSystemLocation::getPath(cSystemLocationType::USER_LIBRARY_PREFERENCES_DIRECTORY);
    ASSERT_NE(preferences, nullptr);
    // The variable has no closing slash, but the path gets one, which marks it as a folder.
    EXPECT_EQ(preferences->toString().toStdString(), path("config") + "/");
    cUNCPath* support = cSystemLocation::getPath(cSystemLocationType::APPLICATION_SUPPORT_DIRECTORY);
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->toString().toStdString(), path("data") + "/");
    // Without an application name there is no application folder.
    EXPECT_EQ(cSystemLocation::getPath(cSystemLocationType::USER_APPLICATION_SPECIFIC_DATA_DIRECTORY), nullptr);
    cUNCPath* temp = cSystemLocation::getPath(cSystemLocationType::TEMP_DIRECTORY);
    ASSERT_NE(temp, nullptr);
    EXPECT_TRUE(temp->isDirectory());
    EXPECT_TRUE(cFile(*temp).isDirectory());
    EXPECT_EQ(cSystemLocation::getPath(nullptr), nullptr);
    // A type may have no path on this system; each one that has must give an absolute folder.
    for (int i = 0; i < cSystemLocationType::getValues()->getCount(); ++i) {
        const cSystemLocationType* type = cSystemLocationType::getValues()->get(i);
        if (cUNCPath* folder = cSystemLocation::getPath(type)) {
            EXPECT_TRUE(folder->isDirectory()) << type->toString().toStdString();
            EXPECT_TRUE(folder->isAbsolute()) << type->toString().toStdString();
        }
    }
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
}

TEST_F(FileTest, FileFinderSearchesTheLaunchFolderAndTheBundle)
{
    EXPECT_EQ(cApplicationFileFinder::findFile(cStringBase("no-such-file.xyz")), nullptr);
    zebTypes::tPointer<cUNCPath> resources =
        cSystemLocation::getPath(cSystemLocationType::APPLICATION_BUNDLE_RESOURCES_DIRECTORY);
    ASSERT_TRUE(resources);
    std::vector<zebPlatform::DirectoryEntry> entries;
    ASSERT_TRUE(zebPlatform::listDirectory(resources->toFileSystemPath(), entries));
    for (const zebPlatform::DirectoryEntry& entry : entries) {
        // The finder is asked for a plain file, and the first one in the bundle will do, so the
        // test depends on no particular name.
        if (entry.isDirectory)
            continue;
        cFile* found = cApplicationFileFinder::findFile(cStringBase(entry.name));
        ASSERT_NE(found, nullptr) << entry.name;
        EXPECT_TRUE(found->exists());
        break;
    }
}
