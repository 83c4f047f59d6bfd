#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Objects/cSceneGraphView.h"

namespace zebDebug {

// One entry of the scene-graph view panel: one scene graph (by its position) of one view.
class cResolvedSceneGraphView : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cResolvedSceneGraphView)

    cResolvedSceneGraphView(zebGraphics::cSceneGraphView* view, const int& index);

    zebGraphics::cSceneGraphView* getSceneGraphView() const { return mSceneGraphView.get(); }
    int getIndex() const { return mIndex; }

private:
    zebTypes::tPointer<zebGraphics::cSceneGraphView> mSceneGraphView;
    int mIndex;
};

} // namespace zebDebug
