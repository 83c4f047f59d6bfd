#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Imaging/Images/cImage.h"
#include "Math/Tuples/cPoint.h"
#include "UI/Graphics2D/cImageLocationConversion.h"
#include "UI/Tools/cInputTool.h"

namespace Pelorin {

// Finds the structure under the pointer: the identifier at the pointer's pixel of the label
// image of the area whose view is current (0 outside the image, without an image or while the
// area's interaction condition is false), written into the current dataset's number of the
// current structure (a number of its own without a dataset). It hears every press, move and
// single-touch gesture of the current view, is never the selected tool, and reads the pixel
// again when the condition changes or the browser has written a new slice. Main thread only.
class cIdentifyTool : public zebUI::cInputTool, public zebCore::cObservablePropertyListener
{
public:
    ZEB_DECLARE_CLASS(cIdentifyTool)
    static const zebCore::cProperty* CURRENT_ID_PROPERTY;

    cIdentifyTool();
    ~cIdentifyTool() override;

    bool isSelectable() override { return false; }
    bool acceptsGestureEvents() override { return true; }
    bool acceptsMouseEvents() override { return true; }

    zebCore::cNumber<int>* getCurrentId() const { return mCurrentId.get(); }
    // Null refused (false); otherwise the number with a property change, then a refresh.
    bool setCurrentId(zebCore::cNumber<int>* number);

    zebUI::cImageLocationConversion* getImageLocationConversion() const { return mConversion.get(); }
    zebImaging::cImage<short>* getIdentifierImage() const { return mIdentifierImage.get(); }
    zebMath::cPoint2<float>* getImagePoint() const { return mImagePoint.get(); }

    // The base's, then the view as conversion (none for another component); refreshes; true
    // when a conversion is attached.
    bool setComponent(zebUI::cComponent* component) override;
    unsigned handleGestureEvent(const zebUI::cGestureEvent* event) override;
    void handleMouseEvent(zebUI::cMouseEvent* event) override;
    void handleMouseMotionEvent(zebUI::cMouseEvent* event) override;
    // The area registered with the view: its label image and its interaction condition.
    void componentObjectChanged(zebCore::cObject* object) override;

    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    // Follows a label image (its writes re-read the pixel, unless on the touch table) and the
    // condition under which the pointer identifies anything; the area registered with the
    // current view gives both. Then a refresh.
    void attach(zebImaging::cImage<short>* image, zebCore::cBoolean* condition);
    // Reads the identifier under the last pointer position and publishes it.
    void refresh();
    // The 16-bit identifier of the stored pixel (x, y), sign-extended; 0 outside the image.
    static int identifierAt(const zebImaging::cImage<short>* image, const int& x, const int& y);

private:
    void pointAt(const zebMath::cPoint2<float>& location);

    zebTypes::tPointer<zebCore::cNumber<int>> mCurrentId;
    zebTypes::tPointer<zebUI::cImageLocationConversion> mConversion;
    zebTypes::tPointer<zebImaging::cImage<short>> mIdentifierImage;
    zebTypes::tPointer<zebMath::cPoint2<float>> mImagePoint;
    zebTypes::tPointer<zebCore::cBoolean> mEnableCondition;
    bool mReattachPending = false;
};

} // namespace Pelorin
