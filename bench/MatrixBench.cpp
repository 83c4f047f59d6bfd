// The 4x4 product and the chained product against a plain scalar loop, in one run:
// compare BM_Matrix4_Product with BM_ScalarLoop_Product, and BM_Matrix4_MultiplyChain1000
// with BM_ScalarLoop_Chain1000 (the same 1000 matrices multiplied in the same order).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "Math/Matrices/Matrix.h"

namespace matrixBenchFile {

namespace {

using zebMath::Matrix4;

constexpr int kChainLength = 1000;

// Rotations with a small translation: long products stay bounded.
Matrix4<float> makeMatrix(int i)
{
    const float a = 0.001f * static_cast<float>(i + 1);
    const float c = std::cos(a), s = std::sin(a);
    Matrix4<float> m;
    m(0, 0) = c;
    m(0, 1) = -s;
    m(1, 0) = s;
    m(1, 1) = c;
    m(0, 3) = 0.01f;
    m(2, 3) = -0.01f;
    return m;
}

const std::vector<Matrix4<float>>& matrices()
{
    static const std::vector<Matrix4<float>> table = [] {
        std::vector<Matrix4<float>> made;
        for (int i = 0; i < kChainLength; ++i)
            made.push_back(makeMatrix(i));
        return made;
    }();
    return table;
}

// The textbook triple loop over row-major float[16]: out = a * b.
void scalarProduct(const float* a, const float* b, float* out)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int j = 0; j < 4; ++j)
                sum += a[4 * r + j] * b[4 * j + c];
            out[4 * r + c] = sum;
        }
}

void BM_Matrix4_Product(benchmark::State& state)
{
    Matrix4<float> a = makeMatrix(1);
    const Matrix4<float> b = makeMatrix(2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        Matrix4<float> result = a * b;
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_Matrix4_Product);

void BM_ScalarLoop_Product(benchmark::State& state)
{
    float a[16], b[16], out[16];
    std::memcpy(a, makeMatrix(1).m, sizeof(a));
    std::memcpy(b, makeMatrix(2).m, sizeof(b));
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        scalarProduct(a, b, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ScalarLoop_Product);

// M999 * ... * M1 * M0: multiplyChain takes three new matrices per call onto the running
// product (333 calls), then one plain product for the last matrix.
void BM_Matrix4_MultiplyChain1000(benchmark::State& state)
{
    const std::vector<Matrix4<float>>& m = matrices();
    for (auto _ : state) {
        Matrix4<float> running;
        int i = 0;
        for (; i + 3 <= kChainLength; i += 3)
            running = Matrix4<float>::multiplyChain(running, m[i], m[i + 1], m[i + 2]);
        for (; i < kChainLength; ++i)
            Matrix4<float>::multiply(m[i], running, running);
        benchmark::DoNotOptimize(running);
    }
    state.SetItemsProcessed(state.iterations() * kChainLength);
}
BENCHMARK(BM_Matrix4_MultiplyChain1000);

void BM_ScalarLoop_Chain1000(benchmark::State& state)
{
    const std::vector<Matrix4<float>>& m = matrices();
    for (auto _ : state) {
        float running[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        float next[16];
        for (int i = 0; i < kChainLength; ++i) {
            scalarProduct(m[i].m, running, next);
            std::memcpy(running, next, sizeof(running));
        }
        benchmark::DoNotOptimize(running);
    }
    state.SetItemsProcessed(state.iterations() * kChainLength);
}
BENCHMARK(BM_ScalarLoop_Chain1000);

} // namespace
} // namespace matrixBenchFile
