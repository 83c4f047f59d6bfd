#pragma once

#include "Datasets/Scenes/cRenderedAngle.h"
#include "Imaging/Images/cImage.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"

namespace zebImaging {

// Turns the buffers of a loaded rendered angle into colour, identifiable-object, slice and
// depth images of the angle's size. Per pixel it picks one layer of the pixel's record: with
// a state model the first layer whose structure is present (removed structures are peeled
// away), without one the layer of the given index (0: the outer surface). Each image written
// is marked through its update flag for the time of its pass. Records are checked one by one
// against the ends of their buffers: a pass stops at the first record that runs past one.
class cRenderedAngleImageGenerator : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cRenderedAngleImageGenerator)

    using tStateModel = zebSomadex::cIdentifiableObjectStateModel<int>;

    // Nothing without an angle or a state model.
    static void renderImages(cRenderedAngle* angle, cImage<unsigned char>* colorImage,
                             cImage<short>* identifiableObjectImage, cImage<short>* sliceImage,
                             cImage<float>* depthImage, tStateModel* stateModel, const bool& integerDepth);
    // Nothing without an angle; a negative layer index is layer 0.
    static void renderLayerImages(cRenderedAngle* angle, cImage<unsigned char>* colorImage,
                                  cImage<short>* identifiableObjectImage, cImage<short>* sliceImage,
                                  cImage<float>* depthImage, const short& layerIndex, const bool& integerDepth);

    // The depth image value of a 16-bit depth word: d / 65535, 0 taken as 1 (far).
    static float depthValue(unsigned short word);
    // The same as a 32-bit fixed-point value (0xFFFFFFFF for 1).
    static unsigned int integerDepthValue(unsigned short word);

    ~cRenderedAngleImageGenerator() override;

private:
    cRenderedAngleImageGenerator();

    void run(cRenderedAngle* angle, cImage<unsigned char>* colorImage, cImage<short>* identifiableObjectImage,
             cImage<short>* sliceImage, cImage<float>* depthImage, bool integerDepth);

    short mLayerIndex = -1;
    zebTypes::tPointer<tStateModel> mStateModel;
};

} // namespace zebImaging
