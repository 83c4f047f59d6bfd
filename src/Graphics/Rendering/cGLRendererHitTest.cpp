// Hit testing of the GL renderer: the scene drawn in GL selection mode through a 2 by 2 pixel
// pick region, the nearest record resolved to the model node around it.

#include <GL/glew.h>
#include <GL/glu.h>

#include "Graphics/Cameras/cGLCamera.h"
#include "Graphics/Drawers/cGLDescriptorGraphicsObject.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/View3D/cContext3D.h"

namespace zebGraphics {

namespace {

// Counted in GLuints, not bytes. findNearestHit takes it as the length of the buffer it walks, so
// an array passed there must be at least this long.
constexpr int SELECTION_BUFFER_SIZE = 512;

} // namespace

// Each selection record holds the name count, the nearest depth, the farthest depth, then the
// names with the bottom of the name stack first. Records vary in length, so they are walked one
// after another. depth is written only when a node is returned.
cGLSceneNode* cGLRenderer::findNearestHit(const int& records, const unsigned int* buffer, float& depth) const
{
    if (records <= 0 || buffer == nullptr || !mHitNodes)
        return nullptr;
    unsigned int best = 4294967295u;
    const unsigned int* chosen = nullptr;
    const unsigned int* record = buffer;
    const unsigned int* end = buffer + SELECTION_BUFFER_SIZE;
    for (int i = 0; i < records && record + 3 <= end; ++i) {
        const unsigned int names = record[0];
        if (record + 3 + names > end)
            break;
        // Strictly less, so of two records at the same depth the earlier one stays chosen.
        if (record[1] < best) {
            best = record[1];
            chosen = record;
        }
        record += 3 + names;
    }
    if (chosen == nullptr || chosen[0] == 0)
        return nullptr;
    // The last name is the innermost one: for a record {2, near, far, 5, 9} the position is 2 + 2
    // = 4, which gives 9, an index into mHitNodes.
    const unsigned int index = chosen[2 + chosen[0]];
    if (index >= static_cast<unsigned int>(mHitNodes->size()))
        return nullptr;
    // GL scales depths to the full unsigned range, so 2147483648 becomes about 0.5.
    depth = static_cast<float>(best) / static_cast<float>(4294967295u);
    return mHitNodes->get(static_cast<int>(index));
}

cSceneNode* cGLRenderer::hitTest(const zebMath::cPoint2<int>* point, float& depth)
{
    cContext3D* context = getContext3D();
    if (context == nullptr || point == nullptr)
        return nullptr;
    context->makeCurrent();
    clear(true);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLuint buffer[SELECTION_BUFFER_SIZE] = {};
    // GL requires the buffer to be set before selection mode is entered, and glInitNames is
    // ignored outside that mode.
    glSelectBuffer(SELECTION_BUFFER_SIZE, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // GL counts y from the bottom: with a viewport height of 600, a point at y 100 is picked at
    // 500.
    gluPickMatrix(static_cast<GLdouble>(point->x), static_cast<GLdouble>(viewport[3] - point->y), 2.0, 2.0, viewport);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (mGLCamera) {
        mGLCamera->setViewportSize(getViewportWidth(), getViewportHeight());
        mGLCamera->beginRender(cGLRenderInformation(this, cGLRenderPass::HIT_TEST_PASS.get()));
    }
    mHitNodes = new zebCore::cArrayList<cGLSceneNode*>(0);
    if (mGLSceneGraph)
        renderRoot(cGLRenderInformation(this, cGLRenderPass::HIT_TEST_PASS.get()), true);
    // Leaving selection mode returns the record count, or -1 if the buffer overflowed, which
    // findNearestHit treats as no hit.
    const int records = glRenderMode(GL_RENDER);
    float hitDepth = 0.0f;
    zebTypes::tPointer<cGLSceneNode> hit(findNearestHit(records, buffer, hitDepth));
    if (mGLCamera)
        mGLCamera->endRender(cGLRenderInformation(this, cGLRenderPass::HIT_TEST_PASS.get()));
    glPopClientAttrib();
    glPopAttrib();
    context->finish(false);
    mHitNodes = nullptr;
    // The hit may be a part deep inside a model, so the walk climbs until it meets a pickable
    // descriptor of type MODEL.
    for (cGLSceneNode* node = hit.get(); node != nullptr; node = node->getParent()) {
        if (dynamic_cast<cGLDescriptorGraphicsObject*>(node->getElement()) == nullptr)
            continue;
        const auto* descriptor =
            dynamic_cast<const cDescriptorGraphicsObject*>(node->getSceneNode() ? node->getSceneNode()->getElement()
                                                                                   : nullptr);
        if (descriptor != nullptr && descriptor->getPickable()->get() &&
            descriptor->getType() == cDescriptorGraphicsObjectType::MODEL.get()) {
            depth = hitDepth;
            return node->getSceneNode();
        }
    }
    depth = 0.0f;
    return nullptr;
}

} // namespace zebGraphics
