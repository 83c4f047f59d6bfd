// The planes popup: one row per plane in axial, coronal, sagittal order, its caption, its
// opacity slider in whole percent, and the rows keeping their choices and the plane's five
// flags in step; on the 2D fallback, the part that switches GL graphics on.

#include <gtest/gtest.h>

#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/CrossSections/cPlanesPopup.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "UI/Layout/cRowLayoutManager.h"

using namespace Pelorin;
using crossSectionTest::tPointer;
using tType = zebImaging::cVolumeBrowserType;

namespace planesPopupTest {

// Planes put into a published plane manager have to appear as rows in the popup, and the tests
// read those rows, the caption and the slider back. Single rows are also tested on their own,
// where a choice must change the plane's flags and a changed flag must move the choice. The
// graphics options and the touch table feature decide which parts a row or popup has, so the tests
// set them before making it. The last fixture builds the popup itself for that reason, and its
// tests go through the fallback panel and the alert behind its button.
cPlane* plane(const tType* type)
{
    return new cPlane(type, new zebGeometry::cBoundedPlane(), new zebCore::cBoolean(false), cPlane::getTypeColor(type),
                      true, true);
}

class PlanesPopupTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        CrossSectionFixture::SetUp();
        // The popup is made before a manager is published, yet the tests expect rows for planes
        // added to the manager, so it has to take up a manager that is set later.
        popup = new cPlanesPopup();
        manager = new cPlaneManager();
        application->setPlaneManager(manager);
    }
    void TearDown() override
    {
        // The view is taken off while popup and manager are both alive; then the manager is
        // withdrawn from the application and both are released.
        manager->removePlaneView(popup);
        application->setPlaneManager(nullptr);
        popup = nullptr;
        manager = nullptr;
        CrossSectionFixture::TearDown();
    }
    // The rows by the first letter of their plane's type, "|" for each separator.
    std::string rows() const
    {
        std::string out;
        zebCore::cList<zebUI::cComponent*>* children = popup->getOptionsPanel()->getComponents();
        for (int i = 0; i < children->size(); ++i) {
            // A child that isn't a row counts as a separator, so "A|C" stands for three children
            // and a stray separator at either end would show.
            auto* row = dynamic_cast<cPlanesPopup::cPlanesPopupOptions*>(children->get(i));
            out += row != nullptr ? row->getPlane()->getType()->getName()->toStdString().substr(0, 1) : "|";
        }
        return out;
    }
    bool preferredSizeMode() const
    {
        // This relies on the options panel having a cRowLayoutManager; if the panel gets another
        // layout class, this helper has to change with it.
        auto* layout = dynamic_cast<zebUI::cRowLayoutManager*>(popup->getOptionsPanel()->getLayoutManager());
        return layout->getPreferredSizeMode()->get();
    }

    tPointer<cPlanesPopup> popup;
    tPointer<cPlaneManager> manager;
};

TEST_F(PlanesPopupTest, RowsStandInTheOrderOfTheOrientationsWithTheCaptionCountingThem)
{
    // Text 477 is the caption for exactly one row. None, as here, and two or more use 461, so the
    // caption must be worked out again after each change.
    EXPECT_EQ(popup->getCaption()->toStdString(), localizedText(461).toStdString());
    EXPECT_EQ(rows(), "");
    tPointer<cPlane> sagittal(plane(tType::SAGITTAL)), axial(plane(tType::AXIAL)), coronal(plane(tType::CORONAL)),
        oblique(plane(tType::OBLIQUE));
    manager->addPlane(oblique);
    EXPECT_EQ(rows(), "O");
    EXPECT_EQ(popup->getCaption()->toStdString(), localizedText(477).toStdString());
    // The layout's preferred size mode is off for a single row and on from the second.
    EXPECT_FALSE(preferredSizeMode());
    manager->addPlane(sagittal);
    EXPECT_EQ(popup->getCaption()->toStdString(), localizedText(461).toStdString());
    EXPECT_TRUE(preferredSizeMode());
    manager->addPlane(axial);
    manager->addPlane(coronal);
    // The oblique row stands between coronal and sagittal, although it was added first.
    EXPECT_EQ(rows(), "A|C|O|S");
    manager->removePlane(oblique.get());
    manager->removePlane(sagittal.get());
    manager->removePlane(coronal.get());
    // Three removals also took three separators, and none is left beside the last row.
    EXPECT_EQ(rows(), "A");
    EXPECT_EQ(popup->getCaption()->toStdString(), localizedText(477).toStdString());
    // A plane already shown gets no second row.
    popup->planeAdded(axial);
    // The plane was passed straight to the popup, past the manager, so the popup itself has to
    // notice the duplicate.
    EXPECT_EQ(popup->getOptions()->size(), 1);
}

TEST_F(PlanesPopupTest, TheSliderSetsThePlanesOpacityInWholePercent)
{
    tPointer<zebUtilities::cBoundedRangeModel<float>> opacity(new zebUtilities::cBoundedRangeModel<float>(false));
    // The interval sets the slider's steps: with 0.01 one step is one percent, which gives the
    // maximum of 100 checked below.
    opacity->getInterval()->set(0.01f);
    popup->setOpacityModel(opacity);
    zebUtilities::cBoundedRangeModel<int>* slider = popup->getSlider()->getRange();
    EXPECT_EQ(slider->getMaximum()->get(), 100);
    // From model to slider: 0.35 becomes 35, and the label repeats it behind its text.
    opacity->getValue()->set(0.35f);
    EXPECT_EQ(slider->getValue()->get(), 35);
    EXPECT_EQ(popup->getValueLabel()->getText()->toStdString(), localizedText(458).toStdString() + ": 35%");
    // The way back, from slider to model: 42 has to arrive as 0.42. The comparison allows for
    // float rounding.
    slider->getValue()->set(42);
    EXPECT_FLOAT_EQ(opacity->getValue()->get(), 0.42f);
}

// The row's choices by letter (h, o, f, a) and the plane's flags (outline, filled, anatomy).
std::string choiceOf(const cPlanesPopup::cPlanesPopupOptions* row)
{
    // Each choice that is on adds its letter, so comparing with a single letter also proves that
    // the other three are off.
    std::string on;
    for (int i = 0; i < 4; ++i)
        if (row->getChoice(i)->getToggleState()->get())
            on += "hofa"[i];
    return on;
}

std::string flagsOf(const cPlane* p)
{
    // Clip and clip-invert are left out here; the touch table test checks clip on the plane
    // directly.
    return std::string(p->getOutline()->get() ? "O" : "-") + (p->getFilled()->get() ? "F" : "-") +
           (p->getAnatomy()->get() ? "A" : "-");
}

TEST_F(PlanesPopupTest, ARowKeepsItsChoiceAndThePlanesFlagsInStep)
{
    tPointer<cPlanesPopup::cPlanesPopupOptions> row(new cPlanesPopup::cPlanesPopupOptions(zebCore::cString("")));
    // A row without a plane shows hidden and its choices are disabled.
    EXPECT_EQ(choiceOf(row), "h");
    EXPECT_FALSE(row->getChoice(0)->getEnabled()->get());
    EXPECT_FALSE(row->getNameLabel()->getVisible()->get());
    // The clip box is made just for the touch table, so code using it has to expect null.
    EXPECT_EQ(row->getClipBox(), nullptr);
    tPointer<cPlane> p(plane(tType::AXIAL));
    row->setPlane(p);
    EXPECT_TRUE(row->getChoice(0)->getEnabled()->get());
    EXPECT_EQ(choiceOf(row), "f"); // outline and filled: filled
    // Choosing outline has to clear filled, not merely set outline, which is already on for a new
    // plane.
    row->getChoice(1)->getToggleState()->set(true);
    EXPECT_EQ(flagsOf(p), "O--");
    row->getChoice(3)->getToggleState()->set(true);
    EXPECT_EQ(flagsOf(p), "--A");
    // Hidden is a choice of its own and clears all three flags.
    row->getChoice(0)->getToggleState()->set(true);
    EXPECT_EQ(flagsOf(p), "---");
    // The plane changed elsewhere moves the row.
    p->getAnatomy()->set(true);
    p->getFilled()->set(true);
    // Filled was set while anatomy was on, and anatomy still wins. The row has to test for anatomy
    // before it looks at filled.
    EXPECT_EQ(choiceOf(row), "a");
    row->setPlane(nullptr);
    EXPECT_FALSE(row->getChoice(0)->getEnabled()->get());
    // The toggle can still be set from code while it is disabled. Were the row still tied to the
    // old plane, choosing filled would clear the plane's anatomy flag.
    row->getChoice(2)->getToggleState()->set(true);
    EXPECT_TRUE(p->getAnatomy()->get());
}

TEST_F(PlanesPopupTest, WithoutGLGraphicsARowOffersOnlyHiddenAndOutline)
{
    zebCore::cBoolean* gl = settings.options->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED);
    // Turned off before the row is made, so the first check covers what the constructor does and
    // the later ones cover changes to a living row.
    gl->set(false);
    tPointer<cPlanesPopup::cPlanesPopupOptions> row(new cPlanesPopup::cPlanesPopupOptions(zebCore::cString("Axial")));
    const auto visible = [&row] {
        std::string out;
        for (int i = 0; i < 4; ++i)
            out += row->getChoice(i)->getVisible()->get() ? "hofa"[i] : '-';
        // The places are fixed, so "ho--" means that choices 2 and 3 are there but not visible.
        return out;
    };
    EXPECT_EQ(visible(), "ho--");
    // The same row shows the GL choices once the option turns on.
    gl->set(true);
    EXPECT_EQ(visible(), "hofa");
    // Back off again: the row has to follow the option in both directions, not just when GL comes
    // on.
    gl->set(false);
    EXPECT_EQ(visible(), "ho--");
}

TEST_F(PlanesPopupTest, OnTheTouchTableTheClipBoxesFollowTheAnatomyChoice)
{
    // The feature has to be on before the row is made, as without it the row has no clip box at
    // all.
    settings.setFeature(cFeatureType::TABLE_GESTURES, true);
    tPointer<cPlanesPopup::cPlanesPopupOptions> row(new cPlanesPopup::cPlanesPopupOptions(zebCore::cString("Axial")));
    EXPECT_TRUE(row->getNameLabel()->getVisible()->get());
    ASSERT_NE(row->getClipBox(), nullptr);
    tPointer<cPlane> p(plane(tType::AXIAL));
    row->setPlane(p);
    // Clip needs the anatomy display: the box is disabled and the plane refuses the value.
    EXPECT_FALSE(row->getClipBox()->getEnabled()->get());
    // Choosing anatomy on the row is what makes its clip box usable.
    row->getChoice(3)->getToggleState()->set(true);
    EXPECT_TRUE(row->getClipBox()->getEnabled()->get());
    row->getClipBox()->getToggleState()->set(true);
    EXPECT_TRUE(p->getClip()->get());
    // Leaving anatomy for filled has to drop clip on the plane and in the box together, or the box
    // would show a clip that is no longer there.
    row->getChoice(2)->getToggleState()->set(true);
    EXPECT_FALSE(p->getClip()->get());
    EXPECT_FALSE(row->getClipBox()->getToggleState()->get());
}

// The popup made with GL graphics supported or not, and enabled or not.
class PlanesFallbackTest : public crossSectionTest::CrossSectionFixture
{
protected:
    cPlanesPopup* make(bool supported, bool enabled)
    {
        // Both options are set before the popup is built, because whether it has a fallback panel
        // is settled by then. The fixture's pointer keeps the popup, so callers needn't hold the
        // result.
        settings.options->getBooleanOption(cOptionType::GL_GRAPHICS_SUPPORTED)->set(supported);
        settings.options->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED)->set(enabled);
        popup = new cPlanesPopup();
        return popup;
    }
    void TearDown() override
    {
        popup = nullptr;
        CrossSectionFixture::TearDown();
    }
    tPointer<cPlanesPopup> popup;
};

} // namespace planesPopupTest

using planesPopupTest::PlanesFallbackTest;

TEST_F(PlanesFallbackTest, OnTheFallbackTheEnableButtonSwitchesGLOnAfterItsAlert)
{
    showMainWindow();
    // Supported but switched off is the state in which the popup offers its fallback panel.
    make(true, false);
    popup->setParentWindow(mainWindow);
    ASSERT_NE(popup->getFallbackPanel(), nullptr);
    ASSERT_NE(popup->getEnableButton(), nullptr);
    EXPECT_EQ(popup->getEnableButton()->getActionCommand()->toStdString(), "Enable");
    EXPECT_FALSE(popup->getSettingsPanel()->getVisible()->get());
    EXPECT_TRUE(popup->getFallbackPanel()->getVisible()->get());
    popup->getVisible()->set(true);
    // Starts as false, so the check below also fails if the alert never runs the callback.
    bool hiddenDuringAlert = false;
    zebPlatform::KitScriptedAnswers::Answer answer;
    // This runs while the scripted alert is up, when the popup has to be out of the way. It
    // captures locals by reference, which works because the button's action finishes inside this
    // test.
    answer.during = [&] { hiddenDuringAlert = !popup->getVisible()->get(); };
    answers->push(answer);
    // The alert is answered from the script within this call, so its results can be checked on the
    // next line.
    popup->getEnableButton()->fireActionPerformed();
    // Has to stop the test on failure, since the lines below read the first entry.
    ASSERT_EQ(answers->shown().size(), 1u);
    EXPECT_EQ(answers->shown()[0].informativeText, localizedText(500).toStdString());
    EXPECT_EQ(answers->shown()[0].messageText, localizedText(497).toStdString());
    EXPECT_TRUE(hiddenDuringAlert);
    // GL is on from now on: the slider shows, the fallback part does not.
    EXPECT_TRUE(settings.options->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED)->get());
    EXPECT_TRUE(popup->getSettingsPanel()->getVisible()->get());
    EXPECT_FALSE(popup->getFallbackPanel()->getVisible()->get());
    // Pressed again it does nothing more.
    popup->getEnableButton()->fireActionPerformed();
    // One alert is still the count: with GL already on, the button's action has to end before it
    // asks again.
    EXPECT_EQ(answers->shown().size(), 1u);
}

TEST_F(PlanesFallbackTest, WithoutGLSupportThereIsNoFallbackPartAndTheShowIsNeverRefused)
{
    make(false, false);
    // Without support there is nothing to enable, so panel and button are both null and code using
    // them has to check.
    EXPECT_EQ(popup->getFallbackPanel(), nullptr);
    EXPECT_EQ(popup->getEnableButton(), nullptr);
    popup->getVisible()->set(true);
    EXPECT_TRUE(popup->getVisible()->get());
    // Hidden again before the teardown releases the popup.
    popup->getVisible()->set(false);
}
