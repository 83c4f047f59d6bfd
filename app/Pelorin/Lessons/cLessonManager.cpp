#include "Pelorin/Lessons/cLessonManager.h"

#include "Pelorin/Shell/cOptions.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"

namespace Pelorin {

cLessonManager::cLessonManager()
    : mLessonsIndexURI(new zebIO::cURI(zebCore::cString("resource:///lessons/index.html")))
{
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->getActionEventProducerStore(store);
    if (store)
        store->addActionEventListener(zebCore::cString("Organize Lessons"), this, false);
}

cLessonManager::~cLessonManager() = default;

zebIO::cURI* cLessonManager::getWebServicesDomain() const
{
    cOptions* options = cOptions::getInstance();
    return options != nullptr ? options->getURIOption(cOptionType::WEB_SERVICES_DOMAIN) : nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLessonManager, ZEB_FACTORY(Pelorin::cLessonManager), zebCore::cObject,
                 zebUI::cActionEventListener)
