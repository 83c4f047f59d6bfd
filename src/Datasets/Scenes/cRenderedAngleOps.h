#pragma once

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cDataType.h"

namespace zebImaging {

// The byte-order corrections and the depth conversion of rendered-angle buffers: records of
// a signed 16-bit layer count followed by the layers (sample: identifier and packed colour
// word; depth: a 16-bit word or a 32-bit float; slice: one word). Walks stop at the first
// record whose count is negative or that runs past the buffer: the answers say how many
// words of whole records lie before it, and nothing past it is touched.
class cRenderedAngleOps : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cRenderedAngleOps)

    // Words per layer of a sample record, and of a float depth record.
    static constexpr int SAMPLE_LAYER_WORDS = 2;
    static constexpr int FLOAT_LAYER_WORDS = 2;

    // Byte-swap every word of the records. The count of each record is read in host order,
    // that is swapped first unless the flag equals the host's order.
    static int swapSampleBytes(zebCore::cBuffer<short>* buffer, const bool& bigEndian);
    // UINT16 as slices; FLOAT reverses each float as one 32-bit unit; other types: nothing
    // (answers -1).
    static int swapDepthBytes(zebCore::cBuffer<short>* buffer, const bool& bigEndian,
                              const zebCore::cDataType* depthType);
    static int swapSliceBytes(zebCore::cBuffer<short>* buffer, const bool& bigEndian);
    // A new buffer of 16-bit depths: each float f in host order becomes the low 16 bits of
    // trunc(f × 65535). Null for a null or empty buffer.
    static zebCore::cBuffer<short>* convertFloatDepths(const zebCore::cBuffer<short>* buffer);

    // The number of words of whole valid records from the start of the buffer, with that many
    // words per layer; the records are read as they stand (host order).
    static int wholeRecordWords(const short* words, int size, int wordsPerLayer);
};

} // namespace zebImaging
