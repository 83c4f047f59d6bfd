/*
 * Loads a camera's projection and view into GL's matrix stacks and takes them off again.
 * pushCamera asks the camera for both transforms, fits the projection to the stored viewport size
 * if asked, and pushes them; popMatrices undoes one such push, so the calls have to come in pairs.
 */
#include "Graphics/Cameras/cGLCamera.h"

#include <GL/glew.h>

#include "Graphics/Cameras/cCamera.h"
#include "Math/Matrices/Matrix.h"

namespace zebGraphics {

namespace {

void pushMatrices(const zebMath::Matrix4<float>& projection, const zebMath::Matrix4<float>& view)
{
    // GL reads matrices column by column, hence the transposes. One buffer serves both because
    // glMultMatrixf has read the first before the second is written.
    zebMath::Matrix4<float> columns;
    zebMath::Matrix4<float>::getTranspose(projection, columns);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMultMatrixf(columns.m);
    zebMath::Matrix4<float>::getTranspose(view, columns);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glMultMatrixf(columns.m);
}

} // namespace

cGLCamera::cGLCamera() = default;

cGLCamera::~cGLCamera() = default;

void cGLCamera::setViewportSize(const int& width, const int& height)
{
    mViewportWidth = width;
    mViewportHeight = height;
}

void cGLCamera::pushCamera(const cCamera& camera, bool fitToViewport)
{
    zebTypes::tPointer<zebMath::cTransform<float>> projection(camera.getProjectionTransform());
    if (fitToViewport)
        zebUI::cResizePolicyType::applyToProjection(camera.getResizePolicy(), projection.get(), mViewportWidth,
                                                  mViewportHeight);
    zebTypes::tPointer<zebMath::cTransform<float>> view(camera.getCameraTransform());
    pushMatrices(projection->getMatrix(), view->getMatrix());
}

void cGLCamera::popMatrices()
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLCamera, ZEB_NO_FACTORY, zebGraphics::cGLGraphicsObject)
