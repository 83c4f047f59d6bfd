#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cPoint.h"
#include "UI/Component/cNativeKeyEventProducer.h"
#include "UI/Component/cNativeMouseEventProducer.h"
#include "UI/Layout/cComponentListener.h"

namespace zebPlatform {
class KitCursor;
class KitView;
class KitWindow;
struct KitRect;
} // namespace zebPlatform

namespace zebUI {

class cComponent;
class cMouseCursorType;

// A custom cursor of the registry: the kit cursor made from an image.
class cCustomMouseCursor : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cCustomMouseCursor)
    explicit cCustomMouseCursor(std::shared_ptr<const zebPlatform::KitCursor> cursor);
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
    void sizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void displayableChanged(zebCore::cPropertyChangeEvent* event) override;
    bool displayableChanging(zebCore::cPropertyChangeEvent* event) override;
    void displayableChangeCancelled(zebCore::cPropertyChangeEvent* event) override;
    void enabledChanged(zebCore::cPropertyChangeEvent* event) override;
    void visibleChanged(zebCore::cPropertyChangeEvent* event) override;
    void toolTipTextChanged(zebCore::cPropertyChangeEvent* event) override;
    void mouseCursorChanged(zebCore::cPropertyChangeEvent* event) override;
    void parentChanged(zebCore::cPropertyChangeEvent* event) override;
    void fontChanged(zebCore::cPropertyChangeEvent* event) override;
    void fontBoldChanged(zebCore::cPropertyChangeEvent* event) override;
    void fontFaceChanged(zebCore::cPropertyChangeEvent* event) override;
    void fontItalicChanged(zebCore::cPropertyChangeEvent* event) override;
    void fontSizeChanged(zebCore::cPropertyChangeEvent* event) override;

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

    static void registerCustomMouseCursor(const cMouseCursorType* type, const unsigned char* rgba, int width,
                                          int height, const zebMath::cPoint2<int>* hotSpot);
    static void registerCustomMouseCursor(const cMouseCursorType* type, const zebCore::cString& imageName,
                                          const zebMath::cPoint2<int>* hotSpot);
    static void unregisterCustomMouseCursor(const cMouseCursorType* type);

protected:
    // The view leaves its superview and is given up.
    void dropNativeView();

private:
    zebTypes::tPointer<zebMath::cDimension2<int>> mNativeMaximumSize;
    zebTypes::tPointer<zebMath::cDimension2<int>> mNativeMinimumSize;
    std::shared_ptr<zebPlatform::KitView> mNativeView;
};

} // namespace zebUI
