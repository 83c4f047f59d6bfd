#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Core/Application/cExitStatus.h"
#include "Core/Objects/cPoolScope.h"
#include "Geometry/cVectorList.h"
#include "Graphics/Models/cModelParserFactory.h"
#include "Graphics/Objects/cVertexList.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Producers/cFileInputStreamProducer.h"

#ifdef ZEB_HAVE_TINYOBJLOADER
#include <tiny_obj_loader.h>
#endif

namespace modelParseBench {

namespace {

namespace fs = std::filesystem;

// A grid of 708 by 708 vertices with texture coordinates and normals, its 707 by 707 cells
// written as two "v/t/n" triangles each: 999698 faces, about 60 MB. Made once per run in a
// private folder and removed at the end; never kept.
constexpr int SIDE = 708;
constexpr int FACES = 2 * (SIDE - 1) * (SIDE - 1);

struct sModelFile
{
    fs::path folder;
    fs::path file;
    std::uintmax_t size = 0;

    sModelFile()
    {
        std::string pattern = (fs::temp_directory_path() / "zeb-model-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        folder = pattern;
        file = folder / "grid.obj";
        std::ofstream out(file, std::ios::binary);
        char line[256];
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x) {
                const double height = 0.25 * ((x * 7 + y * 3) % 5) + 0.001 * x;
                std::snprintf(line, sizeof(line), "v %.6f %.6f %.6f\nvt %.6f %.6f\nvn 0.000000 0.000000 1.000000\n",
                              x * 0.01, y * 0.01, height, static_cast<double>(x) / (SIDE - 1),
                              static_cast<double>(y) / (SIDE - 1));
                out << line;
            }
        for (int y = 0; y + 1 < SIDE; ++y)
            for (int x = 0; x + 1 < SIDE; ++x) {
                const int a = y * SIDE + x + 1;
                const int b = a + 1;
                const int c = a + SIDE + 1;
                const int d = a + SIDE;
                std::snprintf(line, sizeof(line), "f %d/%d/%d %d/%d/%d %d/%d/%d\nf %d/%d/%d %d/%d/%d %d/%d/%d\n", a, a,
                              a, b, b, b, c, c, c, a, a, a, c, c, c, d, d, d);
                out << line;
            }
        out.close();
        size = fs::file_size(file);
    }
    ~sModelFile()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

sModelFile& modelFile()
{
    static sModelFile made;
    return made;
}

// Resident memory in kB from /proc/self/status: the current size or the peak since the last
// reset.
long long residentKB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::stoll(line.substr(key.size()));
    return 0;
}

// The peak resident memory of one call above what was resident before it, in MB.
template <class tWork>
double peakMB(tWork work)
{
    std::ofstream("/proc/self/clear_refs") << "5"; // resets the peak to the current size
    const long long before = residentKB("VmRSS");
    work();
    return static_cast<double>(residentKB("VmHWM") - before) / 1024.0;
}

void report(benchmark::State& state, double peak)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * modelFile().size));
    state.counters["faces"] = FACES;
    state.counters["peak_MB"] = peak;
    state.counters["file_MB"] = static_cast<double>(modelFile().size) / (1 << 20);
}

// One model file read into its scene graph, as an object model reads it.
bool parseWithModelParser(const fs::path& file)
{
    zebCore::cPoolScope pool;
    zebTypes::tPointer<zebIO::cFileInputStreamProducer> producer(new zebIO::cFileInputStreamProducer(
        zebIO::cUNCPath(zebCore::cStringBase((file.parent_path().string() + "/").c_str()))));
    zebTypes::tPointer<zebGraphics::cModelParser> parser(
        zebGraphics::cModelParserFactory::createParser(zebIO::cURI("grid.obj"), producer.get()));
    if (!parser)
        return false;
    parser->run();
    const zebGraphics::cSceneGraph* graph = parser->getSceneGraph();
    return parser->getExitStatus() == zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get() && graph != nullptr;
}

// Runs the reading of the model file, which answers whether it read it whole, and reports its
// speed and the peak memory of the largest run.
template <class tRead>
void measure(benchmark::State& state, tRead read)
{
    sModelFile& f = modelFile();
    if (f.size == 0) {
        state.SkipWithError("the model file could not be written");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        bool parsed = false;
        peak = std::max(peak, peakMB([&] { parsed = read(f.file); }));
        if (!parsed)
            state.SkipWithError("the model was not read whole");
    }
    report(state, peak);
}

} // namespace

// Reading a one-million-face OBJ file into the mesh lists.
void BM_OBJParse(benchmark::State& state) { measure(state, parseWithModelParser); }
BENCHMARK(BM_OBJParse)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

#ifdef ZEB_HAVE_TINYOBJLOADER
// The same file read by tinyobjloader (triangulating, as the parser splits polygons).
void BM_OBJParse_tinyobjloader(benchmark::State& state)
{
    measure(state, [](const fs::path& file) {
        tinyobj::ObjReader reader;
        tinyobj::ObjReaderConfig config;
        config.triangulate = true;
        return reader.ParseFromFile(file.string(), config) && !reader.GetShapes().empty() &&
               reader.GetShapes()[0].mesh.indices.size() == static_cast<std::size_t>(FACES) * 3;
    });
}
BENCHMARK(BM_OBJParse_tinyobjloader)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
#endif

} // namespace modelParseBench
