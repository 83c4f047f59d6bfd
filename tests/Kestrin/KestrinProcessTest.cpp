// The installer as a child process with a test peer over the channel: exit codes, readiness,
// progress, errors and questions mirrored to the peer, each installed lesson announced, further
// command lines (only uninstall, rename and reorder), cancel and quit, and a write that fails
// part-way under a file-size limit; no run leaves its temporary folder behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Core/Objects/cDataType.h"
#include "Core/Text/cNativeLocalization.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Lessons/Descriptors/cLessonDescriptorIPCObject.h"
#include "Kestrin/support/KestrinTestSupport.h"
#include "Networking/support/DownloadTestSupport.h"
#include "Networking/IPC/cBooleanIPCObject.h"
#include "Networking/IPC/cInterProcessCommunicationController.h"
#include "Networking/IPC/cMessageInterProcessCommunicationHandler.h"
#include "Networking/IPC/cNumberIPCObject.h"
#include "Networking/IPC/cStringIPCObject.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/support/ScopedVariable.h"
#include "UI/Dialogs/cQuestionIPCObject.h"
#include "support/QuitSignals.h"
#include "support/ReplacedTmp.h"
#include "support/SocketSafeFolder.h"
#include "support/SocketFolderSquat.h"
#include "support/Subreaper.h"

extern char** environ;

using namespace kestrinTest;
using zebCore::cString;
using zebTypes::tPointer;

namespace kestrinProcessTest {

// Notes every change of the values it hears, by name, in order.
class cRecorder : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        const auto found = names.find(event->getSource());
        if (found == names.end())
            return;
        const zebCore::cObject* value = event->getNewValue();
        std::string text = value != nullptr ? zebCore::cString(value->toString()).toStdString() : "";
        log.push_back(found->second + "=" + text);
    }
    std::map<const zebCore::cEventProducer*, std::string> names;
    std::vector<std::string> log;
};

// The application's side of the channel, as the lesson manager makes it.
struct Peer
{
    Peer()
        : handler(new zebIO::cMessageInterProcessCommunicationHandler(cString("kestrinClient"), cString("kestrinServer")))
        , controller(new zebIO::cInterProcessCommunicationController(handler.get()))
        , recorder(new cRecorder())
        , descriptor(new zebLessons::cLessonDescriptor())
    {
        for (const char* name : {"running", "showProgress", "cancelInstallation", "canCancelInstallation",
                                 "lessonInstalledFlag"}) {
            booleans[name] = new zebCore::cBoolean(false);
            add(new zebIO::cBooleanIPCObject(booleans[name].get()), name, booleans[name].get());
        }
        for (const char* name : {"commandLineString", "kestrinErrorMessage", "kestrinProgressString"}) {
            strings[name] = new cString("");
            add(new zebIO::cStringIPCObject(strings[name].get()), name, strings[name].get());
        }
        for (const char* name : {"kestrinProgress", "kestrinMaxProgress", "installedLessonIndex"}) {
            numbers[name] = new zebCore::cNumber<int>(-7);
            add(new zebIO::cNumberIPCObject<int>(numbers[name].get(), zebCore::cDataType::INT32_DATA_TYPE), name,
                numbers[name].get());
        }
        add(new zebUI::cQuestionIPCObject(), "askQuestion", nullptr);
        descriptorObject = new zebLessons::cLessonDescriptorIPCObject(descriptor.get());
        add(descriptorObject.get(), "installedLessonDescriptor", nullptr);
        controller->start();
    }
    void add(zebIO::cInterProcessCommunicationObject* object, const char* name, zebCore::cEventProducer* value)
    {
        const cString text(name);
        controller->addObject(object, &text);
        if (value != nullptr) {
            recorder->names[value] = name;
            value->addPropertyChangeListener(recorder.get());
        }
    }
    // The changes of one value, in order.
    std::vector<std::string> changesOf(const std::string& name) const
    {
        std::vector<std::string> changes;
        for (const std::string& entry : recorder->log)
            if (entry.compare(0, name.size() + 1, name + "=") == 0)
                changes.push_back(entry.substr(name.size() + 1));
        return changes;
    }

    tPointer<zebIO::cMessageInterProcessCommunicationHandler> handler;
    tPointer<zebIO::cInterProcessCommunicationController> controller;
    tPointer<cRecorder> recorder;
    tPointer<zebLessons::cLessonDescriptor> descriptor;
    tPointer<zebLessons::cLessonDescriptorIPCObject> descriptorObject;
    std::map<std::string, tPointer<zebCore::cBoolean>> booleans;
    std::map<std::string, tPointer<cString>> strings;
    std::map<std::string, tPointer<zebCore::cNumber<int>>> numbers;
};

class KestrinProcessTest : public KestrinFixture
{
protected:
    void SetUp() override
    {
        KestrinFixture::SetUp();
        runtime = folder.root / "run";
        temporary = folder.root / "tmp";
        fs::create_directories(temporary);
        fs::create_directories(runtime / "pelorin");
        fs::permissions(runtime, fs::perms::owner_all);
        fs::permissions(runtime / "pelorin", fs::perms::owner_all);
        zebPlatform::setLocalChannelFolder((runtime / "pelorin").string());
        peer = std::make_unique<Peer>();
    }
    void TearDown() override
    {
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        peer.reset();
        zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(20));
        zebPlatform::setLocalChannelFolder("");
        KestrinFixture::TearDown();
    }

    // Starts the installer with the manifest, the peer's name and the arguments; through the
    // shell line when one is given ("$@" stands for the installer and its arguments), and
    // through the words of a program that starts it (`through`) when given; its input read
    // from the file given.
    void spawn(const std::vector<std::string>& arguments, const std::string& shellLine = "", const bool& withPeer = true,
               const std::vector<std::string>& through = {}, const std::string& input = "/dev/null")
    {
        std::vector<std::string> argv;
        if (!shellLine.empty())
            argv = {"/bin/sh", "-c", shellLine + " \"$@\"", "sh"};
        argv.insert(argv.end(), through.begin(), through.end());
        argv.insert(argv.end(), {ZEB_KESTRIN, "-lessonsManifestLocation", folder.manifest.string()});
        if (withPeer)
            argv.insert(argv.end(), {"-outputWindowName", peerName});
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<char*> args;
        for (std::string& a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        std::vector<std::string> env = {"XDG_DATA_HOME=" + folder.data.string(), "XDG_RUNTIME_DIR=" + runtime.string(),
                                        "HOME=" + folder.root.string(), "PATH=/usr/bin:/bin",
                                        "TMPDIR=" + temporary.string()};
        // The test program's own folder in place of /tmp, which the user's own programs share.
        if (const char* tmp = std::getenv("PELORIN_SOCKET_TMP"))
            env.push_back(std::string("PELORIN_SOCKET_TMP=") + tmp);
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
        const std::string errors = (folder.root / "kestrin.err").string();
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ASSERT_EQ(posix_spawn(&child, args[0], &actions, nullptr, args.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    // The main loop (the peer's messages) until the installer has ended: its exit code.
    int waitForExit(std::chrono::seconds timeout = std::chrono::seconds(30))
    {
        int status = 0;
        bool ended = false;
        zebPlatform::RunLoop::main().runUntil(
            [&] {
                ended = ::waitpid(child, &status, WNOHANG) == child;
                return ended;
            },
            timeout);
        if (!ended)
            return -1;
        child = 0;
        // What was on its way.
        zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(50));
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // The application makes its side anew for each start: an installer that ends takes the
    // peer's endpoint with it (the disconnect notice).
    void freshPeer()
    {
        // Its endpoint goes now, not when the pool lets the handler go (it would take the new
        // one's name with it).
        peer->controller->stop();
        peer.reset();
        zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(10));
        peer = std::make_unique<Peer>();
    }
    // Starts the installer through a starter, a shell that says which process the installer is
    // and waits for it, as the program that starts it does; the installer reads the starter's
    // input. The installer's process (0 when the starter did not say).
    pid_t spawnThroughAStarter(const std::vector<std::string>& arguments, const bool& withPeer = true,
                               const std::string& input = "/dev/null")
    {
        spawn(arguments, "exec 3<&0; \"$@\" <&3 3<&- & echo \"installer $!\" >&2; wait #", withPeer, {}, input);
        pid_t installer = 0;
        until([&] {
            std::istringstream said(errors());
            for (std::string word; said >> word;)
                if (word == "installer")
                    said >> installer;
            return installer > 0;
        });
        return installer;
    }
    // The starter ends (killed); the installer is the child waited for from now on.
    void endTheStarter(const pid_t& installer)
    {
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        child = installer;
    }
    std::string errors() const { return readFile(folder.root / "kestrin.err"); }
    bool until(const std::function<bool()>& predicate)
    {
        return zebPlatform::RunLoop::main().runUntil(predicate, std::chrono::seconds(20));
    }
    static std::string message(int id)
    {
        tPointer<cString> text(zebCore::cNativeLocalization::getLocalizedString(id));
        return text->toStdString();
    }

    // The name the installer is given for its peer.
    std::string peerName = "kestrinClient";
    fs::path runtime;
    // The installer's system temporary folder.
    fs::path temporary;
    pid_t child = 0;
    std::unique_ptr<Peer> peer;
};

} // namespace kestrinProcessTest

using namespace kestrinProcessTest;

TEST_F(KestrinProcessTest, ExitCodesOfTheOperations)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{});
    struct Case
    {
        std::vector<std::string> arguments;
        int code;
    } cases[] = {
        {{}, 2},
        {{"-uninstallLesson", "org.example.other"}, 1},
        {{"-renameLesson", "org.example.heart", "-name", "Herz"}, 2},
        {{"-reorderLessons", "org.example.heart"}, 2},
        {{"-uninstallLesson", "org.example.heart"}, 2},
        {{"-lessonsManifestLocation", (folder.root / "Lessons.xml").string()}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? std::string("nothing to do") : c.arguments[0] + " " + c.arguments[1]);
        freshPeer();
        spawn(c.arguments);
        EXPECT_EQ(waitForExit(), c.code);
        // A start that found its manifest said it was ready.
        EXPECT_EQ(peer->changesOf("running").size(), c.code == 1 && c.arguments.size() == 2 &&
                                                             c.arguments[0] == "-lessonsManifestLocation"
                                                         ? 0u
                                                         : 1u);
    }
    EXPECT_FALSE(fs::exists(folder.folderOf("org.example.heart")));
}

TEST_F(KestrinProcessTest, AnInstallationIsMirroredAndEachLessonAnnounced)
{
    folder.writeManifest({Package{"org.example.lungs"}});
    folder.writeLessonFolder(Package{"org.example.lungs"});
    const std::string heart = folder.archive("heart.zlp", lessonEntries(Package{}, {{"big.bin", std::string(200000, 'b')}}));
    const std::string lungs = folder.archive("lungs.zlp", lessonEntries(Package{"org.example.lungs", "2.0"}));
    spawn({"-lessonLocation", heart + ";" + lungs});
    EXPECT_EQ(waitForExit(), 0);
    EXPECT_EQ(folder.manifestIdentifiers(), (std::vector<std::string>{"org.example.lungs", "org.example.heart"}));
    EXPECT_EQ(peer->changesOf("running"), std::vector<std::string>{"true"});
    EXPECT_EQ(peer->changesOf("showProgress"), std::vector<std::string>{"true"});
    ASSERT_FALSE(peer->changesOf("kestrinMaxProgress").empty());
    ASSERT_FALSE(peer->changesOf("kestrinProgress").empty());
    EXPECT_EQ(peer->changesOf("kestrinMaxProgress").back(), "200");
    EXPECT_EQ(peer->changesOf("kestrinProgress").back(), "200");
    EXPECT_FALSE(peer->changesOf("kestrinProgressString").empty());
    EXPECT_EQ(peer->changesOf("lessonInstalledFlag"), (std::vector<std::string>{"true", "false", "true", "false"}));
    EXPECT_EQ(peer->changesOf("installedLessonIndex"), (std::vector<std::string>{"-1", "0"}));
    EXPECT_EQ(peer->descriptor->getIdentifier()->toStdString(), "org.example.lungs");
    EXPECT_TRUE(peer->changesOf("kestrinErrorMessage").empty());
    // Index, then pulse, for each lesson in the batch's order.
    std::vector<std::string> order;
    for (const std::string& entry : peer->recorder->log)
        if (entry.rfind("installedLessonIndex", 0) == 0 || entry == "lessonInstalledFlag=true")
            order.push_back(entry);
    EXPECT_EQ(order, (std::vector<std::string>{"installedLessonIndex=-1", "lessonInstalledFlag=true",
                                               "installedLessonIndex=0", "lessonInstalledFlag=true"}));
}

TEST_F(KestrinProcessTest, ErrorsAndQuestionsGoToThePeer)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    const std::string same = folder.archive("same.zlp", lessonEntries(Package{}));
    const std::string bad = folder.archive("bad.zlp", lessonEntries(Package{"org.example.bad"}, {{"../x", "x"}}));
    struct Case
    {
        const char* name;
        std::string location;
        long answer;
        bool replaced;
        bool error;
    } cases[] = {
        {"the same version, replaced", same, zebPlatform::KitAlertResponse::FIRST_BUTTON, true, false},
        {"the same version, kept", same, zebPlatform::KitAlertResponse::SECOND_BUTTON, false, false},
        {"an archive climbing out", bad, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeLessonFolder(Package{}, "old");
        answers->clear();
        freshPeer();
        if (c.answer != 0)
            answers->push(c.answer);
        spawn({"-lessonLocation", c.location});
        EXPECT_EQ(waitForExit(), 0);
        ASSERT_EQ(alerts().size(), c.answer != 0 ? 1u : 0u)
            << readFile(folder.root / "kestrin.err") << " / " << ::testing::PrintToString(peer->recorder->log);
        if (c.answer != 0) {
            EXPECT_EQ(alerts()[0], message(567));
        }
        EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html") != "old", c.replaced);
        EXPECT_EQ(peer->changesOf("kestrinErrorMessage").size(), c.error ? 1u : 0u);
        EXPECT_EQ(peer->changesOf("lessonInstalledFlag").size(), c.replaced ? 2u : 0u);
        EXPECT_FALSE(fs::exists(folder.root / "x"));
    }
}

TEST_F(KestrinProcessTest, FurtherCommandLinesMayOnlyRemoveRenameOrReorder)
{
    folder.writeManifest({Package{}, Package{"org.example.lungs"}});
    folder.writeLessonFolder(Package{});
    folder.writeLessonFolder(Package{"org.example.lungs"});
    const std::string liver = folder.archive("liver.zlp", lessonEntries(Package{"org.example.liver"}));
    spawn({"-keepOpen"});
    ASSERT_TRUE(until([&] { return peer->booleans["running"]->get(); }));
    peer->strings["commandLineString"]->set(cString("-reorderLessons org.example.lungs/org.example.heart -keepOpen"));
    ASSERT_TRUE(until([&] {
        const std::vector<std::string> identifiers = folder.manifestIdentifiers();
        return !identifiers.empty() && identifiers.front() == "org.example.lungs";
    }));
    peer->strings["commandLineString"]->set(cString("-renameLesson org.example.lungs -name \"Lungen und Luft\" -keepOpen"));
    ASSERT_TRUE(until([&] { return readFile(folder.manifest).find("Lungen und Luft") != std::string::npos; }));
    // An installation, or another folder, over the channel is refused.
    peer->strings["commandLineString"]->set(cString("-lessonLocation " + liver + " -keepOpen"));
    ASSERT_TRUE(until([&] { return !peer->changesOf("kestrinErrorMessage").empty(); }));
    EXPECT_EQ(peer->changesOf("kestrinErrorMessage")[0], message(9406));
    peer->strings["commandLineString"]->set(cString("-uninstallLesson org.example.heart -lessonsManifestLocation /tmp/x.xml"));
    ASSERT_TRUE(until([&] {
        return !fs::exists(folder.folderOf("org.example.heart")) && folder.manifestIdentifiers().size() == 1;
    }));
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.lungs"});
    EXPECT_FALSE(fs::exists(folder.folderOf("org.example.liver")));
    // The peer's running false ends it.
    peer->booleans["running"]->set(false);
    EXPECT_EQ(waitForExit(), 0);
}

TEST_F(KestrinProcessTest, ACancelFromThePeerUndoesTheBatch)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    std::vector<ioTest::ZipEntrySpec> many;
    for (int i = 0; i < 600; ++i)
        many.push_back({"f/" + std::to_string(i) + ".bin", std::string(30000, static_cast<char>('a' + i % 26))});
    const std::string liver = folder.archive("liver.zlp", lessonEntries(Package{"org.example.liver"}));
    const std::string heart = folder.archive("heart.zlp", lessonEntries(Package{"org.example.heart", "2.0"}, many));
    spawn({"-lessonLocation", liver + ";" + heart});
    ASSERT_TRUE(until([&] { return peer->numbers["kestrinProgress"]->get() > 110; }));
    peer->booleans["cancelInstallation"]->set(true);
    EXPECT_EQ(waitForExit(), 0);
    EXPECT_FALSE(fs::exists(folder.folderOf("org.example.liver")));
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
    EXPECT_TRUE(peer->changesOf("lessonInstalledFlag").empty());
    EXPECT_TRUE(peer->changesOf("canCancelInstallation").empty() ||
                peer->changesOf("canCancelInstallation").back() == "false");
}

TEST_F(KestrinProcessTest, AQuitFromThePeerDuringABatchUndoesItFirst)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    std::vector<ioTest::ZipEntrySpec> many;
    for (int i = 0; i < 600; ++i)
        many.push_back({"f/" + std::to_string(i) + ".bin", std::string(30000, static_cast<char>('a' + i % 26))});
    const std::string heart = folder.archive("heart.zlp", lessonEntries(Package{"org.example.heart", "2.0"}, many));
    spawn({"-lessonLocation", heart});
    ASSERT_TRUE(until([&] { return peer->numbers["kestrinProgress"]->get() > 10; }));
    peer->booleans["running"]->set(false);
    EXPECT_EQ(waitForExit(), 0);
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
    EXPECT_FALSE(fs::exists(folder.lessons / "org" / "example" / "LessonBackup0"));
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
}

TEST_F(KestrinProcessTest, WithoutAPeerOrADisplayErrorsAndQuestionsGoToTheConsole)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    const std::string same = folder.archive("same.zlp", lessonEntries(Package{}));
    const std::string bad = folder.archive("bad.zlp", lessonEntries(Package{"org.example.bad"}, {{"../x", "x"}}));
    spawn({"-lessonLocation", same}, "", false);
    EXPECT_EQ(waitForExit(), 0);
    // Asked, and answered no by an input that has ended.
    const std::string asked = readFile(folder.root / "kestrin.err");
    EXPECT_NE(asked.find("kestrin: " + message(567) + " [y/N]"), std::string::npos) << asked;
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
    spawn({"-lessonLocation", bad}, "", false);
    EXPECT_EQ(waitForExit(), 0);
    EXPECT_NE(readFile(folder.root / "kestrin.err").find("kestrin: " + message(9403)), std::string::npos);
    // A file that is no lesson at all is said to be so once.
    const std::string whole = readFile(bad);
    const std::pair<const char*, std::string> broken[] = {
        {"words", "not an archive"}, {"an archive cut short", whole.substr(0, whole.size() / 2)}, {"nothing", ""}};
    for (const auto& [name, bytes] : broken) {
        SCOPED_TRACE(name);
        const fs::path file = folder.root / "broken.zlp";
        writeFile(file, bytes);
        fs::remove(folder.root / "kestrin.err");
        spawn({"-lessonLocation", file.string()}, "", false);
        EXPECT_EQ(waitForExit(), 0);
        const std::string said = readFile(folder.root / "kestrin.err");
        const std::string line = "kestrin: " + message(559) + " " + file.string() + "\n";
        std::size_t count = 0;
        for (std::size_t at = said.find(line); at != std::string::npos; at = said.find(line, at + 1))
            ++count;
        EXPECT_EQ(count, 1u) << said;
    }
    EXPECT_TRUE(peer->recorder->log.empty());
}

// A peer named but not reached (its program has no endpoint there) is no peer: the installer
// asks and says as it does without one, here on the console, and the answer counts; it says
// once that it could not reach the peer, naming it as its messages name what they name, and
// does not stay open for commands that cannot come.
TEST_F(KestrinProcessTest, APeerNamedButNotReachedIsNoPeer)
{
    folder.writeManifest({Package{}});
    const std::string same = folder.archive("same.zlp", lessonEntries(Package{}));
    const std::string bad = folder.archive("bad.zlp", lessonEntries(Package{"org.example.bad"}, {{"../x", "x"}}));
    const fs::path input = folder.root / "answer.txt";
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        const char* answer;
        int code;
        std::string said;
        bool replaced;
        std::string peer = "kestrinClient";
        std::string shown = "kestrinClient";
    } cases[] = {
        {"the same version, replaced", {"-lessonLocation", same}, "y\n", 0, message(567) + " [y/N]", true},
        {"the same version, kept", {"-lessonLocation", same}, "n\n", 0, message(567) + " [y/N]", false},
        {"an archive climbing out", {"-lessonLocation", bad}, "", 0, message(9403), false},
        {"kept open", {"-keepOpen"}, "", 2, "", false},
        {"a peer's name with a line break and an escape", {"-keepOpen"}, "", 2, "", false, "kestrin\nClient\x1b[2J",
         "kestrin\\u000AClient\\u001B[2J"},
    };
    // Its program's side has gone: nothing listens under the peer's name.
    peer->controller->stop();
    peer.reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeLessonFolder(Package{}, "old");
        writeFile(input, c.answer);
        fs::remove(folder.root / "kestrin.err");
        peerName = c.peer;
        spawn(c.arguments, "", true, {}, input.string());
        EXPECT_EQ(waitForExit(), c.code);
        const std::string said = readFile(folder.root / "kestrin.err");
        EXPECT_EQ(zebTest::timesSaid(said, "kestrin: its peer \"" + c.shown + "\" cannot be reached"), 1u) << said;
        EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
        if (!c.said.empty()) {
            EXPECT_NE(said.find("kestrin: " + c.said), std::string::npos) << said;
        }
        EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html") != "old", c.replaced);
        EXPECT_FALSE(fs::exists(folder.root / "x"));
    }
}

// The program that starts the installer and waits for it may end first (a crash, a kill): the
// installer, kept open for it, then quits as when that program asks it to, rather than running
// on with nobody left to end it.
TEST_F(KestrinProcessTest, AnInstallerQuitsWhenTheProgramThatStartedItEnds)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{});
    // This process takes the installer on once its starter has ended, and so hears how it ends.
    const zebTest::cSubreaper subreaper;
    ASSERT_TRUE(subreaper.made());
    const pid_t installer = spawnThroughAStarter({"-keepOpen"});
    ASSERT_GT(installer, 0) << errors();
    ASSERT_TRUE(until([&] { return peer->booleans["running"]->get(); })) << errors();
    endTheStarter(installer);
    EXPECT_EQ(waitForExit(), 0) << "the installer ran on after its starter ended";
}

// Its starter may also end while the installer asks a question of its own (the peer named but
// not reached, no display: on the console) that nobody is left to answer: the question goes as
// answered no, and the installer ends as after its batch, with the lesson as it was.
TEST_F(KestrinProcessTest, AnInstallerAskingItselfEndsWhenItsStarterEnds)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    const std::string same = folder.archive("same.zlp", lessonEntries(Package{}));
    peer->controller->stop();
    peer.reset();
    // This process takes the installer on once its starter has ended, and so hears how it ends.
    const zebTest::cSubreaper subreaper;
    ASSERT_TRUE(subreaper.made());
    // An input that stays open and brings nothing: no answer comes.
    const fs::path input = folder.root / "the user's answer";
    ASSERT_EQ(::mkfifo(input.c_str(), 0600), 0);
    const int writer = ::open(input.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    const pid_t installer = spawnThroughAStarter({"-lessonLocation", same}, true, input.string());
    ASSERT_GT(installer, 0) << errors();
    const std::string question = "kestrin: " + message(567) + " [y/N]";
    ASSERT_TRUE(until([&] { return errors().find(question) != std::string::npos; })) << errors();
    endTheStarter(installer);
    EXPECT_EQ(waitForExit(), 0) << "the installer waited for an answer after its starter ended: " << errors();
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
    EXPECT_FALSE(fs::exists(folder.lessons / "org" / "example" / "LessonBackup0"));
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
    ::close(writer);
}

// Started with "quitAtEndOfInput", the installer hears its starter's end from the pipe that is
// its input, whatever parent it has: kept open for its peer, it quits once the pipe ends; asked
// a question of its own on the console, it reads no answer from that pipe (taken as No, the
// lesson as it was) and does not wait for one.
TEST_F(KestrinProcessTest, AnInstallerWhoseInputIsItsStartersPipeEndsWithItAndReadsNoAnswerFromIt)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    const std::string same = folder.archive("same.zlp", lessonEntries(Package{}));
    const fs::path pipe = folder.root / "the starter's pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The starter's end of it, held here: this test stays the installer's parent throughout.
    const int writer = ::open(pipe.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    spawn({"-keepOpen", "-quitAtEndOfInput"}, "", true, {}, pipe.string());
    ASSERT_TRUE(until([&] { return peer->booleans["running"]->get(); })) << errors();
    ::close(writer);
    EXPECT_EQ(waitForExit(), 0) << "the installer ran on after its starter's pipe ended: " << errors();

    peer->controller->stop();
    peer.reset();
    const int held = ::open(pipe.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    spawn({"-lessonLocation", same, "-quitAtEndOfInput"}, "", true, {}, pipe.string());
    EXPECT_EQ(waitForExit(), 0) << "the installer waited for an answer through its starter's pipe: " << errors();
    EXPECT_NE(errors().find("kestrin: " + message(567) + " (no answer can be read: taken as No)"), std::string::npos)
        << errors();
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
    ::close(held);
}

// Its starter's pipe may be held open by another process of the user's after the starter has
// ended (opened through the starter's descriptors, as the user's processes may): the installer
// quits with its starter all the same.
TEST_F(KestrinProcessTest, AnInstallerWhoseInputIsItsStartersPipeEndsWithItsStarterWhoeverHoldsThePipe)
{
    folder.writeManifest({Package{}});
    const zebTest::cSubreaper subreaper;
    ASSERT_TRUE(subreaper.made());
    const fs::path pipe = folder.root / "the starter's pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The other process's end of it, held here throughout.
    const int writer = ::open(pipe.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    const pid_t installer = spawnThroughAStarter({"-keepOpen", "-quitAtEndOfInput"}, true, pipe.string());
    ASSERT_GT(installer, 0) << errors();
    ASSERT_TRUE(until([&] { return peer->booleans["running"]->get(); })) << errors();
    endTheStarter(installer);
    EXPECT_EQ(waitForExit(), 0) << "the installer ran on after its starter ended, its pipe held by another: " << errors();
    ::close(writer);
}

// Its own endpoint's name cannot be had (a folder stands at its lock's place): the installer
// says why on its error output and to its peer, as its errors go, and does its work.
TEST_F(KestrinProcessTest, AnInstallerWhoseEndpointIsRefusedSaysWhy)
{
    folder.writeManifest({});
    const std::string heart = folder.archive("heart.zlp", lessonEntries(Package{}));
    const fs::path lock = runtime / "pelorin" / "kestrinServer.lock";
    fs::create_directory(lock);
    spawn({"-lessonLocation", heart});
    EXPECT_EQ(waitForExit(), 0) << errors();
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
    const std::string said =
        "the channel between the programs cannot take the name \"kestrinServer\": " + lock.string() + " is a folder owned by ";
    EXPECT_NE(errors().find("kestrin: " + said), std::string::npos) << errors();
    const std::vector<std::string> shown = peer->changesOf("kestrinErrorMessage");
    ASSERT_FALSE(shown.empty()) << "the peer heard nothing of it";
    EXPECT_EQ(shown[0].substr(0, said.size()), said);
}

// A broken archive given to install is named in the message the peer shows, once, by its path
// as given (blanks and an apostrophe included); nothing is installed.
TEST_F(KestrinProcessTest, ABrokenArchiveIsNamedInTheMessageThePeerShows)
{
    folder.writeManifest({Package{}});
    const std::string whole = readFile(folder.archive("whole.zlp", lessonEntries(Package{"org.example.liver"})));
    const fs::path file = folder.root / "it's a lesson (broken).zlp";
    writeFile(file, whole.substr(0, whole.size() / 2));
    spawn({"-lessonLocation", file.string()});
    EXPECT_EQ(waitForExit(), 0) << errors();
    EXPECT_EQ(peer->changesOf("kestrinErrorMessage"), std::vector<std::string>{message(559) + " " + file.string()})
        << errors();
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
    EXPECT_TRUE(peer->changesOf("lessonInstalledFlag").empty());
}

TEST_F(KestrinProcessTest, AWriteThatFailsPartWayLeavesTheOldLessonWhole)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    const std::string heart =
        folder.archive("heart.zlp", lessonEntries(Package{"org.example.heart", "2.0"}, {{"big.bin", std::string(400000, 'b')}}));
    // Files of at most 256 blocks of 512 bytes; the signal ignored, so the write fails instead.
    spawn({"-lessonLocation", heart}, "ulimit -f 256; trap '' XFSZ; exec");
    EXPECT_EQ(waitForExit(), 0);
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
    EXPECT_FALSE(fs::exists(folder.folderOf("org.example.heart") / "big.bin"));
    EXPECT_FALSE(fs::exists(folder.lessons / "org" / "example" / "LessonBackup0"));
    ASSERT_EQ(peer->changesOf("kestrinErrorMessage").size(), 1u);
    EXPECT_EQ(peer->changesOf("kestrinErrorMessage")[0].rfind(message(9403), 0), 0u);
    EXPECT_TRUE(peer->changesOf("lessonInstalledFlag").empty());
}

TEST_F(KestrinProcessTest, TheTemporaryFolderGoesWithTheRunWhateverItsOutcome)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    networkingTest::LoopbackHTTPServer server;
    server.route("/heart.zlp", networkingTest::bodyRoute(ioTest::makeZip(lessonEntries(Package{"org.example.heart", "2.0"}))));
    networkingTest::LoopbackHTTPServer::Route slow =
        networkingTest::bodyRoute(ioTest::makeZip(lessonEntries(Package{"org.example.liver"}, {{"big.bin", std::string(4 << 20, 'l'), 0}})));
    slow.chunkBytes = 4096;
    slow.chunkDelayMilliseconds = 20;
    server.route("/liver.zlp", slow);
    enum Ending { ITSELF, CANCELLED };
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        Ending ending;
        int code;
        int message; // sent to the peer; 0: none
    } cases[] = {
        {"installed from the server", {"-lessonLocation", server.url("/heart.zlp")}, ITSELF, 0, 0},
        {"a download that fails", {"-lessonLocation", server.url("/gone.zlp")}, ITSELF, 0, 9412},
        {"a download cancelled", {"-lessonLocation", server.url("/liver.zlp")}, CANCELLED, 0, 0},
        {"nothing to do", {}, ITSELF, 2, 0},
        {"an operation that fails", {"-uninstallLesson", "org.example.other"}, ITSELF, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPeer();
        spawn(c.arguments);
        if (c.ending == CANCELLED) {
            EXPECT_TRUE(until([&] { return server.bytesSent() > 100000; }));
            peer->booleans["cancelInstallation"]->set(true);
        }
        EXPECT_EQ(waitForExit(), c.code);
        const std::vector<std::string> errors = peer->changesOf("kestrinErrorMessage");
        if (c.message == 0) {
            EXPECT_TRUE(errors.empty()) << errors[0];
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].rfind(message(c.message) + " " + c.arguments[1] + " (", 0), 0u) << errors[0];
        }
        std::vector<std::string> left;
        for (const auto& entry : fs::recursive_directory_iterator(temporary))
            left.push_back(fs::relative(entry.path(), temporary).string());
        EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
    }
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "<html><body>Heart 2.0</body></html>");
}

// Without a runtime folder, and with the names of the channel's folder under the temporary
// folder and under /tmp taken first by another local user, the installer has no channel: it
// says so once, naming each folder and whose it is, and runs on as it would with its peer.
// Pelorin started while the place under the temporary folder was another's, and listens under
// /tmp; that place came free since. The installer it starts decides on the free place, and still
// finds Pelorin's side under /tmp: it reports to it.
TEST_F(KestrinProcessTest, AnInstallerFindsItsPeerInALaterPlaceOfTheUsers)
{
    if (::geteuid() != 0 || !zebTest::canReplaceTmp())
        GTEST_SKIP() << "a /tmp of the test's own needs root";
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{});
    const std::string own = "pelorin-" + std::to_string(::geteuid());
    const fs::path tmp = folder.root / "tmp-root";
    fs::create_directories(tmp);
    fs::create_directories(temporary);
    writeFile(temporary / own, "another's");
    {
        platformTest::ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", (folder.root / "none").c_str());
        platformTest::ScopedVariable temporaryFolder("TMPDIR", temporary.c_str());
        zebPlatform::setLocalChannelFolder("");
        zebPlatform::setSocketFolderLastRoot(tmp.string());
        ASSERT_EQ(zebPlatform::getLocalChannelFolder(), (tmp / own).string() + "/");
        freshPeer();
    }
    fs::remove(temporary / own);
    std::vector<std::string> through = {"/usr/bin/env", "XDG_RUNTIME_DIR=" + (folder.root / "none").string()};
    for (const std::string& word : zebTest::withTmpReplaced(tmp.string(), folder.root.string()))
        through.push_back(word);
    fs::remove(folder.root / "kestrin.err");
    spawn({}, "", true, through);
    EXPECT_EQ(waitForExit(), 2) << readFile(folder.root / "kestrin.err");
    EXPECT_EQ(peer->changesOf("running").size(), 1u)
        << "the installer missed its peer under /tmp: " << readFile(folder.root / "kestrin.err");
    EXPECT_TRUE(fs::is_directory(temporary / own)) << "the installer decided on another place";
    peer.reset();
    zebPlatform::setSocketFolderLastRoot("");
}

TEST_F(KestrinProcessTest, WithoutAFolderForTheChannelItSaysWhyOnceAndRunsOn)
{
    if (::geteuid() != 0 || !zebTest::canReplaceTmp())
        GTEST_SKIP() << "making another user's folders in a /tmp of the test's own needs root";
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{});
    const std::string own = "pelorin-" + std::to_string(::geteuid());
    for (const zebTest::SquatKind kind : {zebTest::SquatKind::FOLDER_0700, zebTest::SquatKind::FOLDER_0777,
                                          zebTest::SquatKind::LINK, zebTest::SquatKind::PLAIN_FILE}) {
        SCOPED_TRACE(zebTest::nameOf(kind));
        const fs::path place = folder.root / zebTest::nameOf(kind);
        const fs::path tmp = place / "tmp";
        fs::create_directories(tmp);
        fs::create_directories(temporary);
        const zebTest::SocketFolderSquat underTemporary((temporary / own).string(), kind, (place / "o1").string());
        const zebTest::SocketFolderSquat underTmp((tmp / own).string(), kind, (place / "o2").string());
        ASSERT_TRUE(underTemporary.made() && underTmp.made());
        std::vector<std::string> through = {"/usr/bin/env", "XDG_RUNTIME_DIR=" + (place / "none").string()};
        for (const std::string& word : zebTest::withTmpReplaced(tmp.string(), folder.root.string()))
            through.push_back(word);
        fs::remove(folder.root / "kestrin.err");
        freshPeer();
        spawn({}, "", true, through);
        EXPECT_EQ(waitForExit(), 2);
        EXPECT_TRUE(peer->changesOf("running").empty());
        const std::string said = readFile(folder.root / "kestrin.err");
        const std::string why = "kestrin: the channel between the programs has no folder of this user's own for its "
                                "sockets: ";
        EXPECT_EQ(zebTest::timesSaid(said, why), 1u) << said;
        EXPECT_NE(said.find(underTemporary.refusal()), std::string::npos) << said;
        // Where the installer saw it: at /tmp.
        EXPECT_NE(said.find(underTmp.refusal("/tmp/" + own)), std::string::npos) << said;
        EXPECT_EQ(underTemporary.changed(), "");
        EXPECT_EQ(underTmp.changed(), "");
        fs::remove(temporary / own);
    }
}

// The /tmp a test gives a program in place of the machine's keeps the folders asked, wherever
// they lie under the real one and whatever their names (blanks, quotes, long ones), a folder
// asked inside another one and a mount inside a kept folder too; nothing else of the real /tmp.
TEST(ReplacedTmpTest, KeepsTheFoldersAskedAndNothingElseOfTheRealOne)
{
    if (::geteuid() != 0 || !zebTest::canReplaceTmp())
        GTEST_SKIP() << "a /tmp of the test's own needs root";
    // What is not kept is out of sight only under the real /tmp, where the places mostly are.
    if (!zebTest::replacedTmp::within(zebTest::socketSafeTemporaryFolder().string(), "/tmp"))
        GTEST_SKIP() << "the test program's places lie outside /tmp";
    const std::string made = zebTest::makeTemporaryFolder("replaced tmp's test ");
    ASSERT_FALSE(made.empty());
    const fs::path root = made;
    const fs::path outer = root / "a folder", inner = outer / "its inner one", mounted = outer / "a mount";
    const fs::path longer = root / std::string(200, 'l'), near = root / "a", nearer = root / "ab";
    const fs::path other = root / "not kept", fake = root / "the tmp";
    for (const fs::path& folder : {inner, mounted, longer, near, nearer, other, fake})
        fs::create_directories(folder);
    struct sCase
    {
        fs::path file;
        bool kept;
    };
    const sCase cases[] = {
        {outer / "f", true},  {inner / "f", true},   {mounted / "on the mount", true}, {longer / "f", true},
        {near / "f", true},   {nearer / "f", false}, {other / "f", false},             {ZEB_KESTRIN, true},
    };
    for (const fs::path& folder : {outer, inner, longer, near, nearer, other})
        std::ofstream(folder / "f") << "x";
    // A mount of its own inside a kept folder, in a namespace of the test's: the machine's /tmp
    // never sees it.
    std::vector<std::string> words = {"/usr/bin/unshare", "--mount", "/bin/sh", "-c",
                                      "mount -t tmpfs none \"$1\" && echo x >\"$1/on the mount\" && shift && exec \"$@\"",
                                      "sh", mounted.string()};
    // The inner folder asked first: it must not be mounted over by the outer one.
    const std::vector<std::string> kept = {inner.string(), outer.string(), longer.string(), near.string()};
    for (const std::string& word : zebTest::withTmpReplaced(fake.string(), kept))
        words.push_back(word);
    words.insert(words.end(), {"/bin/sh", "-c", "for f; do if [ -e \"$f\" ]; then echo 1; else echo 0; fi; done", "sh"});
    for (const sCase& c : cases)
        words.push_back(c.file.string());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string seen = (root / "seen").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, seen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    std::istringstream lines(readFile(seen));
    for (const sCase& c : cases) {
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, c.kept ? "1" : "0") << c.file;
    }
    // Nothing of the run went to the real folders: the mount stayed in its namespace.
    EXPECT_FALSE(fs::exists(mounted / "on the mount"));
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

// SIGTERM, SIGHUP and SIGINT (a logout, a terminal's close, `kill`) end the installer as its
// quit does: an installation under way stops as Cancel stops it, nothing of it is left (no
// lesson, no backup, no temporary file) and the installer ends with its quit's status.
TEST_F(KestrinProcessTest, EachQuitSignalCancelsTheInstallationAsCancelDoesAndEnds)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    networkingTest::LoopbackHTTPServer server;
    networkingTest::LoopbackHTTPServer::Route slow = networkingTest::bodyRoute(
        ioTest::makeZip(lessonEntries(Package{"org.example.liver"}, {{"big.bin", std::string(4 << 20, 'l'), 0}})));
    slow.chunkBytes = 4096;
    slow.chunkDelayMilliseconds = 20;
    server.route("/liver.zlp", slow);
    for (const zebTest::sQuitSignal& c : zebTest::QUIT_SIGNALS) {
        SCOPED_TRACE(c.name);
        freshPeer();
        const long long before = server.bytesSent();
        spawn({"-lessonLocation", server.url("/liver.zlp")});
        ASSERT_TRUE(until([&] { return server.bytesSent() > before + 100000; })) << errors();
        ASSERT_GT(child, 0);
        ASSERT_EQ(::kill(child, c.signal), 0);
        EXPECT_EQ(waitForExit(), 0) << errors();
        EXPECT_FALSE(fs::exists(folder.folderOf("org.example.liver")));
        EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
        EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
        EXPECT_TRUE(peer->changesOf("lessonInstalledFlag").empty());
        std::vector<std::string> left;
        for (const auto& entry : fs::recursive_directory_iterator(temporary))
            left.push_back(fs::relative(entry.path(), temporary).string());
        EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
    }
}
