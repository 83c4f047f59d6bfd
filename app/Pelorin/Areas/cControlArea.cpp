#include "Pelorin/Areas/cControlArea.h"

namespace Pelorin {

cControlArea::cControlArea() = default;

cControlArea::~cControlArea() = default;

void cControlArea::showLessonView()
{
    // The tabbed pane and its lesson view plug in here.
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cControlArea, ZEB_NO_FACTORY, zebUI::cPanel)
