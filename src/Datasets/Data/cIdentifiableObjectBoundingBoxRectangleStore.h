#pragma once

#include "Datasets/Data/cIdentifiableObjectBoundingBoxStore.h"
#include "Datasets/Data/cIdentifiableObjectRectangleStore.h"
#include "Datasets/Scenes/cRenderParameters.h"

namespace zebImaging {

// Rectangles from the boxes of a bounding-box store: without render parameters the x and y
// extent of the box (its width counted inclusively), with them the box's eight corners
// projected into the rendered image, with a margin of 2 pixels.
class cIdentifiableObjectBoundingBoxRectangleStore : public cIdentifiableObjectRectangleStore
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectBoundingBoxRectangleStore)
    static const zebCore::cProperty* IDENTIFIABLE_OBJECT_BOUNDING_BOX_STORE_PROPERTY;
    static const zebCore::cProperty* RENDER_PARAMETERS_PROPERTY;

    cIdentifiableObjectBoundingBoxRectangleStore();
    ~cIdentifiableObjectBoundingBoxRectangleStore() override;

    cIdentifiableObjectBoundingBoxStore* getIdentifiableObjectBoundingBoxStore() const { return mStore.get(); }
    bool setIdentifiableObjectBoundingBoxStore(cIdentifiableObjectBoundingBoxStore* store);
    cRenderParameters* getRenderParameters() const { return mRenderParameters.get(); }
    bool setRenderParameters(cRenderParameters* parameters);

    // False, the rectangle untouched, without a store; (0, 0, 0, 0) and false without a box.
    bool getRectangle(zebMath::cRectangle<float>& rectangle, const int& identifier) override;
    // The rectangle of the enclosing box; true only when every listed object has a box.
    bool getRectangle(zebMath::cRectangle<float>& rectangle,
                      const zebCore::cSimpleArrayList<int>* identifiers) override;

private:
    void fill(zebMath::cRectangle<float>& rectangle, const zebGeometry::cBoundingBox& box) const;

    zebTypes::tPointer<cIdentifiableObjectBoundingBoxStore> mStore;
    zebTypes::tPointer<cRenderParameters> mRenderParameters;
};

} // namespace zebImaging
