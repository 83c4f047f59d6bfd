// Tinting of the image sets against plain loops over the same pixels doing the same work (copy
// the source, give every pixel whose alpha is not 0 the colour, keep its alpha), in one run:
// compare BM_ImageSet_Tint with BM_PlainLoop_Tint at 64 and 512, and BM_ImageSet_TwelveStates
// with BM_PlainLoop_TwelveStates (a 512 x 512 source coloured in the twelve states of a toggle
// set, twelve different colours, so that no state shares a picture).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"

namespace imageSetTintBenchFile {

using tImage = zebImaging::cImage<unsigned char>;
using zebTypes::tPointer;
using zebUI::cImageSet;

namespace {

// An RGBA source of side n: a disc of opaque and half-transparent pixels on clear ones.
tImage* makeSource(int n)
{
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
        zebMath::cDimension2<int>(n, n), zebImaging::cColorSpace::RGBA_COLOR_SPACE.get());
    auto* image = new tImage(model, model->createDataBuffer());
    unsigned char* bytes = image->getBytes();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            unsigned char* p = bytes + 4 * (static_cast<std::size_t>(y) * n + x);
            const int dx = 2 * x - n, dy = 2 * y - n;
            const bool inside = dx * dx + dy * dy < n * n;
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y);
            p[2] = 90;
            p[3] = inside ? static_cast<unsigned char>((x + y) % 2 == 0 ? 255 : 128) : 0;
        }
    return image;
}

// The same work on plain bytes: a copy, then the colour into every visible pixel.
std::vector<std::uint8_t> plainTint(const std::vector<std::uint8_t>& source, std::uint8_t r, std::uint8_t g,
                                    std::uint8_t b)
{
    std::vector<std::uint8_t> out(source);
    for (std::size_t i = 0; i < out.size(); i += 4) {
        if (out[i + 3] == 0)
            continue;
        out[i] = r;
        out[i + 1] = g;
        out[i + 2] = b;
    }
    return out;
}

std::vector<std::uint8_t> bytesOf(const tImage* image)
{
    return std::vector<std::uint8_t>(image->getBytes(), image->getBytes() + image->getDataBuffer()->getCount());
}

void BM_ImageSet_Tint(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    tPointer<tImage> source(makeSource(n));
    tPointer<cImageSet::tByteColor> red(new cImageSet::tByteColor(255, 0, 0));
    for (auto _ : state) {
        tPointer<tImage> tinted(cImageSet::createTintedImage(source.get(), red.get(), nullptr));
        benchmark::DoNotOptimize(tinted->getBytes());
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    state.SetBytesProcessed(state.iterations() * 4LL * n * n);
}
BENCHMARK(BM_ImageSet_Tint)->Arg(64)->Arg(512);

void BM_PlainLoop_Tint(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    tPointer<tImage> source(makeSource(n));
    const std::vector<std::uint8_t> bytes = bytesOf(source.get());
    for (auto _ : state) {
        std::vector<std::uint8_t> tinted = plainTint(bytes, 255, 0, 0);
        benchmark::DoNotOptimize(tinted.data());
    }
    state.SetBytesProcessed(state.iterations() * 4LL * n * n);
}
BENCHMARK(BM_PlainLoop_Tint)->Arg(64)->Arg(512);

void BM_ImageSet_TwelveStates(benchmark::State& state)
{
    tPointer<tImage> source(makeSource(512));
    const auto* kinds = zebUI::cImageToggleButtonImageSetType::getValues();
    for (auto _ : state) {
        tPointer<cImageSet::tCache> cache(cImageSet::createColorCache());
        tPointer<zebUI::cImageToggleButtonImageSet> set(new zebUI::cImageToggleButtonImageSet());
        for (int k = 0; k < 12; ++k) {
            tPointer<zebMath::cColor3<float>> color(new zebMath::cColor3<float>(k / 12.0f, 0.5f, 1.0f - k / 12.0f));
            set->addImage(kinds->get(k), cImageSet::createTintedImage(source.get(), color.get(), cache.get()));
        }
        benchmark::DoNotOptimize(set->getEntries());
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
}
BENCHMARK(BM_ImageSet_TwelveStates);

void BM_PlainLoop_TwelveStates(benchmark::State& state)
{
    tPointer<tImage> source(makeSource(512));
    const std::vector<std::uint8_t> bytes = bytesOf(source.get());
    for (auto _ : state) {
        std::vector<std::vector<std::uint8_t>> states;
        states.reserve(12);
        for (int k = 0; k < 12; ++k)
            states.push_back(plainTint(bytes, static_cast<std::uint8_t>(k / 12.0f * 255.0f), 127,
                                       static_cast<std::uint8_t>((1.0f - k / 12.0f) * 255.0f)));
        benchmark::DoNotOptimize(states.data());
    }
}
BENCHMARK(BM_PlainLoop_TwelveStates);

} // namespace
} // namespace imageSetTintBenchFile
