#pragma once

#include "Core/Collections/cList.h"
#include "Graphics/Objects/cGraphicsObject.h"
#include "Math/Tuples/cPoint.h"

namespace zebGraphics {

class cCamera;
class cTexture;

// Textures shown together on one flat quad placed by three points. With O set the corners
// are O, U, U + V - O and V (s runs from O towards U, t from O towards V); without O, V and
// U are opposite corners of a rectangle parallel to two coordinate axes. The bounding box is
// the default one: it does not follow the quad.
class cBillboard : public cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cBillboard)
    static const zebCore::cProperty* TEXURES_PROPERTY;
    static const zebCore::cProperty* O_PROPERTY;
    static const zebCore::cProperty* U_PROPERTY;
    static const zebCore::cProperty* V_PROPERTY;
    static const zebCore::cProperty* ALPHA_TRANSPARENCY_ENABLED_PROPERTY;

    // An empty texture list, no O, U and V at the origin, no blending.
    cBillboard();
    // A fresh graphics-object part; a new list of the same textures, copies of the points
    // and of the alpha flag.
    cBillboard(const cBillboard& other);
    ~cBillboard() override;

    cGraphicsObject* clone() const override { return new cBillboard(*this); }
    cGLGraphicsObject* createGLObject() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    // The members themselves: points changed in place move the quad without an event here.
    zebCore::cList<cTexture*>* getTextures() const { return mTextures.get(); }
    zebMath::cPoint3<float>* getO() const { return mO.get(); }
    zebMath::cPoint3<float>* getU() const { return mU.get(); }
    zebMath::cPoint3<float>* getV() const { return mV.get(); }
    zebCore::cBoolean* getAlphaTransparencyEnabled() const { return mAlphaTransparencyEnabled.get(); }

    // Null accepted; no event.
    bool setTextures(zebCore::cList<cTexture*>* textures);
    // Null accepted.
    bool setO(zebMath::cPoint3<float>* o);
    // Refuse null.
    bool setU(zebMath::cPoint3<float>* u);
    bool setV(zebMath::cPoint3<float>* v);
    bool setAlphaTransparencyEnabled(zebCore::cBoolean* enabled);

private:
    zebTypes::tPointer<zebCore::cList<cTexture*>> mTextures;
    zebTypes::tPointer<zebMath::cPoint3<float>> mO;
    zebTypes::tPointer<zebMath::cPoint3<float>> mU;
    zebTypes::tPointer<zebMath::cPoint3<float>> mV;
    zebTypes::tPointer<zebCore::cBoolean> mAlphaTransparencyEnabled;
};

// A billboard that its drawer turns towards a camera before every draw: centred on the
// camera's look-at point, one world unit per pixel of its first texture's image.
class cCameraBillboard : public cBillboard
{
public:
    ZEB_DECLARE_CLASS(cCameraBillboard)
    static const zebCore::cProperty* CAMERA_PROPERTY;

    cCameraBillboard();
    explicit cCameraBillboard(cCamera* camera);
    // The billboard part only: the copy has no camera.
    cCameraBillboard(const cCameraBillboard& other);
    ~cCameraBillboard() override;

    cGraphicsObject* clone() const override { return new cCameraBillboard(*this); }
    cGLGraphicsObject* createGLObject() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    cCamera* getCamera() const;
    // Null accepted.
    bool setCamera(cCamera* camera);

private:
    zebTypes::tPointer<cCamera> mCamera;
};

} // namespace zebGraphics
