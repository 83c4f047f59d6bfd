/*
 * Runs the perspective and the orthographic camera drawer against a GL context and reads the
 * matrices back. beginRender has to multiply the camera's projection onto the matrix the caller
 * left, set the view on the modelview stack and push both stacks; endRender has to undo all of it.
 * The helpers bring the camera's own transforms into GL's element order, so expected and actual
 * matrices can be compared element by element. A drawer bound to the wrong kind of camera, or to
 * none, must leave the stacks as they were.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <GL/glu.h>

#include <array>

#include "Graphics/Cameras/cGLOrthographicCamera.h"
#include "Graphics/Cameras/cGLPerspectiveCamera.h"
#include "Graphics/Cameras/cOrthographicCamera.h"
#include "Graphics/Cameras/cPerspectiveCamera.h"
#include "Graphics/support/GLTestSupport.h"
#include "Math/Matrices/cTransform.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

using tMatrix = std::array<float, 16>; // column-major, as GL keeps it

// Takes the name of a matrix, such as GL_PROJECTION_MATRIX, not of a mode. GL returns the top of
// that stack whatever the current matrix mode is, so reading does not disturb the state under
// test.
tMatrix glMatrix(GLenum which)
{
    tMatrix m{};
    glGetFloatv(which, m.data());
    return m;
}

// GL's column-major product a b.
tMatrix product(const tMatrix& a, const tMatrix& b)
{
    // The braces zero the elements, which the loops need because they add up. Row r, column c
    // lives at 4 * c + r.
    tMatrix m{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                m[static_cast<std::size_t>(4 * c + r)] +=
                    a[static_cast<std::size_t>(4 * k + r)] * b[static_cast<std::size_t>(4 * c + k)];
    return m;
}

// Moves row r, column c to index 4 * c + r, so the translation of the fourth column ends up at 12,
// 13 and 14. Without this a comparison with GL would see the transpose.
tMatrix columnMajor(const zebMath::cTransform<float>* transform)
{
    tMatrix m{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[static_cast<std::size_t>(4 * c + r)] = transform->getMatrix()(r, c);
    return m;
}

// Allows 1e-5 per element for rounding, as GL and the tests multiply the matrices separately.
void expectNear(const tMatrix& actual, const tMatrix& expected)
{
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "element " << i;
}

// Adds the projection stack's depth to what cGLTest offers, so that the tests can see pushes and
// pops on both stacks.
class GLCameraDrawerTest : public cGLTest
{
protected:
    // One camera of each kind, each bound to its drawer.
    struct sCameras
    {
        // The tests unpack this struct with structured bindings, which go by the order of
        // declaration: reordering the members would hand out the wrong ones. Members are destroyed
        // in reverse, so the drawers let go before the cameras do.
        tPointer<cPerspectiveCamera> perspective{new cPerspectiveCamera()};
        tPointer<cOrthographicCamera> orthographic{new cOrthographicCamera()};
        tPointer<cGLPerspectiveCamera> perspectiveDrawer{new cGLPerspectiveCamera()};
        tPointer<cGLOrthographicCamera> orthographicDrawer{new cGLOrthographicCamera()};

        sCameras()
        {
            perspectiveDrawer->setGraphicsObject(perspective);
            orthographicDrawer->setGraphicsObject(orthographic);
        }
    };

    // GL counts the current matrix too, so a stack without a push reports 1.
    GLint projectionDepth()
    {
        GLint depth = 0;
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
        return depth;
    }
};

} // namespace

TEST_F(GLCameraDrawerTest, BothDrawersMultiplyOntoTheCallersProjectionAndLoadTheView)
{
    sCameras cameras;
    auto& [perspective, orthographic, perspectiveDrawer, orthographicDrawer] = cameras;
    const float eye[3] = {1, 2, 5};
    perspective->getComponentTransform()->getPosition()->setValues(eye, 3);
    orthographic->getComponentTransform()->getPosition()->setValues(eye, 3);

    struct sCase
    {
        const char* name;
        cGLCamera* drawer;
        cCamera* camera;
    };
    const sCase cases[] = {{"perspective", perspectiveDrawer, perspective},
                           {"orthographic", orthographicDrawer, orthographic}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A pick matrix on the projection stack, as a hit test leaves it.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        GLint viewport[4] = {0, 0, SIZE, SIZE};
        // Narrows the view to 2 by 2 pixels around (10, 20). The result is far from the identity,
        // so a drawer that loaded its projection instead of multiplying would be noticed.
        gluPickMatrix(10, 20, 2, 2, viewport);
        const tMatrix pick = glMatrix(GL_PROJECTION_MATRIX);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const GLint depthBefore = projectionDepth();

        // The size has to be known before beginRender. A square viewport brings no scale for the
        // aspect into the expected product.
        c.drawer->setViewportSize(SIZE, SIZE);
        c.drawer->beginRender(cGLRenderInformation(nullptr, cGLRenderPass::HIT_TEST_PASS.get()));
        tPointer<zebMath::cTransform<float>> projection(c.camera->getProjectionTransform());
        tPointer<zebMath::cTransform<float>> view(c.camera->getCameraTransform());
        // The pick matrix stands on the left: a point goes through the camera's projection first
        // and is narrowed afterwards.
        expectNear(glMatrix(GL_PROJECTION_MATRIX), product(pick, columnMajor(projection)));
        expectNear(glMatrix(GL_MODELVIEW_MATRIX), columnMajor(view));
        EXPECT_EQ(projectionDepth(), depthBefore + 1);
        EXPECT_EQ(matrixDepth(), 2);
        c.drawer->endRender(cGLRenderInformation(nullptr, cGLRenderPass::HIT_TEST_PASS.get()));
        // The caller's matrix has to come back, or the next thing drawn would inherit this
        // camera's projection.
        expectNear(glMatrix(GL_PROJECTION_MATRIX), pick);
        EXPECT_EQ(projectionDepth(), depthBefore);
        EXPECT_EQ(matrixDepth(), 1);
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        // Code that follows expects its matrix calls to reach the modelview stack, so the mode has
        // to be put back as well.
        EXPECT_EQ(mode, GL_MODELVIEW);
    }
    // The view moves the eye to the origin.
    tPointer<zebMath::cTransform<float>> view(perspective->getCameraTransform());
    // The camera is not turned, so the fourth column is simply the eye negated: (1, 2, 5) gives
    // (-1, -2, -5).
    EXPECT_NEAR(view->getMatrix()(0, 3), -1, 1e-6f);
    EXPECT_NEAR(view->getMatrix()(1, 3), -2, 1e-6f);
    EXPECT_NEAR(view->getMatrix()(2, 3), -5, 1e-6f);
}

// A viewport twice as wide as high, under a policy that keeps the aspect of the height: the
// perspective drawer fits its projection (the x row halved), the orthographic one draws it as set.
TEST_F(GLCameraDrawerTest, OnlyThePerspectiveDrawerFitsItsProjectionToTheViewport)
{
    sCameras cameras;
    auto& [perspective, orthographic, perspectiveDrawer, orthographicDrawer] = cameras;
    struct sCase
    {
        const char* name;
        cGLCamera* drawer;
        cCamera* camera;
        float xRowScale;
    };
    // 0.5 is height over width, SIZE / (2 * SIZE); 1 means the projection arrives unscaled.
    const sCase cases[] = {{"perspective", perspectiveDrawer, perspective, 0.5f},
                           {"orthographic", orthographicDrawer, orthographic, 1.0f}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.camera->setResizePolicy(zebUI::cResizePolicyType::MAINTAIN_ASPECT_HEIGHT.get()));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        c.drawer->setViewportSize(2 * SIZE, SIZE);
        const cGLRenderInformation information(nullptr, cGLRenderPass::RENDER_ALL.get());
        c.drawer->beginRender(information);
        tPointer<zebMath::cTransform<float>> projection(c.camera->getProjectionTransform());
        tMatrix expected = columnMajor(projection);
        // Elements 0, 4, 8 and 12 form the x row in column-major order. Scaling that row equals
        // multiplying scale(0.5, 1, 1) from the left. The factor is applied here because the
        // camera's own transform does not contain the fit.
        for (std::size_t column = 0; column < 4; ++column)
            expected[4 * column] *= c.xRowScale;
        expectNear(glMatrix(GL_PROJECTION_MATRIX), expected);
        c.drawer->endRender(information);
    }
}

TEST_F(GLCameraDrawerTest, ADrawerBoundToAnotherKindOfCameraTouchesNothing)
{
    tPointer<cGLPerspectiveCamera> perspectiveDrawer(new cGLPerspectiveCamera());
    tPointer<cGLOrthographicCamera> orthographicDrawer(new cGLOrthographicCamera());
    // Each drawer gets the kind of camera meant for the other; the third one below gets none.
    perspectiveDrawer->setGraphicsObject(new cOrthographicCamera());
    orthographicDrawer->setGraphicsObject(new cPerspectiveCamera());
    tPointer<cGLPerspectiveCamera> unbound(new cGLPerspectiveCamera());
    const tMatrix projectionBefore = glMatrix(GL_PROJECTION_MATRIX);
    // The casts give the list one element type, which its deduction needs.
    for (cGLCamera* drawer : {static_cast<cGLCamera*>(perspectiveDrawer.get()),
                              static_cast<cGLCamera*>(orthographicDrawer.get()), static_cast<cGLCamera*>(unbound.get())}) {
        const GLint depthBefore = projectionDepth();
        cGLRenderInformation information(nullptr, cGLRenderPass::RENDER_ALL.get());
        const cGLRenderInformation inside = drawer->beginRender(information);
        EXPECT_EQ(inside.getRenderPass(), information.getRenderPass());
        EXPECT_EQ(projectionDepth(), depthBefore);
        EXPECT_EQ(matrixDepth(), 1);
        // Must pop nothing, as beginRender pushed nothing; a pop at depth 1 would be a stack
        // underflow in GL.
        drawer->endRender(inside);
        EXPECT_EQ(projectionDepth(), depthBefore);
        // Compared exactly, since an untouched matrix has no rounding to allow for.
        EXPECT_EQ(glMatrix(GL_PROJECTION_MATRIX), projectionBefore);
    }
}
