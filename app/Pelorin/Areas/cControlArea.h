#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Component/cPanel.h"

namespace Pelorin {

// The control area of the main window: the side panel with the structure lists and the lesson
// view. Its tabbed pane, lists and lesson view come with the control area's own work; until
// then it is an empty panel that the UI manager holds and the templates place.
class cControlArea : public zebUI::cPanel
{
public:
    ZEB_DECLARE_CLASS(cControlArea)

    cControlArea();
    ~cControlArea() override;

    // Brings the lesson view's tab to the front when the area has its tabbed pane and lesson
    // view; nothing before they exist.
    void showLessonView();
};

} // namespace Pelorin
