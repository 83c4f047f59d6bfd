#include "Pelorin/Lessons/cLessonManager.h"

#include "Pelorin/Shell/cOptions.h"

namespace Pelorin {

cLessonManager::cLessonManager()
    : mLessonsIndexURI(new zebIO::cURI(zebCore::cString("resource:///lessons/index.html")))
{
}

cLessonManager::~cLessonManager() = default;

zebIO::cURI* cLessonManager::getWebServicesDomain() const
{
    cOptions* options = cOptions::getInstance();
    return options != nullptr ? options->getURIOption(cOptionType::WEB_SERVICES_DOMAIN) : nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLessonManager, ZEB_FACTORY(Pelorin::cLessonManager), zebCore::cObject)
