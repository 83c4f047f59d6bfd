#include "Pelorin/Shell/cInitializer.h"

#include "Core/Text/cString.h"
#include "IO/Serialization/cNamedObject.h"
#include "Pelorin/States/cState.h"
#include "UI/Application/cApplication.h"
#include "Utilities/Preferences/cPreferences.h"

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

zebCore::cArrayList<cState*>* cInitializer::loadStates(zebUtilities::cPreferences* preferences, const zebCore::cString& key)
{
    auto* stored = preferences != nullptr ? preferences->getObject<zebCore::cList<zebIO::cNamedObject*>>(key) : nullptr;
    if (stored == nullptr)
        return nullptr;
    auto* states = new zebCore::cArrayList<cState*>(0);
    for (int i = 0; i < stored->size(); ++i)
        if (zebIO::cNamedObject* entry = stored->get(i))
            if (auto* state = dynamic_cast<cState*>(entry->getObject()))
                states->add(state);
    return states;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cInitializer, ZEB_NO_FACTORY, zebCore::cErrorProducer, zebCore::cRunnable)
