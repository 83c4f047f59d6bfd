#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Core/Application/cErrorProducer.h"
#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cMemoryManager.h"
#include "IO/Streams/cInputStream.h"
#include "IO/support/IOTestSupport.h"

namespace sceneTest {

// Each test starts and ends with an empty autorelease pool.
class PoolFixture : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

// One layer of a pixel: what the three streams say of it.
struct Layer
{
    short id;
    unsigned short colour;
    float depth; // 0 to 1
    short slice;
};
using Pixel = std::vector<Layer>;

// The 16-bit depth word the writer stores for a depth: round(d × 65535), kept off 0 and 65535.
inline unsigned short depthWord(float depth)
{
    const long word = std::lround(depth * 65535.0f);
    return static_cast<unsigned short>(std::clamp(word, 1L, 65534L));
}

// The three streams of an angle, as bytes in the given order after a header of zeros.
struct Streams
{
    std::string samples;
    std::string depths;
    std::string slices;
};

inline void putWord(std::string& out, unsigned short word, bool bigEndian)
{
    const char high = static_cast<char>(word >> 8);
    const char low = static_cast<char>(word & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

inline void putFloat(std::string& out, float value, bool bigEndian)
{
    unsigned char bytes[4];
    std::memcpy(bytes, &value, 4);
    if (bigEndian)
        std::reverse(bytes, bytes + 4);
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

inline Streams encode(const std::vector<Pixel>& pixels, bool bigEndian, bool floatDepths, int headerLength)
{
    Streams s;
    s.samples.assign(static_cast<std::size_t>(headerLength), 'H');
    s.depths = s.samples;
    s.slices = s.samples;
    for (const Pixel& pixel : pixels) {
        const unsigned short n = static_cast<unsigned short>(pixel.size());
        putWord(s.samples, n, bigEndian);
        putWord(s.depths, n, bigEndian);
        putWord(s.slices, n, bigEndian);
        for (const Layer& layer : pixel) {
            putWord(s.samples, static_cast<unsigned short>(layer.id), bigEndian);
            putWord(s.samples, layer.colour, bigEndian);
            if (floatDepths)
                putFloat(s.depths, layer.depth, bigEndian);
            else
                putWord(s.depths, depthWord(layer.depth), bigEndian);
            putWord(s.slices, static_cast<unsigned short>(layer.slice), bigEndian);
        }
    }
    return s;
}

using ioTest::cShapedStream;

// The words of a buffer, or "null".
inline std::vector<short> words(const zebCore::cBuffer<short>* buffer)
{
    if (buffer == nullptr)
        return {};
    return std::vector<short>(buffer->getData(), buffer->getData() + buffer->getSize());
}

// Handled errors reach listeners while one lives: the "verbose" option.
class VerboseScope
{
public:
    VerboseScope() { zebCore::cErrorProducer::setDispatchHandledErrors(true); }
    ~VerboseScope() { zebCore::cErrorProducer::setDispatchHandledErrors(false); }
};

} // namespace sceneTest
