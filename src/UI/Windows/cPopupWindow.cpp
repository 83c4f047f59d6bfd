/*
 * Builds a popup model on top of cWindow and gives it its native peer during construction. The
 * setters swap the held objects without an event, while the style methods write into whichever
 * objects are held at that moment. The static makers build a default popup and then apply one
 * style to it.
 */
#include "UI/Windows/cPopupWindow.h"

#include "UI/Windows/cNativePopupWindow.h"

namespace zebUI {

namespace {

// Null is refused; any other object replaces the one held.
template <class T>
bool replaceNonNull(zebTypes::tPointer<T>& held, T* value)
{
    if (value == nullptr)
        return false;
    held = value;
    return true;
}

} // namespace

cPopupWindow::cPopupWindow()
    : cPopupWindow(nullptr)
{
}

cPopupWindow::cPopupWindow(cWindow* parentWindow)
    : mParentWindow(parentWindow)
    , mPoint(new zebMath::cPoint2<int>())
    , mBackgroundColor(new zebMath::cColor4<float>(1, 1, 1, 1))
    , mBorderColor(new zebMath::cColor4<float>(1, 1, 1, 1))
    , mBorderWidth(new zebCore::cNumber<float>(1.0f))
{
    // Comes after the fields are filled and before the peer is made, so the peer receives a window
    // that is complete and not visible.
    getVisible()->set(false);
    setNativeComponent(new cNativePopupWindow(this));
}

cPopupWindow::~cPopupWindow() = default;

bool cPopupWindow::setParentWindow(cWindow* window)
{
    if (window != mParentWindow.get())
        mParentWindow = window;
    return true;
}

bool cPopupWindow::setPoint(zebMath::cPoint2<int>* point)
{
    // Null is accepted here, unlike for the colours and the width, so getPoint() can return null
    // afterwards.
    mPoint = point;
    return true;
}

bool cPopupWindow::setPopupBackgroundColor(zebMath::cColor4<float>* color)
{
    return replaceNonNull(mBackgroundColor, color);
}

bool cPopupWindow::setBorderColor(zebMath::cColor4<float>* color)
{
    return replaceNonNull(mBorderColor, color);
}

bool cPopupWindow::setBorderWidth(zebCore::cNumber<float>* width)
{
    return replaceNonNull(mBorderWidth, width);
}

void cPopupWindow::applyDarkStyle()
{
    const float fill[4] = {0.19607843f, 0.19607843f, 0.19607843f, 0.9f};
    const float border[4] = {1, 1, 1, 1};
    // Written in place, so an object handed to a setter earlier changes for everyone who shares
    // it. No null test is needed because the setters refuse null.
    mBackgroundColor->setValues(fill, 4);
    mBorderColor->setValues(border, 4);
    mBorderWidth->set(2.0f);
}

void cPopupWindow::applyLightStyle()
{
    const float fill[4] = {1, 1, 1, 0.95f};
    const float border[4] = {1, 1, 1, 1};
    mBackgroundColor->setValues(fill, 4);
    mBorderColor->setValues(border, 4);
    mBorderWidth->set(0.0f);
}

cPopupWindow* cPopupWindow::newDarkPopupWindow()
{
    auto* popup = new cPopupWindow();
    popup->applyDarkStyle();
    return popup;
}

cPopupWindow* cPopupWindow::newLightPopupWindow()
{
    auto* popup = new cPopupWindow();
    popup->applyLightStyle();
    return popup;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cPopupWindow, ZEB_FACTORY(zebUI::cPopupWindow), zebUI::cWindow)
