// The installer's two clients against a fake installer over the real channel: the command line
// it is started with, the lessons it reports, its progress, errors and end (the lessons tab in
// front, the bundle's index reloaded and listing the new lessons); the organizer's
// further command lines, names with quotes and blanks read back whole by the installer's own
// splitter; a missing installer.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <unistd.h>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"
#include "Core/Application/cNativeApplication.h"
#include "Core/Objects/cDataType.h"
#include "Core/Threads/cThread.h"
#include "IO/Processes/cProcessInfo.h"
#include "IO/Processes/cProcessStarter.h"
#include "Lessons/Descriptors/cLessonDescriptorIPCObject.h"
#include "Networking/IPC/cBooleanIPCObject.h"
#include "Networking/IPC/cInterProcessCommunicationController.h"
#include "Networking/IPC/cMessageInterProcessCommunicationHandler.h"
#include "Networking/IPC/cNumberIPCObject.h"
#include "Networking/IPC/cStringIPCObject.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Identification/cIndexView.h"
#include "Pelorin/Lessons/cKestrin.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Lessons/cLessonOrganizer.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Lessons/cOrganizeLessonsDialog.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/support/LessonsTestSupport.h"
#include "support/ChildStates.h"
#include "support/Subreaper.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Core/Text/cNativeLocalization.h"
#include "Platform/AdministratorLauncher.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/support/ScopedVariable.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Web/ModelWebEngine.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cLabel.h"
#include "UI/Dialogs/cModalFrame.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cNativeHTMLPane.h"
#include "UI/Layout/cTabbedPane.h"
#include "UI/Lists/cListPane.h"
#include "UI/Lists/cMacTableView.h"
#include "UI/Lists/cNativeListPane.h"
#include "UI/Menus/cKeyType.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cNativeWindow.h"

using zebCore::cBoolean;
using zebCore::cString;
using zebTypes::tPointer;

namespace lessonInstallerTest {

using namespace lessonsTest;

// The installer's side of the channel, as the fake installer plays it.
struct InstallerSide
{
    InstallerSide()
        : handler(new zebIO::cMessageInterProcessCommunicationHandler(cString("kestrinServer"), cString("kestrinClient")))
        , controller(new zebIO::cInterProcessCommunicationController(handler.get()))
    {
        for (const char* name : {"running", "showProgress", "cancelInstallation", "canCancelInstallation",
                                 "lessonInstalledFlag"}) {
            booleans[name] = new cBoolean(false);
            add(new zebIO::cBooleanIPCObject(booleans[name].get()), name);
        }
        for (const char* name : {"commandLineString", "kestrinErrorMessage", "kestrinProgressString"}) {
            strings[name] = new cString("");
            add(new zebIO::cStringIPCObject(strings[name].get()), name);
        }
        for (const char* name : {"kestrinProgress", "kestrinMaxProgress", "installedLessonIndex"}) {
            numbers[name] = new zebCore::cNumber<int>(0);
            add(new zebIO::cNumberIPCObject<int>(numbers[name].get(), zebCore::cDataType::INT32_DATA_TYPE), name);
        }
        descriptor = new zebLessons::cLessonDescriptorIPCObject(new zebLessons::cLessonDescriptor());
        add(descriptor.get(), "installedLessonDescriptor");
        controller->start();
    }
    void add(zebIO::cInterProcessCommunicationObject* object, const char* name)
    {
        const cString text(name);
        controller->addObject(object, &text);
    }
    // Reports one installed lesson as the installer does: index, descriptor, a pulse of the flag;
    // a lesson it may install goes into the manifest first, in that place or last.
    void reportLesson(int index, const char* identifier, const char* name)
    {
        if (!manifest.empty() && Pelorin::cLessonManipulator::isSafeIdentifier(cString(identifier))) {
            std::vector<tPointer<zebLessons::cLessonDescriptor>> kept;
            tPointer<zebUtilities::cPreferences> store(
                new zebUtilities::cPreferences(zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(manifest))), false));
            if (auto* entries = store->getObject<zebCore::cList<zebIO::cNamedObject*>>(cString("lesson descriptors")))
                for (int i = 0; i < entries->size(); ++i)
                    if (auto* entry = dynamic_cast<zebLessons::cLessonDescriptor*>(entries->get(i)->getObject()))
                        kept.push_back(entry);
            tPointer<zebLessons::cLessonDescriptor> installed(lesson(identifier, name));
            if (index >= 0 && index < static_cast<int>(kept.size()))
                kept[index] = installed;
            else
                kept.push_back(installed);
            std::vector<zebLessons::cLessonDescriptor*> all;
            for (const auto& one : kept)
                all.push_back(one.get());
            writeManifest(manifest, all);
        }
        numbers["installedLessonIndex"]->set(index);
        descriptor->setLessonDescriptor(lesson(identifier, name));
        booleans["lessonInstalledFlag"]->set(true);
        booleans["lessonInstalledFlag"]->set(false);
    }

    // The manifest the installer keeps ("" for none).
    std::string manifest;

    tPointer<zebIO::cMessageInterProcessCommunicationHandler> handler;
    tPointer<zebIO::cInterProcessCommunicationController> controller;
    std::map<std::string, tPointer<cBoolean>> booleans;
    std::map<std::string, tPointer<cString>> strings;
    std::map<std::string, tPointer<zebCore::cNumber<int>>> numbers;
    tPointer<zebLessons::cLessonDescriptorIPCObject> descriptor;
};

std::vector<std::string> ownArguments()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> arguments;
    for (std::string argument; std::getline(in, argument, '\0');)
        arguments.push_back(argument);
    return arguments;
}

// The installer, when a test starts this program as it.
TEST(FakeKestrin, PlaysTheInstaller)
{
    const char* scenarioText = std::getenv("ZEB_FAKE_KESTRIN");
    const char* logPath = std::getenv("ZEB_FAKE_KESTRIN_LOG");
    if (scenarioText == nullptr || logPath == nullptr || std::getenv("ZEB_FAKE_KESTRIN_CHANNEL") == nullptr)
        GTEST_SKIP() << "started only by the installer tests";
    const std::string scenario = scenarioText;
    zebPlatform::setLocalChannelFolder(std::getenv("ZEB_FAKE_KESTRIN_CHANNEL"));
    std::ofstream out(logPath, std::ios::app);
    const std::vector<std::string> arguments = ownArguments();
    for (std::size_t i = 1; i < arguments.size(); ++i)
        out << "arg " << arguments[i] << "\n";
    out.flush();
    const auto manifestAt = std::find(arguments.begin(), arguments.end(), "-lessonsManifestLocation");
    const std::string manifest =
        manifestAt != arguments.end() && manifestAt + 1 != arguments.end() ? *(manifestAt + 1) : std::string();
    if (scenario == "unreported") {
        // An installer without the channel: it installs and reports nothing.
        ASSERT_FALSE(manifest.empty());
        tPointer<zebLessons::cLessonDescriptor> old(lesson("com.example.old", "Old"));
        tPointer<zebLessons::cLessonDescriptor> heart(lesson("com.example.heart", "Heart"));
        writeManifest(manifest, {old.get(), heart.get()});
        out << "installed unreported\n";
        return;
    }
    {
        InstallerSide side;
        side.manifest = manifest;
        if (scenario == "install") {
            side.booleans["canCancelInstallation"]->set(true);
            side.numbers["kestrinMaxProgress"]->set(10);
            side.numbers["kestrinProgress"]->set(4);
            side.strings["kestrinProgressString"]->set(cString("Installing Heart"));
            side.booleans["showProgress"]->set(true);
            // The client answers once it saw the progress: the frame is shown.
            runMainUntil([&] { return side.booleans["cancelInstallation"]->get(); }, std::chrono::milliseconds(10000));
            out << "cancel " << side.booleans["cancelInstallation"]->get() << "\n";
            side.reportLesson(-1, "com.example.heart", "Heart");
            side.reportLesson(0, "com.example.lung", "Lung");
            side.reportLesson(5, "bad id; -uninstallLesson x.y", "Injected");
            side.strings["kestrinErrorMessage"]->set(cString("One archive was damaged."));
            side.booleans["showProgress"]->set(false);
        } else if (scenario == "hide") {
            // Shows the frame, hides it when the client's running flag turns true, and ends when
            // it turns false again: what the client sent meanwhile has arrived by then.
            side.booleans["canCancelInstallation"]->set(true);
            side.booleans["showProgress"]->set(true);
            runMainUntil([&] { return side.booleans["running"]->get(); }, std::chrono::milliseconds(10000));
            side.booleans["showProgress"]->set(false);
            runMainUntil([&] { return !side.booleans["running"]->get(); }, std::chrono::milliseconds(10000));
            out << "cancel " << side.booleans["cancelInstallation"]->get() << "\n";
        } else if (scenario == "organize" || scenario == "organize, deaf to SIGTERM") {
            if (scenario != "organize")
                ::signal(SIGTERM, SIG_IGN);
            // Every command as it arrives, with the arguments the installer's splitter makes.
            struct cCommandLog : zebCore::cPropertyChangeListener
            {
                std::ofstream* out = nullptr;
                void propertyChange(zebCore::cPropertyChangeEvent* event) override
                {
                    auto* text = dynamic_cast<cString*>(event->getSource());
                    if (text == nullptr)
                        return;
                    *out << "command " << text->toStdString() << "\n";
                    zebCore::cDefaultNativeApplication native;
                    tPointer<zebCore::cArrayList<cString*>> split(native.splitCommandLine(*text));
                    for (int i = 0; i < split->size(); ++i)
                        *out << "  [" << split->get(i)->toStdString() << "]\n";
                    out->flush();
                }
            } commands;
            commands.out = &out;
            side.strings["commandLineString"]->addPropertyChangeListener(&commands);
            side.booleans["running"]->set(true);
            runMainUntil([&] { return !side.booleans["running"]->get(); }, std::chrono::milliseconds(20000));
            side.strings["commandLineString"]->removePropertyChangeListener(&commands);
            out << "closed\n";
        }
        out.flush();
        runMainUntil([] { return false; }, std::chrono::milliseconds(100));
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
}

// The program's window and areas over the lesson manager, as a start makes them, shown on the
// engine; taken down again at the end.
struct sShownAreas
{
    sShownAreas(Pelorin::cPelorin* application, Pelorin::cLessonManager* manager, zebPlatform::ModelWebEngine& engine)
        : application(application)
        , window(new windowTest::cPlainWindow(cString("Pelorin")))
    {
        application->setLessonManager(manager);
        windowTest::setBounds(window.get(), 0, 40, 900, 600);
        ui = new Pelorin::cUIManager(window.get());
        application->setUIManager(ui.get());
        window->getDisplayable()->set(true);
        window->getVisible()->set(true);
        engine.settle();
    }
    ~sShownAreas()
    {
        application->setUIManager(nullptr);
        window->getVisible()->set(false);
        window->getDisplayable()->set(false);
        application->setLessonManager(nullptr);
    }
    sShownAreas(const sShownAreas&) = delete;
    sShownAreas& operator=(const sShownAreas&) = delete;

    Pelorin::cPelorin* application;
    tPointer<windowTest::cPlainWindow> window;
    tPointer<Pelorin::cUIManager> ui;
};

// No folder for the channel while it lives: no runtime folder, and each place of the channel's
// folder under the temporary folder and the last root (the test's, for /tmp) another's.
struct sNoChannel
{
    explicit sNoChannel(const fs::path& folder)
        : runtime("XDG_RUNTIME_DIR", (folder / "no-runtime").c_str())
    {
        const std::string own = "pelorin-" + std::to_string(::geteuid());
        fs::create_directories(folder / "l");
        for (const fs::path& squat : {folder / "tmp" / own, folder / "l" / own})
            writeFile(squat, "another's");
        zebPlatform::setSocketFolderLastRoot((folder / "l").string());
        zebPlatform::setLocalChannelFolder("");
    }
    ~sNoChannel() { zebPlatform::setSocketFolderLastRoot(""); }
    sNoChannel(const sNoChannel&) = delete;
    sNoChannel& operator=(const sNoChannel&) = delete;

    platformTest::ScopedVariable runtime;
};

class LessonInstallerTest : public LessonsFixture
{
protected:
    void SetUp() override
    {
        LessonsFixture::SetUp();
        lessons = new zebCore::cArrayList<zebLessons::cLessonDescriptor*>();
        installing = Pelorin::cOptions::getInstance()->getBooleanOption(Pelorin::cOptionType::IS_LESSON_INSTALLING);
    }
    void TearDown() override
    {
        lessons = nullptr;
        // A test's own launcher goes with it, whichever step failed.
        zebPlatform::AdministratorLauncher::setShared(nullptr);
        LessonsFixture::TearDown();
    }
    zebIO::cURI manifestURI() const { return zebIO::cURI(pathOf(manifest)); }
    std::vector<std::string> argumentsLogged() const
    {
        std::vector<std::string> arguments;
        for (const std::string& line : readLines(log))
            if (line.rfind("arg ", 0) == 0)
                arguments.push_back(line.substr(4));
        return arguments;
    }
    zebCore::cArrayList<zebIO::cFile*>* files(const std::vector<std::string>& names)
    {
        auto* list = new zebCore::cArrayList<zebIO::cFile*>();
        for (const std::string& name : names)
            list->add(new zebIO::cFile(pathOf(folder / name)));
        return list;
    }

    tPointer<zebCore::cArrayList<zebLessons::cLessonDescriptor*>> lessons;
    cBoolean* installing = nullptr;
};

TEST_F(LessonInstallerTest, AnInstallMirrorsTheRunAndTakesTheLessonsTheInstallerReports)
{
    useFakeInstaller("install");
    lessons->add(lesson("com.example.old", "Old"));
    tPointer<Pelorin::cKestrin> client(new Pelorin::cKestrin(manifestURI(), lessons.get(), false));
    cErrorLog errors;
    client->addErrorListener(&errors);
    // The option turns false before the active flag does.
    bool installingWhenInactive = true;
    struct cActiveWatch : zebCore::cPropertyChangeListener
    {
        std::function<void()> onChange;
        void propertyChange(zebCore::cPropertyChangeEvent*) override { onChange(); }
    } watch;
    watch.onChange = [&] { installingWhenInactive = installing->get(); };
    client->getActive()->addPropertyChangeListener(&watch);

    tPointer<zebCore::cArrayList<zebIO::cFile*>> archives(files({"Anatomy of the Heart.zlp"}));
    ASSERT_TRUE(client->installFiles(archives.get()));
    EXPECT_TRUE(installing->get());
    ASSERT_NE(client->getProgressFrame(), nullptr);
    EXPECT_EQ(client->getProgressFrame()->getTitle()->toStdString(),
              Pelorin::localizedText(379).toStdString() + " Anatomy of the Heart.zlp...");
    EXPECT_FALSE(client->getProgressFrame()->getCloseButtonEnabled()->get());
    EXPECT_EQ(client->getProgressFrame()->getBounds()->getSize()->x, 400);
    // The installer shows the frame with its progress; Cancel is offered and sent once.
    // The values arrive in the order sent; the frame's shown flag comes last.
    ASSERT_TRUE(runMainUntil([&] { return client->getProgressFrame()->getDisplayable()->get(); }));
    EXPECT_EQ(client->getProgress()->getCurrentValue()->get(), 4);
    EXPECT_EQ(client->getProgress()->getMaxValue()->get(), 10);
    EXPECT_EQ(client->getProgress()->getStatusString()->toStdString(), "Installing Heart");
    EXPECT_TRUE(client->getProgress()->getCancelable()->get());
    client->getProgress()->cancel();
    client->getProgress()->cancel();

    ASSERT_TRUE(runMainUntil([&] { return !client->getActive()->get(); }, std::chrono::milliseconds(20000)));
    EXPECT_FALSE(installing->get());
    EXPECT_FALSE(installingWhenInactive);
    EXPECT_EQ(client->getProgressFrame(), nullptr);

    const std::vector<std::string> arguments = argumentsLogged();
    ASSERT_EQ(arguments.size(), 7u);
    EXPECT_EQ(arguments[0], "-lessonsManifestLocation");
    EXPECT_EQ(arguments[1], manifest.string());
    EXPECT_EQ(arguments[2], "-outputWindowName");
    EXPECT_EQ(arguments[3], "kestrinClient");
    EXPECT_EQ(arguments[4], "-quitAtEndOfInput");
    EXPECT_EQ(arguments[5], "-lessonLocation");
    EXPECT_EQ(arguments[6], zebIO::cURI(pathOf(folder / "Anatomy of the Heart.zlp")).toString().toStdString());
    EXPECT_EQ(arguments[6].find(';'), std::string::npos);
    EXPECT_NE(std::find(readLines(log).begin(), readLines(log).end(), "cancel 1"), readLines(log).end());

    // Index -1 appends, index 0 replaces the first, an unsafe identifier is refused.
    ASSERT_EQ(lessons->size(), 2);
    EXPECT_EQ(lessons->get(0)->getIdentifier()->toStdString(), "com.example.lung");
    EXPECT_EQ(lessons->get(1)->getIdentifier()->toStdString(), "com.example.heart");
    // The unsafe identifier, then the installer's own error once the run ended.
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_EQ(errors.messages[1], "One archive was damaged.");
    client->getActive()->removePropertyChangeListener(&watch);
    client->removeErrorListener(&errors);
}

// Escape and the window manager's close reach the frame's cancel: as the panel's Cancel, they
// ask the installer to stop, and the frame stays until the installer closes it.
TEST_F(LessonInstallerTest, EachWayOfCancellingTheFrameAsksTheInstallerToStopAndLeavesTheFrameToIt)
{
    struct sCase
    {
        const char* name;
        std::function<void(Pelorin::cKestrin*)> cancel;
    };
    const sCase cases[] = {
        {"the panel's Cancel", [](Pelorin::cKestrin* client) { client->getProgress()->cancel(); }},
        {"Escape, or the window manager's close", [](Pelorin::cKestrin* client) { client->getProgressFrame()->cancel(); }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        useFakeInstaller("install");
        std::filesystem::remove(log);
        tPointer<Pelorin::cKestrin> client(new Pelorin::cKestrin(manifestURI(), lessons.get(), false));
        tPointer<zebCore::cArrayList<zebIO::cFile*>> archives(files({"Anatomy of the Heart.zlp"}));
        ASSERT_TRUE(client->installFiles(archives.get()));
        ASSERT_TRUE(runMainUntil([&] { return client->getProgressFrame()->getDisplayable()->get(); }));
        ASSERT_TRUE(client->getProgress()->getCancelable()->get());
        c.cancel(client.get());
        EXPECT_TRUE(client->getProgressFrame()->getDisplayable()->get()) << "the frame hid with the installation going on";
        ASSERT_TRUE(runMainUntil([&] { return !client->getActive()->get(); }, std::chrono::milliseconds(20000)));
        const std::vector<std::string> logged = readLines(log);
        EXPECT_NE(std::find(logged.begin(), logged.end(), "cancel 1"), logged.end()) << "the installer was not asked to stop";
    }
}

// Once the installer has hidden its frame, a close asked of it (the window manager's, taken
// late; Escape; the cancel action) is of a frame that has ended: the installer is not asked to
// stop.
TEST_F(LessonInstallerTest, AFrameTheInstallerHidHasEndedAndAskedToCloseAsksNothingOfTheInstaller)
{
    useFakeInstaller("hide");
    tPointer<Pelorin::cKestrin> client(new Pelorin::cKestrin(manifestURI(), lessons.get(), false));
    tPointer<zebCore::cArrayList<zebIO::cFile*>> archives(files({"Anatomy of the Heart.zlp"}));
    ASSERT_TRUE(client->installFiles(archives.get()));
    ASSERT_TRUE(runMainUntil([&] { return client->getProgressFrame()->getDisplayable()->get(); }))
        << "the installer did not show its frame";
    const tPointer<zebUI::cModalFrame> frame(client->getProgressFrame());
    auto* peer = dynamic_cast<zebUI::cNativeWindow*>(frame->getNativeComponent());
    ASSERT_NE(peer, nullptr);
    ASSERT_NE(peer->getNSWindow(), nullptr);
    const std::shared_ptr<zebPlatform::KitWindow> window = peer->getNSWindow()->shared_from_this();
    client->getRunningObject()->getValue()->set(true);
    ASSERT_TRUE(runMainUntil([&] { return !frame->getDisplayable()->get(); })) << "the installer did not hide its frame";
    const cString cancelName("cancelInstallation");
    auto* asked = dynamic_cast<zebIO::cBooleanIPCObject*>(client->getController()->getObject(&cancelName));
    ASSERT_NE(asked, nullptr);
    struct sClose
    {
        const char* name;
        std::function<void(zebPlatform::KitWindow&)> close;
    };
    const sClose closes[] = {
        {"the window manager's close", [](zebPlatform::KitWindow& w) { zebPlatform::KitInput::windowCloseAsked(w); }},
        {"Escape", [](zebPlatform::KitWindow& w) { zebPlatform::KitInput::keyDown(w, std::string("\x1b")); }},
        {"the cancel action", [](zebPlatform::KitWindow& w) { w.cancelOperation(); }},
    };
    for (const sClose& c : closes) {
        SCOPED_TRACE(c.name);
        c.close(*window);
        EXPECT_FALSE(asked->getValue()->get()) << "the installer was asked to stop";
        EXPECT_FALSE(frame->getDisplayable()->get());
    }
    client->getRunningObject()->getValue()->set(false);
    ASSERT_TRUE(runMainUntil([&] { return !client->getActive()->get(); }, std::chrono::milliseconds(20000)));
    const std::vector<std::string> logged = readLines(log);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "cancel 0"), logged.end()) << "the installer was asked to stop";
}

TEST_F(LessonInstallerTest, TheCommandLineOfEachKindOfRun)
{
    useInstaller("/bin/true");
    struct sCase
    {
        const char* name;
        std::function<bool(Pelorin::cLessonManipulator*)> start;
        std::vector<std::string> extra;
    };
    const std::string three = zebIO::cURI(pathOf(folder / "a.zlp")).toString().toStdString() + ";" +
                              zebIO::cURI(pathOf(folder / "b.zlp")).toString().toStdString() + ";" +
                              zebIO::cURI(pathOf(folder / "c.zlp")).toString().toStdString();
    tPointer<zebCore::cArrayList<zebIO::cFile*>> abc(files({"a.zlp", "b.zlp", "c.zlp"}));
    const sCase cases[] = {
        {"without keep-open", [](auto* m) { return m->startInstaller(false); }, {}},
        {"keep-open", [](auto* m) { return m->startInstaller(true); }, {"-keepOpen"}},
        {"three files", [&](auto* m) { return m->startInstallerForFiles(abc.get()); }, {"-lessonLocation", three}},
        {"locations",
         [](auto* m) { return m->startInstallerForLocations(cString("http://h/a b.zlp"), cString("12")); },
         {"-lessonLocation", "http://h/a b.zlp", "-fileDownloadSize", "12"}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<Pelorin::cKestrin> client(new Pelorin::cKestrin(manifestURI(), lessons.get(), false));
        ASSERT_TRUE(c.start(client.get()));
        // The run's thread reads the arguments: they are read here once it has ended.
        ASSERT_TRUE(runMainUntil([&] { return !client->getActive()->get(); }));
        zebCore::cArrayList<cString*>* arguments = client->getProcessStarter()->getProcessInfo()->getArguments();
        std::vector<std::string> texts;
        for (int i = 0; i < arguments->size(); ++i)
            texts.push_back(arguments->get(i)->toStdString());
        std::vector<std::string> expected = {"-lessonsManifestLocation", manifest.string(), "-outputWindowName",
                                             "kestrinClient", "-quitAtEndOfInput"};
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(texts, expected);
    }
    // A manifest on a host is passed with its host.
    tPointer<Pelorin::cKestrin> remote(
        new Pelorin::cKestrin(zebIO::cURI(zebCore::cStringBase("file://server/share/Lessons.xml")), lessons.get(), false));
    tPointer<zebIO::cProcessInfo> info(remote->createInstallerProcessInfo());
    EXPECT_EQ(info->getArguments()->get(1)->toStdString(), "//server/share/Lessons.xml");
}

TEST_F(LessonInstallerTest, ASharedLessonsFolderRunsTheInstallerThroughTheAdministratorLauncher)
{
    useInstaller("/bin/true");
    zebPlatform::RecordingAdministratorLauncher launcher;
    zebPlatform::AdministratorLauncher::setShared(&launcher);
    for (const int answer : {0, zebPlatform::AdministratorLauncher::CANCELLED}) {
        SCOPED_TRACE(answer);
        launcher.requests.clear();
        launcher.answer = answer;
        tPointer<Pelorin::cLessonOrganizer> organizer(new Pelorin::cLessonOrganizer(pathOf(manifest), lessons.get(), true));
        ASSERT_TRUE(organizer->startInstaller(true));
        EXPECT_TRUE(installing->get());
        // Whatever the launcher answers, the run ends and the flags come back.
        ASSERT_TRUE(runMainUntil([&] { return !organizer->getActive()->get(); }));
        EXPECT_FALSE(installing->get());
        ASSERT_EQ(launcher.requests.size(), 1u);
        EXPECT_EQ(launcher.requests[0].program, "/bin/true");
        EXPECT_EQ(launcher.requests[0].arguments,
                  (std::vector<std::string>{"-lessonsManifestLocation", manifest.string(), "-outputWindowName",
                                            "kestrinClient", "-quitAtEndOfInput", "-keepOpen"}));
    }
    zebPlatform::AdministratorLauncher::setShared(nullptr);
    // The user's own lessons folder needs no administrator rights.
    tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
    EXPECT_FALSE(manager->needsAdministratorRights());
    tPointer<Pelorin::cLessonManager> shared(new Pelorin::cLessonManager(pathOf(folder / "shared" / "Lessons.xml")));
    EXPECT_TRUE(shared->needsAdministratorRights());
}

TEST_F(LessonInstallerTest, AMissingInstallerIsAnErrorAndStartsNothing)
{
    useInstaller((folder / "no-such-program").string());
    tPointer<Pelorin::cKestrin> client(new Pelorin::cKestrin(manifestURI(), lessons.get(), false));
    tPointer<zebCore::cArrayList<zebIO::cFile*>> archives(files({"a.zlp"}));
    EXPECT_FALSE(client->installFiles(archives.get()));
    EXPECT_FALSE(client->getErrorMessage().isEmpty());
    EXPECT_EQ(client->getThread(), nullptr);
    EXPECT_FALSE(installing->get());
    EXPECT_TRUE(client->getActive()->get());
    EXPECT_FALSE(client->installLocations(cString("file:///x/a.zlp"), cString("0")));
    // Nothing to install: false, and the error text is left as it was.
    const cString before = client->getErrorMessage();
    tPointer<zebCore::cArrayList<zebIO::cFile*>> none(new zebCore::cArrayList<zebIO::cFile*>());
    EXPECT_FALSE(client->installFiles(none.get()));
    EXPECT_FALSE(client->installLocations(cString(""), cString("0")));
    EXPECT_TRUE(client->getErrorMessage().equals(before));
    // The search itself looks beside the program only: this test program's folder has none.
    Pelorin::cLessonManipulator::setInstallerPath(nullptr);
    tPointer<zebIO::cUNCPath> found(Pelorin::cLessonManipulator::findInstaller());
    EXPECT_EQ(found.get(), nullptr);
}

TEST_F(LessonInstallerTest, ConnectingTwiceChangesNothing)
{
    tPointer<Pelorin::cKestrin> client(new Pelorin::cKestrin(manifestURI(), lessons.get(), false));
    ASSERT_TRUE(client->connect());
    zebIO::cInterProcessCommunicationController* controller = client->getController();
    zebIO::cInterProcessCommunicationObject* running = controller->getObject(new cString("running"));
    EXPECT_FALSE(client->connect());
    EXPECT_EQ(client->getController(), controller);
    EXPECT_EQ(controller->getObject(new cString("running")), running);
    // Without a frame the progress objects are not registered.
    EXPECT_EQ(controller->getObject(new cString("showProgress")), nullptr);
    EXPECT_NE(controller->getObject(new cString("lessonInstalledFlag")), nullptr);
}

TEST_F(LessonInstallerTest, SafeIdentifiersAndQuotedTexts)
{
    const std::pair<const char*, bool> identifiers[] = {
        {"com.example.heart", true}, {"a_b.c-d.E9", true}, {"", false},        {"a..b", false},
        {".a.b", false},             {"a.b.", false},      {"a b.c", false},   {"a.b;c", false},
        {"a/b.c", false},            {"a\"b", false},      {"a.b -x y", false}, {"ä.b.c", false},
    };
    for (const auto& [text, safe] : identifiers)
        EXPECT_EQ(Pelorin::cLessonManipulator::isSafeIdentifier(cString(text)), safe) << text;
    zebCore::cDefaultNativeApplication native;
    for (const char* name : {"New Name", "Heart \"Left\" side", "it's", "  blanks  ", "\"", "", "a'\"b"}) {
        const cString command = Pelorin::cLessonOrganizer::renameCommand(cString("a.b.c"), cString(name));
        tPointer<zebCore::cArrayList<cString*>> split(native.splitCommandLine(command));
        ASSERT_EQ(split->size(), 4) << name;
        EXPECT_EQ(split->get(1)->toStdString(), "a.b.c");
        EXPECT_EQ(split->get(3)->toStdString(), name);
    }
}

class LessonOrganizerTest : public LessonInstallerTest
{
protected:
    // The commands the installer received, each with the arguments it split them into.
    std::vector<std::vector<std::string>> commands() const
    {
        std::vector<std::vector<std::string>> result;
        for (const std::string& line : readLines(log)) {
            if (line.rfind("command ", 0) == 0)
                result.push_back({});
            else if (line.rfind("  [", 0) == 0 && !result.empty())
                result.back().push_back(line.substr(3, line.size() - 4));
        }
        return result;
    }
};

TEST_F(LessonOrganizerTest, EditsBecomeCommandsTheInstallerReadsBackWhole)
{
    useFakeInstaller("organize");
    writeManifest(manifest, {lesson("com.a.a", "A"), lesson("com.b.b", "B"), lesson("com.c.c", "C")});
    tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
    auto* list = manager->getLessonDescriptors();
    ASSERT_EQ(list->size(), 3);
    manager->organizeLessons();
    Pelorin::cLessonOrganizer* organizer = manager->getOrganizer();
    ASSERT_NE(organizer, nullptr);
    Pelorin::cOrganizeLessonsDialog* dialog = organizer->getDialog();
    ASSERT_NE(dialog, nullptr);
    // The installer's "running" shows the dialog.
    ASSERT_TRUE(runMainUntil([&] { return dialog->getDisplayable()->get(); }, std::chrono::milliseconds(20000)));

    list->get(0)->getName()->set(cString("Heart \"Left\" and 'Right'"));
    manager->uninstallLesson(list->get(1));
    // A lesson added later is not watched; one whose identifier is not in the list is not sent.
    tPointer<zebLessons::cLessonDescriptor> late(lesson("com.d.d", "D"));
    list->add(late.get());
    late->getName()->set(cString("Renamed late"));
    tPointer<zebLessons::cLessonDescriptor> stranger(lesson("com.x.x", "X"));
    manager->uninstallLesson(stranger.get());
    dialog->getCloseButton()->fireActionPerformed();
    EXPECT_EQ(dialog->getExitStatus(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS);
    ASSERT_TRUE(runMainUntil([&] { return manager->getOrganizer() == nullptr; }, std::chrono::milliseconds(20000)));

    const std::vector<std::vector<std::string>> expected = {
        {"-renameLesson", "com.a.a", "-name", "Heart \"Left\" and 'Right'"},
        {"-reorderLessons", "com.a.a/com.b.b/com.c.c"},
        {"-uninstallLesson", "com.b.b"},
        {"-reorderLessons", "com.a.a/com.c.c"},
        {"-reorderLessons", "com.a.a/com.c.c/com.d.d"},
    };
    EXPECT_EQ(commands(), expected);
    const std::vector<std::string> lines = readLines(log);
    EXPECT_EQ(lines.back(), "closed");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "arg -keepOpen"), lines.end());
    EXPECT_EQ(list->size(), 3);
}

// Uninstall Lesson follows the selection, in the kit's button as in the model: enabled while a
// lesson is selected, disabled on an empty list, with nothing selected and after an uninstall.
TEST_F(LessonOrganizerTest, UninstallIsEnabledOnlyWhileALessonIsSelected)
{
    struct sCase
    {
        const char* name;
        std::vector<const char*> lessons;
    };
    const sCase cases[] = {{"an empty list", {}}, {"three lessons", {"com.a.a", "com.b.b", "com.c.c"}}};
    showMainWindow(); // the question's owner
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        useFakeInstaller("organize");
        std::vector<tPointer<zebLessons::cLessonDescriptor>> written;
        for (const char* identifier : c.lessons)
            written.push_back(lesson(identifier, identifier));
        std::vector<zebLessons::cLessonDescriptor*> entries;
        for (const auto& each : written)
            entries.push_back(each.get());
        writeManifest(manifest, entries);
        tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
        auto* list = manager->getLessonDescriptors();
        manager->organizeLessons();
        ASSERT_NE(manager->getOrganizer(), nullptr);
        Pelorin::cOrganizeLessonsDialog* dialog = manager->getOrganizer()->getDialog();
        ASSERT_TRUE(runMainUntil([&] { return dialog->getDisplayable()->get(); }, std::chrono::milliseconds(20000)));
        zebUI::cButton* uninstall = dialog->getUninstallButton();
        auto* kit = dynamic_cast<zebPlatform::KitButton*>(uninstall->getNativeComponent()->getNativeView().get());
        ASSERT_NE(kit, nullptr);
        auto enabled = [&] {
            EXPECT_EQ(kit->isEnabled(), uninstall->getEnabled()->get()) << "the kit shows the model's state";
            return kit->isEnabled();
        };
        EXPECT_FALSE(enabled()) << "nothing selected";
        if (list->size() > 0) {
            zebUI::cListPane::tList* selected = dialog->getLessonList()->getSelectedList();
            selected->add(list->get(0));
            EXPECT_TRUE(enabled()) << "one selected";
            selected->add(list->get(2));
            selected->remove(list->get(0));
            EXPECT_TRUE(enabled()) << "another selected";
            selected->clear();
            EXPECT_FALSE(enabled()) << "the selection emptied";
            selected->add(list->get(1));
            answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
            uninstall->fireActionPerformed();
            EXPECT_EQ(list->size(), 2);
            EXPECT_FALSE(enabled()) << "after the uninstall";
        }
        dialog->getCloseButton()->fireActionPerformed();
        ASSERT_TRUE(runMainUntil([&] { return manager->getOrganizer() == nullptr; }, std::chrono::milliseconds(20000)));
    }
}

TEST_F(LessonOrganizerTest, TheDialogUninstallsTheSelectionAfterOneQuestionAndTheLessonPageReloadsOnce)
{
    auto engine = std::make_shared<zebPlatform::ModelWebEngine>();
    zebPlatform::WebEngine::setCurrent(engine);
    showMainWindow();
    {
        useFakeInstaller("organize");
        writeManifest(manifest, {lesson("com.a.a", "A"), lesson("com.b.b", "B"), lesson("com.c.c", "C")});
        tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
        application->setLessonManager(manager.get());
        sShownPane shown(*engine, mainWindow.get());
        manager->setHTMLPane(shown.pane.get());
        auto reloads = [&] { return shown.reloads(); };
        auto* list = manager->getLessonDescriptors();
        manager->organizeLessons();
        Pelorin::cOrganizeLessonsDialog* dialog = manager->getOrganizer()->getDialog();
        ASSERT_TRUE(runMainUntil([&] { return dialog->getDisplayable()->get(); }, std::chrono::milliseconds(20000)));
        EXPECT_EQ(dialog->getUserMinimumSize()->x, 300);
        EXPECT_EQ(dialog->getUserMaximumSize()->y, 300);
        // The lesson list takes the keys as the dialog shows.
        auto* listPeer = dynamic_cast<zebUI::cNativeListPane*>(dialog->getLessonList()->getNativeComponent());
        ASSERT_NE(listPeer, nullptr);
        EXPECT_EQ(listPeer->getNativeWindow()->firstResponder(), static_cast<zebPlatform::KitView*>(listPeer->getTableView()));

        // Nothing selected: no question. "No": nothing changes.
        const std::size_t asked = answers->asked().size();
        dialog->getUninstallButton()->fireActionPerformed();
        EXPECT_EQ(answers->asked().size(), asked);
        dialog->getLessonList()->getSelectedList()->add(list->get(0));
        dialog->getLessonList()->getSelectedList()->add(list->get(2));
        answers->push(zebPlatform::KitAlertResponse::SECOND_BUTTON);
        dialog->getUninstallButton()->fireActionPerformed();
        EXPECT_EQ(list->size(), 3);
        EXPECT_EQ(reloads(), 0);
        // Escape or the close button: nothing changes either.
        answers->pushDismissal();
        dialog->getUninstallButton()->fireActionPerformed();
        EXPECT_EQ(list->size(), 3);
        EXPECT_EQ(reloads(), 0);
        // "Yes": both go, one after the other, and the page reloads once for the batch.
        answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
        dialog->getUninstallButton()->fireActionPerformed();
        ASSERT_EQ(list->size(), 1);
        EXPECT_EQ(list->get(0)->getIdentifier()->toStdString(), "com.b.b");
        EXPECT_EQ(reloads(), 1);
        EXPECT_TRUE(manager->getRefreshEnabled()->get());
        ASSERT_GE(answers->shown().size(), 2u);
        EXPECT_EQ(answers->shown().back().informativeText,
                  (Pelorin::localizedText(316) + " " + Pelorin::localizedText(317)).toStdString());

        // Escape closes the dialog; the installer ends and the organizer goes.
        dialog->keyEventOccurred(new zebUI::cKeyEvent(dialog, zebUI::cKeyEventType::RELEASED, 27, zebUI::cKeyType::ESCAPE,
                                                      false, false, false, false, false));
        EXPECT_EQ(dialog->getExitStatus(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS);
        ASSERT_TRUE(runMainUntil([&] { return manager->getOrganizer() == nullptr; }, std::chrono::milliseconds(20000)));
        std::vector<std::vector<std::string>> uninstalls;
        for (const auto& command : commands())
            if (!command.empty() && command[0] == "-uninstallLesson")
                uninstalls.push_back(command);
        EXPECT_EQ(uninstalls, (std::vector<std::vector<std::string>>{{"-uninstallLesson", "com.a.a"},
                                                                     {"-uninstallLesson", "com.c.c"}}));
        application->setLessonManager(nullptr);
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
    zebPlatform::WebEngine::setCurrent(nullptr);
}

// A page of a lesson the user uninstalls gives way to the index, once, at the uninstall (its
// files go only when the installer has taken the command) and at a later Reload of the page.
TEST_F(LessonOrganizerTest, APageOfALessonUninstalledGivesWayToTheIndexThenAndAtAReload)
{
    auto engine = std::make_shared<zebPlatform::ModelWebEngine>();
    zebPlatform::WebEngine::setCurrent(engine);
    showMainWindow();
    {
        useFakeInstaller("organize");
        writeManifest(manifest, {lesson("com.a.a", "A"), lesson("com.b.b", "B")});
        tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
        application->setLessonManager(manager.get());
        ASSERT_NE(manager->getLessonIndexURI(), nullptr);
        const std::string index = manager->getLessonIndexURI()->toString().toStdString();
        auto pageOf = [&](int i) {
            tPointer<zebIO::cUNCPath> folder(manager->getLessonFolder(manager->getLessonDescriptors()->get(i)));
            return zebIO::cURI(*folder + zebCore::cStringBase("index.html")).toString().toStdString();
        };
        const std::string pageOfA = pageOf(0), pageOfB = pageOf(1);
        for (const std::string& url : {index, pageOfA, pageOfB})
            engine->setPage(url, {"<html><body>" + url + "</body></html>"});
        tPointer<zebIO::cURI> start(new zebIO::cURI(zebCore::cString(index)));
        tPointer<Pelorin::cLessonView> view(new Pelorin::cLessonView(start.get(), start.get()));
        windowTest::setBounds(view.get(), 0, 0, 200, 100);
        mainWindow->getComponents()->add(view.get());
        zebUI::cHTMLPane* pane = view->getHTMLPane();
        manager->setHTMLPane(pane);
        auto web = [&] { return dynamic_cast<zebPlatform::ModelWebView*>(pane->getNativeHTMLPane()->getWebView()); };
        auto shown = [&] { return tPointer<zebIO::cURI>(pane->getURI())->toString().toStdString(); };
        auto show = [&](const std::string& url) {
            pane->loadURL(tPointer<zebIO::cURI>(new zebIO::cURI(zebCore::cString(url))));
            engine->settle();
        };
        auto loadsSince = [&](std::size_t from) {
            return std::vector<std::string>(web()->requests().begin() + long(from), web()->requests().end());
        };
        show(pageOfB);
        ASSERT_EQ(shown(), pageOfB);

        manager->organizeLessons();
        Pelorin::cOrganizeLessonsDialog* dialog = manager->getOrganizer()->getDialog();
        ASSERT_TRUE(runMainUntil([&] { return dialog->getDisplayable()->get(); }, std::chrono::milliseconds(20000)));
        // B uninstalled while its page shows: the index comes instead, once; the page is not
        // reloaded.
        std::size_t before = web()->requests().size();
        dialog->getLessonList()->getSelectedList()->add(manager->getLessonDescriptors()->get(1));
        answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
        dialog->getUninstallButton()->fireActionPerformed();
        engine->settle();
        EXPECT_EQ(shown(), index);
        const std::vector<std::string> loads = loadsSince(before);
        EXPECT_EQ(std::count(loads.begin(), loads.end(), std::string("RELOAD")), 0) << "the uninstalled lesson's page was reloaded";
        EXPECT_EQ(std::count_if(loads.begin(), loads.end(), [&](const std::string& r) { return r.find(index) != std::string::npos; }), 1);
        // Back on B's page (its history): Reload shows the index, not the page.
        show(pageOfB);
        view->reload();
        engine->settle();
        EXPECT_EQ(shown(), index);
        // A's page, still installed, reloads as ever.
        show(pageOfA);
        before = web()->requests().size();
        view->reload();
        engine->settle();
        EXPECT_EQ(shown(), pageOfA);
        const std::vector<std::string> again = loadsSince(before);
        EXPECT_EQ(std::count(again.begin(), again.end(), std::string("RELOAD")), 1);

        dialog->getCloseButton()->fireActionPerformed();
        ASSERT_TRUE(runMainUntil([&] { return manager->getOrganizer() == nullptr; }, std::chrono::milliseconds(20000)));
        mainWindow->getComponents()->remove(view.get());
        application->setLessonManager(nullptr);
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
    zebPlatform::WebEngine::setCurrent(nullptr);
}

TEST_F(LessonInstallerTest, TheEndOfAnInstallReloadsTheLessonPageWhateverTheRefreshFlagSays)
{
    auto engine = std::make_shared<zebPlatform::ModelWebEngine>();
    zebPlatform::WebEngine::setCurrent(engine);
    showMainWindow();
    useInstaller("/bin/true");
    {
        tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
        sShownPane shown(*engine, mainWindow.get());
        EXPECT_TRUE(manager->setHTMLPane(shown.pane.get()));
        EXPECT_TRUE(manager->setHTMLPane(shown.pane.get()));
        auto reloads = [&] { return shown.reloads(); };
        manager->getRefreshEnabled()->set(false);
        ASSERT_TRUE(manager->installLessonsFromLocations(cString("http://h/a.zlp"), cString("0")));
        ASSERT_TRUE(runMainUntil([&] { return manager->getInstallClient() == nullptr; }));
        EXPECT_EQ(reloads(), 1);
        // A list change while the flag is off reloads nothing; turning it on reloads once.
        tPointer<zebLessons::cLessonDescriptor> added(lesson("com.a.a", "A"));
        manager->getLessonDescriptors()->add(added.get());
        EXPECT_EQ(reloads(), 1);
        manager->getRefreshEnabled()->set(true);
        EXPECT_EQ(reloads(), 2);
        manager->getLessonDescriptors()->remove(added.get());
        EXPECT_EQ(reloads(), 3);
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
    zebPlatform::WebEngine::setCurrent(nullptr);
}

// An installer that could report nothing (no folder for the channel) leaves the manifest it
// wrote: when it ends, the list is read again from it and the lesson page reloaded; an installer
// that changed nothing changes nothing in the list.
TEST_F(LessonInstallerTest, WhenAnInstallerEndsTheListIsReadAgainFromTheManifest)
{
    auto engine = std::make_shared<zebPlatform::ModelWebEngine>();
    zebPlatform::WebEngine::setCurrent(engine);
    showMainWindow();
    {
        tPointer<zebLessons::cLessonDescriptor> old(lesson("com.example.old", "Old"));
        writeManifest(manifest, {old.get()});
        tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
        sShownPane shown(*engine, mainWindow.get());
        ASSERT_TRUE(manager->setHTMLPane(shown.pane.get()));
        auto reloads = [&] { return shown.reloads(); };
        const auto identifiers = [&] {
            std::vector<std::string> all;
            Pelorin::cLessonManager::tDescriptors* list = manager->getLessonDescriptors();
            for (int i = 0; list != nullptr && i < list->size(); ++i)
                all.push_back(list->get(i)->getIdentifier()->toStdString());
            return all;
        };
        Pelorin::cLessonManager::tDescriptors* shared = manager->getLessonDescriptors();
        const struct
        {
            const char* scenario;
            std::vector<std::string> listed;
        } cases[] = {
            {"unreported", {"com.example.old", "com.example.heart"}},
            {"none", {"com.example.old", "com.example.heart"}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.scenario);
            useFakeInstaller(c.scenario);
            const auto before = reloads();
            tPointer<zebCore::cArrayList<zebIO::cFile*>> archives(files({"Heart.zlp"}));
            ASSERT_TRUE(manager->installLessons(archives.get()));
            ASSERT_TRUE(runMainUntil([&] { return manager->getInstallClient() == nullptr; }, std::chrono::milliseconds(20000)));
            EXPECT_EQ(identifiers(), c.listed);
            EXPECT_EQ(manager->getLessonDescriptors(), shared) << "the list was not read again in place";
            EXPECT_EQ(reloads(), before + 1);
        }
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
    zebPlatform::WebEngine::setCurrent(nullptr);
}

// Without a folder for the channel (each place another's) an installation is not reported while
// it runs: the Lessons pane says so once, above its page, and lists the lesson once it is
// installed.
TEST_F(LessonInstallerTest, WithoutTheChannelTheLessonsPaneSaysOnceThatInstallationsAreNotReported)
{
    auto engine = std::make_shared<zebPlatform::ModelWebEngine>();
    zebPlatform::WebEngine::setCurrent(engine);
    showMainWindow();
    const sNoChannel noChannel(folder);
    ASSERT_EQ(zebPlatform::getLocalChannelFolder(), "");
    {
        tPointer<zebLessons::cLessonDescriptor> old(lesson("com.example.old", "Old"));
        writeManifest(manifest, {old.get()});
        tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
        const sShownAreas shown(application, manager.get(), *engine);
        Pelorin::cLessonView* view = shown.ui->getControlArea()->getLessonView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getNote(), nullptr) << "a note before any installation";
        const int parts = view->getComponents()->size();
        useFakeInstaller("unreported");
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE("installation " + std::to_string(time));
            tPointer<zebCore::cArrayList<zebIO::cFile*>> archives(files({"Heart.zlp"}));
            ASSERT_TRUE(manager->installLessons(archives.get()));
            ASSERT_TRUE(runMainUntil([&] { return manager->getInstallClient() == nullptr; }, std::chrono::milliseconds(20000)));
            ASSERT_NE(view->getNote(), nullptr);
            tPointer<cString> expected(zebCore::cNativeLocalization::getLocalizedString(9305));
            EXPECT_EQ(view->getNote()->getText()->toStdString(), expected->toStdString());
            EXPECT_EQ(view->getComponents()->size(), parts + 1) << "said more than once";
            EXPECT_GT(view->getNote()->getBounds()->getSize()->y, 0) << "the note takes no room";
            ASSERT_EQ(manager->getLessonDescriptors()->size(), 2);
            EXPECT_EQ(manager->getLessonDescriptors()->get(1)->getIdentifier()->toStdString(), "com.example.heart");
        }
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
    zebPlatform::WebEngine::setCurrent(nullptr);
}

// The whole of an install as a user meets it: the lessons tab comes to the front, and when the
// installer ends the bundle's index is reloaded; its page script then lists the lessons the
// installer reported (addresses of their pages, a lesson on the web by its own address and none
// for an address of another kind), and an entry opens its lesson.
TEST_F(LessonInstallerTest, AnInstallShowsTheLessonsAndTheReloadedIndexListsTheNewLessons)
{
    auto engine = std::make_shared<zebPlatform::ModelWebEngine>();
    zebPlatform::WebEngine::setCurrent(engine);
    showMainWindow();
    useFakeInstaller("install");
    {
        writeManifest(manifest, {lesson("com.example.old", "Old"), lesson("org.example.web", "On the web", "https://lessons.example.org/web.html"),
                                 lesson("org.example.script", "Script", "javascript:alert(1)")});
        tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
        const zebIO::cURI* index = manager->getLessonIndexURI();
        ASSERT_NE(index, nullptr);
        const std::string html = readText(zebIO::cUNCPath(*index).toFileSystemPath());
        ASSERT_NE(html.find("getInstalledLessons"), std::string::npos) << "the bundle's index lists no lessons";
        engine->setPage(index->toString().toStdString(), {html});
        const fs::path heart = manifest.parent_path() / "com" / "example" / "heart" / "index.html";
        writeFile(heart, "<html><body>Heart</body></html>");
        engine->setPage(fileURL(heart), {readText(heart)});

        const sShownAreas shown(application, manager.get(), *engine);
        Pelorin::cControlArea* control = shown.ui->getControlArea();
        ASSERT_NE(control, nullptr);
        Pelorin::cLessonView* view = control->getLessonView();
        auto* web = dynamic_cast<zebPlatform::ModelWebView*>(view->getHTMLPane()->getNativeHTMLPane()->getWebView());
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->currentURL(), index->toString().toStdString());
        control->getTabbedPane()->setSelectedComponent(control->getIndexView());
        auto lessonsListed = [&] {
            return web->callWindowObject("PelorinAPI", "getInstalledLessons", {}).text;
        };
        // An entry of the script object's list, as its JSON writer writes it.
        auto entry = [](const std::string& id, const std::string& name, const std::string& url) {
            return "{\"id\": \"" + id + "\", \"name\": \"" + name + "\", \"url\": \"" + url + "\"}";
        };
        const fs::path lessons = manifest.parent_path() / "com" / "example";
        const std::string old = entry("com.example.old", "Old", fileURL(lessons / "old" / "index.html"));
        const std::string onTheWeb = entry("org.example.web", "On the web", "https://lessons.example.org/web.html");
        const std::string script = entry("org.example.script", "Script", "");
        EXPECT_EQ(lessonsListed(), "[" + old + ", " + onTheWeb + ", " + script + "]");

        tPointer<zebCore::cArrayList<zebIO::cFile*>> archives(files({"Heart.zlp"}));
        ASSERT_TRUE(manager->installLessons(archives.get()));
        zebUI::cTabbedPane* tabs = control->getTabbedPane();
        EXPECT_EQ(tabs->getComponents()->indexOf(view), tabs->getSelectedIndex()->get()) << "the lessons are not in front";
        // The installer waits to be cancelled once it showed its progress.
        ASSERT_TRUE(runMainUntil([&] {
            return manager->getInstallClient() == nullptr || manager->getInstallClient()->getProgressFrame() == nullptr ||
                   manager->getInstallClient()->getProgressFrame()->getDisplayable()->get();
        }));
        if (Pelorin::cKestrin* client = manager->getInstallClient())
            client->getProgress()->cancel();
        ASSERT_TRUE(runMainUntil([&] { return manager->getInstallClient() == nullptr; }, std::chrono::milliseconds(20000)));
        engine->settle();
        EXPECT_NE(std::find(web->requests().begin(), web->requests().end(), "RELOAD"), web->requests().end());
        EXPECT_EQ(web->currentURL(), index->toString().toStdString());

        // The lung replaced the first lesson, the heart came last.
        const std::string lung = entry("com.example.lung", "Lung", fileURL(lessons / "lung" / "index.html"));
        const std::string heartEntry = entry("com.example.heart", "Heart", fileURL(heart));
        EXPECT_EQ(lessonsListed(), "[" + lung + ", " + onTheWeb + ", " + script + ", " + heartEntry + "]");
        // An entry opens its lesson; the one whose address is no web page opens nothing.
        auto opened = [&](int at) {
            const zebPlatform::WebValue answer =
                web->callWindowObject("PelorinAPI", "goToInstalledLessonWithIndex", {zebPlatform::WebValue::ofInteger(at)});
            return answer.kind == zebPlatform::WebValue::Kind::BOOLEAN && answer.boolean;
        };
        EXPECT_FALSE(opened(2));
        EXPECT_TRUE(opened(3));
        engine->settle();
        EXPECT_EQ(web->currentURL(), fileURL(heart));
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
    zebPlatform::WebEngine::setCurrent(nullptr);
}

// The organizer sends every change to the installer over the channel: without a folder for it
// (each place another's) Organize Lessons says at once why it cannot work, and starts nothing,
// so nothing is greyed while it would run.
TEST_F(LessonOrganizerTest, WithoutTheChannelOrganizingSaysWhyAndStartsNothing)
{
    const sNoChannel noChannel(folder);
    ASSERT_EQ(zebPlatform::getLocalChannelFolder(), "");
    const std::string why = zebPlatform::whyNoLocalChannelFolder();
    useFakeInstaller("organize");
    writeManifest(manifest, {lesson("com.a.a", "A")});
    {
        tPointer<cErrorLog> errors(new cErrorLog());
        tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
        manager->addErrorListener(errors.get());
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE("Organize Lessons, time " + std::to_string(time));
            errors->messages.clear();
            manager->organizeLessons();
            ASSERT_EQ(errors->messages.size(), 1u);
            EXPECT_EQ(errors->messages[0], Pelorin::localizedText(9306).toStdString() + " " + why);
            EXPECT_FALSE(installing->get()) << "the lesson items are greyed";
            ASSERT_NE(manager->getOrganizer(), nullptr);
            EXPECT_EQ(manager->getOrganizer()->getThread(), nullptr) << "the installer was started";
            EXPECT_EQ(manager->getOrganizer()->getDialog(), nullptr);
        }
        EXPECT_TRUE(argumentsLogged().empty());
        manager->removeErrorListener(errors.get());
    }
}

// An installer that ends without having said over the channel that it runs (it could not reach
// this side) showed no dialog: the user is told so, and the lesson items are enabled again. A
// dialog the installer showed and the user closed ends with nothing said.
TEST_F(LessonOrganizerTest, AnOrganizerWhoseInstallerNeverSaidItRunsIsReported)
{
    const struct
    {
        const char* scenario;
        std::string reported;
    } cases[] = {{"none", Pelorin::localizedText(9307).toStdString()}, {"organize", ""}};
    writeManifest(manifest, {lesson("com.a.a", "A")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        useFakeInstaller(c.scenario);
        tPointer<cErrorLog> errors(new cErrorLog());
        tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
        manager->organizeLessons();
        tPointer<Pelorin::cLessonOrganizer> organizer(manager->getOrganizer());
        ASSERT_NE(organizer, nullptr);
        organizer->addErrorListener(errors.get());
        EXPECT_TRUE(installing->get());
        if (c.reported.empty()) {
            Pelorin::cOrganizeLessonsDialog* dialog = organizer->getDialog();
            ASSERT_TRUE(runMainUntil([&] { return dialog->getDisplayable()->get(); }, std::chrono::milliseconds(20000)));
            dialog->getCloseButton()->fireActionPerformed();
        }
        ASSERT_TRUE(runMainUntil([&] { return manager->getOrganizer() == nullptr; }, std::chrono::milliseconds(20000)));
        EXPECT_FALSE(installing->get());
        if (!c.reported.empty()) {
            ASSERT_EQ(errors->messages.size(), 1u);
            EXPECT_EQ(errors->messages[0], c.reported);
        } else {
            EXPECT_TRUE(errors->messages.empty()) << errors->messages[0];
        }
        organizer->removeErrorListener(errors.get());
        organizer = nullptr;
        manager = nullptr;
        // The ended organizer's endpoint goes now, before the next one takes its name.
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
}

// A child that this process may not signal, as one started with administrator rights is:
// everything reaches it but an end, which leaves it, the signal given refused (SIGKILL: one that
// gained its rights between the two signals).
class cUnsignallableChild : public zebPlatform::ChildProcess
{
public:
    cUnsignallableChild(std::unique_ptr<zebPlatform::ChildProcess> child, int refused)
        : mChild(std::move(child))
        , mRefused(refused)
    {
    }
    bool isRunning() override { return mChild->isRunning(); }
    zebPlatform::ChildExit wait() override { return mChild->wait(); }
    zebPlatform::ChildOutput readToEnd() override { return mChild->readToEnd(); }
    void closeInput() override { mChild->closeInput(); }
    bool endsWithin(std::chrono::milliseconds limit) override { return mChild->endsWithin(limit); }
    void stopWaiting() override { mChild->stopWaiting(); }
    zebPlatform::ChildEnding end(std::chrono::milliseconds, std::chrono::milliseconds) override
    {
        return zebPlatform::ChildEnding{zebPlatform::ChildEnding::LEFT, EPERM, mRefused};
    }

private:
    std::unique_ptr<zebPlatform::ChildProcess> mChild;
    int mRefused;
};

// Starts the program itself, as a child that cannot be signalled.
class cUnsignallableLauncher : public zebPlatform::AdministratorLauncher
{
public:
    int run(const std::string&, const std::vector<std::string>&) override { return FAILED; }
    std::unique_ptr<zebPlatform::ChildProcess> start(const std::string& program, const std::vector<std::string>& arguments,
                                                     int streams) override
    {
        std::unique_ptr<zebPlatform::ChildProcess> child = zebPlatform::ChildProcess::start(
            program, arguments, "", streams | zebPlatform::ChildProcess::CAPTURE_OUTPUT);
        return child ? std::make_unique<cUnsignallableChild>(std::move(child), refused) : nullptr;
    }

    int refused = SIGTERM;
};

// The program ends (its lesson manager goes) while Organize Lessons is open and its installer
// does not answer: stopped, as `kill -STOP` leaves it, it takes neither the end of its input nor
// the channel's notice. It is sent SIGTERM, then killed when it is deaf to that too, and left
// when it may not be signalled (it has administrator rights); the error output says which, the
// installer ended is reaped before the end is over, and the end takes no more than the few
// seconds the program allows itself (a generous bound here).
TEST_F(LessonOrganizerTest, AnInstallerThatDoesNotAnswerTheEndIsEndedReapedAndSaidSo)
{
    constexpr std::chrono::seconds END_BOUND{5};
    const std::string told = "pelorin: the lesson installer did not end when told that Pelorin ends";
    const struct
    {
        const char* name;
        const char* scenario;
        bool signallable;
        int refused;
        std::string said;
    } cases[] = {
        {"stopped", "organize", true, 0, told + ": it ended once sent SIGTERM, and was reaped\n"},
        {"stopped, deaf to SIGTERM", "organize, deaf to SIGTERM", true, 0,
         told + ", nor once sent SIGTERM: it was killed, and reaped\n"},
        {"stopped, with administrator rights", "organize", false, SIGTERM,
         told + ", and could not be sent SIGTERM (" + std::strerror(EPERM) + "): it is left to end alone\n"},
        {"stopped, with administrator rights by the time it is killed", "organize", false, SIGKILL,
         told + ", and could not be sent SIGKILL (" + std::strerror(EPERM) + "): it is left to end alone\n"},
    };
    cUnsignallableLauncher launcher;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launcher.refused = c.refused;
        useFakeInstaller(c.scenario);
        // A manifest outside the user's folder needs administrator rights.
        const fs::path manifestAt = c.signallable ? manifest : folder / "shared" / "Lessons.xml";
        writeManifest(manifestAt, {lesson("com.a.a", "A")});
        zebPlatform::AdministratorLauncher::setShared(&launcher);
        tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifestAt)));
        ASSERT_EQ(manager->needsAdministratorRights(), !c.signallable);
        manager->organizeLessons();
        ASSERT_NE(manager->getOrganizer(), nullptr);
        Pelorin::cOrganizeLessonsDialog* dialog = manager->getOrganizer()->getDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(runMainUntil([&] { return dialog->getDisplayable()->get(); }, std::chrono::milliseconds(20000)));
        // A command sent, so that the channel holds a connection to the installer, as it does
        // once the user has changed something. The log holds the earlier cases' commands too:
        // this case's installer has taken its own once there is one more.
        const std::size_t taken = commands().size();
        manager->getOrganizer()->reorderLessons();
        ASSERT_TRUE(runMainUntil([&] { return commands().size() > taken; }, std::chrono::milliseconds(20000)))
            << "the installer did not take the command";
        const pid_t installer = zebTest::childWithArgument("-outputWindowName");
        ASSERT_GT(installer, 0) << "the installer is not found";
        // Goes with the test when the end leaves it.
        zebTest::sKeptProcess kept(installer);
        ASSERT_TRUE(zebTest::stopAndAwait(installer)) << "the installer did not stop";
        ::testing::internal::CaptureStderr();
        const auto asked = std::chrono::steady_clock::now();
        manager = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        const auto took = std::chrono::steady_clock::now() - asked;
        const std::string said = ::testing::internal::GetCapturedStderr();
        zebPlatform::AdministratorLauncher::setShared(nullptr);
        // How long the end took tells a reader of a failure whether the first wait ran out.
        const std::string tookText =
            "the end took " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) + " ms";
        kept.ended = zebTest::isReaped(installer);
        EXPECT_EQ(kept.ended, c.signallable) << "the installer is " << zebTest::statOf(installer).state;
        EXPECT_EQ(said, c.said) << tookText;
        EXPECT_LT(took, END_BOUND) << tookText;
    }
}

TEST_F(LessonOrganizerTest, WithoutAConnectionNothingIsSentAndTheListStays)
{
    lessons->add(lesson("com.a.a", "A"));
    tPointer<Pelorin::cLessonOrganizer> organizer(new Pelorin::cLessonOrganizer(pathOf(manifest), lessons.get(), false));
    organizer->uninstallLesson(lessons->get(0));
    EXPECT_EQ(lessons->size(), 1);
    tPointer<Pelorin::cLessonOrganizer> empty(new Pelorin::cLessonOrganizer(pathOf(manifest), nullptr, false));
    empty->reorderLessons();
    EXPECT_EQ(Pelorin::cLessonOrganizer::reorderCommand(cString("a.b.c/d.e.f")).toStdString(),
              "-reorderLessons \"a.b.c/d.e.f\"");
    EXPECT_EQ(Pelorin::cLessonOrganizer::uninstallCommand(cString("a.b.c")).toStdString(), "-uninstallLesson \"a.b.c\"");
}

} // namespace lessonInstallerTest
