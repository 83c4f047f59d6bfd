// Reads arbitrary bytes as the three streams of a rendered angle, in the byte order, depth
// type and header length the first byte chooses, and generates the angle's images from them
// with a state model and without, as the dissection area does. The streams are read, unloaded
// and read again first.
//
// The streams are shaped as streams from outside may be: handing out a few bytes a read,
// reporting more (or less) available than they deliver, failing midway (fuzzStreams::shaped).
//
// Input: one flags byte (bit 0 big endian, bit 1 float depths, bit 2 a header of 16 bytes),
// two little-endian 16-bit lengths of the sample and depth streams, one byte that shapes the
// streams, then the sample, depth and slice streams one after another (the slice stream takes
// what is left).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Core/Collections/cBuffer.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "FuzzStreams.h"
#include "Imaging/Color/cColorSpace.h"
#include "Datasets/Scenes/cRenderedAngleImageGenerator.h"
#include "Imaging/Images/cImageFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 6 || size > (1 << 20))
        return 0;
    zebCore::cMemoryManager::getInstance();
    const zebCore::cPoolScope scope;
    using namespace zebImaging;
    const std::uint8_t flags = data[0];
    const std::size_t sampleLength = std::min<std::size_t>(data[1] | (data[2] << 8), size - 6);
    const std::size_t depthLength = std::min<std::size_t>(data[3] | (data[4] << 8), size - 6 - sampleLength);
    const std::uint8_t shape = data[5];
    const std::uint8_t* samples = data + 6;
    const std::uint8_t* depths = samples + sampleLength;
    const std::uint8_t* slices = depths + depthLength;
    const std::size_t sliceLength = size - 6 - sampleLength - depthLength;

    zebTypes::tPointer<cRenderedAngle> angle(new cRenderedAngle());
    angle->setBigEndian(new zebCore::cBoolean((flags & 1) != 0));
    angle->setDepthDataType((flags & 2) != 0 ? zebCore::cDataType::FLOAT_DATA_TYPE.get()
                                             : zebCore::cDataType::UINT16_DATA_TYPE.get());
    angle->setHeaderLength(new zebCore::cNumber<int>((flags & 4) != 0 ? 16 : 0));
    // Read twice, as a revisited angle is: unloading must leave the streams' types as they were.
    for (int round = 0; round < 2; ++round) {
        if (round == 1)
            angle->unload();
        angle->readSamples(fuzzStreams::shaped(shape, samples, sampleLength));
        angle->readDepths(fuzzStreams::shaped(shape, depths, depthLength));
        angle->readSlices(fuzzStreams::shaped(shape, slices, sliceLength));
    }

    // Images of 7 × 5 pixels (more or fewer than the records) in every kind the browser makes.
    zebTypes::tPointer<cDefaultImageFactory<unsigned char>> bytes(new cDefaultImageFactory<unsigned char>());
    zebTypes::tPointer<cDefaultImageFactory<short>> shorts(new cDefaultImageFactory<short>());
    zebTypes::tPointer<cDefaultImageFactory<float>> floats(new cDefaultImageFactory<float>());
    const cColorSpace* spaces[] = {cColorSpace::RGBA_COLOR_SPACE.get(), cColorSpace::BGR_COLOR_SPACE.get()};
    auto* color = bytes->createImage(spaces[(flags >> 3) & 1], 7, 5);
    auto* ids = shorts->createImage(cColorSpace::G_COLOR_SPACE.get(), 7, 5);
    auto* sliceImage = shorts->createImage(cColorSpace::G_COLOR_SPACE.get(), 7, 5);
    auto* depthImage = floats->createImage(cColorSpace::G_COLOR_SPACE.get(), 7, 5);

    zebTypes::tPointer<cRenderedAngleImageGenerator::tStateModel> model(new cRenderedAngleImageGenerator::tStateModel());
    auto* present = new zebCore::cSimpleArrayList<int>(0);
    for (int id = 0; id < 64; ++id) {
        model->registerObject(id, true);
        if (id % 3 != 0)
            present->add(id);
    }
    model->setObjectsAdded(present, true);
    cRenderedAngleImageGenerator::renderImages(angle.get(), color, ids, sliceImage, depthImage, model.get(),
                                               (flags & 16) != 0);
    cRenderedAngleImageGenerator::renderLayerImages(angle.get(), color, ids, sliceImage, depthImage,
                                                    static_cast<short>(flags >> 5), (flags & 16) == 0);
    return 0;
}
