#pragma once

// The application of the application tests: it notes every application event it is given
// (type, arguments, and whether the application menu was already complete). One source of each
// test program that uses it registers it as the application singleton:
//     ZEB_DEFINE_SINGLETON_CLASS(zebCore::cApplication, appTest::cTestApplication, zebUI::cApplication)

#include <functional>
#include <string>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Core/Application/cNativeApplication.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitMenu.h"
#include "UI/Application/cApplication.h"
#include "UI/Application/cApplicationEvent.h"

namespace appTest {

class cTestApplication : public zebUI::cApplication
{
public:
    ZEB_DECLARE_CLASS(cTestApplication)

    void applicationEventOccurred(const zebUI::cApplicationEvent* event) override
    {
        std::string line = event->getType()->getName()->toStdString();
        if (zebCore::cList<zebCore::cString*>* arguments = event->getArguments())
            for (int i = 0; i < arguments->size(); ++i)
                line += " " + arguments->get(i)->toStdString();
        const auto& menu = zebPlatform::KitApplication::shared().appleMenu();
        if (menu && menu->numberOfItems() > 0)
            line += " (menus complete)";
        events.push_back(line);
    }
    const zebCore::cExitStatus* run() override
    {
        if (onRun)
            return onRun(this);
        return zebCore::cExitStatus::ZEB_EXIT_SUCCESS;
    }

    bool requiresDisplay() const override { return needsDisplay; }

    std::vector<std::string> events;
    std::function<const zebCore::cExitStatus*(cTestApplication*)> onRun;
    bool needsDisplay = false;
};

// The application singleton (made on the first call) and the native one beside it.
inline cTestApplication* application()
{
    auto* application = dynamic_cast<cTestApplication*>(zebUI::cApplication::getInstance());
    if (application != nullptr)
        zebCore::cNativeApplication::getInstance();
    return application;
}

// Gives both singletons up, so that the next test makes them afresh.
inline void releaseSingletons()
{
    zebPlatform::KitApplication::shared().setMainMenu(nullptr);
    zebPlatform::KitApplication::shared().setAppleMenu(nullptr);
    zebPlatform::KitApplication::shared().setWindowsMenu(nullptr);
    zebCore::cTypedSingletonFactory<zebCore::cApplication>::deleteInstance();
    zebCore::cTypedSingletonFactory<zebCore::cNativeApplication>::deleteInstance();
}

} // namespace appTest
