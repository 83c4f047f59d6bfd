#pragma once

#include "UI/Tools/cToolManager.h"

namespace Pelorin {

// The application's tool manager, which makes the input tools of the areas. Its tools come
// with the cross-section and dissection work; until then it is the framework's tool manager,
// which the application can hold and publish.
class cToolManager : public zebUI::cToolManager
{
};

} // namespace Pelorin
