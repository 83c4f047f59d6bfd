/*
 * Hands Back, Forward and Reload to the lesson view while it exists, and takes its two starting
 * flags from the history given at construction.
 */
#include "Pelorin/Lessons/cLessonViewNavigationHandler.h"

#include "Pelorin/Lessons/cLessonView.h"

namespace Pelorin {

cLessonViewNavigationHandler::cLessonViewNavigationHandler(cLessonView* view, zebUI::cNavigationHandler* history)
    : mView(view)
{
    if (history != nullptr) {
        setCanGoBack(history->getCanGoBack());
        setCanGoForward(history->getCanGoForward());
    }
}

cLessonViewNavigationHandler::~cLessonViewNavigationHandler() = default;

void cLessonViewNavigationHandler::goBack()
{
    // Read once into a local, so the test and the call see the same view.
    if (cLessonView* view = mView.get())
        view->goBack();
}

void cLessonViewNavigationHandler::goForward()
{
    if (cLessonView* view = mView.get())
        view->goForward();
}

void cLessonViewNavigationHandler::reload()
{
    if (cLessonView* view = mView.get())
        view->reload();
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLessonViewNavigationHandler, ZEB_NO_FACTORY, zebUI::cNavigationHandler)
