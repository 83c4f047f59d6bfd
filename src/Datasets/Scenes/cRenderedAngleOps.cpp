/*
 * Walks rendered-angle buffers record by record to reverse byte order, measure whole records or
 * shrink float depths to 16 bits. The public swaps differ only in layer size and unit, and share
 * swapRecords. Swapping works in place and has to come before wholeRecordWords and
 * convertFloatDepths when the data is not in host order, since both read counts as they stand.
 */
#include "Datasets/Scenes/cRenderedAngleOps.h"

#include <cstring>
#include <utility>

#include "Core/Application/cSystem.h"

namespace zebImaging {

namespace {

inline unsigned short swapped(unsigned short word)
{
    // The cast drops the bits shifted above 16: 0x1234 gives 0x123412, then 0x3412.
    return static_cast<unsigned short>((word << 8) | (word >> 8));
}

inline void swapWord(short* word)
{
    *word = static_cast<short>(swapped(static_cast<unsigned short>(*word)));
}

// The walk of every swap: count in host order, then the count word and the layer words
// swapped (floats as 32-bit units when asked). Answers the words of whole records.
int swapRecords(zebCore::cBuffer<short>* buffer, bool bigEndian, int wordsPerLayer, bool floats)
{
    if (buffer == nullptr || buffer->getSize() <= 0 || buffer->getData() == nullptr)
        return 0;
    short* words = buffer->getData();
    const int size = buffer->getSize();
    // The flag only decides how a count is read. The words are swapped either way, so records
    // already in host order are turned into the other order.
    const bool countNeedsSwap = bigEndian != zebCore::cSystem::isBigEndian();
    int i = 0;
    while (i < size) {
        const short raw = words[i];
        // Decoded before the count word is swapped below. The cast back to short keeps the sign,
        // so a negative count is recognised.
        const int count = countNeedsSwap ? static_cast<short>(swapped(static_cast<unsigned short>(raw))) : raw;
        const long long end = static_cast<long long>(i) + 1 + static_cast<long long>(count) * wordsPerLayer;
        if (count < 0 || end > size)
            break;
        swapWord(&words[i]);
        if (floats) {
            for (int k = 0; k < count; ++k) {
                // Bytes 1 2 3 4 become 4 3 2 1; swapping the two words separately would give 2 1 4
                // 3.
                unsigned char* bytes = reinterpret_cast<unsigned char*>(&words[i + 1 + 2 * k]);
                std::swap(bytes[0], bytes[3]);
                std::swap(bytes[1], bytes[2]);
            }
        } else {
            for (long long w = i + 1; w < end; ++w)
                swapWord(&words[w]);
        }
        i = static_cast<int>(end);
    }
    return i;
}

} // namespace

int cRenderedAngleOps::wholeRecordWords(const short* words, int size, int wordsPerLayer)
{
    if (words == nullptr || size <= 0)
        return 0;
    int i = 0;
    while (i < size) {
        const int count = words[i];
        // A count of 0 still moves on by one word, so the walk ends. With two words per layer and
        // 7 words, counts of 2 and then 3 give ends 5 and 12: the answer is 5.
        const long long end = static_cast<long long>(i) + 1 + static_cast<long long>(count) * wordsPerLayer;
        if (count < 0 || end > size)
            break;
        i = static_cast<int>(end);
    }
    return i;
}

int cRenderedAngleOps::swapSampleBytes(zebCore::cBuffer<short>* buffer, const bool& bigEndian)
{
    return swapRecords(buffer, bigEndian, SAMPLE_LAYER_WORDS, false);
}

int cRenderedAngleOps::swapDepthBytes(zebCore::cBuffer<short>* buffer, const bool& bigEndian,
                                      const zebCore::cDataType* depthType)
{
    // Types are compared by identity with the shared type objects.
    if (depthType == zebCore::cDataType::UINT16_DATA_TYPE.get())
        return swapRecords(buffer, bigEndian, 1, false);
    if (depthType == zebCore::cDataType::FLOAT_DATA_TYPE.get())
        return swapRecords(buffer, bigEndian, FLOAT_LAYER_WORDS, true);
    return -1;
}

int cRenderedAngleOps::swapSliceBytes(zebCore::cBuffer<short>* buffer, const bool& bigEndian)
{
    return swapRecords(buffer, bigEndian, 1, false);
}

zebCore::cBuffer<short>* cRenderedAngleOps::convertFloatDepths(const zebCore::cBuffer<short>* buffer)
{
    if (buffer == nullptr || buffer->getSize() <= 0 || buffer->getData() == nullptr)
        return nullptr;
    const short* in = buffer->getData();
    const int size = wholeRecordWords(in, buffer->getSize(), FLOAT_LAYER_WORDS);
    // As large as the input, which is enough because each two-word float becomes one word. A
    // two-layer record shrinks from 5 words to 3, and setSize trims the rest at the end.
    auto* converted = new zebCore::cBuffer<short>(buffer->getSize());
    short* out = converted->getData();
    int read = 0;
    int written = 0;
    while (read < size) {
        const int count = in[read];
        out[written++] = in[read];
        for (int k = 0; k < count; ++k) {
            float depth;
            std::memcpy(&depth, &in[read + 1 + 2 * k], sizeof(depth));
            // Out-of-range and not-a-number depths would be undefined as integers: clamp them.
            const float scaled = depth * 65535.0f;
            const long long whole = scaled != scaled       ? 0
                                    : scaled >= 2147483647.0f ? 2147483647LL
                                    : scaled <= -2147483648.0f ? -2147483648LL
                                                               : static_cast<long long>(scaled);
            // 0.5 scales to 32767.5 and is stored as 32767; 1.0 is stored as 0xFFFF.
            out[written++] = static_cast<short>(static_cast<unsigned short>(whole & 0xFFFF));
        }
        read += 1 + 2 * count;
    }
    converted->setSize(written);
    return converted;
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cRenderedAngleOps, ZEB_NO_FACTORY, zebCore::cObject)
