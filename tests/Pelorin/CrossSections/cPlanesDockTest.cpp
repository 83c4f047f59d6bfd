// The planes dock: one group of three overlay toggle buttons per configurable plane, in the
// order of the orientations with a separator between groups, the buttons exclusive and kept
// in step with the plane's display flags both ways.

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <unistd.h>

#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/CrossSections/cPlanesDock.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Platform/Bundle.h"
#include "Platform/Kit/KitPicture.h"
#include "UI/Overlay/cOverlayControlDockSeparator.h"

using namespace Pelorin;
using crossSectionTest::tPointer;
using tType = zebImaging::cVolumeBrowserType;

namespace planesDockTest {

// Each test feeds planes into a planes dock, either directly or through a plane manager, and reads
// the result back as short strings: which controls stand in the dock, which buttons are on and
// which flags the plane has. The fixture first writes the overlay pictures into a temporary folder
// and makes it the main bundle, because a row can have its buttons only when its pictures are
// found. After that a toggled button has to show up in the plane's flags, and a changed plane in
// the buttons. Planes come from a small factory, and the tests keep them in smart pointers.
cPlane* plane(const tType* type, bool configurable = true)
{
    return new cPlane(type, new zebGeometry::cBoundedPlane(), new zebCore::cBoolean(false), cPlane::getTypeColor(type),
                      true, configurable);
}

// A bundle folder holding the twelve overlay pictures (one grey pixel each), made for the test.
class PlanesDockTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last, so what is set up here lives within
        // its lifetime.
        CrossSectionFixture::SetUp();
        // The process id keeps test processes that run side by side from sharing a folder or
        // deleting each other's pictures.
        folder = std::filesystem::temp_directory_path() / ("pelorin-planesdock-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        // Four types times three parts give the twelve files, for example
        // AxialPlaneFilledOverlay.png. A renamed picture has to be renamed here too, or its row is
        // made without buttons.
        for (const char* type : {"Axial", "Coronal", "Sagittal", "Oblique"})
            for (const char* part : {"PlaneFilledOverlay", "PlaneLeftOverlay", "PlaneRightOverlay"})
                writePNG(std::string(type) + part);
        // The bundle path has to point at the folder before a plane is added, since the pictures
        // are looked up for the row made then.
        zebPlatform::Bundle::setMainBundlePath(folder.string());
        // Pictures remembered by name from an earlier test would otherwise hide the change of
        // folder.
        zebPlatform::KitPicture::forgetNamed();
        dock = new zebUI::cOverlayControlDock();
        planes = new cPlanesDock(dock);
    }
    void TearDown() override
    {
        // The planes dock is let go before the dock it was built on, the reverse of the order in
        // SetUp.
        planes = nullptr;
        dock = nullptr;
        zebPlatform::Bundle::setMainBundlePath("");
        zebPlatform::KitPicture::forgetNamed();
        // With an error code remove_all reports a failure instead of throwing, so a folder that
        // can't be deleted doesn't break the teardown.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        CrossSectionFixture::TearDown();
    }
    void writePNG(const std::string& name)
    {
        // libpng's simplified API wants the structure zeroed, with its opaque pointer null, and
        // the version set before use.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 1;
        image.height = 1;
        image.format = PNG_FORMAT_RGBA;
        const unsigned char pixel[4] = {90, 90, 90, 255};
        // The call returns zero on failure. A row stride of 0 lets libpng work out the stride from
        // the width, here four bytes.
        ASSERT_NE(png_image_write_to_file(&image, (folder / (name + ".png")).c_str(), 0, pixel, 0, nullptr), 0);
    }
    // The dock's controls: the first letter of each row's plane type per button, "|" for a
    // separator.
    std::string controls() const
    {
        std::string out;
        zebUI::cOverlayControlContainer::tControls* list = dock->getControls();
        for (int i = 0; i < list->size(); ++i) {
            // Separators are told apart by their class, because they belong to no row.
            if (dynamic_cast<zebUI::cOverlayControlDockSeparator*>(list->get(i))) {
                out += "|";
                continue;
            }
            // A button is matched to its row by pointer, so the letters prove which plane's button
            // stands at each place. A control that belongs to no row adds nothing and makes the
            // string too short.
            for (int r = 0; r < planes->getOptions()->size(); ++r) {
                cPlanesDock::cPlanesDockOptions* row = planes->getOptions()->get(r);
                if (list->get(i) == row->getFilledButton() || list->get(i) == row->getLeftButton() ||
                    list->get(i) == row->getRightButton())
                    out += row->getPlane()->getType()->getName()->toStdString().substr(0, 1);
            }
        }
        return out;
    }
    static std::string buttons(const cPlanesDock::cPlanesDockOptions* row)
    {
        // The first operand has to be a std::string, as two string literals can't be joined with a
        // plus. The places are fixed: "-L-" means left alone is on.
        return std::string(row->getFilledButton()->getToggleState()->get() ? "F" : "-") +
               (row->getLeftButton()->getToggleState()->get() ? "L" : "-") +
               (row->getRightButton()->getToggleState()->get() ? "R" : "-");
    }
    static std::string flags(const cPlane* p)
    {
        // Five fixed places for outline, filled, anatomy, clip and clip-invert, so "--AC-" is
        // anatomy with clip.
        return std::string(p->getOutline()->get() ? "O" : "-") + (p->getFilled()->get() ? "F" : "-") +
               (p->getAnatomy()->get() ? "A" : "-") + (p->getClip()->get() ? "C" : "-") +
               (p->getClipInvert()->get() ? "I" : "-");
    }

    std::filesystem::path folder;
    tPointer<zebUI::cOverlayControlDock> dock;
    tPointer<cPlanesDock> planes;
};

TEST_F(PlanesDockTest, GroupsStandInTheOrderOfTheOrientationsWithSeparatorsBetween)
{
    tPointer<cPlane> axial(plane(tType::AXIAL)), coronal(plane(tType::CORONAL)), sagittal(plane(tType::SAGITTAL)),
        oblique(plane(tType::OBLIQUE));
    // Added out of order on purpose: O, then O|S, A|O|S and A|C|O|S, so rows are put in at the
    // end, at the front and in the middle.
    for (cPlane* p : {oblique.get(), sagittal.get(), axial.get(), coronal.get()})
        planes->planeAdded(p);
    // The sagittal plane went to index 1 while one row stood.
    EXPECT_EQ(controls(), "AAA|CCC|OOO|SSS");
    // Once more for a plane with a row, and a plane the user may not configure: nothing.
    planes->planeAdded(axial);
    tPointer<cPlane> fixed(plane(tType::CORONAL, false));
    planes->planeAdded(fixed);
    // Still four rows: neither the repeated axial plane nor the fixed one got a row.
    EXPECT_EQ(planes->getOptions()->size(), 4);
    // Removing a plane that has no row has to leave the others alone.
    planes->planeRemoved(fixed);
    // A row from the middle takes its three buttons and one separator with it, so no two
    // separators end up side by side.
    planes->planeRemoved(oblique);
    EXPECT_EQ(controls(), "AAA|CCC|SSS");
    EXPECT_EQ(planes->findOptions(oblique), nullptr);
    EXPECT_EQ(planes->getOptionsIndex(nullptr), -1);
    // Indices 0 to 2 are the axial buttons, so the first separator is at 3.
    auto* separator = dynamic_cast<zebUI::cOverlayControlDockSeparator*>(dock->getControls()->get(3));
    ASSERT_NE(separator, nullptr);
    EXPECT_FLOAT_EQ(separator->getColor()->x, 0.41f);
    EXPECT_FLOAT_EQ(separator->getColor()->w, 1.0f);
}

TEST_F(PlanesDockTest, TheButtonsAreNamedForTheirPlane)
{
    tPointer<cPlane> axial(plane(tType::AXIAL)), oblique(plane(tType::OBLIQUE));
    planes->planeAdded(axial);
    planes->planeAdded(oblique);
    cPlanesDock::cPlanesDockOptions* a = planes->findOptions(axial);
    // The expected names come from the same text lookup the dock's names are compared with, so the
    // test isn't tied to one language.
    EXPECT_EQ(a->getFilledButton()->getText()->toStdString(), localizedText(465).toStdString());
    EXPECT_EQ(a->getLeftButton()->getText()->toStdString(), localizedText(649).toStdString());
    EXPECT_EQ(a->getRightButton()->getText()->toStdString(), localizedText(650).toStdString());
    EXPECT_FALSE(a->getFilledButton()->getClosesDock()->get());
    cPlanesDock::cPlanesDockOptions* o = planes->findOptions(oblique);
    EXPECT_EQ(o->getLeftButton()->getText()->toStdString(), "");
    EXPECT_EQ(o->getRightButton()->getText()->toStdString(), "");
}

TEST_F(PlanesDockTest, AtMostOneButtonIsOnAndThePlaneFollows)
{
    tPointer<cPlane> axial(plane(tType::AXIAL));
    planes->planeAdded(axial);
    cPlanesDock::cPlanesDockOptions* row = planes->findOptions(axial);
    EXPECT_EQ(buttons(row), "F--"); // a new plane is drawn filled
    // Turning one button on has to turn the lit one off, and the flags below must then show the
    // new mode alone.
    row->getLeftButton()->getToggleState()->set(true);
    EXPECT_EQ(buttons(row), "-L-");
    EXPECT_EQ(flags(axial), "--ACI"); // clip-invert
    // Switching off the button that is on is allowed and leaves none on, which hides the plane
    // instead of falling back to filled.
    row->getLeftButton()->getToggleState()->set(false);
    EXPECT_EQ(flags(axial), "-----"); // hidden
    row->getRightButton()->getToggleState()->set(true);
    EXPECT_EQ(flags(axial), "--AC-"); // clip
    // Going from clip to filled has to clear anatomy and clip as well as set outline and filled.
    row->getFilledButton()->getToggleState()->set(true);
    EXPECT_EQ(buttons(row), "F--");
    EXPECT_EQ(flags(axial), "OF---");
    // A change made elsewhere moves the buttons: anatomy alone shows all three off.
    axial->setDisplayState(false, false, false, true);
    EXPECT_EQ(flags(axial), "--A--");
    // Anatomy without clip matches no button. The flags above are still "--A--", so the buttons
    // going off did not write the hidden state back to the plane.
    EXPECT_EQ(buttons(row), "---");
    // Once the plane left, its buttons write nothing to it.
    planes->planeRemoved(axial);
    EXPECT_EQ(row->getPlane(), nullptr);
    EXPECT_EQ(dock->getControls()->size(), 0);
}

TEST_F(PlanesDockTest, PlanesTheManagerListsGetTheirRowsWithTheDock)
{
    tPointer<cPlaneManager> manager(new cPlaneManager());
    application->setPlaneManager(manager);
    tPointer<cPlane> coronal(plane(tType::CORONAL));
    // This plane is listed before the second dock exists, so its row can come only from the dock
    // reading the manager's list when it is made.
    manager->addPlane(coronal);
    tPointer<zebUI::cOverlayControlDock> other(new zebUI::cOverlayControlDock());
    tPointer<cPlanesDock> late(new cPlanesDock(other));
    EXPECT_NE(late->findOptions(coronal), nullptr);
    tPointer<cPlane> axial(plane(tType::AXIAL));
    manager->addPlane(axial);
    // The axial plane arrives later and still takes index 0 ahead of the coronal one, so planes
    // from the manager are sorted like those added by hand.
    EXPECT_EQ(late->getOptions()->get(0)->getPlane(), axial.get());
    manager->removePlane(coronal.get());
    EXPECT_EQ(late->getOptions()->size(), 1);
    // Both docks are taken off the manager while all of them are alive, and only then is the
    // manager withdrawn from the application.
    manager->removePlaneView(late);
    manager->removePlaneView(planes);
    application->setPlaneManager(nullptr);
}

TEST_F(PlanesDockTest, WithoutItsPicturesARowStaysInert)
{
    // The new folder holds no pictures. It lies inside the fixture's folder and is deleted with
    // it.
    std::filesystem::create_directories(folder / "empty");
    zebPlatform::Bundle::setMainBundlePath((folder / "empty").string());
    zebPlatform::KitPicture::forgetNamed();
    tPointer<cPlane> axial(plane(tType::AXIAL));
    planes->planeAdded(axial);
    cPlanesDock::cPlanesDockOptions* row = planes->findOptions(axial);
    // The row itself exists without pictures; just its buttons are missing.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getFilledButton(), nullptr);
    EXPECT_EQ(dock->getControls()->size(), 0);
    // With no buttons to read, updating the plane has to leave it as it was made, with outline and
    // filled on, and not take the missing buttons for all off.
    row->updatePlane();
    EXPECT_EQ(flags(axial), "OF---");
}

} // namespace planesDockTest
