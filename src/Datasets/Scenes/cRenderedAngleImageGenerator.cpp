/*
 * Draws the layer records of a rendered angle into colour, identifier, depth and slice images. The
 * static entry points put a state model or a layer index on a short-lived generator and call run,
 * which decides which images can share one walk over the records. Each walk is a cPass: it takes
 * one sample record per pixel, picks a layer and uses the same layer number in the depth or slice
 * record. The buffers must stay in step, so a pixel consumes one record of each buffer in use even
 * when it draws nothing.
 */
#include "Datasets/Scenes/cRenderedAngleImageGenerator.h"

#include <algorithm>
#include <cstring>

#include "Imaging/Color/cPixelConversion.h"
#include "Datasets/Scenes/cRenderedAngleOps.h"

namespace zebImaging {

namespace {

using tStateModel = cRenderedAngleImageGenerator::tStateModel;

// Largest 32-bit depth, used for far in integer mode. Read as a float, this bit pattern is not a
// number, so it is only meaningful to a reader that takes the depth storage as integers.
constexpr unsigned int FAR_INTEGER = 0xFFFFFFFFu;

// The far value of a depth image, as the float storage holds it.
float farValue(bool integerDepth)
{
    if (!integerDepth)
        return 1.0f;
    float pattern;
    // Copies the bits, not the value: a numeric conversion would store 4294967296.0, whose bit
    // pattern is a different integer.
    std::memcpy(&pattern, &FAR_INTEGER, sizeof(pattern));
    return pattern;
}

// Accepts null, so optional images can be passed straight through mark, clearOnly and runPass
// without a test at each call.
template <class T>
bool hasBuffer(const cImage<T>* image)
{
    return image != nullptr && image->getDataBuffer() != nullptr;
}

template <class T>
void mark(cImage<T>* image, bool updating)
{
    if (hasBuffer(image))
        image->getDataBuffer()->getUpdateFlag()->set(updating);
}

// Marks, clears and unmarks an image that has a buffer.
template <class T>
void clearOnly(cImage<T>* image, T value)
{
    if (!hasBuffer(image))
        return;
    // The flag is raised before the first byte changes and lowered after the last one.
    mark(image, true);
    image->getDataBuffer()->fill(value);
    mark(image, false);
}

// Where a pass writes one image: rows of rowLength bytes, rowStride apart, of bytes in all.
struct sTarget
{
    // Null means the pass does not write this image; used() tests nothing else.
    unsigned char* bytes = nullptr;
    long long byteCount = 0;
    int pixelStride = 0;
    int rowLength = 0;
    int rowStride = 0;
    int height = 0;
    int elementSize = 1;

    // An image without a buffer or sample model leaves every field at its default, so the pass
    // skips it. The element size follows the image type: 1 byte for colour, 2 for identifiers and
    // slices, 4 for depths.
    template <class T>
    explicit sTarget(const cImage<T>* image)
    {
        if (!hasBuffer(image) || image->getSampleModel() == nullptr)
            return;
        const cSampleModel<T>* model = image->getSampleModel();
        bytes = image->getBytes();
        byteCount = image->getByteCount();
        pixelStride = model->getPixelStride();
        rowLength = model->getRowLength();
        rowStride = model->getRowStride();
        height = model->getHeight();
        elementSize = static_cast<int>(sizeof(T));
    }
    sTarget() = default;
    bool used() const { return bytes != nullptr; }
    // Whether row r has its whole length inside the buffer.
    bool rowFits(int r) const { return static_cast<long long>(r) * rowStride + rowLength <= byteCount; }
};

// The buffers a pass reads, each with its running word index.
struct sRecords
{
    const short* words = nullptr;
    // Size and index count 16-bit words, not records or bytes.
    int size = 0;
    int index = 0;

    explicit sRecords(const zebCore::cBuffer<short>* buffer)
    {
        // A missing buffer keeps size 0, which makes exhausted() true at once and count() answer
        // -1.
        if (buffer != nullptr && buffer->getData() != nullptr) {
            words = buffer->getData();
            size = buffer->getSize();
        }
    }
    sRecords() = default;
    bool exhausted() const { return index >= size; }
    // The count of the record at the index when the record lies whole inside the buffer
    // (layers of that many words), else -1.
    int count(int wordsPerLayer) const
    {
        if (index >= size)
            return -1;
        const int n = words[index];
        // The extra 1 is the count word itself. With size 6, index 1 and two words per layer, a
        // count of 2 ends at 1 + 1 + 4 = 6 and fits; a count of 3 would end at 8 and gives -1. The
        // sum is 64-bit so that it cannot overflow near the end of a huge buffer.
        if (n < 0 || static_cast<long long>(index) + 1 + static_cast<long long>(n) * wordsPerLayer > size)
            return -1;
        return n;
    }
};

// One pass: colour, identifier and depth images (or the slice image) written from the
// sample buffer and the depth (or slice) buffer, one record per pixel in row-major order.
class cPass
{
public:
    sTarget color;
    sTarget identifier;
    sTarget depth;
    sTarget slice;
    sRecords samples;
    sRecords depths;
    sRecords slices;
    // Must be set whenever the colour target is used, because pixel calls it without a test.
    cPixelConversion::tPackedConverter converter = nullptr;
    // Borrowed from the generator, which outlives the pass. When set, it decides the layer alone
    // and layerIndex is ignored.
    const tStateModel* stateModel = nullptr;
    int layerIndex = -1;
    bool integerDepth = false;
    // Set by the caller from one of the target images; left at 0 the pass writes no rows.
    int height = 0;

    void run()
    {
        const sTarget* targets[] = {&color, &identifier, &depth, &slice};
        for (int r = 0; r < height; ++r) {
            // Only buffers that feed a used target can end the pass here, so a missing depth
            // buffer does not stop a colour pass.
            if (samples.exhausted() || (depth.used() && depths.exhausted()) || (slice.used() && slices.exhausted()))
                return;
            // -1 stands for no width seen yet. If no target is used it stays -1 and the column
            // loop below does nothing.
            int pixels = -1;
            for (const sTarget* t : targets) {
                if (!t->used())
                    continue;
                // An image narrower than one element a row takes no rows at all; one whose row
                // lies past its buffer has no storage there, nor further down.
                if (t->rowLength < t->elementSize || !t->rowFits(r))
                    return;
                // Row length is in bytes: 12 bytes with a pixel stride of 3 make 4 pixels. The
                // narrowest target sets the width for all, so no write runs past a row.
                const int width = t->rowLength / t->pixelStride;
                pixels = pixels < 0 ? width : std::min(pixels, width);
            }
            // A bad record ends the whole pass, not just the row: its length is unknown, so the
            // start of the next record cannot be found.
            for (int c = 0; c < pixels; ++c)
                if (!pixel(r, c))
                    return;
        }
    }

private:
    // Writes pixel (c, r) from the next records and consumes them; false when a record runs
    // past its buffer.
    bool pixel(int r, int c)
    {
        // Depth and slice records have one word per layer. Targets not in use count as 0 layers,
        // so they pass the check below.
        const int n = samples.count(cRenderedAngleOps::SAMPLE_LAYER_WORDS);
        const int nd = depth.used() ? depths.count(1) : 0;
        const int ns = slice.used() ? slices.count(1) : 0;
        // All counts are checked before the first write, so a pixel is either drawn from whole
        // records or left at its cleared values.
        if (n < 0 || nd < 0 || ns < 0)
            return false;
        // Skips the count word; layer k is then the identifier at 2k and the packed colour at 2k +
        // 1.
        const short* layers = samples.words + samples.index + 1;
        const int k = chooseLayer(layers, n);
        if (k >= 0) {
            const short id = layers[2 * k];
            const unsigned short packed = static_cast<unsigned short>(layers[2 * k + 1]);
            if (color.used())
                converter(packed, at(color, r, c), 255);
            // Targets are addressed as raw bytes, so multi-byte values are copied in rather than
            // assigned through a cast pointer.
            if (identifier.used())
                std::memcpy(at(identifier, r, c), &id, sizeof(id));
            // Layers the depth or slice record lacks keep the cleared value.
            if (depth.used() && k < nd)
                writeDepth(at(depth, r, c), static_cast<unsigned short>(depths.words[depths.index + 1 + k]));
            if (slice.used() && k < ns)
                std::memcpy(at(slice, r, c), &slices.words[slices.index + 1 + k], sizeof(short));
        }
        // Consumed even when no layer was chosen, or the following pixels would read the wrong
        // records. A sample record of 2 layers takes 1 + 4 = 5 words.
        samples.index += 1 + 2 * n;
        // Advances by this record's own count, which may differ from the sample count.
        if (depth.used())
            depths.index += 1 + nd;
        if (slice.used())
            slices.index += 1 + ns;
        return true;
    }

    // Answers the number of the layer to draw, or -1 when the pixel stays cleared.
    int chooseLayer(const short* layers, int n) const
    {
        for (int k = 0; k < n; ++k) {
            if (stateModel != nullptr) {
                if (stateModel->isAdded(static_cast<int>(layers[2 * k])))
                    return k;
            } else if (layerIndex < 0 || k >= layerIndex) {
                // Layers are visited in order, so the first k that reaches layerIndex equals it.
                // Index 2 gives layer 2 in a record of three layers and -1 in a record of two; a
                // negative index gives layer 0 if there is one.
                return k;
            }
        }
        return -1;
    }

    static unsigned char* at(const sTarget& t, int r, int c)
    {
        // Widened before multiplying, so offsets in large images do not overflow an int.
        return t.bytes + static_cast<long long>(r) * t.rowStride + static_cast<long long>(c) * t.pixelStride;
    }

    void writeDepth(unsigned char* to, unsigned short word) const
    {
        // Both forms take 4 bytes of the same float storage; the integer form is stored as raw
        // bits, like the far value the image is cleared to.
        if (integerDepth) {
            const unsigned int value = cRenderedAngleImageGenerator::integerDepthValue(word);
            std::memcpy(to, &value, sizeof(value));
        } else {
            const float value = cRenderedAngleImageGenerator::depthValue(word);
            std::memcpy(to, &value, sizeof(value));
        }
    }
};

// Marks and clears the images of a pass, runs it and unmarks them in the order given.
template <class A, class B = short, class C = short>
void runPass(cPass& pass, cImage<A>* first, A firstClear, cImage<B>* second = nullptr, B secondClear = B(),
             cImage<C>* third = nullptr, C thirdClear = C())
{
    mark(first, true);
    mark(second, true);
    mark(third, true);
    // The whole buffer is filled, because the pass may stop early or find no layer for a pixel;
    // whatever it does not write shows the clear value.
    if (hasBuffer(first))
        first->getDataBuffer()->fill(firstClear);
    if (hasBuffer(second))
        second->getDataBuffer()->fill(secondClear);
    if (hasBuffer(third))
        third->getDataBuffer()->fill(thirdClear);
    pass.run();
    mark(first, false);
    mark(second, false);
    mark(third, false);
}

// An empty buffer counts as missing here, unlike the plain null tests in run.
bool holdsElements(const zebCore::cBuffer<short>* buffer)
{
    return buffer != nullptr && buffer->getSize() > 0;
}

} // namespace

cRenderedAngleImageGenerator::cRenderedAngleImageGenerator() = default;

cRenderedAngleImageGenerator::~cRenderedAngleImageGenerator() = default;

float cRenderedAngleImageGenerator::depthValue(unsigned short word)
{
    const float x = static_cast<float>(word) / 65535.0f;
    // Words 0 and 65535 both give 1; 13107 gives 0.2.
    return x == 0.0f ? 1.0f : x;
}

unsigned int cRenderedAngleImageGenerator::integerDepthValue(unsigned short word)
{
    const float x = depthValue(word);
    // 1 has to be kept out of the multiplication: 4294967296 does not fit in 32 bits and the
    // conversion would be undefined. Word 13107 becomes 858993472, the float nearest 0.2 times 2
    // to the 32nd.
    return x < 1.0f ? static_cast<unsigned int>(static_cast<double>(x) * 4294967296.0) : FAR_INTEGER;
}

void cRenderedAngleImageGenerator::renderImages(cRenderedAngle* angle, cImage<unsigned char>* colorImage,
                                                cImage<short>* identifiableObjectImage, cImage<short>* sliceImage,
                                                cImage<float>* depthImage, tStateModel* stateModel,
                                                const bool& integerDepth)
{
    // Without this test a null state model would make chooseLayer fall back to the layer index,
    // still -1 here, and draw layer 0.
    if (angle == nullptr || stateModel == nullptr)
        return;
    zebTypes::tPointer<cRenderedAngleImageGenerator> generator(new cRenderedAngleImageGenerator());
    generator->mStateModel = stateModel;
    generator->run(angle, colorImage, identifiableObjectImage, sliceImage, depthImage, integerDepth);
}

void cRenderedAngleImageGenerator::renderLayerImages(cRenderedAngle* angle, cImage<unsigned char>* colorImage,
                                                     cImage<short>* identifiableObjectImage,
                                                     cImage<short>* sliceImage, cImage<float>* depthImage,
                                                     const short& layerIndex, const bool& integerDepth)
{
    if (angle == nullptr)
        return;
    zebTypes::tPointer<cRenderedAngleImageGenerator> generator(new cRenderedAngleImageGenerator());
    // The state model stays null, which is what makes chooseLayer use the index.
    generator->mLayerIndex = layerIndex;
    generator->run(angle, colorImage, identifiableObjectImage, sliceImage, depthImage, integerDepth);
}

void cRenderedAngleImageGenerator::run(cRenderedAngle* angle, cImage<unsigned char>* colorImage,
                                       cImage<short>* identifiableObjectImage, cImage<short>* sliceImage,
                                       cImage<float>* depthImage, bool integerDepth)
{
    const zebCore::cBuffer<short>* samples = angle->getData();
    const zebCore::cBuffer<short>* depths = angle->getDepthData();
    const zebCore::cBuffer<short>* slices = angle->getSliceData();
    const float far = farValue(integerDepth);
    // Settings common to all passes. Each pass gets fresh sRecords starting at word 0, so passes
    // run one after another read the same buffers from the beginning.
    const auto newPass = [&]() {
        cPass pass;
        pass.samples = sRecords(samples);
        pass.stateModel = mStateModel.get();
        pass.layerIndex = mLayerIndex;
        pass.integerDepth = integerDepth;
        return pass;
    };
    // A null answer means there is no way to write the colours; callers test it before they build
    // a pass, since the pass itself does not.
    const auto converterOf = [](const cImage<unsigned char>* image) {
        return image != nullptr ? cPixelConversion::getPackedConverter(image->getColorSpace()) : nullptr;
    };
    const bool colorUsable = hasBuffer(colorImage);
    const bool identifierUsable = hasBuffer(identifiableObjectImage);
    const bool depthUsable = hasBuffer(depthImage);

    const auto colorStep = [&]() {
        // With no samples to draw, the image is cleared so that no earlier picture remains.
        if (!holdsElements(samples) || colorImage == nullptr) {
            clearOnly(colorImage, static_cast<unsigned char>(0));
            return;
        }
        if (!colorUsable || converterOf(colorImage) == nullptr)
            return;
        cPass pass = newPass();
        pass.color = sTarget(colorImage);
        pass.converter = converterOf(colorImage);
        pass.height = pass.color.height;
        runPass(pass, colorImage, static_cast<unsigned char>(0));
    };
    const auto identifierStep = [&]() {
        if (!holdsElements(samples) || identifiableObjectImage == nullptr) {
            clearOnly(identifiableObjectImage, static_cast<short>(0));
            return;
        }
        cPass pass = newPass();
        pass.identifier = sTarget(identifiableObjectImage);
        pass.height = pass.identifier.height;
        runPass(pass, identifiableObjectImage, static_cast<short>(0));
    };
    const auto depthStep = [&]() {
        // Depths alone are not enough: the layer is chosen from the sample record. With a sample
        // buffer that is present but empty, the pass still clears the image to far and then stops
        // at once.
        if (samples == nullptr || depths == nullptr || !depthUsable)
            return;
        cPass pass = newPass();
        pass.depths = sRecords(depths);
        pass.depth = sTarget(depthImage);
        pass.height = pass.depth.height;
        runPass(pass, depthImage, far);
    };

    // The combined step.
    if (samples == nullptr) {
        clearOnly(colorImage, static_cast<unsigned char>(0));
        clearOnly(identifiableObjectImage, static_cast<short>(0));
        clearOnly(depthImage, 0.0f);
    } else if (depths == nullptr || !depthUsable) {
        // Colour and identifiers only; the depth image is not touched.
        if (!identifierUsable) {
            colorStep();
        } else if (!colorUsable) {
            identifierStep();
        } else if (converterOf(colorImage) != nullptr) {
            // Both images come from one walk, so the layer is chosen once per pixel and they agree
            // on it.
            cPass pass = newPass();
            pass.color = sTarget(colorImage);
            pass.identifier = sTarget(identifiableObjectImage);
            pass.converter = converterOf(colorImage);
            // The colour image sets the number of rows; the row check in cPass::run ends the pass
            // if another image's buffer runs out sooner.
            pass.height = pass.color.height;
            runPass(pass, colorImage, static_cast<unsigned char>(0), identifiableObjectImage, static_cast<short>(0));
        }
    } else if (!identifierUsable) {
        if (colorUsable)
            colorStep();
        depthStep();
    } else if (!colorUsable) {
        identifierStep();
        depthStep();
    } else if (converterOf(colorImage) != nullptr) {
        cPass pass = newPass();
        pass.color = sTarget(colorImage);
        pass.identifier = sTarget(identifiableObjectImage);
        pass.depth = sTarget(depthImage);
        pass.depths = sRecords(depths);
        pass.converter = converterOf(colorImage);
        pass.height = pass.color.height;
        runPass(pass, colorImage, static_cast<unsigned char>(0), identifiableObjectImage, static_cast<short>(0),
                depthImage, far);
    }

    // The slice step.
    if (sliceImage == nullptr)
        return;
    // A separate walk after the others, with the same layer choice, so slice values match the
    // layers drawn above.
    if (samples != nullptr && slices != nullptr && hasBuffer(sliceImage)) {
        cPass pass = newPass();
        pass.slices = sRecords(slices);
        pass.slice = sTarget(sliceImage);
        pass.height = pass.slice.height;
        runPass(pass, sliceImage, static_cast<short>(0));
    } else {
        clearOnly(sliceImage, static_cast<short>(0));
    }
}

} // namespace zebImaging

// No factory is given: the constructor is private and instances are made only inside the two
// static entry points.
ZEB_DEFINE_CLASS(zebImaging::cRenderedAngleImageGenerator, ZEB_NO_FACTORY, zebCore::cObject)
