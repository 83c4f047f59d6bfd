/*
 * Times the demo body's generator, both as whole runs into a temporary folder and step by step:
 * filling the volume, casting the rays of one angle and packing the streams. The steps draw on one
 * demo scene, made at its first use and then only read, and the zip benchmarks on streams encoded
 * from it once. Because those are fetched before the timed loops, their making is not counted. The
 * registrations at the end set the arguments that the functions read through state.range(0).
 */
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cstdlib>
#include <filesystem>

#include "demobody/Generator.h"
#include "demobody/Zip.h"

namespace demoBodyBenchFile {

// The synthetic demo body (tools/demobody): whole profiles as the build makes them, and its
// steps. The zip writer is measured against zlib's one-shot compress2 of the same bytes.

namespace fs = std::filesystem;
using namespace demobody;

namespace {

// The order of the members matters: they are initialised from top to bottom, and the volume is
// made from the body and the profile's grid.
struct Demo
{
    Profile profile = demoProfile();
    Body body = makeBody(1);
    Volume volume = voxelise(body, profile.grid, 8);
};

const Demo& demo()
{
    static const Demo d;
    return d;
}

// The streams of the demo's first angles, as they go into "scene.zip".
const std::vector<ZipEntry>& sceneEntries()
{
    // Six angles, 0 to 50 degrees in steps of 10, with three streams each make 18 entries, from
    // 0.sample to 50.slice. The rays are cast once per angle and the layers encoded three times.
    static const std::vector<ZipEntry> entries = [] {
        const Demo& d = demo();
        const SceneCamera camera = sceneCamera(d.profile.grid, d.profile.imageWidth, d.profile.imageHeight);
        std::vector<ZipEntry> list;
        for (int degrees = 0; degrees < 60; degrees += 10) {
            const AngleLayers layers = castRays(d.body, d.volume, cameraOf(camera, degrees));
            list.push_back({std::to_string(degrees) + ".sample", encodeStream(layers, StreamKind::Sample, {})});
            list.push_back({std::to_string(degrees) + ".depth", encodeStream(layers, StreamKind::Depth, {})});
            list.push_back({std::to_string(degrees) + ".slice", encodeStream(layers, StreamKind::Slice, {})});
        }
        return list;
    }();
    return entries;
}

// Adds up the data before packing, without the names, so that the zip rate is per input byte like
// the peer's.
std::size_t bytesOf(const std::vector<ZipEntry>& entries)
{
    std::size_t n = 0;
    for (const ZipEntry& e : entries)
        n += e.data.size();
    return n;
}

void generateProfile(benchmark::State& state, const char* profile)
{
    std::string pattern = (fs::temp_directory_path() / "demobody-bench-XXXXXX").string();
    // mkdtemp() replaces the six X in place, so from here on pattern is the folder's real name,
    // used for the output and for the removal.
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        // Leaves before the loop: without a folder there is nothing to time and nothing to remove.
        return;
    }
    Options options;
    options.profile = profile;
    options.out = pattern;
    options.threads = int(state.range(0));
    for (auto _ : state)
        generate(options);
    fs::remove_all(pattern);
}

void BM_DemoBody_GenerateTiny(benchmark::State& state) { generateProfile(state, "tiny"); }
void BM_DemoBody_GenerateDemo(benchmark::State& state) { generateProfile(state, "demo"); }

void BM_DemoBody_Voxelise(benchmark::State& state)
{
    const Demo& d = demo();
    for (auto _ : state)
        benchmark::DoNotOptimize(voxelise(d.body, d.profile.grid, int(state.range(0))));
}

void BM_DemoBody_CastRaysOneAngle(benchmark::State& state)
{
    const Demo& d = demo();
    const Camera camera = cameraOf(sceneCamera(d.profile.grid, d.profile.imageWidth, d.profile.imageHeight), 30);
    for (auto _ : state)
        benchmark::DoNotOptimize(castRays(d.body, d.volume, camera));
}

void BM_DemoBody_ZipScene(benchmark::State& state)
{
    const std::vector<ZipEntry>& entries = sceneEntries();
    for (auto _ : state)
        benchmark::DoNotOptimize(makeZip(entries, 1));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytesOf(entries)));
}

// The peer: the same bytes in one zlib call at the same level.
void BM_DemoBody_ZlibCompress2Peer(benchmark::State& state)
{
    // Joined into one block beforehand, so the peer compresses a single stream where the zip holds
    // 18 entries.
    std::vector<std::uint8_t> all;
    for (const ZipEntry& e : sceneEntries())
        all.insert(all.end(), e.data.begin(), e.data.end());
    // compressBound() gives the largest size the result can take, so the call cannot run out of
    // room.
    std::vector<std::uint8_t> out(compressBound(uLong(all.size())));
    for (auto _ : state) {
        // Goes in as the room available and comes out as the length written, so it is set anew in
        // each round.
        uLongf size = uLongf(out.size());
        compress2(out.data(), &size, all.data(), uLong(all.size()), 6);
        benchmark::DoNotOptimize(size);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(all.size()));
}

} // namespace

// The argument is the number of threads. Wall-clock time is used because the processor time of the
// calling thread would leave out work done on others.
BENCHMARK(BM_DemoBody_GenerateTiny)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
// Runs with 2 and with 8 threads, and the fixed count of two rounds keeps the library from
// choosing its own.
BENCHMARK(BM_DemoBody_GenerateDemo)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_DemoBody_Voxelise)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DemoBody_CastRaysOneAngle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoBody_ZipScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoBody_ZlibCompress2Peer)->Unit(benchmark::kMillisecond);

} // namespace demoBodyBenchFile
