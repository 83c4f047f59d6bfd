// Planes and their manager: the display states and the clip coupling, the type colours and
// names, the sight-line test of the 2D outline, the scene node's follow-ups; the manager's
// lists and views, its common opacity, the surface-opacity override and the clipping planes.

#include <gtest/gtest.h>

#include "Geometry/cBoundingBox.h"
#include "Graphics/Objects/cBoundedPlaneHighlighter.h"
#include "Graphics/Textures/cTexture.h"
#include "Pelorin/Dissection/cPlaneNode.h"
#include "Pelorin/Dissection/cPlaneView.h"
#include "Pelorin/support/DissectionTestSupport.h"

using namespace Pelorin;
using dissectionTest::tPointer;
using dissectionTest::tType;

namespace planeTest {

// A plane view that counts its hooks.
class cCountingView : public cPlaneView
{
public:
    // Each hook appends its word and a trailing space, so comparing one string checks which hooks
    // ran, how often and in what order.
    void planesChanged(zebCore::cListEvent<cPlane*>* event) override { log += "changed "; }
    void planeOpacityChanged() override { log += "opacity "; }
    void planeAdded(cPlane* plane) override { log += "added "; }
    void planeRemoved(cPlane* plane) override { log += "removed "; }
    // Grows until a test clears it; clear it just before the step under test, or hooks from
    // earlier steps stay in the comparison.
    std::string log;
};

class PlaneTest : public crossSectionTest::CrossSectionFixture
{
protected:
    // Five places in a fixed order: outline, filled, anatomy, clip, clip invert, with "-" for a
    // flag that is off. "--ACI" is anatomy with both clip flags set and no outline or fill.
    static std::string state(const cPlane* p)
    {
        return std::string(p->getOutline()->get() ? "O" : "-") + (p->getFilled()->get() ? "F" : "-") +
               (p->getAnatomy()->get() ? "A" : "-") + (p->getClip()->get() ? "C" : "-") +
               (p->getClipInvert()->get() ? "I" : "-");
    }
    // Read afresh from the shared cOptions instance at each call, not from a manager, so it gives
    // the value as the last change left it.
    bool overrideOption() const
    {
        return options()->getBooleanOption(cOptionType::SURFACE_OPACITY_OVERRIDE_ENABLED)->get();
    }
    static cOptions* options() { return cOptions::getInstance(); }
};

TEST_F(PlaneTest, DisplayStatesAndTheClipCoupling)
{
    tPointer<cPlane> p(dissectionTest::plane());
    EXPECT_EQ(state(p.get()), "OF---");
    EXPECT_TRUE(p->isVisible());

    // Clip only with anatomy; anatomy off takes clip and clip invert along.
    p->getClip()->set(true);
    // The flag set just above reads false again: with anatomy off, the plane takes the clip back
    // at once.
    EXPECT_EQ(state(p.get()), "OF---");
    // The arguments are hidden, outline, filled, anatomy, as in sCase below. Anatomy alone also
    // ends the outline and fill the plane started with, which makes the clip settable on the next
    // line.
    p->setDisplayState(false, false, false, true);
    p->getClip()->set(true);
    p->getClipInvert()->set(true);
    EXPECT_EQ(state(p.get()), "--ACI");
    p->setDisplayState(false, false, false, true);
    EXPECT_EQ(state(p.get()), "--ACI") << "anatomy again keeps the clip";
    p->getAnatomy()->set(false);
    EXPECT_EQ(state(p.get()), "-----");
    EXPECT_FALSE(p->isVisible());

    struct sCase
    {
        bool hidden, outline, filled, anatomy;
        const char* expected;
    };
    // Two rows are less plain than the rest: filled alone brings the outline with it ("OF---"),
    // and hidden together with anatomy still shows the anatomy ("--A--").
    const sCase cases[] = {{false, false, false, false, "-----"}, {true, false, false, false, "-----"},
                           {false, true, false, false, "O----"}, {false, false, true, false, "OF---"},
                           {true, false, false, true, "--A--"},  {false, true, true, false, "OF---"}};
    for (const sCase& c : cases) {
        // The same plane goes through all the rows, so a call must also clear what the row before
        // it set: the fifth row starts from "OF---" and may leave neither O nor F.
        p->setDisplayState(c.hidden, c.outline, c.filled, c.anatomy);
        EXPECT_EQ(state(p.get()), c.expected) << c.hidden << c.outline << c.filled << c.anatomy;
    }
}

TEST_F(PlaneTest, TypeColoursNamesAndObjectSetters)
{
    struct sCase
    {
        const tType* type;
        float r, g, b;
    };
    for (const sCase& c : {sCase{tType::AXIAL.get(), 0, 0, 1}, sCase{tType::CORONAL.get(), 0, 1, 0},
                           sCase{tType::SAGITTAL.get(), 1, 0, 0}, sCase{tType::OBLIQUE.get(), 1, 1, 1}}) {
        tPointer<zebMath::cColor4<float>> color(cPlane::getTypeColor(c.type));
        EXPECT_EQ(color->x, c.r);
        EXPECT_EQ(color->y, c.g);
        EXPECT_EQ(color->z, c.b);
        EXPECT_EQ(color->w, 1);
    }
    tPointer<cPlane> oblique(dissectionTest::plane(tType::OBLIQUE.get()));
    EXPECT_TRUE(oblique->getDisplayName()->isEmpty());

    int events = 0;
    // A listener that counts its calls through a pointer to the test's own int. It names the base
    // listener's class as its own.
    struct cCounter : zebCore::cPropertyChangeListener
    {
        int* n;
        void propertyChange(zebCore::cPropertyChangeEvent*) override { ++*n; }
        const zebCore::cClass* getClass() const override { return zebCore::cPropertyChangeListener::getClass(); }
    };
    tPointer<cCounter> counter(new cCounter());
    // The pointer has no initial value, so it must be set before the listener is added to the
    // plane.
    counter->n = &events;
    oblique->addPropertyChangeListener(counter);
    // The setters return whether the object was accepted, not whether anything changed: null is
    // refused, while the flag already held is accepted, and neither fires an event.
    EXPECT_FALSE(oblique->setDragable(nullptr));
    EXPECT_TRUE(oblique->setDragable(oblique->getDragable()));
    EXPECT_EQ(events, 0) << "the same flag object again fires nothing";
    // A new flag object counts as a change, so this setter and the next fire one event apiece,
    // which makes 2.
    EXPECT_TRUE(oblique->setDragable(new zebCore::cBoolean(false)));
    EXPECT_TRUE(oblique->setPlaneBoundingBoxIntersectionEnabled(new zebCore::cBoolean(true)));
    EXPECT_EQ(events, 2);
    // Locals are destroyed in reverse order, so the plane outlives the counter and the int it
    // points to; taking the listener off here keeps it from being called after that.
    oblique->removePropertyChangeListener(counter);
}

TEST_F(PlaneTest, CornersBehindTheSceneBoxAreHidden)
{
    // The eye 100 units left of a box whose x runs from 0 to 10: a sight line to a corner at x
    // enters the box at 100 / (100 + x) of its length.
    tPointer<zebImaging::cRenderParameters> parameters(new zebImaging::cRenderParameters());
    parameters->setEye(new zebMath::cPoint3<float>(-100, 0, 0));
    // The low corner comes first, then the high one. The sight lines below run at z = 0, along a
    // face of the box, so its border has to count as part of it.
    parameters->setBoundingBox(new zebGeometry::cBoundingBox(0, -10, 0, 10, 10, 1));
    tPointer<cPlane> p(dissectionTest::plane());
    struct sCase
    {
        float x;
        bool hidden;
    };
    // t = 0.995 (x = 0.5025) counts as in sight, t = 0.99 (x = 1.0101) as hidden.
    for (const sCase& c : {sCase{0.5025f, false}, sCase{1.0102f, true}, sCase{5, true}, sCase{-1, false}}) {
        // At x = 5 the line enters the box at 100 / 105 = 0.952 of its length, so the corner is
        // hidden. At x = -1 it ends before it reaches the box, so nothing is in the way.
        EXPECT_EQ(p->isCornerHidden(zebMath::Vector3<float>(c.x, 0, 0), parameters.get()), c.hidden) << c.x;
    }
    // Each edge in exactly one of the two passes.
    const zebMath::Vector3<float> a(0.2f, 0, 0), b(3, 0, 0), d(0.3f, 1, 0);
    // Corner a is entered at 100 / 100.2 = 0.998 and d at 100 / 100.3 = 0.997, both in sight; b,
    // at 100 / 103 = 0.971, is hidden.
    for (const auto& edge : {std::pair{a, b}, std::pair{a, d}}) {
        EXPECT_NE(p->isEdgeDrawn(false, edge.first, edge.second, parameters.get()),
                  p->isEdgeDrawn(true, edge.first, edge.second, parameters.get()));
    }
    // One hidden corner is enough to put an edge in the false pass; the true pass takes an edge
    // with both corners in sight.
    EXPECT_TRUE(p->isEdgeDrawn(false, a, b, parameters.get()));
    EXPECT_TRUE(p->isEdgeDrawn(true, a, d, parameters.get()));
}

TEST_F(PlaneTest, OutlinesAreDrawnInTheirColourOrYellowWhenHighlighted)
{
    tPointer<zebImaging::cRenderParameters> parameters(dissectionTest::demoParameters());
    parameters->setBoundingBox(new zebGeometry::cBoundingBox(-1, -1, -1, 1, 1, 1));
    tPointer<cPlane> p(dissectionTest::plane(tType::SAGITTAL.get()));
    p->getBoundedPlane()->getSize()->setValues(std::vector<float>{200, 200}.data(), 2);
    tPointer<zebUI::cCenteredImageLocationConversion> conversion(new zebUI::cCenteredImageLocationConversion());
    dissectionTest::cRecordingGraphics graphics(128, 256);
    // Both passes record into the same graphics, so the count below is four however the edges are
    // shared out between them.
    p->drawOutline(false, &graphics, parameters.get(), conversion.get());
    p->drawOutline(true, &graphics, parameters.get(), conversion.get());
    EXPECT_EQ(graphics.count("line 1.00,0.00,0.00,1.00"), 4) << "four edges, each once, opaque red";
    p->getHighlighter()->setHighlightedPart(0);
    // Without this the red lines of the first two passes would stay among the recorded calls.
    graphics.calls.clear();
    p->drawOutline(true, &graphics, parameters.get(), conversion.get());
    p->drawOutline(false, &graphics, parameters.get(), conversion.get());
    EXPECT_EQ(graphics.count("line 1.00,1.00,0.00,1.00"), 4);
    graphics.calls.clear();
    p->getOutline()->set(false);
    p->drawOutline(false, &graphics, parameters.get(), conversion.get());
    EXPECT_TRUE(graphics.calls.empty());
}

TEST_F(PlaneTest, NodesFollowOpacityAndImage)
{
    tPointer<cPlane> p(dissectionTest::plane());
    tPointer<cPlaneNode> node(new cPlaneNode(p));
    // Index 3 is the opacity, read elsewhere as w. The node's material holds the reverse, 1 - 0.35
    // = 0.65, compared with a tolerance because of float rounding.
    p->getColor()->setValue(3, 0.35f);
    EXPECT_NEAR(node->getFillMaterial()->getTransparency()->get(), 0.65f, 1e-6);
    // Kept to compare addresses; it is not dereferenced once the new image is set.
    const zebGraphics::cTexture* before = node->getTextureDisplay()->getTexture();
    tPointer<zebImaging::cImage<unsigned char>> image(crossSectionTest::colorImage(
        4, 4, zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), [](int, int) { return std::vector<int>{1, 2, 3, 4}; }));
    p->setPlaneImage(image);
    EXPECT_NE(node->getTextureDisplay()->getTexture(), before);
    EXPECT_EQ(node->getTextureDisplay()->getTexture()->getImage(), image.get());
    EXPECT_EQ(node->getTextureDisplay()->getTextureEnabled(), p->getAnatomy()) << "the plane's own flag object";
}

TEST_F(PlaneTest, TheManagerListsPlanesAndKeepsViewsInStep)
{
    tPointer<cPlaneManager> manager(new cPlaneManager());
    EXPECT_EQ(manager->getPlanes()->size(), 0);
    EXPECT_FLOAT_EQ(manager->getDefaultOpacity()->get(), 0.35f);
    EXPECT_EQ(manager->getClippingPlane(), nullptr);
    EXPECT_FALSE(overrideOption());

    tPointer<cPlane> a(dissectionTest::plane()), b(dissectionTest::plane(tType::CORONAL.get()));
    // Set away from the default so that the 0.35 found after addPlane must come from the manager.
    a->getColor()->setValue(3, 1.0f);
    manager->addPlane(a);
    manager->addPlane(b);
    EXPECT_FLOAT_EQ(a->getColor()->w, 0.35f);
    tPointer<cCountingView> view(new cCountingView());
    // The view joins after both planes and must still receive them; it is not told of later
    // additions alone.
    manager->addPlaneView(view);
    EXPECT_EQ(view->getPlanes()->size(), 2);
    EXPECT_EQ(manager->getPlane(b->getBoundedPlane()), b.get());
    EXPECT_EQ(manager->getPlane(nullptr), nullptr);

    // The common opacity: every plane, then every view once.
    view->log.clear();
    // The value is changed inside the manager's own object, with no setter called on the manager,
    // so the manager has to follow that object itself.
    manager->getDefaultOpacity()->set(0.6f);
    EXPECT_FLOAT_EQ(a->getColor()->w, 0.6f);
    EXPECT_FLOAT_EQ(b->getColor()->w, 0.6f);
    EXPECT_EQ(view->log, "opacity ");
    // Null is ignored: the opacity object and its 0.6 stay in place.
    manager->setDefaultOpacity(nullptr);
    EXPECT_FLOAT_EQ(manager->getDefaultOpacity()->get(), 0.6f);

    // The override follows the clip flags of the listed planes.
    a->setDisplayState(false, false, false, true);
    a->getClip()->set(true);
    EXPECT_TRUE(overrideOption());
    a->getClip()->set(false);
    EXPECT_FALSE(overrideOption());
    // The clip stays on while the plane is removed, so the option going off below is due to the
    // removal and not to a flag change.
    a->getClip()->set(true);
    view->log.clear();
    // The view hears of the single plane first and of the changed list after it.
    EXPECT_TRUE(manager->removePlane(a->getBoundedPlane()));
    EXPECT_FALSE(overrideOption());
    EXPECT_EQ(view->log, "removed changed ");

    // Removing a plane that is not listed still ends its adjustment and clears its highlight.
    tPointer<cPlane> stray(dissectionTest::plane());
    stray->getValueIsAdjusting()->set(true);
    stray->getHighlighter()->setHighlightedPart(9);
    // Given a plane, removePlane returns true even when it is not listed; given a bounded plane,
    // as below, it must find it in the list and otherwise returns false.
    EXPECT_TRUE(manager->removePlane(stray));
    EXPECT_FALSE(stray->getValueIsAdjusting()->get());
    EXPECT_EQ(stray->getHighlighter()->getDrawPointsMask()->get(), 0);
    EXPECT_EQ(manager->getPlanes()->size(), 1);
    EXPECT_FALSE(manager->removePlane(stray->getBoundedPlane()));

    // A view taken out keeps its planes and hears no more.
    manager->removePlaneView(view);
    // A view still attached would now hold two planes; this one keeps just b.
    manager->addPlane(a);
    EXPECT_EQ(view->getPlanes()->size(), 1);
}

TEST_F(PlaneTest, ClippingPlanesJoinTheListsAndLeaveThemAgain)
{
    tPointer<cPlaneManager> manager(new cPlaneManager());
    tPointer<cPlane> clipper(dissectionTest::plane(tType::OBLIQUE.get()));
    // The clipper was never added by hand: setting it lists it, and setting null takes it out
    // again, so the list goes from 0 to 1 and back to 0.
    EXPECT_TRUE(manager->setClippingPlane(clipper));
    EXPECT_EQ(manager->getClippingPlane(), clipper.get());
    EXPECT_EQ(manager->getPlanes()->size(), 1);
    EXPECT_TRUE(manager->setClippingPlane(nullptr));
    EXPECT_EQ(manager->getPlanes()->size(), 0);
}

} // namespace planeTest
