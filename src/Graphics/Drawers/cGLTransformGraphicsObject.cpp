/*
 * Brackets the drawing of a subtree: beginRender pushes the matrix, multiplies the node's
 * transform in and may change the front face, and endRender pops the matrix and puts the face
 * back. The calls have to come in pairs, since GL's matrix stack and mFaceToRestore carry state
 * from one to the other.
 */
#include "Graphics/Drawers/cGLTransformGraphicsObject.h"

#include <GL/glew.h>

#include "Graphics/Objects/cTransformGraphicsObject.h"

namespace zebGraphics {

cGLTransformGraphicsObject::cGLTransformGraphicsObject()
    : mFaceToRestore(GL_INVALID_ENUM)
{
}

cGLTransformGraphicsObject::~cGLTransformGraphicsObject() = default;

void cGLTransformGraphicsObject::drawBoundingBox(const bool& force)
{
    cGLGraphicsObject::drawBoundingBox(force);
    // Only noted here, because the local box has to be drawn under the node's matrix, which
    // beginRender applies later.
    mLocalBoxPending = true;
}

cGLRenderInformation cGLTransformGraphicsObject::beginRender(const cGLRenderInformation& information)
{
    cGLRenderInformation result(information);
    const auto* node = dynamic_cast<const cTransformGraphicsObject*>(getGraphicsObject());
    // Only a winding changed in this traversal is put back: a value left from an earlier
    // traversal would overwrite the winding chosen above for the siblings that follow.
    mFaceToRestore = GL_INVALID_ENUM;
    // Pushed before the null test, so that the pop in endRender has its match even without a node.
    glPushMatrix();
    if (node == nullptr)
        return result;
    const zebMath::Matrix4<float>& m = node->getComponentTransform()->getMatrix();
    zebMath::Matrix4<float> columns;
    // glMultMatrixf reads its 16 values column by column, hence the transpose.
    zebMath::Matrix4<float>::getTranspose(m, columns);
    glMatrixMode(GL_MODELVIEW);
    glMultMatrixf(columns.m);

    // The determinant of the upper left 3 by 3 part, negative for a mirroring matrix: a scale of
    // (-1, 1, 1) gives -1.
    const float d = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                    m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                    m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    const bool counterClockwise = result.isFrontFaceCounterClockwise();
    if ((d >= 0.0f && !counterClockwise) || (d < 0.0f && counterClockwise)) {
        result.setFrontFaceCounterClockwise(!counterClockwise);
        if (!counterClockwise) {
            glFrontFace(GL_CCW);
            mFaceToRestore = GL_CW;
        } else {
            glFrontFace(GL_CW);
            mFaceToRestore = GL_CCW;
        }
    }
    if (mLocalBoxPending) {
        // Cleared before the tests, so a request made while the box is missing or switched off
        // isn't kept for a later draw.
        mLocalBoxPending = false;
        if (node->getLocalBoundingBox() != nullptr && node->getDrawLocalBoundingBox()->get())
            drawBoxOutline(node->getLocalBoundingBox());
    }
    return result;
}

cGLRenderInformation cGLTransformGraphicsObject::endRender(const cGLRenderInformation& information)
{
    // glPopMatrix acts on the current matrix mode, so the subtree must leave GL_MODELVIEW
    // selected.
    glPopMatrix();
    if (mFaceToRestore != GL_INVALID_ENUM)
        glFrontFace(mFaceToRestore);
    return information;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLTransformGraphicsObject, ZEB_FACTORY(zebGraphics::cGLTransformGraphicsObject),
                 zebGraphics::cGLGraphicsObject)
