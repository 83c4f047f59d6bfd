/*
 * Makes a whole output tree from a named profile: the phantom if asked for, the anatomy files, and
 * one folder for each dataset. generate drives it; each dataset goes from body to checked volume
 * to slices, rendered scene and documents. Brick files are packed while the rest goes on, so
 * writeDataset and writePhantom return a PendingFolder, and generate finishes these at the end. A
 * DatasetDescription gathers what writeScene decides until datasetXml writes it down. Nothing may
 * change a dataset folder after its manifest is written.
 */
#include "demobody/Generator.h"

#include "demobody/Anatomy.h"
#include "demobody/Documents.h"
#include "demobody/Files.h"
#include "demobody/Keys.h"
#include "demobody/Models.h"
#include "demobody/Pack.h"
#include "demobody/Parallel.h"
#include "demobody/Png.h"
#include "demobody/Wav.h"
#include "demobody/Zip.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;

namespace demobody {

// The grid covers 512 × 320 × 1200 mm (256 × 2, 160 × 2, 240 × 5), and angles 0 to 350 in steps of
// 10 make 36 pictures.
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
    p.datasets.push_back({"net.halvane.plm.synthetic", "Synthetic body", 1, true, true, {StreamFormat{}}, {0}});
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
    // The box is divided by the voxel counts, so the grid spans the whole box; a changed count
    // above needs the same change here.
    p.grid.spacing = Vec3{kBoxWidth / 32, kBoxDepth / 24, kBoxHeight / 40};
    // With a z offset of 7 and 40 planes, slice files run from 0007.png to 0046.png; a storage
    // index used without its offset names a wrong or missing file.
    p.grid.offset[0] = 3;
    p.grid.offset[2] = 7;
    p.imageWidth = 8;
    p.imageHeight = 16;
    p.angles = {0, 90, 180, 270};
    // Every reader path: both byte orders, both depth types, header lengths 16 and 0 with a
    // stray last byte; the first dataset keeps its volumes in brick files and its streams in a
    // zip, the second one PNG per slice and a folder.
    const std::vector<StreamFormat> formats = {
        {"", false, 16, false, false},
        {"-be", true, 16, false, false},
        {"-float", false, 16, true, false},
        {"-be-float", true, 16, true, false},
        {"-h0", false, 0, false, true},
    };
    // The last list picks a format for each angle in turn: 0, 90, 180 and 270 take the plain, -be,
    // -float and -be-float streams. The second dataset starts with index 4 instead, so that
    // between them all five formats are named by a dataset file.
    p.datasets.push_back({"net.halvane.plm.synthetic", "Synthetic body", 1, true, true, formats, {0, 1, 2, 3}});
    p.datasets.push_back(
        {"net.halvane.plf.synthetic", "Synthetic body (smaller)", 0.94f, false, false, formats, {4, 1, 2, 3}});
    p.pronunciations = {101, 102, 103};
    p.requireCounts = false; // at 16 mm voxels the smallest organs fall between voxel centres
    p.phantom = true;
    p.modelSegments = 8; // the 8 x 16 pictures need no finer model
    return p;
}

// No two axes share a count, a spacing or an offset, so a swap of axes anywhere changes the
// result.
Grid phantomGrid()
{
    Grid g;
    g.nx = 20;
    g.ny = 16;
    g.nz = 12;
    g.spacing = Vec3{2, 1.5f, 3};
    g.offset[0] = 2;
    g.offset[1] = 1;
    g.offset[2] = 3;
    return g;
}

// Fills a gel block with label 0 and sets marker cubes 1 to 3 at the origin, the far x end and the
// far y end, all at the low z end, so a flip of any axis moves a marker. The label statistics and
// body bounds are not worked out here, so do not pass this volume to functions that read them.
Volume phantomVolume()
{
    Volume v;
    v.grid = phantomGrid();
    const Grid& g = v.grid;
    v.labels.assign(g.voxels(), 0);
    v.rgb.resize(g.voxels() * 3);
    for (std::size_t i = 0; i < g.voxels(); ++i) {
        v.rgb[3 * i] = kGel.r;
        v.rgb[3 * i + 1] = kGel.g;
        v.rgb[3 * i + 2] = kGel.b;
    }
    const int corners[3][3] = {{0, 0, 0}, {g.nx - kPhantomMarker, 0, 0}, {0, g.ny - kPhantomMarker, 0}};
    for (int m = 0; m < 3; ++m)
        for (int k = 0; k < kPhantomMarker; ++k)
            for (int j = 0; j < kPhantomMarker; ++j)
                for (int i = 0; i < kPhantomMarker; ++i) {
                    const std::size_t at = g.index(corners[m][0] + i, corners[m][1] + j, corners[m][2] + k);
                    v.labels[at] = std::int16_t(m + 1);
                    v.rgb[3 * at] = kPhantomColours[m].r;
                    v.rgb[3 * at + 1] = kPhantomColours[m].g;
                    v.rgb[3 * at + 2] = kPhantomColours[m].b;
                }
    return v;
}

Profile profileNamed(const std::string& name)
{
    if (name == "demo")
        return demoProfile();
    if (name == "tiny")
        return tinyProfile();
    throw std::runtime_error("unknown profile \"" + name + "\" (demo or tiny)");
}

// Checks the volume before anything is written from it: generate calls this ahead of writeBundle
// and writeDataset. All failures go into one message, so a single run shows every one of them.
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

// Each lap prints the time since the clock was made, not since the lap before: steps ending after
// 2 s and 5 s show 2.000 and 5.000.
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

// One PNG per axial slice; stored (uncompressed) when they only feed the packer.
void writeSlices(const fs::path& folder, const Volume& volume, int threads, bool stored)
{
    const Grid& g = volume.grid;
    const std::size_t plane = std::size_t(g.nx) * g.ny;
    // Each plane is a task that only reads the volume and writes two files with its own number, so
    // the tasks share no data they change. Plane k starts at voxel nx × ny × k, and at three times
    // that in rgb.
    parallelFor(g.nz, threads, [&](int k) {
        const int slice = k + g.offset[2];
        writeFile(folder / colourSliceName(slice), encodeRgb(g.nx, g.ny, &volume.rgb[3 * plane * k], stored));
        std::vector<std::uint16_t> ids(plane);
        // The 16-bit picture keeps labels 0 to 32767 as they are; a negative one would wrap, -1 to
        // 65535.
        for (std::size_t i = 0; i < plane; ++i)
            ids[i] = std::uint16_t(volume.labels[plane * k + i]);
        writeFile(folder / labelSliceName(slice), encodeGrey16(g.nx, g.ny, ids.data(), stored));
    });
}

fs::path packer(const Options& options, const std::string& what)
{
    if (options.volumepack.empty())
        throw std::runtime_error(what + " keeps its volumes in brick files: give --volumepack with the path of "
                                        "tools/volumepack's program");
    return options.volumepack;
}

// Renders the angles in parallel into memory, then writes them one after another. It also
// completes the description with the scene directory and the angle entries, so it must run before
// datasetXml.
void writeScene(const fs::path& folder, const Profile& profile, const DatasetPlan& plan, const Body& body,
                const Volume& volume, int threads, DatasetDescription& description, Clock& clock)
{
    const SceneCamera camera = sceneCamera(volume.grid, profile.imageWidth, profile.imageHeight);
    const int angles = int(profile.angles.size());
    // One slot for each angle, sized beforehand: tasks write only their own slot, and the files
    // come out in profile order whichever task ends first.
    std::vector<std::vector<ZipEntry>> streams(angles);
    std::vector<std::vector<std::uint8_t>> thumbnails(angles);
    parallelFor(angles, threads, [&](int i) {
        const int degrees = profile.angles[i];
        const AngleLayers layers = castRays(body, volume, cameraOf(camera, degrees));
        if (layers.maxLayers > 32767)
            throw std::runtime_error("angle " + std::to_string(degrees) + ": too many layers for a 16-bit count");
        const StreamKind kinds[] = {StreamKind::Sample, StreamKind::Depth, StreamKind::Slice};
        const char* extensions[] = {"sample", "depth", "slice"};
        // Each angle is encoded in every format of the plan, not only the one the dataset file
        // names: 4 angles, 5 formats and 3 kinds make 60 streams for a tiny dataset.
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
        // The format list repeats when there are more angles than entries: with {0} all 36 demo
        // angles take format 0. The list must not be empty, and its values must be valid indices
        // into the formats.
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

// A folder whose volumes are being packed: what is left to do once the packers end. The
// packers run beside the rest of the generation, which they need not wait for.
class PendingFolder
{
public:
    PendingFolder(fs::path folder, std::unique_ptr<VolumePacking> packing, bool removeSlices, std::string manifest)
        : mFolder(std::move(folder))
        , mPacking(std::move(packing))
        , mRemoveSlices(removeSlices)
        , mManifest(std::move(manifest))
    {
    }

    // Call once, after everything else in the folder is written. The order matters: slices may go
    // only when the packers have read them, and the manifest needs the finished brick files and
    // must not list slices that are then deleted.
    void finish()
    {
        // Without packers the slices are the dataset's volumes, so they stay even when
        // mRemoveSlices is set, as writeDataset always sets it.
        if (mPacking) {
            mPacking->wait();
            if (mRemoveSlices)
                fs::remove_all(mFolder / "slices");
        }
        // Last: it lists every other file with its size. Unsigned: only the dataset server's
        // key may sign it (the tests sign a copy with the test signer, pelorin-sign-document).
        if (!mManifest.empty())
            writeFile(mFolder / "manifest.xml", manifestXml(mManifest, mFolder));
    }

private:
    fs::path mFolder;
    std::unique_ptr<VolumePacking> mPacking;
    bool mRemoveSlices;
    std::string mManifest; // the dataset's name; empty: no manifest
};

PendingFolder writeDataset(const fs::path& folder, const Options& options, const Profile& profile,
                           const DatasetPlan& plan, const Body& body, const Volume& volume, int threads, Clock& clock)
{
    // A file left from an earlier run would otherwise be listed in the manifest, which takes in
    // all it finds.
    fs::remove_all(folder);
    const VolumeStorage storage = plan.bricks ? VolumeStorage::Bricks : VolumeStorage::SlicedPng;
    // Brick files are packed from slices that the packer reads while the scene is rendered,
    // and that are then removed.
    const fs::path volumepack = plan.bricks ? packer(options, plan.identifier) : fs::path();
    writeSlices(folder, volume, threads, plan.bricks);
    std::unique_ptr<VolumePacking> packing;
    if (plan.bricks)
        packing = std::make_unique<VolumePacking>(volumepack, folder, volume.grid, plan.identifier);
    clock.lap(plan.identifier + ": volume slices");
    DatasetDescription description{plan.identifier, plan.name, storage, "", {}, ""};
    writeScene(folder, profile, plan, body, volume, threads, description, clock);
    clock.lap(plan.identifier + ": scene");
    writeFile(folder / "ColorTable.xml", colourTableXml());
    writeFile(folder / "IdentifiableObjects.xml", labelDatabaseXml());
    writeFile(folder / "BoundingBoxes.xml", boundingBoxesXml(volume));
    // The rotation model in the world frame of the scene's camera: a voxel's volume
    // coordinate is its millimetres over the spacing, less a half, plus the offset, and the
    // volume transform scales that by the spacing and moves it.
    const SceneCamera camera = sceneCamera(volume.grid, profile.imageWidth, profile.imageHeight);
    const Grid& g = volume.grid;
    // Offset and half voxel are the same for every point, so they fold into one shift: scale 2,
    // offset 3 and translation 0 give 2 × (3 - 0.5) = 5.
    const Vec3 toWorld{camera.scale.x * (float(g.offset[0]) - 0.5f) + camera.translation.x,
                       camera.scale.y * (float(g.offset[1]) - 0.5f) + camera.translation.y,
                       camera.scale.z * (float(g.offset[2]) - 0.5f) + camera.translation.z};
    const Vec3 box{g.spacing.x * float(g.nx), g.spacing.y * float(g.ny), g.spacing.z * float(g.nz)};
    writeFile(folder / kBodyModelFileName, bodyObj(body.outline, box, toWorld, profile.modelSegments));
    writeFile(folder / kBodyMaterialFileName, bodyMtl());
    description.rotationModel = kBodyModelFileName;
    writeFile(folder / "PelorinDataset.xml", datasetXml(description, volume, camera));
    return PendingFolder(folder, std::move(packing), true, plan.name);
}

// The phantom in both forms: its slices stay beside the brick files packed from them.
PendingFolder writePhantom(const fs::path& folder, const Options& options, int threads)
{
    // Asked for first, so that a missing path throws before the old folder is removed.
    const fs::path volumepack = packer(options, "the orientation phantom");
    fs::remove_all(folder);
    const Volume volume = phantomVolume();
    writeSlices(folder, volume, threads, false);
    auto packing = std::make_unique<VolumePacking>(volumepack, folder, volume.grid, "phantom");
    writeFile(folder / "PhantomSlices.xml", volumeDatasetXml(volume.grid, VolumeStorage::SlicedPng));
    writeFile(folder / "PhantomBricks.xml", volumeDatasetXml(volume.grid, VolumeStorage::Bricks));
    return PendingFolder(folder, std::move(packing), false, "");
}

// firstVolume serves only the measurements in TermInfoSets.xml; these therefore describe the first
// dataset, even when another has a smaller body. The rest comes from the tables, the profile and
// the certificate.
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
    writeFile(out / kModelsFileName, modelsXml());
    writeFile(out / kArrowModelFileName, arrowObj());
    writeFile(out / kArrowMaterialFileName, arrowMtl());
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
    // ensureTestSigner runs for any profile once options.keys is set, but only the tiny one uses
    // the result, and there it replaces a production certificate given as well.
    if (!options.keys.empty()) {
        const std::string test = ensureTestSigner(options.keys, options.testKeyPassphrase);
        if (profile.name == "tiny")
            certificate = test;
        clock.lap("test signer");
    }

    // The phantom first: its packers then run while the datasets are made.
    std::vector<PendingFolder> pending;
    if (profile.phantom)
        pending.push_back(writePhantom(options.out / "phantom", options, threads));
    for (std::size_t d = 0; d < profile.datasets.size(); ++d) {
        const DatasetPlan& plan = profile.datasets[d];
        // Body and volume last for one round of the loop, while the pending folder outlives them,
        // so it must hold no reference to either.
        const Body body = makeBody(plan.bodyScale);
        const Volume volume = makeVolume(profile, plan, body, threads);
        clock.lap(plan.identifier + ": volumes and self-test");
        // The anatomy files are written once, from the first dataset's volume; a profile without
        // datasets would get none.
        if (d == 0) {
            writeBundle(options.out, profile, volume, certificate, threads);
            clock.lap("anatomy files");
        }
        pending.push_back(
            writeDataset(options.out / "data" / plan.identifier, options, profile, plan, body, volume, threads, clock));
        clock.lap(plan.identifier + ": written");
    }
    // Manifests appear only here, so a run that stops earlier leaves its dataset folders without
    // one.
    for (PendingFolder& folder : pending)
        folder.finish();
    clock.lap("brick volumes packed, manifests written");
}

} // namespace demobody
