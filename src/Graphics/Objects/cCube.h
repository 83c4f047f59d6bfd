#pragma once

#include "Core/Values/cNumber.h"
#include "Graphics/Objects/cGraphicsObject.h"

namespace zebGraphics {

// An axis-aligned box about the origin with three edge lengths; its bounding box follows
// them. The resolution (quads per face edge) is for the drawer.
class cCube : public cGraphicsObject, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cCube)
    static const zebCore::cProperty* X_LENGTH_PROPERTY;
    static const zebCore::cProperty* Y_LENGTH_PROPERTY;
    static const zebCore::cProperty* Z_LENGTH_PROPERTY;
    static const zebCore::cProperty* RESOLUTION_PROPERTY;

    // Lengths 1, 1, 1.
    cCube();
    cCube(const float& xLength, const float& yLength, const float& zLength);
    cCube(const cCube& other);
    ~cCube() override;

    cGraphicsObject* clone() const override { return new cCube(*this); }
    cGLGraphicsObject* createGLObject() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    zebCore::cNumber<float>* getXLength() const { return mXLength.get(); }
    zebCore::cNumber<float>* getYLength() const { return mYLength.get(); }
    zebCore::cNumber<float>* getZLength() const { return mZLength.get(); }
    zebCore::cNumber<int>* getResolution() const { return mResolution.get(); }

    // Ignore null; move the listening and fire the property for another number.
    void setXLength(zebCore::cNumber<float>* length);
    void setYLength(zebCore::cNumber<float>* length);
    void setZLength(zebCore::cNumber<float>* length);
    // Refuses null; the box does not depend on it.
    bool setResolution(zebCore::cNumber<int>* resolution);

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    virtual void updateBoundingBox();

private:
    void setLength(const zebCore::cProperty* property, zebTypes::tPointer<zebCore::cNumber<float>>& member,
                   zebCore::cNumber<float>* length);

    zebTypes::tPointer<zebCore::cNumber<float>> mXLength;
    zebTypes::tPointer<zebCore::cNumber<float>> mYLength;
    zebTypes::tPointer<zebCore::cNumber<float>> mZLength;
    zebTypes::tPointer<zebCore::cNumber<int>> mResolution;
};

} // namespace zebGraphics
