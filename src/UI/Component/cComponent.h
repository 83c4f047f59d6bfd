#pragma once

#include <cstddef>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Imaging/Images/cImage.h"
#include "Math/Rectangles/cBoundedRectangle.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cTupleAggregationController.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Component/cMouseEventProducer.h"
#include "UI/Controls/cFont.h"
#include "UI/Graphics2D/cMouseCursorType.h"
#include "UI/Graphics2D/cNinetyDegreeRotation.h"
#include "UI/Layout/cComponentListener.h"
#include "UI/Menus/cClipboard.h"
#include "UI/Menus/cMenu.h"
#include "Utilities/Operators/cBooleanOperators.h"

namespace zebUI {

class cContainer;
class cNativeComponent;

// The platform-free base of every widget: a fixed set of observable properties, the mouse,
// motion and key events of its area, its parent, whether it really shows, and its size
// limits combined from its peer's and the application's. Its peer mirrors it on screen.
class cComponent : public cMouseEventProducer,
                   public cMouseMotionEventProducer,
                   public cKeyEventProducer,
                   public cComponentListener
{
public:
    ZEB_DECLARE_CLASS(cComponent)
    static const zebCore::cProperty* BOUNDS_PROPERTY;
    static const zebCore::cProperty* CONSTRAINT_PROPERTY;
    static const zebCore::cProperty* CONTEXT_MENU_PROPERTY;
    static const zebCore::cProperty* CONTEXT_MENU_DISPLAYED_PROPERTY;
    static const zebCore::cProperty* DISPLAYABLE_PROPERTY;
    static const zebCore::cProperty* ENABLED_PROPERTY;
    static const zebCore::cProperty* FONT_PROPERTY;
    static const zebCore::cProperty* MOUSE_CURSOR_PROPERTY;
    static const zebCore::cProperty* PARENT_PROPERTY;
    static const zebCore::cProperty* TOOL_TIP_TEXT_PROPERTY;
    static const zebCore::cProperty* USER_MAXIMUM_SIZE_PROPERTY;
    static const zebCore::cProperty* USER_MINIMUM_SIZE_PROPERTY;
    static const zebCore::cProperty* VISIBLE_PROPERTY;
    static const zebCore::cProperty* ROTATION_PROPERTY;

    explicit cComponent(const bool& topLevel);
    ~cComponent() override;

    zebMath::cBoundedRectangle<int>* getBounds() const { return mBounds.get(); }
    bool setBounds(zebMath::cBoundedRectangle<int>* bounds);
    zebCore::cObject* getConstraint() const { return mConstraint.get(); }
    bool setConstraint(zebCore::cObject* constraint);
    // A constant (a layout location such as cBorderLayoutLocation::NORTH, an alignment) is
    // taken as it is: layout managers only compare constraints and read them.
    bool setConstraint(const zebCore::cObject* constraint);
    bool setConstraint(std::nullptr_t) { return setConstraint(static_cast<zebCore::cObject*>(nullptr)); }
    cMenu* getContextMenu() const { return mContextMenu.get(); }
    bool setContextMenu(cMenu* menu);
    zebCore::cBoolean* getContextMenuDisplayed() const { return mContextMenuDisplayed.get(); }
    bool setContextMenuDisplayed(zebCore::cBoolean* displayed);
    zebCore::cBoolean* getDisplayable() const { return mDisplayable.get(); }
    bool setDisplayable(zebCore::cBoolean* displayable);
    zebCore::cBoolean* getEnabled() const { return mEnabled.get(); }
    bool setEnabled(zebCore::cBoolean* enabled);
    cFont* getFont() const { return mFont.get(); }
    bool setFont(cFont* font);
    const cMouseCursorType* getMouseCursor() const { return mMouseCursor.get(); }
    bool setMouseCursor(const cMouseCursorType* cursor);
    cContainer* getParent() const { return mParent.get(); }
    bool setParent(cContainer* parent);
    zebCore::cString* getToolTipText() const { return mToolTipText.get(); }
    bool setToolTipText(zebCore::cString* text);
    zebMath::cDimension2<int>* getUserMaximumSize() const { return mUserMaximumSize.get(); }
    bool setUserMaximumSize(zebMath::cDimension2<int>* size);
    zebMath::cDimension2<int>* getUserMinimumSize() const { return mUserMinimumSize.get(); }
    bool setUserMinimumSize(zebMath::cDimension2<int>* size);
    zebCore::cBoolean* getVisible() const { return mVisible.get(); }
    bool setVisible(zebCore::cBoolean* visible);
    const cNinetyDegreeRotation* getRotation() const { return mRotation.get(); }
    virtual bool setRotation(const cNinetyDegreeRotation* rotation);

    // Computed: visible, and so is every ancestor, up to a top-level component.
    zebCore::cBoolean* getEffectiveVisible() const { return mEffectiveVisible.get(); }
    bool isTopLevel() const { return mTopLevel; }

    cNativeComponent* getNativeComponent() const { return mNativeComponent.get(); }
    virtual void setNativeComponent(cNativeComponent* peer);
    zebMath::cTupleAggregationController<int>* getMaximumSizeController() const { return mMaximumSizeController.get(); }
    zebMath::cTupleAggregationController<int>* getMinimumSizeController() const { return mMinimumSizeController.get(); }

    // A new point: this component's top-left corner in the ancestor's coordinates, or null.
    zebMath::cPoint2<int>* getLocationIn(const cComponent* ancestor) const;
    // The topmost component of the parent chain when it is a container.
    cContainer* getRootContainer() const;

    zebMath::cPoint2<int>* getMouseLocation() override;
    virtual cClipboard* getClipboard() const;
    void repaint();
    void repaintImmediately();
    void requestFocus();
    virtual void disableEvents(const bool& mouse, const bool& motion, const bool& key, const bool& gesture);
    virtual void enableEvents(const bool& mouse, const bool& motion, const bool& key, const bool& gesture);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value) override;

    // Custom cursors for a type, from a raster image or a PNG picture of the bundle by name,
    // with a hot spot; the first registration of a type stays until it is removed.
    static void addCustomMouseCursor(const cMouseCursorType* type, const zebImaging::cImage<unsigned char>* image,
                                     const zebMath::cPoint2<int>* hotSpot);
    static void addCustomMouseCursor(const cMouseCursorType* type, const zebCore::cString& imageName,
                                     const zebMath::cPoint2<int>* hotSpot);
    static void removeCustomMouseCursor(const cMouseCursorType* type);

private:
    void rebuildEffectiveVisibility();

    zebTypes::tPointer<zebMath::cBoundedRectangle<int>> mBounds;
    zebTypes::tPointer<zebCore::cObject> mConstraint;
    zebTypes::tPointer<cMenu> mContextMenu;
    zebTypes::tPointer<zebCore::cBoolean> mContextMenuDisplayed;
    zebTypes::tPointer<zebCore::cBoolean> mDisplayable;
    zebTypes::tPointer<zebCore::cBoolean> mEnabled;
    zebTypes::tPointer<cFont> mFont;
    zebTypes::tPointer<const cMouseCursorType> mMouseCursor;
    zebTypes::tPointer<cNativeComponent> mNativeComponent;
    zebTypes::tSoftPointer<cContainer> mParent;
    zebTypes::tPointer<zebCore::cString> mToolTipText;
    zebTypes::tPointer<zebMath::cDimension2<int>> mUserMaximumSize;
    zebTypes::tPointer<zebMath::cDimension2<int>> mUserMinimumSize;
    zebTypes::tPointer<zebCore::cBoolean> mVisible;
    zebTypes::tPointer<zebUtilities::cBooleanOperators> mEffectiveVisible;
    bool mTopLevel;
    zebTypes::tPointer<const cNinetyDegreeRotation> mRotation;
    zebTypes::tPointer<zebMath::cTupleAggregationController<int>> mMaximumSizeController;
    zebTypes::tPointer<zebMath::cTupleAggregationController<int>> mMinimumSizeController;
};

} // namespace zebUI
