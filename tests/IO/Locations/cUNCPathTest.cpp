/*
 * Checks how locations are combined and compared: relative paths joined to a base, parents and
 * ancestors, URI references resolved against a base URI, and paths that carry a host. The tables
 * build objects from text and compare their text form, so normalising is tested along with
 * joining. A cUNCPath also travels through its file URL and back, which ties it to the cURI
 * escaping tested before. The last test combines joining with the ancestor test, the two steps
 * that decide where an archive entry may be written.
 */
#include <gtest/gtest.h>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Locations/cURI.h"

using namespace zebIO;
using zebCore::cStringBase;

namespace {
// Recycles the memory manager's pool around each test, since the tests create objects that they do
// not delete, such as the path handed to equals.
class LocationFixture : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};
} // namespace

TEST_F(LocationFixture, PathJoinsAgainstABase)
{
    struct sCase
    {
        const char* base;
        const char* relative;
        const char* joined;
    };
    // A base without a trailing slash names a document, whose last component goes before the join.
    // For "/data/scenes/doc.xml" and "../x.png", first "doc.xml" goes, then ".." removes "scenes",
    // leaving "/data/x.png". An empty relative text leaves the base whole, document included, and
    // an absolute one replaces it. In "rel/doc.xml" with two "..", the first removes "rel" and the
    // second has nothing to remove and is kept.
    const sCase cases[] = {
        {"/data/scenes/", "angle.xml", "/data/scenes/angle.xml"},
        {"/data/scenes/doc.xml", "angle.xml", "/data/scenes/angle.xml"},
        {"/data/scenes/doc.xml", "../x.png", "/data/x.png"},
        {"/data/scenes/doc.xml", "", "/data/scenes/doc.xml"},
        {"/data/scenes/doc.xml", "/abs/y", "/abs/y"},
        {"rel/doc.xml", "..\\..\\up", "../up"},
        {"/a/", "../../../../b", "/b"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.relative);
        EXPECT_EQ(cPath(cPath(cStringBase(c.base)), cStringBase(c.relative)).toString(), c.joined);
    }
}

TEST_F(LocationFixture, PathComponentsParentsAndAncestors)
{
    const cPath path(cStringBase("/a/b/c.txt"));
    zebCore::cArrayList<zebCore::cString*>* components = path.getComponents();
    ASSERT_EQ(components->size(), 3);
    EXPECT_EQ(*components->get(2), "c.txt");
    EXPECT_EQ(path.getParent(1).toString(), "/a/b/");
    // Asking for more levels than there are stops at the root of an absolute path.
    EXPECT_EQ(path.getParent(5).toString(), "/");
    EXPECT_TRUE(cPath(cStringBase("/a/")).isAncestorOf(path));
    // An ancestor must lie strictly above the other path, whereas contains also accepts the path
    // itself.
    EXPECT_FALSE(path.isAncestorOf(path));
    EXPECT_TRUE(path.contains(path));
    EXPECT_FALSE(cPath(cStringBase("a/")).isAncestorOf(path)); // relative against absolute
    EXPECT_FALSE(cPath(cStringBase("/a/bb")).isAncestorOf(cPath(cStringBase("/a/b/c"))));
    EXPECT_TRUE(path.equals(new cPath(cStringBase("/a//b/./c.txt"))));
    // Serialised and read back.
    cPath read;
    read.fromSerializedString(path.toSerializedString());
    EXPECT_TRUE(read.equalsPath(path));
}

TEST_F(LocationFixture, URIResolvesReferences)
{
    struct sCase
    {
        const char* base;
        const char* reference;
        const char* resolved;
    };
    // Each kind of reference keeps a different share of the base. "?r=2" replaces only the query,
    // "//other.example/y" keeps just the scheme, and a reference with its own scheme keeps nothing
    // but still has its dots resolved. A base with a host and no path counts as the root, so "a"
    // becomes "/a". Surplus ".." steps end at the root and never reach the host.
    const sCase cases[] = {
        {"http://h.example/v1/list.xml", "v2/id/manifest.xml", "http://h.example/v1/v2/id/manifest.xml"},
        {"http://h.example/v1/", "../files/a.zip", "http://h.example/files/a.zip"},
        {"http://h.example/v1/x?q=1", "?r=2", "http://h.example/v1/x?r=2"},
        {"http://h.example/v1/x", "//other.example/y", "http://other.example/y"},
        {"http://h.example/v1/x", "https://s.example/./a/../b", "https://s.example/b"},
        {"http://h.example", "a", "http://h.example/a"},
        {"file:///data/set/", "./sub/./f.raw#part", "file:///data/set/sub/f.raw#part"},
        {"http://h.example/a/b", "../../../../c", "http://h.example/c"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.reference);
        EXPECT_EQ(cURI(cURI(cStringBase(c.base)), cStringBase(c.reference)).toString(), c.resolved);
    }
}

TEST_F(LocationFixture, URIPartsEscapingAndComparison)
{
    const cURI uri(cStringBase("HTTP://user@Host.example:8080/a b/\xC3\xA9.html?x=1&y=\"2\"#top"));
    EXPECT_EQ(uri.getScheme(), "http");
    EXPECT_EQ(uri.getAuthority(), "user@Host.example:8080");
    EXPECT_EQ(uri.getHost(), "Host.example");
    // The query comes without its "?", but the fragment comes with its "#".
    EXPECT_EQ(uri.getQuery(), "x=1&y=\"2\"");
    EXPECT_EQ(uri.getFragment(), "#top");
    // Writing escapes the space, the quotes and the two UTF-8 bytes of the accented letter, but
    // leaves the separators and the scheme's case alone.
    EXPECT_EQ(uri.toString(), "HTTP://user@Host.example:8080/a%20b/%C3%A9.html?x=1&y=%222%22#top");
    EXPECT_EQ(cURI(uri.toString()).getText(), uri.getText());
    EXPECT_EQ(uri.getPath().toString(), "/a b/\xC3\xA9.html");
    // The fragment's "#" is written once.
    EXPECT_EQ(cURI(cStringBase("a.html#x")).toString(), "a.html#x");
    EXPECT_EQ(cURI(cStringBase("a.html")).getFragment(), "");

    EXPECT_TRUE(cURI(cStringBase("file:///A/b.XML")).equalsURI(cURI(cStringBase("FILE:///a/B.xml"))));
    // The query takes part in the comparison, while the row before shows that letter case does
    // not, even in the path.
    EXPECT_FALSE(cURI(cStringBase("file:///a/b.xml?x")).equalsURI(cURI(cStringBase("file:///a/b.xml"))));
    EXPECT_TRUE(cURI(cStringBase("http://h/p?x#y")).equalsIgnoringQueryAndFragment(cURI(cStringBase("HTTP://H/P"))));

    cURI held(cStringBase("http://old.example/"));
    held.assign(cURI(cStringBase("https://new.example/api/")));
    EXPECT_EQ(held.getScheme(), "https");
    EXPECT_EQ(held.toString(), "https://new.example/api/");

    // With true, the separators are escaped as well: "&" becomes %26, "=" becomes %3D and "/"
    // becomes %2F, so the result can stand as a single part of a URI.
    EXPECT_EQ(cURI::encode(cStringBase("a b&c=d/e"), true), "a%20b%26c%3Dd%2Fe");
    // The three escapes form one UTF-8 character and are decoded together, while the malformed %zz
    // is kept.
    EXPECT_EQ(cURI::decode(cStringBase("%E2%82%AC%zz")), "\xE2\x82\xAC%zz");
    EXPECT_EQ(cURI::decode(cStringBase("%FF%FE")), "%FF%FE"); // not UTF-8: kept
}

TEST_F(LocationFixture, UNCPathsParse)
{
    struct sCase
    {
        const char* text;
        const char* host;
        const char* path;
        bool folder;
        const char* text2; // text form
    };
    // Two leading slashes or backslashes introduce a host. A file URL is decoded and may name a
    // host too, but "localhost" means this machine and leaves the host empty.
    const sCase cases[] = {
        {"/Users/a/Lessons/", "", "/Users/a/Lessons/", true, "/Users/a/Lessons/"},
        {"index.html", "", "index.html", false, "index.html"},
        {"//server/share/x.zlp", "server", "/share/x.zlp", false, "//server/share/x.zlp"},
        {"\\\\server\\share\\x.zlp", "server", "/share/x.zlp", false, "//server/share/x.zlp"},
        {"file:///tmp/a%20b/c.xml", "", "/tmp/a b/c.xml", false, "/tmp/a b/c.xml"},
        {"file://localhost/tmp/x/", "", "/tmp/x/", true, "/tmp/x/"},
        {"FILE://nas/v/x", "nas", "/v/x", false, "//nas/v/x"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.text);
        const cUNCPath path{cStringBase(c.text)};
        EXPECT_EQ(path.getHost(), c.host);
        EXPECT_EQ(path.getPath().toString(), c.path);
        EXPECT_EQ(path.isDirectory(), c.folder);
        EXPECT_EQ(path.toString(), c.text2);
        // The file URL reads back as the same path.
        EXPECT_TRUE(cUNCPath(path.toURIString()).equalsPath(path)) << path.toURIString().toStdString();
        // Converting through a cURI object must agree with going through the URL text.
        EXPECT_TRUE(cUNCPath(cURI(path)).equalsPath(path));
    }
    // "#" and "?" are legal in file names, but unescaped in a URL they would start a fragment or
    // query and cut the path short.
    EXPECT_EQ(cUNCPath(cStringBase("/a b/#1?.txt")).toURIString(), "file:///a%20b/%231%3F.txt");
}

TEST_F(LocationFixture, UNCPathJoinsAndParents)
{
    struct sCase
    {
        const char* base;
        const char* relative;
        const char* joined;
    };
    const sCase cases[] = {
        {"/lessons/", "a/b/index.html", "/lessons/a/b/index.html"},
        {"/lessons/page.html", "img/x.png", "/lessons/img/x.png"},
        {"/lessons", "x", "/x"}, // not a folder: the last component goes
        {"/lessons/a/", "../b/./c", "/lessons/b/c"},
        {"//host/share/", "x/", "//host/share/x/"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.relative);
        EXPECT_EQ((cUNCPath(cStringBase(c.base)) + cStringBase(c.relative)).toString(), c.joined);
    }
    // In this constructor an absolute text replaces the base path.
    EXPECT_EQ(cUNCPath(cUNCPath(cStringBase("/data/")), cStringBase("/abs/f")).toString(), "/abs/f");
    EXPECT_EQ(cUNCPath(cUNCPath(cStringBase("/data/")), cStringBase("sub/f")).toString(), "/data/sub/f");

    const cUNCPath file(cStringBase("//h/a/b/c.txt"));
    EXPECT_EQ(file.getParent(1).toString(), "//h/a/b/");
    EXPECT_EQ(file.getParent(2).toString(), "//h/a/");
    // The path has three components, so going up three levels leaves none and the result is empty,
    // where cPath::getParent stops at "/".
    EXPECT_TRUE(file.getParent(3).isEmpty());
    EXPECT_TRUE(file.getParent(1).isAncestorOf(file));
    // Host names are compared without regard to case.
    EXPECT_TRUE(cUNCPath(cStringBase("//H/a/")).contains(file));
    EXPECT_FALSE(cUNCPath(cStringBase("/a/")).contains(file)); // other host
    // The result starts below the folder and carries no host. For a file outside the folder, as in
    // the next check, it is empty.
    EXPECT_EQ(cUNCPath(cStringBase("//h/a/")).getRelativePath(file).toString(), "b/c.txt");
    EXPECT_TRUE(cUNCPath(cStringBase("//h/x/")).getRelativePath(file).isEmpty());
    EXPECT_TRUE(cUNCPath(cStringBase("//h/a/b/c.txt")).equalsPath(cUNCPath(cStringBase("//H/a/b/./c.txt"))));
}

// What an extractor does with entry names from an archive: target folder + entry name, then
// the ancestor test. No name may land outside the folder while passing the test.
TEST_F(LocationFixture, HostileEntryNamesNeverLeaveTheFolder)
{
    const cUNCPath target(cStringBase("/srv/lessons/new/"));
    const char* names[] = {
        "../../etc/passwd", "..\\..\\etc\\passwd", "/etc/passwd", "\\etc\\passwd", "C:\\Windows\\x.dll",
        "C:/x", "a/../../b", "a/./../../../../x", "..", ".", "a/b/../../..", "\\\\host\\share\\x",
        "//host/share/x", "a\\..\\..\\x", "....//x", "%2e%2e/x",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const cUNCPath destination = target + cPath(cStringBase(name));
        const std::string text = destination.toString().toStdString();
        // A destination that fails the ancestor test counts as refused, and nothing more is asked
        // of it. One that passes must really lie below the folder.
        if (target.isAncestorOf(destination)) {
            // Searching backwards from position 0 can only match at the very start, so this asks
            // whether the text begins with the folder.
            EXPECT_EQ(text.rfind("/srv/lessons/new/", 0), 0u) << text;
            EXPECT_EQ(text.find("/../"), std::string::npos) << text;
        }
    }
    EXPECT_FALSE(target.isAncestorOf(target + cPath(cStringBase("../../etc/passwd"))));
    // Adding an absolute cPath with + keeps it beneath the folder, unlike the constructor that
    // takes a base and a text, where "/abs/f" replaces the base.
    EXPECT_TRUE(target.isAncestorOf(target + cPath(cStringBase("/etc/passwd"))));
}
