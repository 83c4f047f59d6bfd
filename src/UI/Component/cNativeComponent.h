#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Imaging/Images/cImage.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cPoint.h"
#include "UI/Component/cNativeKeyEventProducer.h"
#include "UI/Component/cNativeMouseEventProducer.h"
#include "UI/Layout/cComponentListener.h"

namespace zebPlatform {
class KitControl;
class KitCursor;
class KitView;
class KitWindow;
struct KitRect;
} // namespace zebPlatform

namespace zebUI {

class cComponent;
class cMouseCursorType;

// A custom cursor: the kit cursor made from a picture and its hot spot (points from the
// picture's top-left corner, one pixel a point). None when the picture cannot be had.
class cCustomMouseCursor : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cCustomMouseCursor)
    // From a raster image of three or four RGB components, its stored first row at the top.
    cCustomMouseCursor(const zebImaging::cImage<unsigned char>* image, const zebMath::cPoint2<int>* hotSpot);
    // From a PNG picture of the bundle's resources, by name.
    cCustomMouseCursor(const zebCore::cString& imageName, const zebMath::cPoint2<int>* hotSpot);
    ~cCustomMouseCursor() override;
    const std::shared_ptr<const zebPlatform::KitCursor>& getNativeCursor() const { return mNativeCursor; }

private:
    std::shared_ptr<const zebPlatform::KitCursor> mNativeCursor;
};

// The peer of a component: owns its kit view exactly while the component is displayable,
// mirrors bounds (turned bottom-up), visibility, enabled state, tool tip, cursor, font,
// context menu and parent into it, turns its input into model events, and repaints, handing
// requests from other threads to the main thread.
class cNativeComponent : public cNativeMouseEventProducer, public cNativeKeyEventProducer, public cComponentListener
{
public:
    ZEB_DECLARE_CLASS(cNativeComponent)

    cNativeComponent(cComponent* component, const bool& bottomUp);
    ~cNativeComponent() override;

    virtual const std::shared_ptr<zebPlatform::KitView>& getNativeView() const { return mNativeView; }
    // Any thread. Only the main thread reads the view (it alone makes and drops it): another
    // thread posts the request there, without waiting for repaint, waiting for repaintImmediately.
    virtual void repaint();
    virtual void repaintImmediately();

    void locationChanged(zebCore::cPropertyChangeEvent* event) override;
    // The bounds' size re-frames the view; the font's size (same callback) sets its font.
    void sizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void displayableChanged(zebCore::cPropertyChangeEvent* event) override;
    bool displayableVetoableChange(zebCore::cPropertyChangeEvent* event) override;
    void displayableVetoableChangeCancelled(zebCore::cPropertyChangeEvent* event) override;
    // Before DISPLAYABLE changes: makes and installs the view when it turns true (true vetoes).
    virtual bool displayableChanging(zebCore::cPropertyChangeEvent* event);
    // A later listener refused the change: the view made for it is given up.
    virtual void displayableChangeCancelled(zebCore::cPropertyChangeEvent* event);
    void enabledChanged(zebCore::cPropertyChangeEvent* event) override;
    void visibleChanged(zebCore::cPropertyChangeEvent* event) override;
    void toolTipTextChanged(zebCore::cPropertyChangeEvent* event) override;
    void mouseCursorChanged(zebCore::cPropertyChangeEvent* event) override;
    void parentChanged(zebCore::cPropertyChangeEvent* event) override;
    void fontChanged() override;
    void boldChanged(zebCore::cPropertyChangeEvent* event) override;
    void faceChanged(zebCore::cPropertyChangeEvent* event) override;
    void italicChanged(zebCore::cPropertyChangeEvent* event) override;

    // A new view with the model's frame; the base makes none (so it never becomes displayable).
    virtual std::shared_ptr<zebPlatform::KitView> createNativeView();
    virtual void destroyNativeView();
    virtual zebPlatform::KitRect modelBoundsToFrame() const;
    virtual void updateFont();

    zebMath::cDimension2<int>* getNativeMaximumSize() const { return mNativeMaximumSize.get(); }
    zebMath::cDimension2<int>* getNativeMinimumSize() const { return mNativeMinimumSize.get(); }
    void requestFocus();
    // The pointer in the view (origin top left), or null without a view in a window.
    zebMath::cPoint2<int>* getMouseLocation() const;
    zebPlatform::KitWindow* getNativeWindow() const;
    // The cursor over the component: a custom one registered for the type it stands for, or
    // the standard shape.
    std::shared_ptr<const zebPlatform::KitCursor> getNativeMouseCursor() const;

    // The registry of custom cursors by cursor type: the first cursor registered for a type
    // stays until it is removed; a picture that cannot be had registers nothing. Registration
    // may come from another thread than the lookups (they are serialised).
    static void addCustomMouseCursor(const cMouseCursorType* type, const zebImaging::cImage<unsigned char>* image,
                                     const zebMath::cPoint2<int>* hotSpot);
    static void addCustomMouseCursor(const cMouseCursorType* type, const zebCore::cString& imageName,
                                     const zebMath::cPoint2<int>* hotSpot);
    static void removeCustomMouseCursor(const cMouseCursorType* type);

protected:
    // The view leaves its superview and is given up.
    void dropNativeView();
    // Gives the control the model's font when it has a face (the system font of its size when
    // no installed font has the face); nothing without a font, a face or a control.
    void applyFontTo(zebPlatform::KitControl* control) const;

private:
    zebTypes::tPointer<zebMath::cDimension2<int>> mNativeMaximumSize;
    zebTypes::tPointer<zebMath::cDimension2<int>> mNativeMinimumSize;
    std::shared_ptr<zebPlatform::KitView> mNativeView;
};

} // namespace zebUI
