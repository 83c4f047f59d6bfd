#include "UI/Application/cDefaultNativeApplication.h"

#include "UI/Application/cMacApplication.h"

namespace zebUI {

const zebCore::cExitStatus* cDefaultNativeApplication::run()
{
    mEventLoopPool = std::make_unique<zebCore::cPoolScope>();
    cMacApplication::sharedApplication();
    return zebCore::cDefaultNativeApplication::run();
}

const zebCore::cExitStatus* cDefaultNativeApplication::exit()
{
    cMacApplication::sharedApplication()->run();
    mEventLoopPool.reset();
    return zebCore::cDefaultNativeApplication::exit();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeApplication, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_SINGLETON_CLASS(zebCore::cNativeApplication, zebUI::cDefaultNativeApplication,
                           zebCore::cDefaultNativeApplication, zebUI::cNativeApplication)
