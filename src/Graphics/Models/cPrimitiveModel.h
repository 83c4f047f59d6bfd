#pragma once

#include "Core/Values/cNumber.h"
#include "Graphics/Models/cModel.h"

namespace zebGraphics {

// A built-in shape named by its identifier (compared exactly, as a prefix, in this order):
// "net.halvane.models.primitives.sphere" a sphere of radius size, ".cube" a cube of edge size,
// ".axes" lines from -size to +size along the three axes; centred on the model's origin below
// a PRIMITIVE descriptor that carries the model's transform. An identifier outside
// "net.halvane.models.primitives" gives no scene graph; one naming no shape the bare root.
class cPrimitiveModel : public cModel
{
public:
    ZEB_DECLARE_CLASS(cPrimitiveModel)
    static const zebCore::cProperty* SIZE_PROPERTY;

    // Every primitive identifier begins with this.
    static const char* const PRIMITIVES;
    static const char* const SPHERE;
    static const char* const CUBE;
    static const char* const AXES;
    // The size when the model has none.
    static constexpr float DEFAULT_SIZE = 10.0f;

    cPrimitiveModel();
    // The base copy and a new number of the same size.
    cPrimitiveModel(const cPrimitiveModel& other);
    ~cPrimitiveModel() override;

    cModel* clone() const override;
    cSceneGraph* createSceneGraph() override;

    zebCore::cNumber<float>* getSize() const { return mSize.get(); }
    // Null allowed (the default size).
    bool setSize(zebCore::cNumber<float>* size);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    // A value of another class sets null.
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cNumber<float>> mSize;
};

} // namespace zebGraphics
