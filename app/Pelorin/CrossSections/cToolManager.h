#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Component/cGestureEvent.h"
#include "UI/Component/cMouseEvent.h"
#include "UI/Tools/cToolManager.h"
#include "Utilities/Operators/cBooleanOperators.h"

namespace Pelorin {

class cCrossSectionExpansionTool;
class cHighlightDissectTool;
class cIdentifyTool;
class cMoveTool;
class cPanZoomTool;
class cPlaneInteractionTool;
class cRotateTool;
class cSurfaceOpacityTool;
class cViewRotateTool;
class cZoomTool;

// The application's tool manager: it makes every input tool of the program in a fixed order
// (the touch-table tools with the feature TABLE_GESTURES, the view rotate tool with VARMEL),
// ties them together by modifier keys and the gesture chain, makes the view under the pointer
// (or the gesture's) the current component among the views the areas register, and tells
// whether a navigation tool (move, rotate, pan-zoom, plane interaction) has the input. On the
// touch table the pan-zoom tool is chosen at start; otherwise no tool is until the user picks
// one. Main thread only (made on the start-up thread before the areas).
class cToolManager : public zebUI::cToolManager
{
public:
    ZEB_DECLARE_CLASS(cToolManager)

    // Follows the pointer and the gestures on the registered views.
    class cToolManagerListener : public zebUI::cMouseMotionEventListener, public zebUI::cGestureEventListener
    {
    public:
        ZEB_DECLARE_CLASS(cToolManagerListener)
        explicit cToolManagerListener(cToolManager* manager);
        void mouseMotionEventOccurred(zebUI::cMouseEvent* event) override;
        unsigned gestureEventOccurred(const zebUI::cGestureEvent* event) override;

    private:
        cToolManager* mManager;
    };

    cToolManager();
    ~cToolManager() override;

    // Registers a view once (null ignored); it becomes current at its next motion or gesture.
    void addComponent(zebUI::cComponent* component);
    void removeComponent(zebUI::cComponent* component);
    zebCore::cArrayList<zebUI::cComponent*>* getComponents() const { return mComponents.get(); }

    cPlaneInteractionTool* getPlaneInteractionTool() const { return mPlaneInteractionTool.get(); }
    cCrossSectionExpansionTool* getCrossSectionExpansionTool() const { return mCrossSectionExpansionTool.get(); }
    cHighlightDissectTool* getDissectTool() const { return mDissectTool.get(); }
    cHighlightDissectTool* getHighlightTool() const { return mHighlightTool.get(); }
    cIdentifyTool* getIdentifyTool() const { return mIdentifyTool.get(); }
    cMoveTool* getMoveTool() const { return mMoveTool.get(); }
    cPanZoomTool* getPanZoomTool() const { return mPanZoomTool.get(); }
    cRotateTool* getRotateTool() const { return mRotateTool.get(); }
    cSurfaceOpacityTool* getSurfaceOpacityTool() const { return mSurfaceOpacityTool.get(); }
    cViewRotateTool* getViewRotateTool() const { return mViewRotateTool.get(); }
    cZoomTool* getZoomTool() const { return mZoomTool.get(); }
    // True while the move, rotate, pan-zoom or plane interaction tool has the input.
    zebUtilities::cBooleanOperators* getNavigationActive() const { return mNavigationActive.get(); }

private:
    void createTools();
    // The registered view the event came from becomes current (none for another source).
    void follow(zebCore::cEventProducer* source);

    zebTypes::tPointer<zebCore::cArrayList<zebUI::cComponent*>> mComponents;
    zebTypes::tPointer<cPlaneInteractionTool> mPlaneInteractionTool;
    zebTypes::tPointer<cCrossSectionExpansionTool> mCrossSectionExpansionTool;
    zebTypes::tPointer<cHighlightDissectTool> mDissectTool;
    zebTypes::tPointer<cHighlightDissectTool> mHighlightTool;
    zebTypes::tPointer<cIdentifyTool> mIdentifyTool;
    zebTypes::tPointer<cMoveTool> mMoveTool;
    zebTypes::tPointer<cPanZoomTool> mPanZoomTool;
    zebTypes::tPointer<cRotateTool> mRotateTool;
    zebTypes::tPointer<cSurfaceOpacityTool> mSurfaceOpacityTool;
    zebTypes::tPointer<cViewRotateTool> mViewRotateTool;
    zebTypes::tPointer<cZoomTool> mZoomTool;
    zebTypes::tPointer<zebUtilities::cBooleanOperators> mNavigationActive;
    zebTypes::tPointer<cToolManagerListener> mListener;
};

} // namespace Pelorin
