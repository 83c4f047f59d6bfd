#include "Pelorin/Lessons/cLessonView.h"

#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"

namespace Pelorin {

cLessonView::cLessonView(zebIO::cURI* webServicesDomain, zebIO::cURI* lessonsIndex)
    : mWebServicesDomain(webServicesDomain)
    , mLessonsIndex(lessonsIndex)
    , mHTMLPane(new zebUI::cHTMLPane())
{
    getComponents()->add(mHTMLPane);
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->getActionEventProducerStore(store);
    if (store)
        for (const char* command : {"Open Lesson", "Navigate URL", "Save Lesson", "Save Lesson As", "Go Back", "Go Forward",
                                    "Go To Index", "Copy Current Address", "Next Linked State", "Previous Linked State"})
            store->addActionEventListener(zebCore::cString(command), this, false);
}

cLessonView::~cLessonView() = default;

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLessonView, ZEB_NO_FACTORY, zebUI::cPanel, zebUI::cActionEventListener)
