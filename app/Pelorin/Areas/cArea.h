#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cTuple.h"
#include "UI/Component/cComponent.h"
#include "Utilities/Models/cBoundedRangeModel.h"

namespace Pelorin {

// What the UI manager and the view templates ask of the dissection area and the cross-section
// areas without knowing their kind: the component of the view, its zoom model, the image it
// shows, and a scale and view size remembered before a template change, from which the zoom
// is refitted afterwards so that the view keeps showing the same part of its image. Written
// and read on the thread that drives the UI manager.
class cArea : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cArea)

    ~cArea() override;

    // The size of the image the view shows now, in pixels; null without one.
    virtual zebMath::cDimension2<int>* getImageDimensions() const = 0;
    // The view's image scale factors; (1, 1) unless the area says otherwise.
    virtual zebMath::cTuple2<float> getImageScale() const;
    // The zoom of the view: its value is the view's zoom factor.
    virtual zebUtilities::cBoundedRangeModel<float>* getScaleModel() const = 0;
    // The component that shows the view; null without one.
    virtual zebUI::cComponent* getViewComponent() const = 0;

    // Keeps the zoom value and a copy of the view component's size; without a scale model or
    // view component the remembered values stay as they are.
    void rememberViewScale();
    // 0 until remembered.
    float getRememberedScale() const { return mRememberedScale; }
    // Null until remembered.
    zebMath::cDimension2<int>* getRememberedViewSize() const { return mRememberedViewSize.get(); }

protected:
    cArea();

private:
    cArea(const cArea&) = delete;
    cArea& operator=(const cArea&) = delete;

    float mRememberedScale = 0;
    zebTypes::tPointer<zebMath::cDimension2<int>> mRememberedViewSize;
};

} // namespace Pelorin
