#include "Pelorin/Shell/cInitializer.h"

#include "Core/Text/cString.h"
#include "UI/Application/cApplication.h"

namespace Pelorin {

cInitializer::cInitializer() = default;

cInitializer::~cInitializer() = default;

bool cInitializer::setupPreferences()
{
    return true;
}

bool cInitializer::isRunningFromDiskImage()
{
    return false;
}

const zebCore::cExitStatus* cInitializer::start()
{
    run();
    // Not a failure: the note goes to the console listener of the error chain and no further.
    fireInformation(zebCore::cString("Pelorin has no main window yet: start-up ends here and the program quits."));
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->getQuitRequested()->set(true);
    return zebCore::cExitStatus::ZEB_EXIT_SUCCESS;
}

void cInitializer::run()
{
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cInitializer, ZEB_NO_FACTORY, zebCore::cErrorProducer, zebCore::cRunnable)
