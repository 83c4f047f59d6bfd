#include "demobody/Generator.h"

#include "demobody/Anatomy.h"
#include "demobody/Documents.h"
#include "demobody/Files.h"
#include "demobody/Keys.h"
#include "demobody/Parallel.h"
#include "demobody/Png.h"
#include "demobody/Wav.h"
#include "demobody/Zip.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace fs = std::filesystem;

namespace demobody {

Profile demoProfile()
{
    Profile p;
    p.name = "demo";
    p.grid.nx = 256;
    p.grid.ny = 160;
    p.grid.nz = 240;
    p.grid.spacing = Vec3{2, 2, 5};
    p.imageWidth = 128;
    p.imageHeight = 256;
    for (int a = 0; a < 360; a += 10)
        p.angles.push_back(a);
    p.datasets.push_back({"net.halvane.plm.synthetic", "Synthetic body", 1, true, {StreamFormat{}}, {0}});
    for (const Structure& s : structures())
        if (s.id != 143) // L5 has no sound: the alert path
            p.pronunciations.push_back(s.id);
    return p;
}

Profile tinyProfile()
{
    Profile p;
    p.name = "tiny";
    p.grid.nx = 32;
    p.grid.ny = 24;
    p.grid.nz = 40;
    p.grid.spacing = Vec3{kBoxWidth / 32, kBoxDepth / 24, kBoxHeight / 40};
    p.grid.offset[0] = 3;
    p.grid.offset[2] = 7;
    p.imageWidth = 8;
    p.imageHeight = 16;
    p.angles = {0, 90, 180, 270};
    // Every reader path: both byte orders, both depth types, header lengths 16 and 0 with a
    // stray last byte; the first dataset keeps its streams in a zip, the second in a folder.
    const std::vector<StreamFormat> formats = {
        {"", false, 16, false, false},
        {"-be", true, 16, false, false},
        {"-float", false, 16, true, false},
        {"-be-float", true, 16, true, false},
        {"-h0", false, 0, false, true},
    };
    p.datasets.push_back({"net.halvane.plm.synthetic", "Synthetic body", 1, true, formats, {0, 1, 2, 3}});
    p.datasets.push_back({"net.halvane.plf.synthetic", "Synthetic body (smaller)", 0.94f, false, formats, {4, 1, 2, 3}});
    p.pronunciations = {101, 102, 103};
    p.requireCounts = false; // at 16 mm voxels the smallest organs fall between voxel centres
    return p;
}

Profile profileNamed(const std::string& name)
{
    if (name == "demo")
        return demoProfile();
    if (name == "tiny")
        return tinyProfile();
    throw std::runtime_error("unknown profile \"" + name + "\" (demo or tiny)");
}

Volume makeVolume(const Profile& profile, const DatasetPlan& dataset, const Body& body, int threads)
{
    Volume volume = voxelise(body, profile.grid, threads);
    const std::vector<std::string> failures = selfTest(body, volume, profile.requireCounts);
    if (!failures.empty()) {
        std::string message = "self-test of " + dataset.identifier + " failed:";
        for (const std::string& f : failures)
            message += "\n  " + f;
        throw std::runtime_error(message);
    }
    return volume;
}

namespace {

class Clock
{
public:
    explicit Clock(bool verbose)
        : mVerbose(verbose)
    {
    }

    void lap(const std::string& what)
    {
        const auto now = std::chrono::steady_clock::now();
        if (mVerbose)
            std::fprintf(stderr, "%8.3f s  %s\n", std::chrono::duration<double>(now - mStart).count(), what.c_str());
    }

private:
    bool mVerbose;
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

void writeVolumes(const fs::path& folder, const Volume& volume, int threads)
{
    const Grid& g = volume.grid;
    const std::size_t plane = std::size_t(g.nx) * g.ny;
    parallelFor(g.nz, threads, [&](int k) {
        const int slice = k + g.offset[2];
        writeFile(folder / colourSliceName(slice), encodeRgb(g.nx, g.ny, &volume.rgb[3 * plane * k]));
        std::vector<std::uint16_t> ids(plane);
        for (std::size_t i = 0; i < plane; ++i)
            ids[i] = std::uint16_t(volume.labels[plane * k + i]);
        writeFile(folder / labelSliceName(slice), encodeGrey16(g.nx, g.ny, ids.data()));
    });
}

void writeScene(const fs::path& folder, const Profile& profile, const DatasetPlan& plan, const Body& body,
                const Volume& volume, int threads, DatasetDescription& description, Clock& clock)
{
    const SceneCamera camera = sceneCamera(volume.grid, profile.imageWidth, profile.imageHeight);
    const int angles = int(profile.angles.size());
    std::vector<std::vector<ZipEntry>> streams(angles);
    std::vector<std::vector<std::uint8_t>> thumbnails(angles);
    parallelFor(angles, threads, [&](int i) {
        const int degrees = profile.angles[i];
        const AngleLayers layers = castRays(body, volume, cameraOf(camera, degrees));
        if (layers.maxLayers > 32767)
            throw std::runtime_error("angle " + std::to_string(degrees) + ": too many layers for a 16-bit count");
        const StreamKind kinds[] = {StreamKind::Sample, StreamKind::Depth, StreamKind::Slice};
        const char* extensions[] = {"sample", "depth", "slice"};
        for (const StreamFormat& format : plan.formats)
            for (int s = 0; s < 3; ++s)
                streams[i].push_back({angleFileName(degrees, format.suffix, extensions[s]),
                                      encodeStream(layers, kinds[s], format)});
        thumbnails[i] = thumbnail(layers);
    });
    clock.lap(plan.identifier + ": rendered angles");

    std::vector<ZipEntry> entries;
    for (int i = 0; i < angles; ++i) {
        writeFile(folder / thumbnailName(profile.angles[i]), thumbnails[i]);
        for (ZipEntry& e : streams[i])
            entries.push_back(std::move(e));
        description.angles.push_back(
            {profile.angles[i], plan.formats[plan.formatOfAngle[i % plan.formatOfAngle.size()]]});
    }
    if (plan.zipScene) {
        description.sceneDirectory = "scene.zip";
        writeFile(folder / description.sceneDirectory, makeZip(std::move(entries), threads));
    } else {
        description.sceneDirectory = "scene";
        for (const ZipEntry& e : entries)
            writeFile(folder / description.sceneDirectory / e.name, e.data);
    }
}

void writeDataset(const fs::path& folder, const Profile& profile, const DatasetPlan& plan, const Body& body,
                  const Volume& volume, int threads, Clock& clock)
{
    fs::remove_all(folder);
    writeVolumes(folder, volume, threads);
    clock.lap(plan.identifier + ": volume slices");
    DatasetDescription description{plan.identifier, plan.name, "", {}};
    writeScene(folder, profile, plan, body, volume, threads, description, clock);
    clock.lap(plan.identifier + ": scene");
    writeFile(folder / "ColorTable.xml", colourTableXml());
    writeFile(folder / "IdentifiableObjects.xml", labelDatabaseXml());
    writeFile(folder / "BoundingBoxes.xml", boundingBoxesXml(volume));
    writeFile(folder / "PelorinDataset.xml",
              datasetXml(description, volume, sceneCamera(volume.grid, profile.imageWidth, profile.imageHeight)));
    // Last: it lists every other file with its size. Unsigned: only the dataset server's key
    // may sign it (the tests sign a copy with the test signer, pelorin-sign-document).
    writeFile(folder / "manifest.xml", manifestXml(plan.name, folder));
}

void writeBundle(const fs::path& out, const Profile& profile, const Volume& firstVolume, const std::string& certificate,
                 int threads)
{
    writeFile(out / "SomadexStructures.xml", structureDatabaseXml());
    for (const ObjectDatabase& db : objectDatabases())
        writeFile(out / db.fileName, objectDatabaseXml(db));
    const std::string english = termDatabaseXml(false);
    // The bundle's English localisation, and the unlocalised copy that every language falls
    // back to.
    writeFile(out / "SomadexTerms.xml", english);
    writeFile(out / "English.lproj" / "SomadexTerms.xml", english);
    writeFile(out / "es.lproj" / "SomadexTerms.xml", termDatabaseXml(true));
    writeFile(out / "TermInfoSets.xml", termInfoSetsXml(firstVolume));
    writeFile(out / "AnatomicalStructureIdentifiableObjectDatabaseV1.xml", labelDatabaseXml());
    std::vector<ZipEntry> sounds;
    for (int id : profile.pronunciations)
        sounds.push_back({std::to_string(id) + ".wav", chime(id)});
    writeFile(out / "English.zip", makeZip(std::move(sounds), threads));
    std::vector<std::string> identifiers;
    for (const DatasetPlan& d : profile.datasets)
        identifiers.push_back(d.identifier);
    writeFile(out / "Deployment.xml", deploymentXml(identifiers, certificate));
}

} // namespace

void generate(const Options& options)
{
    const Profile profile = profileNamed(options.profile);
    const int threads = options.threads > 0 ? options.threads : defaultThreads();
    Clock clock(options.verbose);

    // The installed deployment trusts only a certificate given at packaging time; the test
    // signer is trusted only by the test profile's deployment.
    std::string certificate;
    if (!options.productionCertificate.empty())
        certificate = certificateBase64(options.productionCertificate);
    if (!options.keys.empty()) {
        const std::string test = ensureTestSigner(options.keys, options.testKeyPassphrase);
        if (profile.name == "tiny")
            certificate = test;
        clock.lap("test signer");
    }

    for (std::size_t d = 0; d < profile.datasets.size(); ++d) {
        const DatasetPlan& plan = profile.datasets[d];
        const Body body = makeBody(plan.bodyScale);
        const Volume volume = makeVolume(profile, plan, body, threads);
        clock.lap(plan.identifier + ": volumes and self-test");
        if (d == 0) {
            writeBundle(options.out, profile, volume, certificate, threads);
            clock.lap("anatomy files");
        }
        writeDataset(options.out / "data" / plan.identifier, profile, plan, body, volume, threads, clock);
        clock.lap(plan.identifier + ": written");
    }
}

} // namespace demobody
