/*
 * Keeps a list of texture drawers in step with a billboard's textures and uses it to draw the
 * textured quad. The first enabled draw fills the list and starts listening; afterwards the
 * changing event drops entries and the changed event builds their replacements. Index i must mean
 * the same texture in both lists, since the draw walks them by index. The camera variant only
 * rewrites the corner points O, U and V, then hands over to the base draw.
 */
#include "Graphics/Drawers/cGLBillboard.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Graphics/Cameras/cCamera.h"
#include "Graphics/Objects/cBillboard.h"
#include "Graphics/Textures/cGLTypedTexture.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/Textures/cTextureUnit.h"

namespace zebGraphics {

namespace {

// Normalised (a zero vector stays), then scaled.
void scaleToLength(float* v, float length)
{
    // The vector (3, 0, 4) with length 10 has norm 5 and factor 2, giving (6, 0, 8). The test for
    // zero avoids a division by zero.
    const float norm = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    const float factor = norm != 0.0f ? length / norm : length;
    for (int k = 0; k < 3; ++k)
        v[k] *= factor;
}

} // namespace

cGLBillboard::cGLBillboard()
    : mGLTextures(new zebCore::cArrayList<cGLTexture*>(0))
{
}

cGLBillboard::~cGLBillboard() { mGLTextures = nullptr; }

cBillboard* cGLBillboard::getBillboard() const { return dynamic_cast<cBillboard*>(getGraphicsObject()); }

void cGLBillboard::dropGLTextures(int first, int last)
{
    // Runs from the highest index down, because each removal shifts the later entries and would
    // make an ascending loop skip some. With last = -1, as for an empty list, nothing happens.
    for (int i = last; i >= first; --i)
        mGLTextures->removeAt(i);
}

void cGLBillboard::setGraphicsObject(cGraphicsObject* object)
{
    // Must run before the base class takes the new object: getBillboard reads the object still
    // held, and this listener has to leave that one's list.
    if (cBillboard* held = getBillboard()) {
        if (zebCore::cList<cTexture*>* textures = held->getTextures())
            textures->removeListEventListener(this);
        dropGLTextures(0, mGLTextures->size() - 1);
    }
    mInitialized = false;
    cGLGraphicsObject::setGraphicsObject(object);
}

void cGLBillboard::initializeGLTextures()
{
    cBillboard* billboard = getBillboard();
    if (billboard == nullptr)
        return;
    if (zebCore::cList<cTexture*>* textures = billboard->getTextures()) {
        textures->addListEventListener(this);
        createGLTextures(textures, 0, textures->size() - 1);
    }
    mInitialized = true;
}

void cGLBillboard::createGLTextures(const zebCore::cList<cTexture*>* textures, const int& first, const int& last)
{
    if (textures == nullptr)
        return;
    // Ascending order matters: each insertion at i relies on the entries before it already being
    // in place.
    for (int i = first; i <= last; ++i) {
        zebTypes::tPointer<cGLTexture> drawer = cGLTexture::createDrawerFor(textures->get(i));
        // A texture without a drawer keeps an empty entry, so that the drawers of the textures
        // after it stay at their textures' indices.
        mGLTextures->insert(i, drawer.get());
    }
}

void cGLBillboard::listChanging(zebCore::cListEvent<cTexture*>* event)
{
    const zebCore::cCollectionEventType* type = event->getType();
    // A replaced texture is handled in two halves. For a change at index 1 of three, entry 1 goes
    // here and entry 2 slides down to 1; listChanged then inserts the new drawer at 1, which
    // pushes the other back to 2.
    if (type == zebCore::cCollectionEventType::REMOVE.get() || type == zebCore::cCollectionEventType::CHANGE.get())
        dropGLTextures(event->getFromIndex(), event->getToIndex());
}

void cGLBillboard::listChanged(zebCore::cListEvent<cTexture*>* event)
{
    const zebCore::cCollectionEventType* type = event->getType();
    if (type == zebCore::cCollectionEventType::ADD.get() || type == zebCore::cCollectionEventType::CHANGE.get())
        createGLTextures(dynamic_cast<const zebCore::cList<cTexture*>*>(event->getSource()), event->getFromIndex(),
                         event->getToIndex());
}

cGLRenderInformation cGLBillboard::beginRender(const cGLRenderInformation& information)
{
    if (!information.isRenderEnabled())
        return information;
    if (!mInitialized)
        initializeGLTextures();
    const cBillboard* billboard = getBillboard();
    const zebCore::cList<cTexture*>* textures = billboard != nullptr ? billboard->getTextures() : nullptr;
    const int n = textures != nullptr ? textures->size() : 0;
    // Leaves before any GL state is touched, so a billboard without textures draws no plain quad
    // either.
    if (n <= 0)
        return information;

    // The blend state is read up front so that it can be put back after the quad. It is changed,
    // and hence restored, only when the billboard asks for alpha transparency.
    GLboolean blendWasEnabled = GL_FALSE;
    GLint blendSource = GL_ONE;
    GLint blendDestination = GL_ZERO;
    glGetBooleanv(GL_BLEND, &blendWasEnabled);
    glGetIntegerv(GL_BLEND_SRC, &blendSource);
    glGetIntegerv(GL_BLEND_DST, &blendDestination);
    const bool blending = billboard->getAlphaTransparencyEnabled()->get();
    if (blending) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    const cTexture* first = textures->get(0);
    const cMultitextureParams* firstParams = first != nullptr ? first->getMultitextureParams() : nullptr;
    // A single texture that names no unit takes the plain glTexCoord2f path, as does every
    // billboard where the multitexture extension is absent.
    const bool multitexture =
        GLEW_ARB_multitexture && (n > 1 || (firstParams != nullptr && firstParams->getTextureUnit() != nullptr));
    std::vector<GLenum> units;
    units.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const cTexture* texture = textures->get(i);
        const cMultitextureParams* params = texture != nullptr ? texture->getMultitextureParams() : nullptr;
        if (params != nullptr && params->getTextureUnit() != nullptr)
            units.push_back(static_cast<GLenum>(params->getTextureUnit()->getGLTextureUnit()));
    }

    glPushMatrix();
    // Entries may be null, so both this loop and the closing one skip them; the same bounds in
    // both give each begun drawer its matching endRender.
    const int drawers = mGLTextures->size();
    for (int i = 0; i < n && i < drawers; ++i)
        if (cGLTexture* drawer = mGLTextures->get(i))
            drawer->beginRender(information);

    float s1 = 0.0f;
    float t1 = 0.0f;
    if (first != nullptr)
        cGLTexture::getTextureExtent(first, s1, t1);
    float t0 = 0.0f;
    const zebImaging::cImageBase* image = first != nullptr ? first->getImage() : nullptr;
    // Decides which end of the image lands on corners 0 and 1. With t1 = 0.75, a bottom-up image
    // and no flip give t = {0, 0, 0.75, 0.75}; a top-down image and no flip make both sides false,
    // so the swap gives {0.75, 0.75, 0, 0}. A missing image counts as top-down.
    if ((image != nullptr && image->isBottomUp()) == information.isImageFlipped())
        std::swap(t0, t1);
    const float s[4] = {0.0f, s1, s1, 0.0f};
    const float t[4] = {t0, t0, t1, t1};
    auto coordinates = [&](int corner) {
        if (multitexture) {
            for (GLenum unit : units)
                glMultiTexCoord2fARB(unit, s[corner], t[corner]);
        } else {
            glTexCoord2f(s[corner], t[corner]);
        }
    };

    const zebMath::cPoint3<float>* o = billboard->getO();
    const zebMath::cPoint3<float>* u = billboard->getU();
    const zebMath::cPoint3<float>* v = billboard->getV();
    float corners[4][3];
    // With an O point the quad is a parallelogram and its fourth corner is U + V - O: O (0, 0, 0),
    // U (4, 0, 0) and V (0, 3, 0) give (4, 3, 0). The corners go round the border, as GL_QUADS
    // expects.
    if (o != nullptr) {
        const float p[3] = {u->x + v->x - o->x, u->y + v->y - o->y, u->z + v->z - o->z};
        const float* points[4] = {o->getValues(), u->getValues(), p, v->getValues()};
        for (int c = 0; c < 4; ++c)
            std::copy_n(points[c], 3, corners[c]);
    } else {
        // Without O, U and V are opposite corners of an axis-aligned rectangle lying in the plane
        // whose coordinate they share exactly. V (0, 0, 5) and U (2, 3, 5) differ in x and y, so
        // zPlane gives (0, 0, 5), (2, 0, 5), (2, 3, 5), (0, 3, 5). x is tested before y, and z is
        // the fallback, which takes its depth from V.
        const float vx = v->x, vy = v->y, vz = v->z;
        const float ux = u->x, uy = u->y, uz = u->z;
        const float xPlane[4][3] = {{vx, vy, vz}, {vx, uy, vz}, {vx, uy, uz}, {vx, vy, uz}};
        const float yPlane[4][3] = {{vx, vy, vz}, {ux, vy, vz}, {ux, vy, uz}, {vx, vy, uz}};
        const float zPlane[4][3] = {{vx, vy, vz}, {ux, vy, vz}, {ux, uy, vz}, {vx, uy, vz}};
        const float(*chosen)[3] = ux == vx ? xPlane : uy == vy ? yPlane : zPlane;
        std::copy_n(&chosen[0][0], 12, &corners[0][0]);
    }
    glBegin(GL_QUADS);
    for (int c = 0; c < 4; ++c) {
        // Texture coordinates must precede glVertex3f, which captures the current ones for its
        // vertex.
        coordinates(c);
        glVertex3f(corners[c][0], corners[c][1], corners[c][2]);
    }
    glEnd();

    for (int i = 0; i < n && i < drawers; ++i)
        if (cGLTexture* drawer = mGLTextures->get(i))
            drawer->endRender(information);
    glPopMatrix();

    if (blending) {
        glBlendFunc(static_cast<GLenum>(blendSource), static_cast<GLenum>(blendDestination));
        if (blendWasEnabled == GL_FALSE)
            glDisable(GL_BLEND);
    }
    return information;
}

cGLCameraBillboard::cGLCameraBillboard() = default;

cGLCameraBillboard::~cGLCameraBillboard() = default;

void cGLCameraBillboard::initializeGLTextures()
{
    // A non-null O makes the base draw take its parallelogram branch, which a quad turned towards
    // the camera needs.
    if (cBillboard* billboard = getBillboard())
        billboard->setO(new zebMath::cPoint3<float>());
    cGLBillboard::initializeGLTextures();
}

cGLRenderInformation cGLCameraBillboard::beginRender(const cGLRenderInformation& information)
{
    if (!information.isRenderEnabled())
        return information;
    // Has to come before getO below: on the first draw O is created here, and without it the
    // placement would be skipped.
    if (!isInitialized())
        initializeGLTextures();
    auto* billboard = dynamic_cast<cCameraBillboard*>(getGraphicsObject());
    const cCamera* camera = billboard != nullptr ? billboard->getCamera() : nullptr;
    const zebCore::cList<cTexture*>* textures = billboard != nullptr ? billboard->getTextures() : nullptr;
    zebMath::cPoint3<float>* o = billboard != nullptr ? billboard->getO() : nullptr;
    const cTexture* first = textures != nullptr && textures->size() > 0 ? textures->get(0) : nullptr;
    const zebImaging::cImageBase* image = first != nullptr ? first->getImage() : nullptr;
    const zebMath::cDimension2<int>* size = image != nullptr ? image->getDimensions() : nullptr;
    // If the camera, O or the image size is missing, the points keep their former values and the
    // base draw still runs.
    if (camera != nullptr && o != nullptr && size != nullptr) {
        zebTypes::tPointer<zebMath::cPoint3<float>> lookAt(camera->getLookAtPoint());
        zebTypes::tPointer<zebMath::cVector3<float>> right(camera->getRightVector());
        zebTypes::tPointer<zebMath::cVector3<float>> up(camera->getUpVector());
        float r[3] = {right->x, right->y, right->z};
        float u[3] = {up->x, up->y, up->z};
        // Half the image size is used because the corners are measured from the centre. A 200 x
        // 100 image at the origin, with right along x and up along y, gives p0 (-100, -50, 0), p1
        // (100, -50, 0) and p2 (-100, 50, 0); the base draw derives (100, 50, 0).
        scaleToLength(r, static_cast<float>(size->x) * 0.5f);
        scaleToLength(u, static_cast<float>(size->y) * 0.5f);
        float p0[3];
        float p1[3];
        float p2[3];
        for (int k = 0; k < 3; ++k) {
            p0[k] = lookAt->getValues()[k] - r[k] - u[k];
            p1[k] = p0[k] + 2.0f * r[k];
            p2[k] = p0[k] + 2.0f * u[k];
        }
        o->setValues(p0, 3);
        billboard->getU()->setValues(p1, 3);
        billboard->getV()->setValues(p2, 3);
    }
    return cGLBillboard::beginRender(information);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLBillboard, ZEB_FACTORY(zebGraphics::cGLBillboard), zebGraphics::cGLGraphicsObject,
                 zebCore::cListEventListener<zebGraphics::cTexture*>)
ZEB_DEFINE_CLASS(zebGraphics::cGLCameraBillboard, ZEB_FACTORY(zebGraphics::cGLCameraBillboard),
                 zebGraphics::cGLBillboard)
