// The 2D view and its peer: images it makes, what shows through it, its context menu.

#include <gtest/gtest.h>

#include "Core/support/ChangeRecorder.h"
#include "UI/Graphics2D/cMacCGImage.h"
#include "UI/Graphics2D/cMacQuartzView.h"
#include "UI/Graphics2D/cNativeGraphicsView2D.h"
#include "UI/support/Graphics2DTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebImaging::cColorSpace;
using zebTypes::tPointer;

namespace {

using GraphicsView2DTest = Graphics2DFixture;

struct sMenuRun
{
    int runs = 0;
    std::vector<bool> displayed; // the component's boolean while each menu is shown
};

// Refuses to show the menu while set.
struct cViewRefuser : zebCore::cVetoableChangeListener
{
    bool vetoableChange(zebCore::cPropertyChangeEvent* event) override
    {
        auto* value = dynamic_cast<zebCore::cBoolean*>(event->getNewValue());
        return refuse && value != nullptr && value->get();
    }
    void vetoableChangeCancelled(zebCore::cPropertyChangeEvent*) override {}
    bool refuse = false;
};

} // namespace

TEST_F(GraphicsView2DTest, ThePeerMakesAQuartzViewOverTheViewsBounds)
{
    auto* peer = view->getNativeGraphicsView2D();
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(peer->getGraphics()->getBounds(), view->getBounds());
    auto* kit = dynamic_cast<cMacQuartzView*>(peer->getNativeView().get());
    ASSERT_NE(kit, nullptr);
    EXPECT_FALSE(kit->isFlipped());
    EXPECT_EQ(kit->getGraphics2D(), peer->getGraphics());
    EXPECT_EQ(view->createOverlayControlRenderer(), nullptr);
    // Outside a draw the graphics have nothing to draw into.
    EXPECT_EQ(peer->getGraphics()->getContext(), nullptr);
    // A resized view resizes the drawing area at once.
    setBounds(view.get(), 0, 0, 120, 60);
    EXPECT_EQ(peer->getGraphics()->getBounds()->getSize()->x, 120);
}

TEST_F(GraphicsView2DTest, ImagesAreTheGraphicsOwnWithAPeerAndPlainWithout)
{
    tPointer<zebImaging::cImage<unsigned char>> kept(view->createImage(cColorSpace::RGB_COLOR_SPACE.get(), 3, 2));
    EXPECT_NE(dynamic_cast<zebImaging::cMacCGImage<unsigned char>*>(kept.get()), nullptr);
    tPointer<cPaintView> loose(new cPaintView());
    loose->setNativeComponent(nullptr);
    tPointer<zebImaging::cImage<unsigned char>> plain(loose->createImage(cColorSpace::RGB_COLOR_SPACE.get(),
                                                                          new zebMath::cDimension2<int>(3, 2)));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<zebImaging::cMacCGImage<unsigned char>*>(plain.get()), nullptr);
    EXPECT_EQ(plain->getDimensions()->x, 3);
    EXPECT_EQ(plain->getScale()->x, 1.0f);
    EXPECT_EQ(loose->createImage(cColorSpace::RGB_COLOR_SPACE.get(), nullptr), nullptr);
    // A plain image draws as well.
    unsigned char* bytes = plain->getDataBuffer()->getData();
    for (int i = 0; i < 6; ++i)
        bytes[3 * i + 1] = 255;
    draw([&](cGraphics2D* g) {
        setColor(g, 0, 0, 0);
        g->clear();
        g->drawImage(plain.get(), 5, 5);
    });
    EXPECT_TRUE(at2D(6, 5) == (std::vector<int>{0, 255, 0, 255}));
}

TEST_F(GraphicsView2DTest, AClearViewShowsTheWindowThrough)
{
    draw([](cGraphics2D* g) {
        setColor(g, 1, 0, 0, 0);
        g->clear();
    });
    EXPECT_TRUE(at2D(50, 50) == (std::vector<int>{238, 238, 238, 255})) << text(at2D(50, 50));
    std::vector<changeRecord::sRecord> changes;
    changeRecord::cRecorder recorder(&changes);
    view->addPropertyChangeListener(&recorder);
    EXPECT_FALSE(view->getTransparent()->get());
    EXPECT_FALSE(view->setTransparent(nullptr));
    EXPECT_TRUE(view->setTransparent(new zebCore::cBoolean(true)));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].property, cGraphicsView2D::TRANSPARENT_PROPERTY);
    view->removePropertyChangeListener(&recorder);
}

TEST_F(GraphicsView2DTest, TheContextMenuOpensByRightPressOrControlClickUnlessRefused)
{
    sMenuRun run;
    presenter->setMenuChooser([&](zebPlatform::KitMenu&) {
        ++run.runs;
        run.displayed.push_back(view->getContextMenuDisplayed()->get());
        return std::shared_ptr<zebPlatform::KitMenuItem>();
    });
    std::vector<sSeen> log;
    cRecorder mouse(&log, "view");
    mouse.listenTo(view.get());
    // Without a menu a control-click is a press.
    zebPlatform::KitInput::click(*window, at(view.get(), 20, 20), zebPlatform::KitModifier::CONTROL);
    EXPECT_EQ(run.runs, 0);
    EXPECT_FALSE(log.empty());
    log.clear();

    view->setContextMenu(new cMenu("context"));
    view->getNativeComponent()->getNativeView()->setMenu(std::make_shared<zebPlatform::KitMenu>("context"));
    zebPlatform::KitInput::rightMouseDown(*window, at(view.get(), 20, 20));
    zebPlatform::KitInput::rightMouseUp(*window, at(view.get(), 20, 20));
    EXPECT_EQ(run.runs, 1);
    // Shown where the view was pressed.
    const zebPlatform::KitPoint pressed = at(view.get(), 20, 20);
    EXPECT_EQ(presenter->count("popup " + std::to_string(window->number()) + " " + std::to_string(int(pressed.x)) +
                               " " + std::to_string(int(pressed.y))),
              1);
    EXPECT_FALSE(view->getContextMenuDisplayed()->get());
    zebPlatform::KitInput::click(*window, at(view.get(), 20, 20), zebPlatform::KitModifier::CONTROL);
    EXPECT_EQ(run.runs, 2);
    EXPECT_TRUE(log.empty()); // neither reached the mouse listeners
    // The right press keeps the boolean true while its menu shows; the control-click only
    // asks the listeners before answering the menu.
    EXPECT_EQ(run.displayed, (std::vector<bool>{true, false}));
    // Without the control key a click is a click.
    zebPlatform::KitInput::click(*window, at(view.get(), 20, 20));
    EXPECT_EQ(run.runs, 2);
    EXPECT_FALSE(log.empty());

    // A listener that refuses keeps the menu shut.
    cViewRefuser refuser;
    refuser.refuse = true;
    view->getContextMenuDisplayed()->addVetoableChangeListener(&refuser);
    zebPlatform::KitInput::rightMouseDown(*window, at(view.get(), 20, 20));
    zebPlatform::KitInput::click(*window, at(view.get(), 20, 20), zebPlatform::KitModifier::CONTROL);
    EXPECT_EQ(run.runs, 2);
    view->getContextMenuDisplayed()->removeVetoableChangeListener(&refuser);
}
