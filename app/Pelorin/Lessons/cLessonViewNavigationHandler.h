#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tSoftPointer.h"
#include "UI/HTML/cNavigationHandler.h"

namespace Pelorin {

class cLessonView;

// The navigation handler of the lesson view's pane: Back, Forward and Reload go through the
// view, which asks before an edited lesson is left; its flags are those of the history the view
// steps through. The view owns the pane and the pane holds its handler, so the handler holds the
// view softly: once the view is gone it does nothing. Main thread.
class cLessonViewNavigationHandler : public zebUI::cNavigationHandler
{
public:
    ZEB_DECLARE_CLASS(cLessonViewNavigationHandler)

    // Takes the flags of the history (the pane's own handler), when there is one.
    cLessonViewNavigationHandler(cLessonView* view, zebUI::cNavigationHandler* history);
    ~cLessonViewNavigationHandler() override;

    cLessonView* getView() const { return mView.get(); }
    void goBack() override;
    void goForward() override;
    void reload() override;

private:
    cLessonViewNavigationHandler(const cLessonViewNavigationHandler&) = delete;
    cLessonViewNavigationHandler& operator=(const cLessonViewNavigationHandler&) = delete;

    zebTypes::tSoftPointer<cLessonView> mView;
};

} // namespace Pelorin
