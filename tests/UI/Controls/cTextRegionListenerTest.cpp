// The text-region adaptor: its bits, its nested rectangle and font listeners, re-pointed when
// the region replaces them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/support/ChangeRecorder.h"
#include "UI/Controls/cTextRegionListener.h"
#include "UI/Overlay/cTextRegion.h"
#include "UI/support/CallbackLog.h"

using zebCore::cBoolean;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cTextRegion;
using zebUI::cTextRegionListener;
using Log = std::vector<std::string>;

namespace {

// Switches on one listener bit at a time, changes a text region and compares the callbacks logged
// here with the expected list. Further tests follow the adaptor's subscriptions on the objects
// inside the region: they must move along when a rectangle or font is replaced, and end when a bit
// is cleared or the region is destroyed. An adaptor may get its region before or after its bits,
// and both orders are used.
class cRegionLog : public cTextRegionListener, public uiTest::sCallbackLog
{
public:
    void enabledChanged(zebCore::cPropertyChangeEvent*) override { add("enabled"); }
    void fontChanged(zebCore::cPropertyChangeEvent*) override { add("font"); }
    void horizontalTextAlignmentChanged(zebCore::cPropertyChangeEvent*) override { add("horizontal"); }
    void verticalTextAlignmentChanged(zebCore::cPropertyChangeEvent*) override { add("vertical"); }
    void rectangleChanged(zebCore::cPropertyChangeEvent*) override { add("rectangle"); }
    void textChanged(zebCore::cPropertyChangeEvent*) override { add("text"); }
};

// A bit, a change to make with it on, and the exact list of callbacks that must come, where an
// empty list demands silence.
struct sRegionCase
{
    const char* name;
    void (cTextRegionListener::*enable)(const bool&);
    void (*change)(cTextRegion*);
    Log expected;
};

// Replacing the enabled value or the text is reported like a change of its content. Replacing the
// rectangle or the font is not: there the bit reports changes inside the object, so those rows
// expect nothing. The last two rows change properties whose bits are off.
const sRegionCase REGION_CASES[] = {
    {"enabled", &cTextRegionListener::setEnabledListenerEnabled, [](cTextRegion* r) { r->getEnabled()->set(false); },
     {"enabled"}},
    {"enabled replaced", &cTextRegionListener::setEnabledListenerEnabled,
     [](cTextRegion* r) { r->setEnabled(new cBoolean(false)); }, {"enabled"}},
    {"text", &cTextRegionListener::setTextListenerEnabled, [](cTextRegion* r) { r->getText()->set("Liver"); },
     {"text"}},
    {"text replaced", &cTextRegionListener::setTextListenerEnabled,
     [](cTextRegion* r) { r->setText(new cString("Spleen")); }, {"text"}},
    {"font size", &cTextRegionListener::setFontListenerEnabled,
     [](cTextRegion* r) { r->getFont()->setSize(new zebCore::cNumber<int>(20)); }, {"font"}},
    {"font replaced", &cTextRegionListener::setFontListenerEnabled,
     [](cTextRegion* r) { r->setFont(new zebUI::cFont("Serif", 9)); }, {}},
    {"horizontal", &cTextRegionListener::setHorizontalTextAlignmentListenerEnabled,
     [](cTextRegion* r) { r->setHorizontalTextAlignment(zebUI::cHorizontalAlignmentType::CENTER.get()); },
     {"horizontal"}},
    {"vertical", &cTextRegionListener::setVerticalTextAlignmentListenerEnabled,
     [](cTextRegion* r) { r->setVerticalTextAlignment(zebUI::cVerticalAlignmentType::TOP.get()); }, {"vertical"}},
    {"moved and resized", &cTextRegionListener::setRectangleListenerEnabled,
     [](cTextRegion* r) { r->getRectangle()->setBounds(1.0f, 2.0f, 30.0f, 40.0f); }, {"rectangle", "rectangle"}},
    {"rectangle replaced", &cTextRegionListener::setRectangleListenerEnabled,
     [](cTextRegion* r) { r->setRectangle(new zebMath::cRectangle<float>(0, 0, 5, 5)); }, {}},
    {"text colour and shadow", &cTextRegionListener::setTextListenerEnabled,
     [](cTextRegion* r) {
         r->setTextColor(new zebMath::cColor4<float>(1, 0, 0, 1));
         r->setShadow(new zebUI::cShadow());
     },
     {}},
    {"rectangle without its bit", &cTextRegionListener::setTextListenerEnabled,
     [](cTextRegion* r) { r->getRectangle()->setBounds(1.0f, 2.0f, 30.0f, 40.0f); }, {}},
};

// Gives each test a fresh region and adaptor that are not yet connected, so a test can choose the
// order of connecting and enabling.
class TextRegionListenerTest : public changeRecord::cChangeTest
{
protected:
    tPointer<cTextRegion> region{new cTextRegion()};
    tPointer<cRegionLog> adaptor{new cRegionLog()};
};

} // namespace

TEST_F(TextRegionListenerTest, EachBitReportsItsProperty)
{
    for (const sRegionCase& c : REGION_CASES) {
        SCOPED_TRACE(c.name);
        tPointer<cTextRegion> r(new cTextRegion());
        tPointer<cRegionLog> a(new cRegionLog());
        // Connected first and enabled second, so each row also shows that a bit takes effect on a
        // region already in place.
        a->setTextRegion(r.get());
        (a.get()->*c.enable)(true);
        c.change(r.get());
        EXPECT_EQ(a->names, c.expected);
    }
}

TEST_F(TextRegionListenerTest, AReplacedRectangleAndFontAreFollowedAndTheOldOnesLeft)
{
    region->setFont(new zebUI::cFont("Sans", 10));
    // The bits go on before there is a region, so connecting it has to make the subscriptions for
    // bits that are already set.
    adaptor->setRectangleListenerEnabled(true);
    adaptor->setFontListenerEnabled(true);
    adaptor->setTextRegion(region.get());
    // These references keep the replaced objects alive, so that they can still be changed after
    // the region has let them go.
    tPointer<zebMath::cRectangle<float>> oldRectangle(region->getRectangle());
    tPointer<zebUI::cFont> oldFont(region->getFont());
    region->setRectangle(new zebMath::cRectangle<float>(0, 0, 5, 5));
    region->setFont(new zebUI::cFont("Serif", 9));
    oldRectangle->getSize()->setValue(0, 99.0f);
    oldFont->getSize()->set(30);
    // Covers four silent steps: the two replacements and the two changes to the old objects. A
    // subscription left on an old object would show here.
    EXPECT_TRUE(adaptor->names.empty());
    // The same kind of change on the new objects must be heard once each, in this order, which
    // shows that the nested listeners moved over.
    region->getRectangle()->getSize()->setValue(0, 7.0f);
    region->getFont()->getSize()->set(11);
    EXPECT_EQ(adaptor->names, (Log{"rectangle", "font"}));
}

TEST_F(TextRegionListenerTest, TheTextBitSubscribesAtOnceAndADestroyedRegionIsLetGo)
{
    adaptor->setTextRegion(region.get());
    // Changed while the text bit is off, so it must be missing from the log; the single "text"
    // below comes from "after".
    region->getText()->set("before");
    adaptor->setTextListenerEnabled(true);
    region->getText()->set("after");
    EXPECT_EQ(adaptor->names, (Log{"text"}));
    adaptor->setTextListenerEnabled(false);
    EXPECT_FALSE(region->getText()->hasChangeListeners());

    adaptor->setEnabledListenerEnabled(true);
    // Held apart from the region so that their listener lists can still be examined once the
    // region is gone.
    tPointer<cBoolean> enabled(region->getEnabled());
    tPointer<zebMath::cRectangle<float>> rectangle(region->getRectangle());
    region = nullptr;
    // Dropping the reference may leave the region waiting in the pool. Emptying the pool makes its
    // destruction happen now, before the checks.
    manager->recyclePool();
    // The adaptor does not keep the region alive. It must forget the pointer when the region goes,
    // and take its listeners off the parts that live on.
    EXPECT_EQ(adaptor->getTextRegion(), nullptr);
    EXPECT_FALSE(enabled->hasChangeListeners());
    EXPECT_FALSE(rectangle->hasChangeListeners());
}
