#include "UI/Application/cDefaultNativeApplication.h"

#include "Core/Objects/cMemoryManager.h"
#include "UI/Application/cMacApplication.h"

namespace zebUI {

const zebCore::cExitStatus* cDefaultNativeApplication::run()
{
    zebCore::cMemoryManager::getInstance()->pushPool();
    cMacApplication::sharedApplication();
    return zebCore::cDefaultNativeApplication::run();
}

const zebCore::cExitStatus* cDefaultNativeApplication::exit()
{
    cMacApplication::sharedApplication()->run();
    zebCore::cMemoryManager* manager = zebCore::cMemoryManager::getInstance();
    manager->popPool();
    manager->drainPools();
    return zebCore::cDefaultNativeApplication::exit();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeApplication, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_SINGLETON_CLASS(zebCore::cNativeApplication, zebUI::cDefaultNativeApplication,
                           zebCore::cDefaultNativeApplication, zebUI::cNativeApplication)
