#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace Pelorin {

class cRenderedSceneView;

// Chooses the dissection area's view: the GL one when OpenGL is supported and enabled by the
// options and the render path can run here, otherwise the 2D one. Nothing is reported.
class cRenderedSceneViewFactory : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cRenderedSceneViewFactory)

    // A new view, never null; the caller owns it. GL is asked only when both options are on.
    static cRenderedSceneView* createRenderedSceneView();
    // Whether the GL view could run, whatever the options say.
    static bool isRenderedSceneView3DSupported();

private:
    cRenderedSceneViewFactory() = delete;
};

} // namespace Pelorin
