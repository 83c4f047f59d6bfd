/*
 * Checks how file names, paths and URIs are cut into parts and written back as text. Each table
 * row builds an object from text and compares its parts with the expected ones. A cURI hands out a
 * cPath, which hands out a cFilename, so the extension column of the URI table passes through all
 * three classes. The last test reaches the same classes by name through the class registry and
 * creates instances from there.
 */
#include <gtest/gtest.h>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "IO/Locations/cFilename.h"
#include "IO/Locations/cPath.h"
#include "IO/Locations/cURI.h"

using namespace zebIO;
using zebCore::cStringBase;

TEST(FilenameTest, SplitsAtTheLastDot)
{
    struct sCase
    {
        const char* text;
        const char* name;
        const char* extension;
        const char* fullName;
    };
    // Only the last dot counts, so "a.b.aiff" splits into "a.b" and "aiff". A trailing dot is lost
    // from the full name, while a leading dot leaves the name empty and makes the rest the
    // extension.
    const sCase cases[] = {
        {"a.wav", "a", "wav", "a.wav"},
        {"Sound.WAV", "Sound", "WAV", "Sound.WAV"},
        {"a.b.aiff", "a.b", "aiff", "a.b.aiff"},
        {"noext", "noext", "", "noext"},
        {"trailing.", "trailing", "", "trailing"},
        {".hidden", "", "hidden", ".hidden"},
        {"", "", "", ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.text);
        const cFilename filename{cStringBase(c.text)};
        EXPECT_EQ(filename.getName(), c.name);
        EXPECT_EQ(filename.getExtension(), c.extension);
        EXPECT_EQ(filename.getFullName(), c.fullName);
        EXPECT_EQ(filename.toString(), c.fullName);
        // A copy must carry the split parts as well as the text.
        const cFilename copy(filename);
        EXPECT_EQ(copy.getExtension(), c.extension);
    }
}

TEST(PathTest, ParsesAndNormalises)
{
    struct sCase
    {
        const char* text;
        const char* normalised;
        bool absolute;
        bool folder;
        int components;
        const char* extension;
    };
    // Backslashes count as separators, and ".." removes the component before it: "/a/./b/../c.wav"
    // loses "." and "b" and keeps two components. With nothing left to remove, ".." is dropped in
    // an absolute path but kept in a relative one, so "/../../etc/x" gives "/etc/x" and
    // "a/../../x" gives "../x". "a/b/.." still names the folder "a/", whereas "a/.." leaves an
    // empty path that is no folder.
    const sCase cases[] = {
        {"/sounds/17.wav", "/sounds/17.wav", true, false, 2, "wav"},
        {"sounds\\en\\17.aiff", "sounds/en/17.aiff", false, false, 3, "aiff"},
        {"/a/./b/../c.wav", "/a/c.wav", true, false, 2, "wav"},
        {"a//b/", "a/b/", false, true, 2, ""},
        {"/../../etc/x", "/etc/x", true, false, 2, ""},
        {"../x.wav", "../x.wav", false, false, 2, "wav"},
        {"a/../../x", "../x", false, false, 2, ""},
        {"a/b/..", "a/", false, true, 1, ""},
        {"a/b/.", "a/b/", false, true, 2, ""},
        {"/", "/", true, true, 0, ""},
        {"", "", false, false, 0, ""},
        {".", "", false, false, 0, ""},
        {"a/..", "", false, false, 0, ""},
        {"noext", "noext", false, false, 1, ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.text);
        const cPath path{cStringBase(c.text)};
        EXPECT_EQ(path.toString(), c.normalised);
        EXPECT_EQ(path.isAbsolute(), c.absolute);
        EXPECT_EQ(path.isDirectory(), c.folder);
        // The leading slash is not a component, so "/" has none although it is absolute and a
        // folder.
        EXPECT_EQ(path.getComponentCount(), c.components);
        EXPECT_EQ(path.getFilename().getExtension(), c.extension);
        // Parsing the text form again changes nothing.
        EXPECT_EQ(cPath(path.toString()).toString(), c.normalised);
    }
}

TEST(PathTest, FolderPathsHaveNoFilename)
{
    // The trailing slash makes this a folder, however much its last component looks like a file
    // name.
    EXPECT_EQ(cPath(cStringBase("/a/b.wav/")).getFilename().getFullName(), "");
    EXPECT_EQ(cPath(cStringBase("/a/b.wav")).getFilename().getFullName(), "b.wav");
    cPath path(cStringBase("/x/y.wav"));
    // Parsing again replaces everything held before, including the absolute flag.
    path.parse(cStringBase("z.aiff"));
    EXPECT_EQ(path.toString(), "z.aiff");
    EXPECT_FALSE(path.isAbsolute());
}

TEST(URITest, SplitsTheText)
{
    struct sCase
    {
        const char* text;
        const char* scheme;
        const char* authority;
        const char* path;
        const char* extension;
    };
    // The query and fragment are cut off before the path is read, so ".mp3" and ".aiff" in the
    // second row do not affect the extension. The scheme is put in lower case, while the authority
    // keeps its case. "1st:" is no scheme because it starts with a digit, and it stays in the
    // path. Malformed escapes such as %zz stay as written, and so does %00, which would otherwise
    // put a zero byte into the path.
    const sCase cases[] = {
        {"file:///tmp/sounds/17.wav", "file", "", "/tmp/sounds/17.wav", "wav"},
        {"HTTP://Host.example:80/p/q.WAV?x=1.mp3#f.aiff", "http", "Host.example:80", "/p/q.WAV", "WAV"},
        {"17.aiff", "", "", "17.aiff", "aiff"},
        {"sounds/17.wav#start", "", "", "sounds/17.wav", "wav"},
        {"file:///a%20b/c%2Ewav", "file", "", "/a b/c.wav", "wav"},
        {"file:///bad%zz%4.wav", "file", "", "/bad%zz%4.wav", "wav"},
        {"file:///cut%00.wav", "file", "", "/cut%00.wav", "wav"},
        {"mailto:someone@example.org", "mailto", "", "someone@example.org", "org"},
        {"1st:thing", "", "", "1st:thing", ""},
        {"//server/share/x.wav", "", "server", "/share/x.wav", "wav"},
        {"file://localhost/x/y.aiff", "file", "localhost", "/x/y.aiff", "aiff"},
        {"resource:///Sounds/", "resource", "", "/Sounds/", ""},
        {"", "", "", "", ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.text);
        const cURI uri{cStringBase(c.text)};
        EXPECT_EQ(uri.getScheme(), c.scheme);
        EXPECT_EQ(uri.getAuthority(), c.authority);
        EXPECT_EQ(uri.getPath().toString(), c.path);
        EXPECT_EQ(uri.getPath().getFilename().getExtension(), c.extension);
        // The text form keeps the original spelling, such as "HTTP" and "%2E", even though
        // getScheme and getPath return converted parts.
        EXPECT_EQ(uri.toString(), c.text);
        const cURI copy(uri);
        EXPECT_EQ(copy.toString(), c.text);
        EXPECT_EQ(copy.getScheme(), c.scheme);
    }
}

TEST(URITest, ValueClassesAreRegisteredWithFactories)
{
    // The test does not delete the instances it creates. The pool is recycled before the loop and
    // again after it.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    for (const char* name : {"zebIO::cURI", "zebIO::cPath", "zebIO::cFilename"}) {
        SCOPED_TRACE(name);
        const zebCore::cClass* c = zebCore::cClass::getClassForName(name);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isRegistered());
        zebCore::cObject* made = c->createInstance();
        ASSERT_NE(made, nullptr);
        // Comparing addresses relies on one cClass object standing for a class, whether it is
        // found by name or asked from an instance.
        EXPECT_EQ(made->getClass(), c);
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
