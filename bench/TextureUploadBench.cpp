// One 1024 x 1024 RGB slice into an existing GL texture on llvmpipe, in one run:
// - BM_TextureUpload_SubImage: the texture drawer's upload after a change of the slice's
//   values (glTexSubImage2D of the whole slice, inside its bind and pixel-store push).
// - BM_Memcpy_Slice: a plain memcpy of the same bytes, the floor for moving them at all.
// Both by the wall clock: the upload's glFinish waits for Mesa's own threads.
#include <benchmark/benchmark.h>

#include <GL/glew.h>

#include <cstring>
#include <vector>

#include "Graphics/Textures/cGLTypedTexture.h"
#include "Graphics/Textures/cTexture.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "support/GLBenchSupport.h"

namespace textureUploadBenchFile {

namespace {

constexpr int kSide = 1024;
constexpr std::size_t kBytes = static_cast<std::size_t>(kSide) * kSide * 3;

void BM_TextureUpload_SubImage(benchmark::State& state)
{
    benchGL::sGL gl(16, 16);
    if (!gl.ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
        zebMath::cDimension2<int>(kSide, kSide), zebImaging::cColorSpace::RGB_COLOR_SPACE.get());
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> image(
        new zebImaging::cImage<unsigned char>(model, model->createDataBuffer()));
    unsigned char* data = image->getDataBuffer()->getData();
    for (std::size_t i = 0; i < kBytes; ++i)
        data[i] = static_cast<unsigned char>(i * 7);
    zebTypes::tPointer<zebGraphics::cTypedTexture<unsigned char>> texture(
        new zebGraphics::cTypedTexture<unsigned char>(image));
    zebTypes::tPointer<zebGraphics::cGLTypedTexture<unsigned char>> drawer(
        dynamic_cast<zebGraphics::cGLTypedTexture<unsigned char>*>(texture->createGLObject()));
    drawer->setGraphicsObject(texture);
    const zebGraphics::cGLRenderInformation information(nullptr, zebGraphics::cGLRenderPass::INITIAL_PASS.get());
    drawer->endRender(drawer->beginRender(information));
    for (auto _ : state) {
        drawer->invalidateImage();
        drawer->endRender(drawer->beginRender(information));
        glFinish();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBytes));
}
BENCHMARK(BM_TextureUpload_SubImage)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Memcpy_Slice(benchmark::State& state)
{
    std::vector<unsigned char> from(kBytes);
    std::vector<unsigned char> to(kBytes);
    for (std::size_t i = 0; i < kBytes; ++i)
        from[i] = static_cast<unsigned char>(i * 7);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBytes));
}
BENCHMARK(BM_Memcpy_Slice)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace textureUploadBenchFile
