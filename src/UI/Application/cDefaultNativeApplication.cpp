#include "UI/Application/cDefaultNativeApplication.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Platform/Bundle.h"
#include "UI/Application/cApplication.h"
#include "UI/Application/cMacApplication.h"
#include "UI/Application/cMacApplicationDelegate.h"
#include "UI/Menus/cMacAppleMenuActionTarget.h"
#include "UI/Menus/cMacWindowMenuActionTarget.h"
#include "UI/Menus/cMenuBar.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

namespace defaultNativeApplicationParts {

// The program's name as it was started, without its folder.
std::string programName(zebCore::cArrayList<zebCore::cString*>* arguments)
{
    if (arguments == nullptr || arguments->size() == 0 || arguments->get(0) == nullptr)
        return "the program";
    const std::string program = arguments->get(0)->toStdString();
    return program.substr(program.rfind('/') + 1);
}

} // namespace defaultNativeApplicationParts

cDefaultNativeApplication::cApplicationChangeListener::cApplicationChangeListener(
    cDefaultNativeApplication* nativeApplication)
    : mNativeApplication(nativeApplication)
{
}

void cDefaultNativeApplication::cApplicationChangeListener::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    cApplication* application = cApplication::getInstance();
    if (event != nullptr && event->getSource() == mNativeApplication->mAwaitedDisplayable.get()) {
        mNativeApplication->createWindowMenu();
        return;
    }
    if (application == nullptr || event == nullptr ||
        event->getSource() != static_cast<zebCore::cEventProducer*>(application->getQuitRequested()) ||
        !application->getQuitRequested()->get())
        return;
    // A program that begins to quit takes no more starts: the name goes back at once, so that a
    // later start becomes the running program instead of handing itself to one that ends.
    application->stopListeningForInstances();
    // Any thread: the loop's stop and its wake-up may be asked from anywhere.
    cMacApplication::sharedApplication()->stop();
}

cDefaultNativeApplication::cDefaultNativeApplication()
    : mChangeListener(new cApplicationChangeListener(this))
{
    if (cApplication* application = cApplication::getInstance()) {
        application->addPropertyChangeListener(mChangeListener.get());
        application->getQuitRequested()->addPropertyChangeListener(mChangeListener.get());
    }
}

cDefaultNativeApplication::~cDefaultNativeApplication()
{
    if (mAwaitedDisplayable)
        mAwaitedDisplayable->removePropertyChangeListener(mChangeListener.get());
    // A run that ended before the event loop left its delegate with the event loop's object.
    if (mDelegate)
        cMacApplication::sharedApplication()->setDelegate(nullptr);
}

const zebCore::cExitStatus* cDefaultNativeApplication::prepare()
{
    std::string whyNot;
    if (cMacApplication::sharedApplication()->openScreen(whyNot))
        return zebCore::cExitStatus::ZEB_EXIT_SUCCESS;
    cApplication* application = cApplication::getInstance();
    if (application == nullptr || !application->requiresDisplay())
        return zebCore::cExitStatus::ZEB_EXIT_SUCCESS;
    std::fprintf(stderr, "%s: cannot show its windows: %s\n",
                 defaultNativeApplicationParts::programName(getArguments()).c_str(), whyNot.c_str());
    return zebCore::cExitStatus::ZEB_EXIT_ERROR;
}

void cDefaultNativeApplication::terminate()
{
    cMacApplication::sharedApplication()->closeScreen();
}

const zebCore::cExitStatus* cDefaultNativeApplication::run()
{
    mEventLoopPool = std::make_unique<zebCore::cPoolScope>();
    cMacApplication::sharedApplication();
    mDelegate = std::make_unique<cMacApplicationDelegate>();
    cMacApplication::sharedApplication()->setDelegate(mDelegate.get());
    return zebCore::cDefaultNativeApplication::run();
}

const zebCore::cExitStatus* cDefaultNativeApplication::exit()
{
    cMacApplication* application = cMacApplication::sharedApplication();
    application->ensureMainMenu();
    createApplicationMenu();
    application->run();
    // The end begins, its waits bounded from now: nothing of the program stays on the screen,
    // whatever it waits for.
    beginEnd();
    application->holdWindowsOff(true);
    // A quit asked while the program started: its start's thread goes first, so that the
    // program ends here, on the main thread. One that does not end by the end's deadline keeps
    // the program (the process ends without both) rather than end it on that thread.
    if (cApplication* program = cApplication::getInstance();
        program != nullptr && !program->awaitInitializationEnd(getEndDeadline()))
        std::fprintf(stderr,
                     "%s: its start, told to stop at the quit, had not stopped %lld s later: it ends without "
                     "finishing it\n",
                     defaultNativeApplicationParts::programName(getArguments()).c_str(),
                     static_cast<long long>(END_WAIT.count()));
    mEventLoopPool.reset();
    application->setDelegate(nullptr);
    const zebCore::cExitStatus* status = zebCore::cDefaultNativeApplication::exit();
    // No loop runs for them any more: the windows go with the application.
    application->holdWindowsOff(false);
    return status;
}

void cDefaultNativeApplication::createApplicationMenu()
{
    mApplicationMenu = cMacApplication::sharedApplication()->createApplicationMenu(cMacApplication::localizedText(418));
}

void cDefaultNativeApplication::applicationInitialized()
{
    if (cMacApplication::sharedApplication()->hasMainMenu()) {
        addApplicationMenuItems();
        createWindowMenu();
    }
}

void cDefaultNativeApplication::addApplicationMenuItems()
{
    if (!mApplicationMenu)
        createApplicationMenu();
    mAppleMenuTarget = std::make_unique<cMacAppleMenuActionTarget>(this);
    mAppleMenuTarget->addApplicationMenuItems(*mApplicationMenu);
}

void cDefaultNativeApplication::createWindowMenu()
{
    cApplication* application = cApplication::getInstance();
    cWindow* mainWindow = application != nullptr ? application->getMainWindow() : nullptr;
    if (mainWindow == nullptr || mWindowMenu)
        return;
    // Start-up may end before its main window shows: the Window menu waits for the window's
    // menus to be in the menu bar, so that it stands before the last of them and lists the
    // window.
    if (!mainWindow->getDisplayable()->get()) {
        if (mAwaitedDisplayable.get() != mainWindow->getDisplayable()) {
            if (mAwaitedDisplayable)
                mAwaitedDisplayable->removePropertyChangeListener(mChangeListener.get());
            mAwaitedDisplayable = mainWindow->getDisplayable();
            mAwaitedDisplayable->addPropertyChangeListener(mChangeListener.get());
        }
        return;
    }
    if (mAwaitedDisplayable) {
        mAwaitedDisplayable->removePropertyChangeListener(mChangeListener.get());
        mAwaitedDisplayable = nullptr;
    }
    mWindowMenuTarget = std::make_unique<cMacWindowMenuActionTarget>(this);
    const int offset = mainWindow->getMenuBar() != nullptr ? mainWindow->getMenuBar()->getWindowMenuOffset() : 1;
    mWindowMenu = mWindowMenuTarget->createWindowMenu(offset, mainWindow);
}

zebCore::cVersion* cDefaultNativeApplication::createBundleVersion(const bool& padShortVersion)
{
    std::shared_ptr<const zebPlatform::Bundle> bundle = zebPlatform::Bundle::getMainBundle();
    std::string shortVersion, build;
    if (!bundle || !bundle->lookupInfoValue("CFBundleShortVersionString", shortVersion) ||
        !bundle->lookupInfoValue("CFBundleVersion", build))
        return nullptr;
    if (padShortVersion)
        while (std::count(shortVersion.begin(), shortVersion.end(), '.') < 2)
            shortVersion += ".0";
    return new zebCore::cVersion(zebCore::cString((shortVersion + "." + build).c_str()), zebCore::cString("."));
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeApplication, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_SINGLETON_CLASS(zebCore::cNativeApplication, zebUI::cDefaultNativeApplication,
                           zebCore::cDefaultNativeApplication, zebUI::cNativeApplication)
ZEB_DEFINE_CLASS(zebUI::cDefaultNativeApplication::cApplicationChangeListener, ZEB_NO_FACTORY,
                 zebCore::cPropertyChangeListener)
