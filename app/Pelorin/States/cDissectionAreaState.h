#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Pelorin/States/cRenderedSceneViewState.h"

namespace zebImaging {
class cRenderedSceneBrowser;
}

namespace Pelorin {

// What the dissection area shows: the angle (whole degrees) of the pre-rendered view turned to
// the viewer, and how its rendered-scene view places the body. Captured from and applied to the
// application's dissection area, found through the UI manager each time. Copies are deep. A
// plain value. Main thread.
class cDissectionAreaState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cDissectionAreaState)
    static const zebCore::cProperty* ANGLE_PROPERTY;
    static const zebCore::cProperty* PELORIN_RENDERED_SCENE_VIEW_STATE_PROPERTY;

    // Nothing set.
    cDissectionAreaState();
    cDissectionAreaState(const cDissectionAreaState& other);
    ~cDissectionAreaState() override;

    zebCore::cNumber<int>* getAngle() const { return mAngle.get(); }
    bool setAngle(zebCore::cNumber<int>* angle);
    cRenderedSceneViewState* getRenderedSceneViewState() const { return mViewState.get(); }
    bool setRenderedSceneViewState(cRenderedSceneViewState* state);

    // Angle 0 and a view state with its defaults, without events.
    void setDefaults();
    void capture();
    void apply() const;
    // The same on the given browser and view (either may be null).
    void captureFrom(zebImaging::cRenderedSceneBrowser* browser, cRenderedSceneView* view);
    void applyTo(zebImaging::cRenderedSceneBrowser* browser, cRenderedSceneView* view) const;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cDissectionAreaState& operator=(const cDissectionAreaState&) = delete;

    zebTypes::tPointer<zebCore::cNumber<int>> mAngle;
    zebTypes::tPointer<cRenderedSceneViewState> mViewState;
};

} // namespace Pelorin
