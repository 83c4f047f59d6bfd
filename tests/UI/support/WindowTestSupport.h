#pragma once

// Shared helpers of the window tests: a headless kit with one screen whose visible frame the
// test chooses, a null presenter, scripted answers and a main loop on a hand-moved clock; a
// plain window with a borderless peer; a recorder of property changes.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cBoolean.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitScreen.h"
#include "UI/support/UiTestSupport.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cMonitorDescriptor.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/Windows/cWindow.h"

namespace windowTest {

using namespace std::chrono_literals;
using zebPlatform::KitRect;

// A window with the base peer (a borderless kit window).
class cPlainWindow : public zebUI::cWindow
{
public:
    explicit cPlainWindow(const zebCore::cString& title = zebCore::cString())
        : cWindow(title)
    {
        setNativeComponent(new zebUI::cNativeWindow(this));
    }
    zebUI::cNativeWindow* peer() const { return dynamic_cast<zebUI::cNativeWindow*>(getNativeComponent()); }
};

inline zebUI::cNativeWindow* peerOf(zebUI::cWindow* window)
{
    return dynamic_cast<zebUI::cNativeWindow*>(window->getNativeComponent());
}

// The one of the UI tests' helpers: a program whose tests use both finds one function.
using uiTest::setBounds;

inline std::string text(const zebMath::cRectangle<int>* r)
{
    return std::to_string(r->getLocation()->x) + " " + std::to_string(r->getLocation()->y) + " " +
           std::to_string(r->getSize()->x) + " " + std::to_string(r->getSize()->y);
}

inline std::string text(const KitRect& r)
{
    return zebPlatform::rectText(r);
}

// Notes every property change it hears, by display name, and may veto.
class cChangeLog : public zebCore::cPropertyChangeListener, public zebCore::cVetoableChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* e) override
    {
        seen.push_back(e->getProperty() != nullptr ? e->getProperty()->getName().toStdString() : "value");
        if (e->getOldValue() == nullptr)
            seen.back() += " from none";
    }
    bool vetoableChange(zebCore::cPropertyChangeEvent*) override { return veto; }
    std::vector<std::string> seen;
    bool veto = false;
};

// A kit with one screen of 900 x 780 whose visible frame is (0, 40, 900, 700), a null
// presenter, scripted answers and a hand-moved clock.
class WindowFixture : public uiTest::KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        answers = std::make_shared<zebPlatform::KitScriptedAnswers>();
        zebPlatform::KitApplication::shared().setAnswerProvider(answers);
        setScreen({0, 0, 900, 780}, {0, 40, 900, 700});
    }
    void TearDown() override
    {
        zebPlatform::KitApplication::shared().setKeyWindow(nullptr);
        zebPlatform::KitApplication::shared().setAnswerProvider(nullptr);
        zebPlatform::KitScreen::setScreens({});
        zebUI::cMonitorDescriptor::releaseMonitorDescriptors();
        KitFixture::TearDown();
    }

    static void setScreen(const KitRect& frame, const KitRect& visible)
    {
        zebPlatform::KitScreen screen;
        screen.frame = frame;
        screen.visibleFrame = visible;
        zebPlatform::KitScreen::setScreens({screen});
        zebUI::cMonitorDescriptor::releaseMonitorDescriptors();
    }

    std::shared_ptr<zebPlatform::KitScriptedAnswers> answers;
};

} // namespace windowTest
