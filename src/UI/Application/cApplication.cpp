#include "UI/Application/cApplication.h"

#include "Platform/RunLoop.h"
#include "UI/Application/cMacApplication.h"

namespace zebUI {

void cApplication::requestQuit()
{
    zebPlatform::RunLoop::main().post([] { cMacApplication::sharedApplication()->stop(); });
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cApplication, ZEB_NO_FACTORY, zebCore::cApplication)
