// `cmake --install` into a new prefix, as a user or a packager makes it: the programs, their
// libraries found from the prefix wherever it is, the whole bundle with the demo body, the
// desktop entries (clean under desktop-file-validate, naming the installed programs, their
// icon and the lesson archives' type), and the installed programs starting as the build tree's
// do. The prefix holds a blank, which the desktop entries must quote.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Install/support/Installation.h"

namespace installTestFast {

using namespace installTest;
namespace fs = std::filesystem;

// Installs once for the whole suite, since the tests share a single prefix and only inspect it or
// start programs from it. SetUp checks the result with a fatal assertion, so when the installation
// failed each test body is skipped and the log is shown instead.
class InstallTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { installation = new cInstallation("pre fix"); }
    static void TearDownTestSuite()
    {
        delete installation;
        installation = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(installation->installed()) << installation->log(); }

    static std::string path(const std::string& relative) { return installation->path(relative); }

    // Static because the suite-wide functions and path use it without a test object. It is null
    // outside the time between SetUpTestSuite and TearDownTestSuite.
    static inline cInstallation* installation = nullptr;
};

// The keys of a desktop entry's main group.
std::map<std::string, std::string> desktopEntry(const std::string& file)
{
    std::map<std::string, std::string> keys;
    std::istringstream lines(readFile(file));
    std::string line;
    bool inMainGroup = false;
    while (std::getline(lines, line)) {
        // Each group header switches collecting on or off, so keys of later groups such as
        // "[Desktop Action ...]" cannot replace those of the main group.
        if (!line.empty() && line[0] == '[')
            inMainGroup = line == "[Desktop Entry]";
        // Splits at the first equals sign, so a value may contain more of them: "Exec=a b=c" gives
        // the key "Exec" and the value "a b=c". A repeated key keeps its last value.
        const std::string::size_type equals = line.find('=');
        if (inMainGroup && equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

// A PNG file's width and height from its header; 0 by 0 when it is not one.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& file)
{
    const std::string bytes = readFile(file);
    // The 8-byte signature is followed by a 4-byte chunk length, the type "IHDR" at 12, the width
    // at 16 and the height at 20. Fewer than 24 bytes cannot hold both numbers.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        // PNG numbers are big-endian: 00 00 01 00 gives 256. The cast to unsigned char keeps bytes
        // from 0x80 up from being sign-extended and filling the upper bits.
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    return {number(16), number(20)};
}

// Symbolic links are followed, so a link to a suitable file passes. Only the owner's execute bit
// counts.
bool isExecutableFile(const std::string& file)
{
    struct stat info{};
    return stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IXUSR) != 0;
}

} // namespace installTestFast

using namespace installTestFast;

TEST_F(InstallTest, PutsTheProgramsTheirLibrariesAndTheBundleInThePrefix)
{
    // ABSENT rows guard against files that must not reach the prefix at all.
    enum Kind { EXECUTABLE, FILE, FOLDER, ABSENT };
    struct Case
    {
        const char* path;
        Kind kind;
    };
    const Case cases[] = {
        {"bin/pelorin", EXECUTABLE},
        {"libexec/pelorin/kestrin", EXECUTABLE},
        // Kestrin is Pelorin's helper: not on the user's PATH.
        {"bin/kestrin", ABSENT},
        {"lib/libzebCore.so", FILE},
        {"lib/libzebUI.so", FILE},
        {"lib/libzebGtk.so", FILE},
        {"lib/libpelorinApp.so", FILE},
        {"lib/libkestrinApp.so", FILE},
        {"lib/libzebKestrinFramework.so", FILE},
        {"lib/pelorin/web-extensions/libpelorin-web-extension.so", FILE},
        {"share/pelorin/Info.strings", FILE},
        {"share/pelorin/English.lproj/Localizable.strings", FILE},
        {"share/pelorin/Deployment.xml", FILE},
        {"share/pelorin/About.png", FILE},
        {"share/pelorin/data/net.halvane.plm.synthetic/manifest.xml", FILE},
        {"share/pelorin/data/net.halvane.plm.synthetic/scene.zip", FILE},
        {"share/pelorin/data/net.halvane.plm.synthetic/volumes", FOLDER},
        {"share/applications/net.halvane.Pelorin.desktop", FILE},
        {"share/applications/net.halvane.Kestrin.desktop", FILE},
        {"share/mime/packages/net.halvane.Pelorin.xml", FILE},
        // The tests' own signer stays in the build tree.
        {"share/pelorin/test-signer.pem", ABSENT},
        {"share/pelorin/test-signer.key", ABSENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string file = path(c.path);
        // The overloads taking an error code answer false for a missing path instead of throwing,
        // so one bad row does not end the loop.
        std::error_code error;
        switch (c.kind) {
        case EXECUTABLE: EXPECT_TRUE(isExecutableFile(file)); break;
        case FILE: EXPECT_TRUE(fs::is_regular_file(file, error)); break;
        case FOLDER: EXPECT_TRUE(fs::is_directory(file, error)); break;
        case ABSENT: EXPECT_FALSE(fs::exists(file, error)); break;
        }
    }
}

TEST_F(InstallTest, InstallsEveryFileOfTheBuildTreesBundleButTheTestSigner)
{
    const fs::path built = ZEB_BUILD_BUNDLE_DIR;
    const fs::path installed = path("share/pelorin");
    int files = 0;
    // Walks from the build tree to the prefix, so a missing copy is noticed but an extra file in
    // the installed bundle is not.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), built);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test on the file name.
        const bool testSigner = relative.filename().string().rfind("test-signer", 0) == 0;
        std::error_code error;
        const fs::path copy = installed / relative;
        if (testSigner) {
            EXPECT_FALSE(fs::exists(copy, error)) << relative;
            continue;
        }
        ++files;
        // Fatal because the size query on the next line throws for a file that does not exist.
        ASSERT_TRUE(fs::is_regular_file(copy, error)) << relative << " is not installed";
        // Only sizes are compared, not contents.
        EXPECT_EQ(fs::file_size(copy), entry.file_size()) << relative;
    }
    // Keeps the test from passing on an empty or nearly empty bundle, where the loop would have
    // had little to compare.
    EXPECT_GT(files, 100);
    // Nothing anywhere in the prefix is the tests' signer.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(installation->prefix()))
        EXPECT_EQ(entry.path().filename().string().find("test-signer"), std::string::npos) << entry.path();
}

TEST_F(InstallTest, ProgramsAndLibrariesFindTheLibrariesOfThePrefix)
{
    const std::string scratch = installation->scratch();
    // Names no LD_LIBRARY_PATH, so that the libraries have to be found through the run paths
    // stored in the files.
    const std::map<std::string, std::string> environment = {{"PATH", "/usr/bin:/bin"}};
    std::vector<std::string> objects = {path("bin/pelorin"), path("libexec/pelorin/kestrin"), path("bin/volumepack")};
    // Looks at the top level of lib only, and at names ending in ".so": a versioned "libx.so.1"
    // has the extension ".1" and is passed over.
    for (const fs::directory_entry& entry : fs::directory_iterator(path("lib")))
        if (entry.path().extension() == ".so")
            objects.push_back(entry.path().string());
    ASSERT_GT(objects.size(), 20u);
    for (const std::string& object : objects) {
        SCOPED_TRACE(object);
        // The run path is relative to the object, never the build tree's.
        const sOutcome dynamic = run({"/usr/bin/readelf", "-d", object}, environment, scratch);
        ASSERT_EQ(dynamic.exitCode, 0) << dynamic.err;
        EXPECT_NE(dynamic.out.find("RUNPATH"), std::string::npos);
        // readelf prints the run path in brackets, so including the bracket demands that $ORIGIN
        // opens the list, ahead of any other folder.
        EXPECT_NE(dynamic.out.find("[$ORIGIN"), std::string::npos) << dynamic.out;
        EXPECT_EQ(dynamic.out.find(ZEB_BUILD_DIR), std::string::npos) << dynamic.out;
    }
    // Each of the project's libraries a program needs resolves into the prefix.
    for (const std::string& program : {path("bin/pelorin"), path("libexec/pelorin/kestrin"), path("bin/volumepack")}) {
        SCOPED_TRACE(program);
        const sOutcome libraries = run({"/usr/bin/ldd", program}, environment, scratch);
        ASSERT_EQ(libraries.exitCode, 0) << libraries.err;
        EXPECT_EQ(libraries.out.find("not found"), std::string::npos) << libraries.out;
        std::istringstream lines(libraries.out);
        std::string line;
        int own = 0;
        while (std::getline(lines, line)) {
            // ldd writes "name => path (address)" for a library it looked up. Lines without an
            // arrow, such as the loader's, have no path to compare.
            const std::string::size_type arrow = line.find(" => ");
            if (arrow == std::string::npos)
                continue;
            std::string name = line.substr(0, arrow);
            name.erase(0, name.find_first_not_of(" \t"));
            // System libraries may come from anywhere, so only names with one of the project's
            // prefixes are held to the prefix.
            if (name.rfind("libzeb", 0) != 0 && name.rfind("libpelorin", 0) != 0 && name.rfind("libkestrin", 0) != 0)
                continue;
            ++own;
            // Takes the text between the arrow and " (". With "\tlibzebUI.so => /p/lib/libzebUI.so
            // (0x7f)" the arrow is at 12 and the bracket at 34, which leaves 34 - 12 - 4 = 18
            // characters from position 16. A blank within the path does no harm.
            const std::string resolved = line.substr(arrow + 4, line.find(" (") - arrow - 4);
            // Both sides are normalised because a path found through $ORIGIN may still contain
            // "..".
            EXPECT_EQ(fs::weakly_canonical(resolved), fs::weakly_canonical(path("lib") + "/" + name)) << line;
        }
        // At least three of the project's libraries must have been seen, otherwise the loop could
        // have passed without comparing anything.
        EXPECT_GT(own, 2);
    }
}

TEST_F(InstallTest, DesktopEntriesAreCleanAndNameTheInstalledProgramsTheirIconAndType)
{
    const std::string scratch = installation->scratch();
    const std::map<std::string, std::string> environment = {{"PATH", "/usr/bin:/bin"}};
    struct Case
    {
        const char* entry;
        std::string program;
        bool listed;  // shown in the desktop's menus
    };
    const Case cases[] = {
        {"net.halvane.Pelorin.desktop", path("bin/pelorin"), true},
        {"net.halvane.Kestrin.desktop", path("libexec/pelorin/kestrin"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string file = path("share/applications/") + c.entry;
        const sOutcome validated = run({ZEB_DESKTOP_FILE_VALIDATE, file}, environment, scratch);
        EXPECT_EQ(validated.exitCode, 0);
        // The validator can print warnings and still exit with 0, so it must also stay silent.
        EXPECT_EQ(validated.out + validated.err, "");
        // Not const, because operator[] adds a missing key with an empty value. An absent key
        // therefore reads as "" in the checks below.
        std::map<std::string, std::string> keys = desktopEntry(file);
        EXPECT_EQ(keys["Type"], "Application");
        EXPECT_EQ(keys["TryExec"], c.program);
        // The prefix has a blank: the program is one quoted argument.
        EXPECT_EQ(keys["Exec"].rfind("\"" + c.program + "\"", 0), 0u) << keys["Exec"];
        // An entry meant for the menus passes by leaving the key out, while the helper's must say
        // "true".
        EXPECT_EQ(keys["NoDisplay"], c.listed ? "" : "true");
        for (const int size : {48, 128, 256}) {
            const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
            const std::string icon = path("share/icons/hicolor/" + dimensions + "/apps/" + keys["Icon"] + ".png");
            // Reads the real dimensions from the image, so an icon filed under the wrong size
            // fails, as does a missing one, which does not measure 48, 128 or 256.
            EXPECT_EQ(pngSize(icon), std::make_pair(std::uint32_t(size), std::uint32_t(size))) << icon;
        }
    }
    // Pelorin opens lesson archives: their type is defined by the installed package and known by
    // its "*.zlp" name, and the desktop's handler list names Pelorin for it.
    std::map<std::string, std::string> pelorin = desktopEntry(path("share/applications/net.halvane.Pelorin.desktop"));
    // Takes the first type of a list separated by semicolons: "a/b;c/d;" gives "a/b". Without a
    // semicolon the whole value is used.
    const std::string type = pelorin["MimeType"].substr(0, pelorin["MimeType"].find(';'));
    // Fatal because the searches below are built from the type and would mean little with an empty
    // one.
    ASSERT_FALSE(type.empty());
    // The desktop replaces %u with a single URL, which reaches the program as the value of -url.
    EXPECT_NE(pelorin["Exec"].find(" -url %u"), std::string::npos) << pelorin["Exec"];
    EXPECT_NE(readFile(path("share/mime/packages/net.halvane.Pelorin.xml")).find("type=\"" + type + "\""),
              std::string::npos);
    // Each globs2 line is weight:type:pattern. The colon in front and the line end behind make the
    // type and the pattern match whole. This file and mimeinfo.cache are databases generated from
    // the installed entries, so finding the type there shows that they were brought up to date.
    EXPECT_NE(readFile(path("share/mime/globs2")).find(":" + type + ":*.zlp\n"), std::string::npos);
    EXPECT_NE(readFile(path("share/applications/mimeinfo.cache")).find(type + "=net.halvane.Pelorin.desktop;"),
              std::string::npos);
}

TEST_F(InstallTest, InstalledProgramsStartAsTheBuildTreesDo)
{
    cScratchFolder home;
    ASSERT_FALSE(home.root().empty());
    const std::map<std::string, std::string> user = freshUser(home.root() + "/home");
    // The exit code and both outputs are compared in full, so neither the verbose option nor the
    // German locale may add a line or change the message.
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        int exitCode;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        // Pelorin shows windows: without a display it says so in one line and fails.
        {"pelorin without a display", {path("bin/pelorin")}, 1, "1",
         "pelorin: cannot show its windows: no display (DISPLAY is not set)\n"},
        {"pelorin with its start options", {path("bin/pelorin"), "-verbose", "-locale", "de_DE"}, 1, "1",
         "pelorin: cannot show its windows: no display (DISPLAY is not set)\n"},
        // Kestrin runs headless; without a lessons manifest to work on it ends with an error.
        {"kestrin headless", {path("libexec/pelorin/kestrin")}, 1, "1", ""},
        {"kestrin with its start options", {path("libexec/pelorin/kestrin"), "-verbose", "-locale", "de_DE"}, 1, "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const sOutcome outcome = run(c.arguments, user, home.root());
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err;
        EXPECT_EQ(outcome.out, c.out) << outcome.err;
        EXPECT_EQ(outcome.err, c.err);
    }
}

TEST_F(InstallTest, TheDesktopStartsTheInstalledPelorinThroughItsEntry)
{
    cScratchFolder home;
    ASSERT_FALSE(home.root().empty());
    const std::map<std::string, std::string> user = freshUser(home.root() + "/home");
    // The launcher ends once it has started the program, which writes to the same outputs.
    cProgram launcher({"/usr/bin/gio", "launch", path("share/applications/net.halvane.Pelorin.desktop")}, user,
                      home.root());
    ASSERT_TRUE(launcher.started());
    const sOutcome launched = launcher.wait(std::chrono::seconds(60));
    // Speaks for the launcher only; whether Pelorin itself ran is learned from its message below.
    EXPECT_EQ(launched.exitCode, 0) << launched.err;
    std::string said;
    // The program outlives the launcher and cannot be waited for directly, so its output is polled
    // until the message appears or 60 seconds have passed.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const std::string expected = "pelorin: cannot show its windows: no display (DISPLAY is not set)\n";
    while (std::chrono::steady_clock::now() < until) {
        // The files are read again from the start on each pass, so text from the pass before has
        // to go.
        said.clear();
        for (const fs::directory_entry& entry : fs::directory_iterator(home.root()))
            if (entry.path().filename().string().rfind("err-", 0) == 0)
                said += readFile(entry.path().string());
        if (said.find(expected) != std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Checked again after the loop, so that running out of time fails the test and shows what had
    // been written by then.
    EXPECT_NE(said.find(expected), std::string::npos) << said;
}
