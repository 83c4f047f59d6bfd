#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Component/cPanel.h"

namespace Pelorin {

// The structure index panel. Its list, search and commands come with the identification's own
// work; until then it is an empty panel that the control area and the toolbar place.
class cIndexView : public zebUI::cPanel
{
public:
    ZEB_DECLARE_CLASS(cIndexView)

    cIndexView();
    ~cIndexView() override;
};

} // namespace Pelorin
