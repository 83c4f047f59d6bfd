#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cBoolean.h"
#include "Math/Rectangles/cRectangle.h"
#include "UI/Overlay/cOverlayControlButton.h"

namespace zebUI {

class cOverlayControlDock;

// What a control living in a dock answers about a tap (or click) it handled: whether the
// dock closes afterwards.
class cOverlayControlDockControl : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cOverlayControlDockControl)

    // The control is the one that handled the tap; true here.
    virtual bool hidesDockOnTap(cOverlayControl* control) { return true; }
};

// An overlay button in a dock (its own dock) that may open and close another dock (its
// target): the target is placed right above the own dock, aligned to the button and kept
// within the width of the anchor rectangle (the view's bounds). A toggle dock button mirrors
// the target's visibility; a three-state one (for a target the user may drag away) shows 2
// while its target has been dragged away and closed. While another dock is the modal dock,
// the button keeps its normal look and ignores clicks.
class cOverlayControlDockButton : public cOverlayControlButton, public cOverlayControlDockControl
{
public:
    ZEB_DECLARE_CLASS(cOverlayControlDockButton)

    static constexpr int ALIGN_LEFT = 0;
    static constexpr int ALIGN_CENTER = 1;
    static constexpr int ALIGN_RIGHT_TO_LEFT = 2;

    // Every form: the rectangle (0, 0, -1, -1) and flash on tap.
    explicit cOverlayControlDockButton(const int& type);
    cOverlayControlDockButton(const int& type, cOverlayControlDock* ownDock);
    cOverlayControlDockButton(const int& type, cOverlayControlDock* ownDock, zebMath::cRectangle<int>* rectangle);
    // The target is stored as it is (a three-state button starts off).
    cOverlayControlDockButton(const int& type, cOverlayControlDock* ownDock, cOverlayControlDock* targetDock);
    ~cOverlayControlDockButton() override;

    // A button for a dock or dock container: the own dock, text, pictures and picture scale,
    // sized to its scaled picture. Null without an image set.
    static cOverlayControlDockButton* create(cOverlayControlDock* ownDock, const zebCore::cString& text,
                                             cImageSet* imageSet, const int& type, const float& scale);
    // Such a button put among the container's children at the index (appended for a negative
    // one); null without an image set.
    static cOverlayControlDockButton* insertInto(cOverlayControlContainer* container, const int& index,
                                                 cOverlayControlDock* ownDock, const zebCore::cString& text,
                                                 cImageSet* imageSet, const int& type, const float& scale);

    cOverlayControlDock* getOwnDock() const { return mOwnDock.get(); }
    bool setOwnDock(cOverlayControlDock* dock);
    cOverlayControlDock* getTargetDock() const { return mTargetDock.get(); }
    // A movable target makes the button three-state, any other a push button a toggle.
    bool setTargetDock(cOverlayControlDock* dock);
    zebMath::cRectangle<int>* getAnchorRectangle() const { return mAnchor.get(); }
    // Null accepted; handed on to the target, which is placed again.
    bool setAnchorRectangle(zebMath::cRectangle<int>* anchor);
    int getTargetAlignment() const { return mTargetAlignment; }
    void setTargetAlignment(const int& alignment);
    zebCore::cBoolean* getClosesDock() const { return mClosesDock.get(); }
    bool setClosesDock(zebCore::cBoolean* closes);

    // Places the target above the own dock (nothing without target or anchor, or for a
    // target the user moved).
    void positionTarget();

    virtual bool hasTargetDock() const { return mTargetDock.get() != nullptr; }
    virtual bool isTargetVisible() const;
    bool hidesDockOnTap(cOverlayControl* control) override;

    // cOverlayControlButton
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    void locationChanged() override;
    void sizeChanged() override;
    const zebMath::cColor4<float>& getTextColor(const int& state, const bool& enabled) const override;
    cImageSet::tImage* getImage(const int& state, const bool& enabled, cImageSet::tFactory* factory) const override;
    void setState(const int& state, const bool& fullRepaint, const zebCore::cObject* cause) override;
    void performClick() override;
    void performDoubleClick() override;

private:
    // Whether another dock is the modal dock.
    bool isBlockedByModalDock() const;
    bool isTargetMovable() const;
    // A three-state button whose target shows: its open look.
    bool showsOpenTarget() const;
    void listenToOwnDock(bool on);
    void listenToTarget(bool on);

    zebTypes::tSoftPointer<cOverlayControlDock> mOwnDock;
    zebTypes::tPointer<cOverlayControlDock> mTargetDock;
    int mTargetAlignment = ALIGN_CENTER;
    zebTypes::tPointer<zebMath::cRectangle<int>> mAnchor;
    zebTypes::tPointer<zebCore::cBoolean> mClosesDock;
};

} // namespace zebUI
