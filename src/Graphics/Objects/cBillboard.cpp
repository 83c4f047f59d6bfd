/*
 * Keeps the state of two kinds of textured quad and leaves the drawing to the object that
 * createGLObject makes for each. Changes pass through shared helpers that take the member and its
 * property key, one accepting null and one refusing it. The camera variant adds a single member
 * and relies on the plain billboard for everything else.
 */
#include "Graphics/Objects/cBillboard.h"

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/CopyOf.h"
#include "Graphics/Cameras/cCamera.h"
#include "Graphics/Drawers/cGLBillboard.h"
#include "Graphics/Textures/cTexture.h"

namespace zebGraphics {

// U, V and the alpha flag are created here and their setters refuse null, so they stay set; O
// starts null and may become null again.
cBillboard::cBillboard()
    : cGraphicsObject(true, nullptr, false, zebCore::cString())
    , mTextures(new zebCore::cArrayList<cTexture*>(0))
    , mU(new zebMath::cPoint3<float>())
    , mV(new zebMath::cPoint3<float>())
    , mAlphaTransparencyEnabled(new zebCore::cBoolean(false))
{
}

// The graphics-object base gets the same arguments as in the default constructor, so nothing held
// there carries over from the other billboard. The alpha flag is read without a null test, which
// relies on its setter refusing null.
cBillboard::cBillboard(const cBillboard& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cGraphicsObject(true, nullptr, false, zebCore::cString())
    , mO(zebCore::copyOf(other.mO.get()))
    , mU(zebCore::copyOf(other.mU.get()))
    , mV(zebCore::copyOf(other.mV.get()))
    , mAlphaTransparencyEnabled(new zebCore::cBoolean(other.mAlphaTransparencyEnabled->get()))
{
    // A null texture list stays null. Otherwise the lists are separate but the textures are
    // shared, so a texture changed in place affects both billboards.
    if (other.mTextures) {
        auto* textures = new zebCore::cArrayList<cTexture*>(0);
        mTextures = textures;
        const int n = other.mTextures->size();
        for (int i = 0; i < n; ++i)
            textures->add(other.mTextures->get(i));
    }
}

cBillboard::~cBillboard() = default;

cGLGraphicsObject* cBillboard::createGLObject() const { return new cGLBillboard(); }

zebCore::cObject* cBillboard::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr) {
        // Hands out the member objects themselves, so a caller that changes a returned point
        // changes this billboard.
        if (property == TEXURES_PROPERTY)
            return mTextures.get();
        if (property == O_PROPERTY)
            return mO.get();
        if (property == U_PROPERTY)
            return mU.get();
        if (property == V_PROPERTY)
            return mV.get();
        if (property == ALPHA_TRANSPARENCY_ENABLED_PROPERTY)
            return mAlphaTransparencyEnabled.get();
    }
    return cGraphicsObject::getPropertyValue(property);
}

bool cBillboard::setTextures(zebCore::cList<cTexture*>* textures)
{
    // Null stands where the other setters pass their property key, so this change is not
    // announced, although the list can be read by key.
    return setObjectProperty(this, nullptr, mTextures, textures);
}

// Null is a meaningful value here, since it selects the layout in which U and V are opposite
// corners.
bool cBillboard::setO(zebMath::cPoint3<float>* o) { return setObjectProperty(this, O_PROPERTY, mO, o); }

// U and V are needed in both layouts, with or without O, which is why neither may be null.
bool cBillboard::setU(zebMath::cPoint3<float>* u) { return setNonNullObjectProperty(this, U_PROPERTY, mU, u); }

bool cBillboard::setV(zebMath::cPoint3<float>* v) { return setNonNullObjectProperty(this, V_PROPERTY, mV, v); }

bool cBillboard::setAlphaTransparencyEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, ALPHA_TRANSPARENCY_ENABLED_PROPERTY, mAlphaTransparencyEnabled, enabled);
}

cCameraBillboard::cCameraBillboard() = default;

cCameraBillboard::cCameraBillboard(cCamera* camera)
    : mCamera(camera)
{
}

// The camera is left out of the initialisers and so starts null; a clone also needs setCamera
// before it has one.
cCameraBillboard::cCameraBillboard(const cCameraBillboard& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cBillboard(other)
{
}

cCameraBillboard::~cCameraBillboard() = default;

// Without this override the inherited method would supply the plain billboard's drawer, which does
// not turn the quad towards the camera.
cGLGraphicsObject* cCameraBillboard::createGLObject() const { return new cGLCameraBillboard(); }

zebCore::cObject* cCameraBillboard::getPropertyValue(const zebCore::cProperty* property)
{
    // Only the camera key is answered here; the others go to cBillboard and from there to
    // cGraphicsObject.
    if (property != nullptr && property == CAMERA_PROPERTY)
        return mCamera.get();
    return cBillboard::getPropertyValue(property);
}

cCamera* cCameraBillboard::getCamera() const { return mCamera.get(); }

bool cCameraBillboard::setCamera(cCamera* camera) { return setObjectProperty(this, CAMERA_PROPERTY, mCamera, camera); }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cBillboard, ZEB_FACTORY(zebGraphics::cBillboard), zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGraphics::cBillboard, TEXURES_PROPERTY, "textures", zebCore::cList<zebGraphics::cTexture*>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cBillboard, O_PROPERTY, "o", zebMath::cPoint3<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cBillboard, U_PROPERTY, "u", zebMath::cPoint3<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cBillboard, V_PROPERTY, "v", zebMath::cPoint3<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cBillboard, ALPHA_TRANSPARENCY_ENABLED_PROPERTY, "alpha transparency enabled",
                    zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebGraphics::cCameraBillboard, ZEB_FACTORY(zebGraphics::cCameraBillboard), zebGraphics::cBillboard)
ZEB_DEFINE_PROPERTY(zebGraphics::cCameraBillboard, CAMERA_PROPERTY, "camera", zebGraphics::cCamera, nullptr, nullptr)
