#pragma once

// Shared helpers of the UI tests: a window of the headless kit holding a component tree, a
// main run loop on a hand-moved clock, and recorders of the model's input events.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitCursor.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cContainer.h"
#include "UI/Component/cMacComponentView.h"
#include "UI/Component/cNativeContainer.h"
#include "UI/Component/cNativeKeyEventProducer.h"
#include "UI/Component/cNativeMouseEventProducer.h"
#include "UI/Component/cPanel.h"
#include "UI/Layout/cLayoutManager.h"

namespace uiTest {

using namespace std::chrono_literals;
using zebPlatform::KitPoint;
using zebPlatform::KitRect;

// A layout manager that leaves the children where the test put them and the container's
// limits open.
class cManualLayout : public zebUI::cLayoutManager
{
public:
    void layoutContainer() override {}
    void updateMaximumSize() override {}
    void updateMinimumSize() override {}
    void updatePreferredSize() override {}
};

// A peer whose view takes pointer and key input (the graphics views' pattern).
class cInputPeer : public zebUI::cNativeContainer
{
public:
    explicit cInputPeer(zebUI::cContainer* container)
        : cNativeContainer(container)
    {
    }
    std::shared_ptr<zebPlatform::KitView> createNativeView() override
    {
        return std::make_shared<zebUI::cMacComponentView>(getComponent(), modelBoundsToFrame());
    }
};

// A container whose view takes input; top level when asked (it then stands for a window).
class cInputPanel : public zebUI::cContainer
{
public:
    explicit cInputPanel(bool topLevel = false)
        : cContainer(topLevel)
    {
        setLayoutManager(new cManualLayout());
        setNativeComponent(new cInputPeer(this));
    }
};

// A top-level container with a plain view, standing for a window's content.
class cRootPanel : public zebUI::cContainer
{
public:
    cRootPanel()
        : cContainer(true)
    {
        setLayoutManager(new cManualLayout());
        setNativeComponent(new zebUI::cNativePanel(this));
    }
};

inline void setBounds(zebUI::cComponent* c, int x, int y, int w, int h)
{
    c->getBounds()->setBounds(x, y, w, h);
}

inline void add(zebUI::cContainer* parent, zebUI::cComponent* child)
{
    parent->getComponents()->add(child);
}

// A kit image as RGBA bytes, rows from the top.
inline std::vector<std::uint8_t> rgbaOf(const zebPlatform::KitImage& image)
{
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < image.pixelHeight(); ++y)
        for (int x = 0; x < image.pixelWidth(); ++x) {
            const zebPlatform::KitPixel p = image.pixel(x, y);
            rgba.insert(rgba.end(), {p.red, p.green, p.blue, p.alpha});
        }
    return rgba;
}

// One model event as a listener saw it.
struct sSeen
{
    std::string who;
    std::string type;
    int x;
    int y;
    std::string button;
    bool control;
};

class cRecorder : public zebUI::cMouseEventListener, public zebUI::cMouseMotionEventListener
{
public:
    cRecorder(std::vector<sSeen>* log, std::string name)
        : mLog(log)
        , mName(std::move(name))
    {
    }
    const zebCore::cClass* getClass() const override { return zebUI::cMouseEventListener::getClass(); }
    void mouseEventOccurred(zebUI::cMouseEvent* e) override { record(e); }
    void mouseMotionEventOccurred(zebUI::cMouseEvent* e) override { record(e); }
    void listenTo(zebUI::cComponent* c)
    {
        c->addMouseEventListener(this);
        c->addMouseMotionEventListener(this);
    }
    zebTypes::tPointer<zebUI::cMouseEvent> last;

private:
    void record(zebUI::cMouseEvent* e)
    {
        last = e;
        mLog->push_back({mName, e->getType()->getName()->toStdString(), e->getLocation()->x, e->getLocation()->y,
                         e->getButton() ? e->getButton()->getName()->toStdString() : "", e->isControlDown()});
    }
    std::vector<sSeen>* mLog;
    std::string mName;
};

inline std::vector<std::string> summary(const std::vector<sSeen>& log)
{
    std::vector<std::string> out;
    for (const auto& s : log)
        out.push_back(s.who + " " + s.type);
    return out;
}

// The headless kit of a test: the main loop's clock moves by hand and the presenter is a fresh
// null one; both are given back at the end.
class KitFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        clock = std::make_shared<zebPlatform::ManualRunLoopClock>(10s);
        zebPlatform::RunLoop::main().setClock(clock);
        presenter = std::make_shared<zebPlatform::NullPresenter>();
        zebPlatform::KitApplication::shared().setPresenter(presenter);
    }
    void TearDown() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        zebPlatform::RunLoop::main().setClock(nullptr);
        zebPlatform::KitApplication::shared().setPresenter(nullptr);
    }

    // Runs what is posted to the main loop and due on its clock.
    void settle()
    {
        bool marker = false;
        zebPlatform::RunLoop::main().post([&] { marker = true; });
        ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return marker; }, 20s));
    }

    std::shared_ptr<zebPlatform::ManualRunLoopClock> clock;
    std::shared_ptr<zebPlatform::NullPresenter> presenter;
};

// A kit window 200 x 100 whose content holds the view of a top-level input panel.
class UiFixture : public KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        zebUI::cNativeMouseEventController::instance()->reset();
        zebUI::cNativeKeyEventProducer::resetRememberedModifier();
        window = zebPlatform::KitWindow::create(KitRect(0, 0, 200, 100));
        root = new cRootPanel();
        setBounds(root.get(), 0, 0, 200, 100);
    }
    void TearDown() override
    {
        root = nullptr;
        window.reset();
        KitFixture::TearDown();
    }

    // Puts the root on screen: displayable, its view the window's content.
    void show()
    {
        root->getDisplayable()->set(true);
        window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
        window->orderFront();
    }

    // An input panel in the root at the bounds, on screen.
    zebTypes::tPointer<cInputPanel> showInputPanel(int x, int y, int w, int h)
    {
        zebTypes::tPointer<cInputPanel> panel(new cInputPanel());
        setBounds(panel.get(), x, y, w, h);
        add(root.get(), panel.get());
        show();
        return panel;
    }

    void advance(std::chrono::nanoseconds by)
    {
        clock->advance(by);
        settle();
    }

    // Window points of a model point of a component (origin top left).
    KitPoint at(zebUI::cComponent* c, int x, int y) const
    {
        const auto& view = c->getNativeComponent()->getNativeView();
        const KitRect f = view->frameInWindow();
        return {f.minX() + x, f.maxY() - y};
    }

    std::shared_ptr<zebPlatform::KitWindow> window;
    zebTypes::tPointer<cRootPanel> root;
};

} // namespace uiTest
