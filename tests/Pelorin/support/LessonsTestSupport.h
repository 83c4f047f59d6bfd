#pragma once

// Shared helpers of the lessons tests: the application started headless with its settings, the
// channel's endpoints and a lessons folder of the test's own, and a fake installer, which is
// this test program started again with the installer's command line: it plays the installer's
// side of the channel as the environment tells it and writes what it saw to a log.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cVersion.h"
#include "IO/Files/cFile.h"
#include "IO/Serialization/cNamedObject.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Utilities/Preferences/cPreferences.h"
#include "IO/Locations/cUNCPath.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Lessons/cLessonManipulator.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/RunLoop.h"
#include "Platform/Web/ModelWebEngine.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cHyperlinkEvent.h"
#include "UI/HTML/cNativeHTMLPane.h"
#include "UI/support/WindowTestSupport.h"
#include "support/SocketSafeFolder.h"

namespace lessonsTest {

namespace fs = std::filesystem;

inline bool runMainUntil(const std::function<bool()>& predicate,
                         std::chrono::milliseconds timeout = std::chrono::milliseconds(10000))
{
    return zebPlatform::RunLoop::main().runUntil(predicate, timeout);
}

// The lines of a text file (none when it is missing).
inline std::vector<std::string> readLines(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline void writeFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A lesson descriptor (new).
inline zebLessons::cLessonDescriptor* lesson(const char* identifier, const char* name, const char* url = "index.html")
{
    auto* descriptor = new zebLessons::cLessonDescriptor();
    if (identifier != nullptr)
        descriptor->setIdentifier(new zebCore::cString(identifier));
    descriptor->setName(new zebCore::cString(name));
    descriptor->setURL(new zebIO::cURI(zebCore::cStringBase(url)));
    descriptor->setVersion(new zebCore::cVersion(zebCore::cString("1.0")));
    return descriptor;
}

// The installed-lessons manifest as the installer writes it: a preferences document whose
// "lesson descriptors" list holds the lessons.
inline void writeManifest(const fs::path& file, const std::vector<zebLessons::cLessonDescriptor*>& lessons)
{
    fs::create_directories(file.parent_path());
    zebTypes::tPointer<zebUtilities::cPreferences> store(
        new zebUtilities::cPreferences(zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(file.string())))));
    zebTypes::tPointer<zebCore::cArrayList<zebIO::cNamedObject*>> list(new zebCore::cArrayList<zebIO::cNamedObject*>());
    for (zebLessons::cLessonDescriptor* descriptor : lessons)
        list->add(new zebIO::cNamedObject(descriptor, zebCore::cStringBase("")));
    store->setObject(zebCore::cString("lesson descriptors"), list.get());
}

// The messages of the errors it hears.
class cErrorLog : public zebCore::cErrorListener
{
public:
    bool errorOccurred(zebCore::cError* error) override
    {
        messages.push_back(error->getMessage().toStdString());
        return false;
    }
    std::vector<std::string> messages;
};

// Counts the pages a pane enters.
class cEntered : public zebUI::cHyperlinkEventListener
{
public:
    void hyperlinkUpdate(zebUI::cHyperlinkEvent* event) override
    {
        if (event->getType() == zebUI::cHyperlinkEventType::ENTERED.get())
            ++entered;
    }
    int entered = 0;
};

// An HTML pane in the window on the model engine, showing a page of its own: the lesson
// manager's page, whose reloads it counts.
struct sShownPane
{
    sShownPane(zebPlatform::ModelWebEngine& engine, zebUI::cContainer* window)
        : window(window)
        , pane(new zebUI::cHTMLPane())
    {
        windowTest::setBounds(pane.get(), 0, 0, 200, 100);
        window->getComponents()->add(pane.get());
        engine.setPage("https://lessons.example.org/", {"<html><body>lessons</body></html>"});
        pane->loadURL(new zebIO::cURI(zebCore::cString("https://lessons.example.org/")));
        engine.settle();
    }
    ~sShownPane() { window->getComponents()->remove(pane.get()); }
    sShownPane(const sShownPane&) = delete;
    sShownPane& operator=(const sShownPane&) = delete;

    long reloads() const
    {
        auto* web = dynamic_cast<zebPlatform::ModelWebView*>(pane->getNativeHTMLPane()->getWebView());
        return web != nullptr ? std::count(web->requests().begin(), web->requests().end(), std::string("RELOAD")) : -1;
    }

    zebUI::cContainer* window;
    zebTypes::tPointer<zebUI::cHTMLPane> pane;
};

inline zebIO::cUNCPath pathOf(const fs::path& file)
{
    return zebIO::cUNCPath(zebCore::cStringBase(file.string()));
}

// The "file://" address of the file, as pages and the model engine name it.
inline std::string fileURL(const fs::path& file)
{
    return zebIO::cURI(pathOf(file)).toString().toStdString();
}

// The bytes of a file ("" when it is missing).
inline std::string readText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The application with its settings, the channel in a folder of the test's own, a lessons
// folder and a log for the fake installer; the installer found is this program.
class LessonsFixture : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
        settings = std::make_unique<pelorinTest::cSettingsScope>();
        folder = zebTest::makeTemporaryFolder("zeb-lessons-");
        ASSERT_FALSE(folder.empty());
        fs::create_directories(folder / "channel");
        ::chmod((folder / "channel").c_str(), 0700);
        zebPlatform::setLocalChannelFolder((folder / "channel").string());
        // The user's data folder is the test's: its lessons need no administrator rights.
        const char* data = std::getenv("XDG_DATA_HOME");
        if (data != nullptr)
            savedDataHome = data;
        ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        zebTypes::tPointer<zebIO::cUNCPath> path(Pelorin::cLessonManager::getDefaultManifestPath());
        ASSERT_TRUE(path);
        manifest = path->toFileSystemPath();
        // The preferences of this program's tests: one folder for the process (the store of a
        // folder lives as long as the process), emptied of what the lessons keep there, and
        // removed as the process ends (each run of the tests would leave more in /tmp).
        struct sProcessFolder
        {
            std::string path;
            pid_t owner = ::getpid();
            sProcessFolder()
            {
                std::string pattern = (fs::path(::testing::TempDir()) / "zeb-lessons-config-XXXXXX").string();
                if (::mkdtemp(pattern.data()) != nullptr)
                    path = pattern;
            }
            ~sProcessFolder()
            {
                std::error_code ignored;
                if (!path.empty() && ::getpid() == owner)
                    fs::remove_all(path, ignored);
            }
        };
        static const sProcessFolder config;
        ASSERT_FALSE(config.path.empty());
        ::setenv("XDG_CONFIG_HOME", config.path.c_str(), 1);
        // The installers started inherit a temporary folder of the test's: what one leaves there
        // goes with the test's folder. Set after the process's folders above, which outlive the test.
        if (const char* temporary = std::getenv("TMPDIR"))
            savedTemporary = temporary;
        temporaryMoved = true;
        fs::create_directories(folder / "tmp");
        ::chmod((folder / "tmp").c_str(), 0700);
        ::setenv("TMPDIR", (folder / "tmp").c_str(), 1);
        if (zebUtilities::cPreferences* preferences = zebUtilities::cPreferences::getApplicationPreferences()) {
            preferences->setObject(zebCore::cString("favorites"), nullptr);
            preferences->setObject(zebCore::cString("shared states"), nullptr);
        }
        log = folder / "installer.log";
        useFakeInstaller("none");
    }
    void TearDown() override
    {
        runMainUntil([] { return false; }, std::chrono::milliseconds(20));
        Pelorin::cLessonManipulator::setInstallerPath(nullptr);
        ::unsetenv("ZEB_FAKE_KESTRIN");
        ::unsetenv("ZEB_FAKE_KESTRIN_LOG");
        ::unsetenv("ZEB_FAKE_KESTRIN_CHANNEL");
        ::unsetenv("GTEST_FILTER");
        zebCore::cMemoryManager::getInstance()->recyclePool();
        zebPlatform::setLocalChannelFolder("");
        if (savedDataHome.empty())
            ::unsetenv("XDG_DATA_HOME");
        else
            ::setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
        if (temporaryMoved && savedTemporary.empty())
            ::unsetenv("TMPDIR");
        else if (temporaryMoved)
            ::setenv("TMPDIR", savedTemporary.c_str(), 1);
        settings.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        ApplicationFixture::TearDown();
    }

    // The installer is this program playing the scenario.
    void useFakeInstaller(const std::string& scenario)
    {
        ::setenv("ZEB_FAKE_KESTRIN", scenario.c_str(), 1);
        ::setenv("ZEB_FAKE_KESTRIN_LOG", log.c_str(), 1);
        ::setenv("ZEB_FAKE_KESTRIN_CHANNEL", (folder / "channel").c_str(), 1);
        ::setenv("GTEST_FILTER", "FakeKestrin.*", 1);
        const zebIO::cUNCPath self(zebCore::cStringBase(fs::read_symlink("/proc/self/exe").string()));
        Pelorin::cLessonManipulator::setInstallerPath(&self);
    }
    void useInstaller(const std::string& program)
    {
        const zebIO::cUNCPath path{zebCore::cStringBase(program)};
        Pelorin::cLessonManipulator::setInstallerPath(&path);
    }

    std::unique_ptr<pelorinTest::cSettingsScope> settings;
    fs::path folder;
    fs::path manifest;
    fs::path log;
    std::string savedDataHome;
    std::string savedTemporary;
    bool temporaryMoved = false;
};

} // namespace lessonsTest
