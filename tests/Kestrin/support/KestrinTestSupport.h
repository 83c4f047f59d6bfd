#pragma once

// Shared helpers of the installer's tests: a private data folder (the user's data folder of the
// run, holding the allowed lessons folder), lesson archives and descriptors made on the spot,
// and the installer as the application singleton, made afresh for each test from its arguments,
// with alerts and questions answered by the kit's scripted answers.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Application/cNativeApplication.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cTypedSingletonFactory.h"
#include "Core/Threads/cThread.h"
#include "IO/support/ZipWriter.h"
#include "Kestrin/cKestrin.h"
#include "Platform/RunLoop.h"
#include "UI/support/WindowTestSupport.h"
#include "support/SocketSafeFolder.h"

namespace kestrinTest {

namespace fs = std::filesystem;

// The package descriptor of a lesson archive.
struct Package
{
    // Every member has an initializer: tests name only the members they set.
    std::string identifier = "org.example.heart";
    std::string version = "1.0";
    std::string url = "index.html";
    std::string name = "Heart";
    std::string isUpdate{};
    std::string updateVersion{};

    std::string xml() const
    {
        std::string text = "<PelorinLessonDescriptor><name>" + name + "</name><description>About " + name +
                           "</description><url>" + url + "</url><target>_self</target><identifier>" + identifier +
                           "</identifier>";
        if (!version.empty())
            text += "<version>" + version + "</version>";
        if (!isUpdate.empty())
            text += "<isUpdate>" + isUpdate + "</isUpdate>";
        if (!updateVersion.empty())
            text += "<updateVersion>" + updateVersion + "</updateVersion>";
        return text + "</PelorinLessonDescriptor>";
    }
};

// An archive of the package with its start page and the given further entries.
inline std::vector<ioTest::ZipEntrySpec> lessonEntries(const Package& package,
                                                       std::vector<ioTest::ZipEntrySpec> more = {})
{
    std::vector<ioTest::ZipEntrySpec> entries;
    entries.push_back({"manifest.xml", package.xml()});
    entries.push_back({package.url, "<html><body>" + package.name + " " + package.version + "</body></html>"});
    for (ioTest::ZipEntrySpec& entry : more)
        entries.push_back(std::move(entry));
    return entries;
}

inline void writeFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of the test's own, the user's data folder while the test runs, and the lessons
// folder in it with the manifest's path.
class DataFolderScope
{
public:
    DataFolderScope()
    {
        root = zebTest::makeTemporaryFolder("kestrin-test-");
        if (root.empty())
            ADD_FAILURE() << "no temporary folder";
        data = root / "data";
        lessons = data / "Halvane" / "Lessons";
        fs::create_directories(lessons);
        manifest = lessons / "Lessons.xml";
        if (const char* previous = std::getenv("XDG_DATA_HOME"))
            mPrevious = previous;
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    }
    ~DataFolderScope()
    {
        if (mPrevious.empty())
            ::unsetenv("XDG_DATA_HOME");
        else
            ::setenv("XDG_DATA_HOME", mPrevious.c_str(), 1);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    DataFolderScope(const DataFolderScope&) = delete;
    DataFolderScope& operator=(const DataFolderScope&) = delete;

    // Writes an archive into the test's folder; answers its "file://" location.
    std::string archive(const std::string& name, const std::vector<ioTest::ZipEntrySpec>& entries) const
    {
        const fs::path path = root / name;
        writeFile(path, ioTest::makeZip(entries));
        return "file://" + path.string();
    }
    // A manifest of the given lessons, as a previous run would have written it.
    void writeManifest(const std::vector<Package>& packages) const
    {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Preferences property=\"preferences\">"
                           "<ArrayList property=\"lesson descriptors\">";
        for (const Package& p : packages) {
            text += "<PelorinLessonDescriptor><String property=\"name\" value=\"" + p.name +
                    "\"/><String property=\"url\" value=\"" + p.url + "\"/><String property=\"identifier\" value=\"" +
                    p.identifier + "\"/>";
            if (!p.version.empty())
                text += "<Version property=\"version\" value=\"" + p.version + "\"/>";
            text += "</PelorinLessonDescriptor>";
        }
        writeFile(manifest, text + "</ArrayList></Preferences>\n");
    }
    // An installed lesson's folder with its start page.
    void writeLessonFolder(const Package& p, const std::string& content = "old") const
    {
        writeFile(folderOf(p.identifier) / p.url, content);
    }
    fs::path folderOf(const std::string& identifier) const
    {
        fs::path folder = lessons;
        std::string rest = identifier;
        for (std::size_t dot; (dot = rest.find('.')) != std::string::npos; rest = rest.substr(dot + 1))
            folder /= rest.substr(0, dot);
        return folder / rest;
    }
    // The identifiers the manifest lists, in order.
    std::vector<std::string> manifestIdentifiers() const
    {
        std::vector<std::string> identifiers;
        const std::string text = readFile(manifest);
        const std::string key = "property=\"identifier\" value=\"";
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
            const std::size_t start = at + key.size();
            identifiers.push_back(text.substr(start, text.find('"', start) - start));
        }
        return identifiers;
    }

    fs::path root;
    fs::path data;
    fs::path lessons;
    fs::path manifest;

private:
    std::string mPrevious;
};

// Scripted answers that queue one more call behind each answer: the pane, which has no main
// window to return to, takes one more pass of the loop after the answer, and the tests' clock
// does not move for the installer's timer.
class cNudgingAnswers : public zebPlatform::KitScriptedAnswers
{
public:
    void runAlert(const zebPlatform::KitAlert& alert, zebPlatform::KitWindow* window,
                  std::function<void(long response, bool suppressed)> done) override
    {
        KitScriptedAnswers::runAlert(alert, window, [done](long response, bool suppressed) {
            done(response, suppressed);
            zebPlatform::RunLoop::main().post([] {});
        });
    }
};

class KestrinFixture : public windowTest::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        answers = std::make_shared<cNudgingAnswers>();
        zebPlatform::KitApplication::shared().setAnswerProvider(answers);
        Kestrin::cKestrin::setConsoleWithoutDisplay(false);
    }
    void TearDown() override
    {
        reset();
        Kestrin::cKestrin::setConsoleWithoutDisplay(true);
        WindowFixture::TearDown();
    }

    void reset()
    {
        if (kestrin != nullptr && kestrin->isInstalling())
            waitForBatch();
        // The installation thread drains its pool after its work: let it end before the next
        // test, or the process's exit, tears down what it still releases.
        zebCore::cThread::waitForThreadBodies(std::chrono::seconds(10));
        zebCore::cTypedSingletonFactory<zebCore::cApplication>::deleteInstance();
        zebCore::cTypedSingletonFactory<zebCore::cNativeApplication>::deleteInstance();
        kestrin = nullptr;
        zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(0));
    }

    // The installer with the launch arguments, the manifest's location first.
    Kestrin::cKestrin* start(const std::vector<std::string>& arguments, const bool& withManifest = true)
    {
        kestrin = Kestrin::cKestrin::getKestrin();
        zebCore::cNativeApplication* native = zebCore::cNativeApplication::getInstance();
        zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> list(new zebCore::cArrayList<zebCore::cString*>());
        list->add(new zebCore::cString("kestrin"));
        if (withManifest) {
            list->add(new zebCore::cString("-lessonsManifestLocation"));
            list->add(new zebCore::cString(folder.manifest.string()));
        }
        for (const std::string& argument : arguments)
            list->add(new zebCore::cString(argument));
        native->setArguments(list);
        // As the start sequence reads them (it reads them again).
        kestrin->parseArguments(list.get(), 1, true);
        return kestrin;
    }
    // start, then the start sequence; its exit code.
    int run(const std::vector<std::string>& arguments, const bool& withManifest = true)
    {
        start(arguments, withManifest);
        const zebCore::cExitStatus* status = kestrin->run();
        return status != nullptr ? status->getValue() : -1;
    }
    // The main loop until the batch has been committed or undone.
    bool waitForBatch()
    {
        return zebPlatform::RunLoop::main().runUntil([this] { return !kestrin->isInstalling(); },
                                                     std::chrono::seconds(20));
    }
    // run, then the batch it started to its end.
    int install(const std::vector<std::string>& locations, std::vector<std::string> more = {})
    {
        std::string joined;
        for (const std::string& location : locations)
            joined += (joined.empty() ? "" : ";") + location;
        more.insert(more.begin(), {"-lessonLocation", joined});
        const int code = run(more);
        if (kestrin->isInstalling()) {
            EXPECT_TRUE(waitForBatch());
        }
        return code;
    }
    // The messages the alerts showed, in order.
    std::vector<std::string> alerts() const
    {
        std::vector<std::string> texts;
        for (const zebPlatform::KitAlert& alert : answers->shown())
            texts.push_back(alert.informativeText);
        return texts;
    }

    DataFolderScope folder;
    Kestrin::cKestrin* kestrin = nullptr;
};

} // namespace kestrinTest
