/*
 * Turns the kit's notices of launching, files and links into application events fired on the
 * cApplication instance. Without an instance a notice is dropped. Each method holds its event in a
 * local pointer until the firing returns.
 */
#include "UI/Application/cMacApplicationDelegate.h"

#include "Core/Collections/cArrayList.h"
#include "UI/Application/cApplication.h"

namespace zebUI {

void cMacApplicationDelegate::applicationWillFinishLaunching()
{
    // Automatic update checks would start here; there is no update framework to ask.
}

void cMacApplicationDelegate::applicationDidFinishLaunching()
{
    cApplication* application = cApplication::getInstance();
    // With an initialization thread present, no APPLICATION_INITIALIZED event is fired from here.
    if (application == nullptr || application->getInitializationThread() != nullptr)
        return;
    zebTypes::tPointer<cApplicationEvent> event(
        new cApplicationEvent(application, cApplicationEventType::APPLICATION_INITIALIZED, nullptr));
    application->fireApplicationEvent(event.get());
}

bool cMacApplicationDelegate::openFile(const std::string& path)
{
    if (cApplication* application = cApplication::getInstance()) {
        zebTypes::tPointer<cApplicationEvent> event(
            new cApplicationEvent(application, cApplicationEventType::REGISTERED_FILE_OPENED, zebCore::cString(path.c_str())));
        application->fireApplicationEvent(event.get());
    }
    // The result is false whether or not an event was fired, so it tells the caller nothing about
    // that.
    return false;
}

void cMacApplicationDelegate::openURL(const std::string& url)
{
    cApplication* application = cApplication::getInstance();
    if (application == nullptr)
        return;
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(new zebCore::cArrayList<zebCore::cString*>());
    // The order matters: the option comes first and its value second, as on a command line, giving
    // for one link a list of two entries.
    arguments->add(new zebCore::cString("-url"));
    arguments->add(new zebCore::cString(url.c_str()));
    zebTypes::tPointer<cApplicationEvent> event(
        new cApplicationEvent(application, cApplicationEventType::INSTANCE_OPENED, arguments.get()));
    application->fireApplicationEvent(event.get());
}

} // namespace zebUI
