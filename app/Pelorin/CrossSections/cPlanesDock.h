#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Dissection/cPlaneView.h"
#include "UI/Overlay/cOverlayControlDock.h"
#include "UI/Overlay/cOverlayControlDockButton.h"

namespace Pelorin {

// The section planes' display as toggle buttons on an overlay control dock: for each plane
// the user may configure, a group of three buttons (filled, cut away on the left, cut away on
// the right), of which at most one is on and all may be off (the plane hidden). Groups stand
// in the order axial, coronal, sagittal, then the others as they came, separated by a grey
// line. No part of the application makes one; a view that owns a dock may. Main thread only.
class cPlanesDock : public cPlaneView
{
public:
    ZEB_DECLARE_CLASS(cPlanesDock)

    // One plane's three buttons, kept in step with the plane's five display flags both ways.
    class cPlanesDockOptions : public virtual zebCore::cObject, public zebCore::cPropertyChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cPlanesDockOptions)

        cPlanesDockOptions();
        ~cPlanesDockOptions() override;

        cPlane* getPlane() const { return mPlane.get(); }
        // Follows the new plane (none: lets the old one go) and shows its flags.
        void setPlane(cPlane* plane);
        // Appends the three buttons to the dock (nothing without dock or plane).
        void createButtons(zebUI::cOverlayControlDock* dock);
        // The plane's flags shown on the buttons; the buttons' states written to the plane
        // (both nothing unless the row has a plane and all three buttons).
        void updateButtons();
        void updatePlane();

        zebUI::cOverlayControlDockButton* getFilledButton() const { return mFilledButton.get(); }
        zebUI::cOverlayControlDockButton* getLeftButton() const { return mLeftButton.get(); }
        zebUI::cOverlayControlDockButton* getRightButton() const { return mRightButton.get(); }

        void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    private:
        void watchPlane(cPlane* plane, const bool& watch);
        bool complete() const;

        zebTypes::tPointer<cPlane> mPlane;
        zebTypes::tPointer<zebUI::cOverlayControlDockButton> mFilledButton;
        zebTypes::tPointer<zebUI::cOverlayControlDockButton> mLeftButton;
        zebTypes::tPointer<zebUI::cOverlayControlDockButton> mRightButton;
        // True while the row writes to its buttons or its plane.
        bool mUpdating = false;
    };

    using tOptionsList = zebCore::cArrayList<cPlanesDockOptions*>;

    // Joins the plane manager; the planes it lists already get their rows at once.
    explicit cPlanesDock(zebUI::cOverlayControlDock* dock);
    ~cPlanesDock() override;

    zebUI::cOverlayControlDock* getDock() const { return mDock.get(); }
    tOptionsList* getOptions() const { return mOptions.get(); }

    // The row of the plane, or none (also for none).
    cPlanesDockOptions* findOptions(const cPlane* plane) const;
    // Where a new row for the plane goes: axial first, coronal at most second, sagittal at most
    // third, the others at the end; -1 for none.
    int getOptionsIndex(const cPlane* plane) const;
    // The dock's controls made anew from the rows.
    void rebuildDock();

    void planeAdded(cPlane* plane) override;
    void planeRemoved(cPlane* plane) override;

private:
    zebTypes::tPointer<zebUI::cOverlayControlDock> mDock;
    zebTypes::tPointer<tOptionsList> mOptions;
};

} // namespace Pelorin
