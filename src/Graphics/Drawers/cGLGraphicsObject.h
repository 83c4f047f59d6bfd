#pragma once

#include "Core/Objects/tPointer.h"
#include "Graphics/Drawers/cGLErrorProducer.h"
#include "Graphics/Drawers/cGLID.h"
#include "Graphics/Drawers/cGLRenderInformation.h"
#include "Graphics/Objects/cGraphicsObject.h"

namespace zebGraphics {

// Base of the GL drawers: one per graphics object in the renderer's mirror. The renderer
// calls drawBoundingBox, then beginRender, the children with what beginRender returned, and
// endRender with that same information; GL state pushed in beginRender is popped in
// endRender in every pass. Geometry is drawn only while the information's render flag is set.
class cGLGraphicsObject : public cGLErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cGLGraphicsObject)

    ~cGLGraphicsObject() override;

    // Outlines the graphics object's bounding box (in the parent's coordinates) when forced
    // or when the object asks for it.
    virtual void drawBoundingBox(const bool& force);
    // The information for the children.
    virtual cGLRenderInformation beginRender(const cGLRenderInformation& information) = 0;
    // A copy of the information.
    virtual cGLRenderInformation endRender(const cGLRenderInformation& information);
    virtual cGraphicsObject* getGraphicsObject() const { return mGraphicsObject.get(); }
    // Ignores null and the object held.
    virtual void setGraphicsObject(cGraphicsObject* object);

    cGLID* getGLID() const { return mGLID.get(); }

    // The twelve edges of a box in white, lighting off; lighting and colour are put back.
    static void drawBoxOutline(const zebGeometry::cBoundingBox* box);

protected:
    // The drawer's name holder: the given one, else a plain new one.
    explicit cGLGraphicsObject(cGLID* id = nullptr);

private:
    cGLGraphicsObject(const cGLGraphicsObject&) = delete;
    cGLGraphicsObject& operator=(const cGLGraphicsObject&) = delete;

    zebTypes::tPointer<cGraphicsObject> mGraphicsObject;
    zebTypes::tPointer<cGLID> mGLID;
};

} // namespace zebGraphics
