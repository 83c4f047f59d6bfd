/*
 * Builds the XML documents of the bundle and of a dataset folder as strings, from the anatomy
 * tables and from a voxelised volume. Each public function makes its own Xml writer and closes
 * what it opened before it returns the text; the private write functions add an element tree at
 * the place where the caller's writer stands. Ids tie the documents together: labels name
 * structures, structures and groups name terms. Only manifestXml reads the disk, so it has to run
 * after the rest of its folder is written.
 */
#include "demobody/Documents.h"

#include "demobody/Files.h"
#include "demobody/Models.h"
#include "demobody/Pack.h"
#include "demobody/Xml.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <stdexcept>

namespace fs = std::filesystem;

namespace demobody {

namespace {

const char* const kStructureList = "zebSomadex::cAnatomicalObject*";

// Writes one structure and, by recursion, everything below it, with siblings in table order. A
// structure whose parent is neither 0 nor in the table is never reached. Parent links must not
// form a loop, and id 0 must stay unused: its scan would find the roots, itself among them, and
// never end.
void writeStructure(Xml& x, const Structure& s)
{
    x.open("AnatomicalStructure", {{"namespace", "Somadex"}});
    x.integer("id", s.id);
    x.string("laterality", s.bilateral ? "bilateral" : "unilateral");
    x.integer("anatomical term id", s.termId);
    // The list is opened at the first child, so a leaf gets no empty ArrayList; the flag then
    // tells whether there is a list to close before the structure itself.
    bool hasChildren = false;
    for (const Structure& child : structures())
        if (child.parent == s.id) {
            if (!hasChildren)
                x.open("ArrayList", {{"namespace", "Core"}, {"property", "anatomical objects"}, {"template", kStructureList}});
            hasChildren = true;
            writeStructure(x, child);
        }
    if (hasChildren)
        x.close();
    x.close();
}

struct Term
{
    std::string name;
    std::string extended;
};

// Collects the terms of one language, keyed by term id. A later entry replaces an earlier one with
// the same id, so names from the object databases win over those of structures. The map also gives
// ascending ids, whatever the order of the tables.
std::map<int, Term> terms(bool spanish)
{
    std::map<int, Term> list;
    for (const Structure& s : structures()) {
        const std::string& name = spanish ? s.spanish : s.english;
        if (!name.empty())
            list[s.termId] = {name, spanish ? s.extendedSpanish : s.extendedEnglish};
    }
    for (const ObjectDatabase& db : objectDatabases()) {
        const char* name = spanish ? db.spanish : db.english;
        if (name)
            list[db.nameTermId] = {name, ""};
        for (const Group& group : db.groups)
            list[group.termId] = {spanish ? group.spanish : group.english, ""};
    }
    return list;
}

// Walks up the parent links. A structure counts as its own descendant, so a label set directly on
// the ancestor matches too. A null s, or a parent missing from the table, gives false.
bool descendsFrom(const Structure* s, int ancestor)
{
    for (; s; s = s->parent ? findStructure(s->parent) : nullptr)
        if (s->id == ancestor)
            return true;
    return false;
}

std::string fixed1(double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.1f", value);
    return text;
}

void writeInfoDatabase(Xml& x, const std::string& property, const std::string& name, const std::string& identifier,
                       const std::vector<std::pair<int, std::string>>& infos)
{
    x.open("AnatomicalTermInfoDatabase", {{"namespace", "Somadex"}, {"property", property}});
    x.string("name", name);
    x.string("identifier", identifier);
    x.source("language", "zebCore::Language::ENGLISH");
    x.open("ArrayList", {{"namespace", "Core"},
                         {"property", "anatomical term infos"},
                         {"template", "zebSomadex::cAnatomicalTermInfo*"}});
    for (const auto& [id, info] : infos) {
        x.open("AnatomicalTermInfo", {{"namespace", "Somadex"}});
        x.integer("id", id);
        x.string("info", info);
        x.close();
    }
    x.close();
    x.close();
}

void writeInfoSet(Xml& x, const std::string& name, const std::string& identifier,
                  const std::vector<std::pair<int, std::string>>& normal,
                  const std::vector<std::pair<int, std::string>>& extended)
{
    x.open("AnatomicalTermInfoSet", {{"namespace", "Somadex"}});
    x.string("name", name);
    writeInfoDatabase(x, "anatomical term info database", name, identifier, normal);
    writeInfoDatabase(x, "extended anatomical term info database", name + " (extended)", identifier + ".extended",
                      extended);
    x.close();
}

// Turns a storage index into a volume coordinate by adding the grid's offset: index 4,0,5 with
// offset 2,1,3 gives "6,1,8".
std::string pointText(const int p[3], const int offset[3])
{
    return std::to_string(p[0] + offset[0]) + "," + std::to_string(p[1] + offset[1]) + "," +
           std::to_string(p[2] + offset[2]);
}

// Holds what the angles of the scene share. The eye is left out: datasetXml writes it for each
// angle in a block of its own.
void writeRenderParameters(Xml& x, const Volume& volume, const SceneCamera& c)
{
    const Grid& g = volume.grid;
    x.open("RenderParameters", {{"namespace", "Imaging"}, {"property", "render parameters"}});
    x.open("Dimension2", {{"namespace", "Math"}, {"property", "dimension"}, {"template", "Int"}});
    x.empty("Int", {{"property", "width"}, {"value", std::to_string(c.width)}});
    x.empty("Int", {{"property", "height"}, {"value", std::to_string(c.height)}});
    x.close();
    x.number("scale", 1.0f);
    // Only scale, then translation, can be read into a transform.
    x.open("Transform", {{"namespace", "Math"}, {"property", "volume transform"}, {"template", "Float"}});
    x.floats3("Vector3", "scale", c.scale.x, c.scale.y, c.scale.z);
    x.floats3("Tuple3", "translation", c.translation.x, c.translation.y, c.translation.z);
    x.close();
    x.open("BoundingBox", {{"namespace", "Geometry"}, {"property", "bounding box"}});
    x.floats3("Point3", "minimum point", float(volume.bodyMin[0] + g.offset[0]), float(volume.bodyMin[1] + g.offset[1]),
              float(volume.bodyMin[2] + g.offset[2]));
    x.floats3("Point3", "maximum point", float(volume.bodyMax[0] + g.offset[0]), float(volume.bodyMax[1] + g.offset[1]),
              float(volume.bodyMax[2] + g.offset[2]));
    x.close();
    x.number("near plane", c.nearPlane);
    x.number("far plane", c.farPlane);
    x.number("field of view", c.fieldOfView);
    x.floats3("Point3", "target", c.target.x, c.target.y, c.target.z);
    x.floats3("Vector3", "up", c.up.x, c.up.y, c.up.z);
    x.close();
}

// The folder has to be the one used by colourSliceName or labelSliceName, whose four digits the #
// signs stand for. With offset 3 and 12 planes the range is "3-14", both ends included, for files
// 0003.png to 0014.png.
void writeSlicedVolume(Xml& x, const std::string& property, const std::string& folder, const Grid& g)
{
    x.open("SlicedPNGVolume", {{"namespace", "Imaging"}, {"property", property}});
    x.source("input stream producer", "this.input stream producer");
    x.string("name", "slices/" + folder + "/####.png");
    // Files are numbered by their axial volume coordinate: offset.z + storage z.
    x.string("slices", std::to_string(g.offset[2]) + "-" + std::to_string(g.offset[2] + g.nz - 1));
    x.ints3("Point3", "offset", g.offset[0], g.offset[1], g.offset[2]);
    x.floats3("Vector3", "scale", g.spacing.x, g.spacing.y, g.spacing.z);
    x.close();
}

// A brick volume: its file's header gives the dimension and the scale; the offset is the
// dataset's own registration.
void writeBrickVolume(Xml& x, const std::string& element, const std::string& property, const std::string& path,
                      const Grid& g)
{
    // The path is split at its last separator: volumes/color.c6bv becomes directory volumes and
    // name color.c6bv. generic_string keeps "/" as separator on every platform.
    const fs::path file(path);
    x.open(element, {{"namespace", "Imaging"}, {"property", property}});
    x.source("input stream producer", "this.input stream producer");
    x.string("data directory", file.parent_path().generic_string());
    x.string("name", file.filename().generic_string());
    x.ints3("Point3", "offset", g.offset[0], g.offset[1], g.offset[2]);
    x.close();
}

// Both forms fill the same two properties with different element types. The storage given must
// match the files that the caller puts in the folder.
void writeVolumeDataset(Xml& x, const Grid& g, VolumeStorage storage)
{
    x.open("VolumeDataset", {{"namespace", "Imaging"}, {"property", "volume dataset"}});
    if (storage == VolumeStorage::Bricks) {
        writeBrickVolume(x, "Color6BitVolume", "color volume", colourBrickName(), g);
        writeBrickVolume(x, "MBVVolume", "identifiable object volume", labelBrickName(), g);
    } else {
        writeSlicedVolume(x, "color volume", "color", g);
        writeSlicedVolume(x, "identifiable object volume", "labels", g);
    }
    x.close();
}

} // namespace

std::string structureDatabaseXml()
{
    Xml x;
    x.open("SerializedObjects");
    x.open("AnatomicalStructureDatabase", {{"namespace", "Somadex"}});
    x.string("name", "Synthetic body structures");
    x.string("identifier", kStructureDatabaseIdentifier);
    x.open("ArrayList", {{"namespace", "Core"}, {"property", "anatomical objects"}, {"template", kStructureList}});
    for (const Structure& s : structures())
        if (s.parent == 0)
            writeStructure(x, s);
    x.close();
    x.close();
    x.close();
    return x.str();
}

std::string objectDatabaseXml(const ObjectDatabase& db)
{
    Xml x;
    x.open("AnatomicalObjectDatabase");
    x.text("NameId", std::to_string(db.nameTermId));
    x.text("Identifier", db.identifier);
    x.text("AnatomicalStructureDatabaseIdentifier", kStructureDatabaseIdentifier);
    x.open("AnatomicalObjects");
    for (const Group& group : db.groups) {
        x.open("AnatomicalObject");
        x.text("AnatomicalTermId", std::to_string(group.termId));
        x.open("AnatomicalObjects");
        for (int id : group.structures) {
            x.open("AnatomicalStructureProxy");
            x.text("AnatomicalStructureId", std::to_string(id));
            x.close();
        }
        x.close();
        x.close();
    }
    x.close();
    x.close();
    return x.str();
}

// Both languages carry the same database identifier. A structure without a name in one language is
// absent from that list, so the two files can hold different sets of ids.
std::string termDatabaseXml(bool spanish)
{
    Xml x;
    x.open("AnatomicalTermDatabase", {{"xml:lang", spanish ? "es" : "en"}});
    x.text("Name", spanish ? "Términos del cuerpo sintético" : "Synthetic body terms");
    x.text("Identifier", kTermDatabaseIdentifier);
    x.text("Left", spanish ? "izquierdo" : "Left");
    x.text("Right", spanish ? "derecho" : "Right");
    x.open("AnatomicalTerms");
    for (const auto& [id, term] : terms(spanish)) {
        x.open("AnatomicalTerm");
        x.text("Id", std::to_string(id));
        x.text("Name", term.name);
        if (!term.extended.empty())
            x.text("ExtendedName", term.extended);
        x.close();
    }
    x.close();
    x.close();
    return x.str();
}

// Every structure gets an overview and a detail text, but volume and extent only where it has
// voxels. The counts come from volume.stats, which needs an entry for each label id in the table;
// no voxel is read here.
std::string termInfoSetsXml(const Volume& volume)
{
    const Grid& g = volume.grid;
    // Cubic millimetres over 1000 give millilitres. At 2 × 2 × 5 mm a voxel is 0.02 ml, so 1500
    // voxels print as 30.0 ml. The cast makes the whole product run in double.
    const double voxelMl = double(g.spacing.x) * g.spacing.y * g.spacing.z / 1000;
    std::vector<std::pair<int, std::string>> overview, details, measured, extents;
    for (const Structure& s : structures()) {
        overview.push_back({s.termId, s.english + ": " + s.description + "."});
        details.push_back({s.termId, s.english + " (structure " + std::to_string(s.id) + ") is " + s.description +
                                         " in the synthetic demo body. The body is made of simple shapes for "
                                         "testing the program; it is not anatomy to learn from."});
        std::int64_t count = 0;
        // Start values that any real index replaces. They never reach the text, since a structure
        // without voxels is skipped before the extents are worked out.
        int min[3] = {1 << 30, 1 << 30, 1 << 30}, max[3] = {-1, -1, -1};
        for (const Label& l : labels()) {
            const LabelStats& st = volume.stats[l.id];
            // A label counts for its own structure and for each ancestor, so a parent's volume
            // includes its parts. Left and right labels of one structure are joined too: one sum,
            // and one box round both with the gap between them.
            if (!st.count || !descendsFrom(findStructure(l.structure), s.id))
                continue;
            count += st.count;
            for (int a = 0; a < 3; ++a) {
                min[a] = std::min(min[a], st.min[a]);
                max[a] = std::max(max[a], st.max[a]);
            }
        }
        // On a coarse grid an organ can miss all voxel centres; it then keeps its overview but
        // gets no measurement, rather than a volume of 0.
        if (!count)
            continue;
        measured.push_back({s.termId, "Volume " + fixed1(count * voxelMl) + " ml, counted in the label volume."});
        // Both bounds are inclusive, hence the 1: indices 10 to 14 at 2 mm make 5 voxels, or 10
        // mm.
        const float size[3] = {(max[0] - min[0] + 1) * g.spacing.x, (max[1] - min[1] + 1) * g.spacing.y,
                               (max[2] - min[2] + 1) * g.spacing.z};
        extents.push_back({s.termId, "Extent " + fixed1(size[0]) + " × " + fixed1(size[1]) + " × " + fixed1(size[2]) +
                                         " mm (right to left, back to front, top to bottom)."});
    }
    Xml x;
    x.open("SerializedObjects");
    writeInfoSet(x, "Overview", "net.halvane.somadex.synthetic.info.overview", overview, details);
    writeInfoSet(x, "Measurements", "net.halvane.somadex.synthetic.info.measurements", measured, extents);
    x.close();
    return x.str();
}

// Maps each voxel value to a structure and a side. It depends on the label table alone, so the
// bundle and each dataset folder get the same content.
std::string labelDatabaseXml()
{
    Xml x;
    x.open("AnatomicalStructureIdentifiableObjectDatabase");
    x.text("Name", "Synthetic body labels");
    x.text("Identifier", "net.halvane.somadex.synthetic.labels");
    x.text("AnatomicalStructureDatabaseIdentifier", kStructureDatabaseIdentifier);
    for (const Label& l : labels()) {
        x.open("AnatomicalStructureIdentifiableObject");
        x.text("ID", std::to_string(l.id));
        x.text("AnatomicalStructureID", std::to_string(l.structure));
        x.text("Side", sideText(l.side));
        x.close();
    }
    x.close();
    return x.str();
}

std::string deploymentXml(const std::vector<std::string>& identifiers, const std::string& certificate)
{
    Xml x;
    x.open("SerializedObjects");
    x.open("ArrayList",
           {{"namespace", "Core"}, {"property", "datasets"}, {"template", "zebImaging::cNetworkDatasetReference*"}});
    for (const std::string& id : identifiers) {
        x.open("NetworkDatasetReference", {{"namespace", "Imaging"}});
        x.string("identifier", id);
        // Matches the version that datasetXml writes for the same reference; change both together.
        x.version("version", "1.0");
        x.close();
    }
    x.close();
    // Without a certificate the whole element is left out, so the document never holds an empty
    // key.
    if (!certificate.empty())
        x.string("SecureDocumentCertificateKey", certificate);
    x.close();
    return x.str();
}

// The label id is the key, so a voxel value looks up its colour directly. The four numbers follow
// the order that ColorSpace announces.
std::string colourTableXml()
{
    Xml x;
    x.open("ColorTable");
    x.text("ColorSpace", "RGBA");
    for (const Label& l : labels()) {
        x.open("ColorTableEntry");
        x.text("key", std::to_string(l.id));
        x.text("value", std::to_string(l.table.r) + "," + std::to_string(l.table.g) + "," +
                            std::to_string(l.table.b) + "," + std::to_string(l.table.a));
        x.close();
    }
    x.close();
    return x.str();
}

// Gives each label the inclusive bounds from its statistics, in volume coordinates. A label with
// no voxels gets no entry, so a reader must allow for missing keys.
std::string boundingBoxesXml(const Volume& volume)
{
    Xml x;
    x.open("IdentifiableObjectBoundingBoxStore");
    for (const Label& l : labels()) {
        const LabelStats& s = volume.stats[l.id];
        if (!s.count)
            continue;
        x.open("IdentifiableObjectBoundingBox");
        x.text("key", std::to_string(l.id));
        x.open("value");
        x.text("minimum", pointText(s.min, volume.grid.offset));
        x.text("maximum", pointText(s.max, volume.grid.offset));
        x.close();
        x.close();
    }
    x.close();
    return x.str();
}

// Pads the angle to at least three digits: 90 with suffix -be and extension depth gives
// 090-be.depth. writeScene names its files through this function too, so file and reference agree.
std::string angleFileName(int degrees, const std::string& suffix, const char* extension)
{
    char name[16];
    std::snprintf(name, sizeof(name), "%03d", degrees);
    return name + suffix + "." + extension;
}

std::string thumbnailName(int degrees) { return "thumbnails/" + angleFileName(degrees, "", "png"); }

// The slice is the volume coordinate, with the grid's offset already added, not the storage index.
// Folder and digits must agree with the pattern written by writeSlicedVolume.
std::string colourSliceName(int slice)
{
    char name[32];
    std::snprintf(name, sizeof(name), "slices/color/%04d.png", slice);
    return name;
}

std::string labelSliceName(int slice)
{
    char name[32];
    std::snprintf(name, sizeof(name), "slices/labels/%04d.png", slice);
    return name;
}

// The description has to be complete by now: writeScene fills in the scene directory and the
// angles, writeDataset the model. The XML files named here as plain text are written by
// writeDataset under the same literals, so change both together.
std::string datasetXml(const DatasetDescription& d, const Volume& volume, const SceneCamera& camera)
{
    Xml x;
    x.open("SerializedObjects");
    x.open("PelorinDataset", {{"namespace", "Pelorin"}});
    x.open("Dataset", {{"namespace", "Imaging"}, {"property", "dataset"}});
    x.open("NetworkDatasetReference", {{"namespace", "Imaging"}, {"property", "dataset reference"}});
    x.string("identifier", d.identifier);
    x.version("version", "1.0");
    x.close();
    x.string("name", d.name);
    x.version("version", "1.0");
    x.empty("manifest", {{"property", "identifiable object bounding box store"}, {"value", "BoundingBoxes.xml"}});

    // The producer first, then the data directory, then the angles: each step hands the
    // scene's producer on to the angles it has.
    x.open("InputStreamProducerRenderedScene", {{"namespace", "Imaging"}, {"property", "rendered scene"}});
    x.source("input stream producer", "this.input stream producer");
    x.string("data directory", d.sceneDirectory);
    x.version("version", "1.0");
    writeRenderParameters(x, volume, camera);
    x.open("ArrayList",
           {{"namespace", "Core"}, {"property", "rendered angles"}, {"template", "zebImaging::cRenderedAngle*"}});
    // An angle's streams may exist in several formats. Header length, byte order, depth type and
    // suffix must all come from the one chosen, so that the description fits the file it names.
    for (const AngleEntry& a : d.angles) {
        x.open("InputStreamProducerRenderedAngle", {{"namespace", "Imaging"}});
        x.integer("angle", a.degrees);
        x.integer("header length", a.format.headerLength);
        x.boolean("big endian", a.format.bigEndian);
        // Written under the constant's registered name, which the reader resolves.
        x.source("depth data type",
                 a.format.floatDepth ? "zebCore::DataType::FLOAT_DATA_TYPE" : "zebCore::DataType::UINT16_DATA_TYPE");
        x.string("name", angleFileName(a.degrees, a.format.suffix, "sample"));
        x.string("depth name", angleFileName(a.degrees, a.format.suffix, "depth"));
        x.string("slice name", angleFileName(a.degrees, a.format.suffix, "slice"));
        // Thumbnails are read through the scene's own producer, the dataset folder.
        x.string("thumbnail", thumbnailName(a.degrees));
        x.open("RenderParameters", {{"namespace", "Imaging"}, {"property", "render parameters"}});
        const Vec3 eye = eyeOf(a.degrees);
        x.floats3("Point3", "eye", eye.x, eye.y, eye.z);
        x.close();
        x.close();
    }
    x.close();
    x.close();

    writeVolumeDataset(x, volume.grid, d.volumes);
    x.close();

    x.empty("manifest", {{"property", "color table"}, {"value", "ColorTable.xml"}});
    x.empty("manifest",
            {{"property", "anatomical structure identifiable object database"}, {"value", "IdentifiableObjects.xml"}});
    if (!d.rotationModel.empty()) {
        x.open("ArrayList",
               {{"namespace", "Core"}, {"property", "rotation model"}, {"template", "zebGraphics::cModel*"}});
        x.open("ObjectModel", {{"namespace", "Graphics"}});
        x.string("name", "Body");
        x.string("identifier", kBodyModelIdentifier);
        x.source("input stream producer", "this.input stream producer");
        x.open("ArrayList", {{"namespace", "Core"}, {"property", "model locations"}, {"template", "zebIO::cUNCPath*"}});
        x.empty("UNCPath", {{"namespace", "IO"}, {"value", d.rotationModel}});
        x.close();
        x.close();
        x.close();
    }
    x.close();
    x.close();
    return x.str();
}

// The volume dataset stands directly under the root here, with no scene around it. The phantom
// calls this once for each storage form.
std::string volumeDatasetXml(const Grid& grid, VolumeStorage storage)
{
    Xml x;
    x.open("SerializedObjects");
    writeVolumeDataset(x, grid, storage);
    x.close();
    return x.str();
}

// Lists the folder as it stands at the moment of the call, so a file added or resized later makes
// the manifest wrong. Sorted names give the same text for the same files.
std::string manifestXml(const std::string& name, const fs::path& folder)
{
    Xml x;
    x.open("DatasetManifest", {{"name", name}});
    for (const std::string& file : listFiles(folder)) {
        // The manifest cannot state its own size before it is written. The comparison is with the
        // whole relative path, so only the one at the top of the folder is skipped.
        if (file == "manifest.xml")
            continue;
        // The size is compared while still unsigned and wide: 2147483647 bytes pass, one more
        // throws and no manifest text is returned.
        const std::uintmax_t size = fs::file_size(folder / file);
        // The manifest's sizes are signed 32-bit.
        if (size > std::uintmax_t(std::numeric_limits<std::int32_t>::max()))
            throw std::runtime_error(file + " is too large for a manifest entry");
        x.empty("File", {{"url", file}, {"size", std::to_string(size)}});
    }
    x.close();
    return x.str();
}

} // namespace demobody
