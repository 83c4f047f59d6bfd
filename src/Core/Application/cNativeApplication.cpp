#include "Core/Application/cNativeApplication.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Core/Application/cApplication.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Threads/cThread.h"
#include "Platform/ForcedEnd.h"
#include "Platform/Process.h"
#include "Platform/QuitSignals.h"
#include "Platform/RunLoop.h"
#include "Platform/System.h"

namespace zebCore {

cNativeApplication::cNativeApplication() = default;
cNativeApplication::~cNativeApplication() = default;

const cExitStatus* cNativeApplication::run()
{
    cApplication* app = cApplication::getInstance();
    cPoolScope scope;
    return app->run();
}

const cExitStatus* cNativeApplication::exit()
{
    return cApplication::getInstance()->exit();
}

namespace nativeApplicationParts {
// The run has ended: a quit asked from outside now has nothing left to do, and must not make
// the application anew.
std::atomic<bool> gRunEnded{false};
// The end's deadline since the steady clock's epoch, 0 until the end begins.
std::chrono::steady_clock::duration gEndDeadline{0};
} // namespace nativeApplicationParts

void cNativeApplication::beginEnd()
{
    nativeApplicationParts::gEndDeadline = (std::chrono::steady_clock::now() + END_WAIT).time_since_epoch();
}

std::chrono::steady_clock::time_point cNativeApplication::getEndDeadline()
{
    if (nativeApplicationParts::gEndDeadline.count() == 0)
        beginEnd();
    return std::chrono::steady_clock::time_point(nativeApplicationParts::gEndDeadline);
}

const cExitStatus* cNativeApplication::runApplication(cArrayList<cString*>* arguments)
{
    cApplication::getInitialWorkingDirectory();
    nativeApplicationParts::gEndDeadline = std::chrono::steady_clock::duration(0);

    cNativeApplication* native = cNativeApplication::getInstance();
    cApplication* app = cApplication::getInstance();
    if (native == nullptr || app == nullptr) {
        std::fprintf(stderr, "No %s class is registered.\n", native == nullptr ? "native application" : "application");
        return cExitStatus::ZEB_EXIT_ERROR;
    }
    native->setArguments(arguments);

    // A program that cannot start (its screen cannot be opened) neither initialises nor runs.
    const cExitStatus* status = native->prepare();
    if (status == cExitStatus::ZEB_EXIT_SUCCESS && !app->initialize() && native->shouldQuitAfterFailedInitialize())
        status = cExitStatus::ZEB_EXIT_ERROR;

    cMemoryManager* manager = cMemoryManager::getInstance();
    manager->recyclePool();

    if (status == cExitStatus::ZEB_EXIT_SUCCESS)
        status = native->run();
    // Any status but success from run skips the event loop.
    if (status == cExitStatus::ZEB_EXIT_SUCCESS)
        status = native->exit();
    nativeApplicationParts::gRunEnded = true;
    native->terminate();

    cTypedSingletonFactory<cApplication>::deleteInstance();
    cTypedSingletonFactory<cNativeApplication>::deleteInstance();
    manager->recyclePool();
    return status;
}

// --- cDefaultNativeApplication ------------------------------------------------------------

namespace {
cString withTrailingSlash(std::string path)
{
    if (path.empty() || path.back() != '/')
        path.push_back('/');
    return cString(path);
}
} // namespace

cString cDefaultNativeApplication::getApplicationDirectory()
{
    // The folder that holds the program (there is no application bundle folder here).
    const std::string executable = zebPlatform::getExecutablePath();
    if (executable.empty())
        return cString("");
    const std::string::size_type slash = executable.rfind('/');
    return withTrailingSlash(slash == std::string::npos ? std::string() : executable.substr(0, slash));
}

cString cDefaultNativeApplication::getWorkingDirectory()
{
    const std::string current = zebPlatform::getCurrentDirectory();
    if (current.empty())
        return cString("");
    if (current == "/") {
        // Started from the desktop: the program's own folder stands in.
        cString applicationDirectory = getApplicationDirectory();
        if (!applicationDirectory.isEmpty())
            return applicationDirectory;
    }
    return withTrailingSlash(zebPlatform::standardizePath(current));
}

void cDefaultNativeApplication::setWorkingDirectory(const cString& directory)
{
    zebPlatform::setCurrentDirectory(directory.toStdString());
}

cArrayList<cString*>* cDefaultNativeApplication::splitCommandLine(const cString& text)
{
    // Blanks separate; a quote opens a run that only the same quote closes, so the other quote
    // stands inside it as it is, and runs next to each other make one argument ("a"'"'"b" is
    // a"b). An argument that was quoted stays, even empty or with blanks at its ends.
    auto* arguments = new cArrayList<cString*>();
    std::u16string current;
    bool started = false;
    unsigned short quote = 0;
    auto flush = [&] {
        if (started) {
            current.push_back(0);
            arguments->add(new cString(reinterpret_cast<const unsigned short*>(current.c_str())));
        }
        current.clear();
        started = false;
    };
    for (int i = 0; i < text.length(); ++i) {
        const unsigned short unit = text.charAt(i);
        if (quote != 0) {
            if (unit == quote)
                quote = 0;
            else
                current.push_back(static_cast<char16_t>(unit));
        } else if (unit == '"' || unit == '\'') {
            quote = unit;
            started = true;
        } else if (unit == ' ' || unit == '\t') {
            flush();
        } else {
            current.push_back(static_cast<char16_t>(unit));
            started = true;
        }
    }
    flush();
    return arguments;
}

// --- start --------------------------------------------------------------------------------

int start(int argc, char** argv)
{
    auto* arguments = new cArrayList<cString*>();
    for (int i = 0; i < argc; ++i)
        arguments->add(new cString(argv[i]));
    // A logout, a terminal's close or `kill` quits as the program's own quit does; another one
    // a moment later ends it at once.
    zebPlatform::takeQuitSignals(zebPlatform::RunLoop::main(), [](int) {
        if (nativeApplicationParts::gRunEnded)
            return true;
        cApplication* application = cApplication::getInstance();
        return application != nullptr && application->quitAsked();
    });
    const int value = cNativeApplication::runApplication(arguments)->getValue();
    // Threads whose work ended may still be letting go of their objects: the statics they use
    // go only after them. One still at work by the end's deadline was never told to stop (its
    // owner outlived the application) or does not stop: the end does not wait longer, and says
    // so. One its owner left behind has been told of already.
    const auto left = cNativeApplication::getEndDeadline() - std::chrono::steady_clock::now();
    if (!cThread::waitForThreadBodies(std::max(left, std::chrono::steady_clock::duration::zero()))) {
        const std::string program = argc > 0 && argv[0] != nullptr ? std::string(argv[0]) : std::string("the program");
        std::fprintf(stderr,
                     "%s: some of its threads had not ended %lld s after its end began: it ends without them, "
                     "their work unfinished\n",
                     program.substr(program.rfind('/') + 1).c_str(),
                     static_cast<long long>(cNativeApplication::END_WAIT.count()));
    }
    std::printf("%d", value);
    std::fflush(stdout);
    if (cThread::anyThreadBodyRuns()) {
        // The statics stay for the threads left at work: the process ends here, and what the
        // program's own tidying up would have removed goes with it.
        std::fflush(stderr);
        zebPlatform::removeForcedEndFiles();
        std::quick_exit(value);
    }
    return value;
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cNativeApplication, ZEB_NO_FACTORY,
                 zebCore::cTypedSingletonFactory<zebCore::cNativeApplication>)
ZEB_DEFINE_SINGLETON_CLASS(zebCore::cNativeApplication, zebCore::cDefaultNativeApplication,
                           zebCore::cNativeApplication)
