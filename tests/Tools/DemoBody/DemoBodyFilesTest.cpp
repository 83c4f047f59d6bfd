// The files of the generated datasets and bundles, read back independently of the generator:
// every PNG decodes with the layout the volume readers expect, the manifest lists every file
// with its exact size, the bounding boxes enclose the label volume's voxels, the anatomy
// files refer to each other consistently, the models file names model files beside it whose
// meshes are closed, the test signer stays out of the installed files, and the installed files
// stay small.

#include <gtest/gtest.h>

#include "Tools/support/DemoBodyTestSupport.h"
#include "Tools/support/DemoBodyVolumes.h"
#include "demobody/Anatomy.h"
#include "demobody/Generator.h"

#include "Core/Objects/cPoolScope.h"

#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace demobodyTest;

namespace {

// What the tests expect of one dataset folder, taken from the generator's profile rather than from
// the files, so that a wrong size or count on disk can't confirm itself.
struct DatasetCase
{
    fs::path folder;
    demobody::Grid grid;
    int imageWidth, imageHeight;
    std::size_t angles;
    bool bricks; // brick files, else one PNG per slice
};

// Every dataset of the tiny profile, but only the first of the demo profile, which therefore has
// to plan at least one. The tests that loop over this list cover both ways of storing volumes only
// as far as these plans do.
std::vector<DatasetCase> datasets()
{
    const demobody::Profile tiny = demobody::tinyProfile();
    const demobody::Profile demo = demobody::demoProfile();
    std::vector<DatasetCase> list;
    for (const demobody::DatasetPlan& d : tiny.datasets)
        list.push_back({tinyFolder() / "data" / d.identifier, tiny.grid, tiny.imageWidth, tiny.imageHeight,
                        tiny.angles.size(), d.bricks});
    list.push_back({demoFolder() / "data" / demo.datasets[0].identifier, demo.grid, demo.imageWidth, demo.imageHeight,
                    demo.angles.size(), demo.datasets[0].bricks});
    return list;
}

// Collects all matches that don't overlap, in text order. An smatch holds iterators into the text
// and no copy of it, so the text has to outlive the returned list.
std::vector<std::smatch> matches(const std::string& text, const std::regex& pattern)
{
    std::vector<std::smatch> all;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        all.push_back(*it);
    return all;
}

// The whole tag has to match, so "ID" doesn't pick up <AnatomicalStructureID>. The set drops
// repeated numbers: its size counts distinct ids, not elements. A number with a sign or with
// blanks around it is passed over.
std::set<int> numbersIn(const std::string& text, const std::string& element)
{
    std::set<int> ids;
    for (const std::smatch& m : matches(text, std::regex("<" + element + ">(\\d+)</" + element + ">")))
        ids.insert(std::stoi(m[1]));
    return ids;
}

// The number is padded to four digits: ("color", 7) gives slices/color/0007.png.
std::string slicePath(const char* folder, int slice)
{
    char name[32];
    std::snprintf(name, sizeof(name), "slices/%s/%04d.png", folder, slice);
    return name;
}

} // namespace

TEST(DemoBodyFilesTest, EveryPngDecodesWithTheLayoutItsReaderExpects)
{
    for (const DatasetCase& d : datasets()) {
        SCOPED_TRACE(d.folder.string());
        // Checked against the plan after the loop: with 10 slices and 4 angles, a dataset of
        // slices has 2 * 10 + 4 = 24 PNGs, colour and labels for each slice and a thumbnail for
        // each angle, while a brick dataset has just the 4 thumbnails.
        int pngs = 0;
        for (const std::string& name : filesBelow(d.folder)) {
            if (fs::path(name).extension() != ".png")
                continue;
            ++pngs;
            Png image;
            ASSERT_TRUE(decodePng(readBytes(d.folder / name), image)) << name;
            if (name.rfind("slices/color/", 0) == 0) {
                EXPECT_EQ(image.colourType, 2) << name; // RGB
                EXPECT_EQ(image.bitDepth, 8) << name;
                EXPECT_EQ(image.width, d.grid.nx) << name;
                EXPECT_EQ(image.height, d.grid.ny) << name;
            } else if (name.rfind("slices/labels/", 0) == 0) {
                EXPECT_EQ(image.colourType, 0) << name; // grey
                EXPECT_EQ(image.bitDepth, 16) << name;
                EXPECT_EQ(image.width, d.grid.nx) << name;
                // Label 0 marks a voxel of no structure; any other value has to be a label that
                // the generator knows. The assertion ends the test at the first bad sample, where
                // an expectation would report every pixel.
                for (std::uint16_t id : image.samples)
                    ASSERT_TRUE(id < demobody::kMaxLabel && (id == 0 || demobody::findLabel(id))) << name << ": " << id;
            } else {
                // A PNG outside the two slice folders has to be a thumbnail, so a stray picture
                // elsewhere in the dataset fails here. Thumbnails are half the image size in each
                // direction.
                EXPECT_EQ(name.rfind("thumbnails/", 0), 0u) << name;
                EXPECT_EQ(image.colourType, 2) << name;
                EXPECT_EQ(image.width, d.imageWidth / 2) << name;
                EXPECT_EQ(image.height, d.imageHeight / 2) << name;
            }
        }
        // Brick datasets keep none of the slices they were packed from.
        EXPECT_EQ(pngs, (d.bricks ? 0 : 2 * d.grid.nz) + int(d.angles));
        // Holds in both directions: a brick dataset has to have the volume file, and a dataset of
        // slices must not.
        EXPECT_EQ(fs::exists(d.folder / "volumes" / "color.c6bv"), d.bricks);
        EXPECT_EQ(fs::exists(d.folder / "volumes" / "labels.vbbv"), d.bricks);
        // One slice file per axial volume coordinate, numbered from the offset.
        for (int k = 0; k < d.grid.nz && !d.bricks; ++k) {
            // With an axial offset of 100, k = 0 is looked up as 0100.png.
            EXPECT_TRUE(fs::exists(d.folder / slicePath("color", k + d.grid.offset[2]))) << k;
            EXPECT_TRUE(fs::exists(d.folder / slicePath("labels", k + d.grid.offset[2]))) << k;
        }
    }
}

TEST(DemoBodyFilesTest, TheManifestListsEveryFileWithItsExactSize)
{
    // Expects url before size and a self-closing tag; an entry written otherwise isn't found and
    // then shows up as a difference between the two lists.
    const std::regex file("<File url=\"([^\"]+)\" size=\"(\\d+)\"/>");
    for (const DatasetCase& d : datasets()) {
        SCOPED_TRACE(d.folder.string());
        const std::string manifest = readText(d.folder / "manifest.xml");
        EXPECT_NE(manifest.find("<DatasetManifest name=\""), std::string::npos);
        std::vector<std::string> listed;
        for (const std::smatch& m : matches(manifest, file)) {
            listed.push_back(m[1]);
            // A listed path has to stay within the dataset folder: no step upwards and no absolute
            // path.
            EXPECT_EQ(m[1].str().find(".."), std::string::npos);
            EXPECT_NE(m[1].str().front(), '/');
            // Sizes are compared as text. For a listed file that doesn't exist file_size throws,
            // which also fails the test.
            EXPECT_EQ(std::to_string(fs::file_size(d.folder / m[1].str())), m[2].str()) << m[1];
        }
        std::vector<std::string> present = filesBelow(d.folder);
        // The manifest doesn't list itself, so it is taken out before the comparison.
        present.erase(std::remove(present.begin(), present.end(), "manifest.xml"), present.end());
        // Compares vectors, so the entries also have to come in the order of filesBelow, and a
        // file listed twice fails.
        EXPECT_EQ(listed, present);
    }
}

TEST(DemoBodyFilesTest, TheBoundingBoxesAreThoseOfTheLabelVolume)
{
    const std::regex entry("<key>(\\d+)</key>\\s*<value>\\s*<minimum>(-?\\d+),(-?\\d+),(-?\\d+)</minimum>\\s*"
                           "<maximum>(-?\\d+),(-?\\d+),(-?\\d+)</maximum>");
    for (const DatasetCase& d : datasets()) {
        SCOPED_TRACE(d.folder.string());
        zebCore::cPoolScope pool;
        const std::vector<std::int16_t> labels = labelsOf(d.folder);
        // The loops below index the labels by the grid, so a volume of another size has to end the
        // test here.
        ASSERT_EQ(labels.size(), d.grid.voxels());
        std::map<int, std::array<int, 6>> found; // min x, y, z, max x, y, z in volume coordinates
        for (int k = 0; k < d.grid.nz; ++k) {
            for (int y = 0; y < d.grid.ny; ++y)
                for (int x = 0; x < d.grid.nx; ++x) {
                    const int id = labels[d.grid.index(x, y, k)];
                    if (!id)
                        continue;
                    const int p[3] = {x + d.grid.offset[0], y + d.grid.offset[1], k + d.grid.offset[2]};
                    // The first voxel of a label opens a box of that one voxel; for later voxels
                    // try_emplace leaves the box as it is and the loop below widens it.
                    auto [it, added] = found.try_emplace(id, std::array<int, 6>{p[0], p[1], p[2], p[0], p[1], p[2]});
                    // Both ends are inclusive: voxels at x = 3 and x = 7 with an offset of 10 give
                    // a minimum of 13 and a maximum of 17.
                    for (int a = 0; a < 3; ++a) {
                        it->second[a] = std::min(it->second[a], p[a]);
                        it->second[a + 3] = std::max(it->second[a + 3], p[a]);
                    }
                }
        }
        std::map<int, std::array<int, 6>> stored;
        for (const std::smatch& m : matches(readText(d.folder / "BoundingBoxes.xml"), entry))
            stored[std::stoi(m[1])] = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]),
                                       std::stoi(m[5]), std::stoi(m[6]), std::stoi(m[7])};
        // Map equality covers the keys too: a label without voxels must have no stored box, and
        // each label in the volume needs one.
        EXPECT_EQ(stored, found);
    }
}

TEST(DemoBodyFilesTest, TheAnatomyFilesReferToEachOther)
{
    for (const fs::path& bundle : {tinyFolder(), demoFolder()}) {
        SCOPED_TRACE(bundle.string());
        const std::string structures = readText(bundle / "SomadexStructures.xml");
        std::set<int> structureIds, termRefs;
        // The closing quote after id keeps this pattern from matching the "anatomical term id"
        // properties, which are gathered separately below.
        for (const std::smatch& m : matches(structures, std::regex("property=\"id\" template=\"Int\" value=\"(\\d+)\"")))
            structureIds.insert(std::stoi(m[1]));
        for (const std::smatch& m :
             matches(structures, std::regex("property=\"anatomical term id\" template=\"Int\" value=\"(\\d+)\"")))
            termRefs.insert(std::stoi(m[1]));
        // Counts distinct ids, so two structures sharing an id would bring the number below 40.
        EXPECT_EQ(structureIds.size(), 40u);

        const std::set<int> english = numbersIn(readText(bundle / "English.lproj" / "SomadexTerms.xml"), "Id");
        const std::set<int> spanish = numbersIn(readText(bundle / "es.lproj" / "SomadexTerms.xml"), "Id");
        // The terms file at the top of the bundle has to be the English one, byte for byte.
        EXPECT_EQ(readText(bundle / "SomadexTerms.xml"), readText(bundle / "English.lproj" / "SomadexTerms.xml"));
        for (int term : termRefs)
            EXPECT_TRUE(english.count(term)) << "term " << term;
        // Spanish leaves out L1-L5 and the name of the tissues, which then show in English.
        for (int term : english)
            EXPECT_EQ(spanish.count(term), (term >= 1139 && term <= 1143) || term == 1902 ? 0u : 1u) << term;

        // Every label names a structure; the V1 copy is the label database itself.
        const std::string labels = readText(bundle / "AnatomicalStructureIdentifiableObjectDatabaseV1.xml");
        for (int id : numbersIn(labels, "AnatomicalStructureID"))
            EXPECT_TRUE(structureIds.count(id)) << id;
        EXPECT_EQ(numbersIn(labels, "ID").size(), 40u);

        // Each object database names its groups by terms and proxies known structures.
        for (const char* file : {"SomadexRegions.xml", "SomadexSystems.xml", "SomadexTissues.xml"}) {
            // Each file is searched for the same three elements; one that it doesn't use gives an
            // empty set and nothing to check.
            const std::string db = readText(bundle / file);
            for (int term : numbersIn(db, "AnatomicalTermId"))
                EXPECT_TRUE(english.count(term)) << file << " term " << term;
            for (int term : numbersIn(db, "NameId"))
                EXPECT_TRUE(english.count(term)) << file << " term " << term;
            for (int id : numbersIn(db, "AnatomicalStructureId"))
                EXPECT_TRUE(structureIds.count(id)) << file << " structure " << id;
        }
    }
}

TEST(DemoBodyFilesTest, TheModelsFileNamesClosedMeshesBesideIt)
{
    for (const fs::path& bundle : {tinyFolder(), demoFolder()}) {
        SCOPED_TRACE(bundle.string());
        const std::string models = readText(bundle / "models.xml");
        EXPECT_NE(models.find("<Models version=\"2.0\">"), std::string::npos);
        const std::vector<std::smatch> identifiers = matches(models, std::regex("<Identifier>([^<]+)</Identifier>"));
        // As many identifiers as opening tags of models of either kind.
        EXPECT_EQ(identifiers.size(), matches(models, std::regex("<(PrimitiveModel|ObjectModel)>")).size());
        const std::vector<std::smatch> locations = matches(models, std::regex("<Location>([^<]+)</Location>"));
        // Without a location the loop below would pass without having looked at a mesh.
        ASSERT_FALSE(locations.empty());
        for (const std::smatch& location : locations) {
            const std::string name = location[1];
            SCOPED_TRACE(name);
            // Relative to the models file; the reader takes the library by the model file's name.
            ASSERT_EQ(name.find_first_of("/\\"), std::string::npos);
            const std::string obj = readText(bundle / name);
            // Keeps the name up to and including its last dot: "a.obj" becomes "a.mtl".
            const std::string library = name.substr(0, name.rfind('.') + 1) + "mtl";
            // The leading newline ties the keyword to the start of a line, and so also asks for at
            // least one line before it.
            EXPECT_NE(obj.find("\nmtllib "), std::string::npos);
            EXPECT_NE(readText(bundle / library).find("\nKd "), std::string::npos);

            std::vector<std::array<double, 3>> vertices, normals;
            std::vector<std::array<int, 6>> faces; // vertex and normal index of each corner, 1 first
            std::istringstream lines(obj);
            for (std::string line; std::getline(lines, line);) {
                std::istringstream words(line);
                std::string keyword;
                words >> keyword;
                std::array<double, 3> v{};
                if (keyword == "v" || keyword == "vn") {
                    words >> v[0] >> v[1] >> v[2];
                    (keyword == "v" ? vertices : normals).push_back(v);
                } else if (keyword == "f") {
                    std::array<int, 6> f{};
                    char slash = 0;
                    // Reads a corner such as 3//7 as vertex 3 and normal 7, the two slashes going
                    // to the same throwaway character. A texture index between the slashes, as in
                    // 3/5/7, makes the next number fail to parse.
                    for (int k = 0; k < 3; ++k)
                        words >> f[2 * k] >> slash >> slash >> f[2 * k + 1];
                    // The peek finds what is left after three corners: a fourth corner, or even a
                    // trailing blank, fails.
                    EXPECT_TRUE(words && words.peek() == EOF) << "a face of three corners, v//n each: " << line;
                    faces.push_back(f);
                }
            }
            // A tetrahedron, with four triangles, is the smallest closed mesh.
            ASSERT_GE(faces.size(), 4u);
            // Every edge is met once in each direction: a closed surface, every face turned the
            // same way; and each face's normal is that of its turn.
            std::map<std::pair<int, int>, int> edges;
            for (const std::array<int, 6>& f : faces) {
                // Even places hold vertex indices and odd places normal indices. Both count from
                // 1, and the lookups below subtract 1, so the range has to be settled before them.
                for (int k = 0; k < 6; ++k)
                    ASSERT_TRUE(f[k] >= 1 && f[k] <= int((k % 2 ? normals : vertices).size())) << "index " << f[k];
                // Counts the three directed edges of the face, the last one wrapping round:
                // corners 4, 9, 2 give 4-9, 9-2 and 2-4.
                for (int k = 0; k < 3; ++k)
                    ++edges[{f[2 * k], f[(2 * k + 2) % 6]}];
                const auto& a = vertices[f[0] - 1];
                const auto& b = vertices[f[2] - 1];
                const auto& c = vertices[f[4] - 1];
                const std::array<double, 3> u{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, w{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
                // The cross product of two sides, which points to the side from which the corners
                // run anticlockwise.
                const std::array<double, 3> turn{u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
                const auto& n = normals[f[1] - 1];
                // The normal at the first corner has to point to the same side as the turn. A
                // triangle without area has a zero product and fails too.
                EXPECT_GT(turn[0] * n[0] + turn[1] * n[1] + turn[2] * n[2], 0) << "face " << f[0];
            }
            // Corners at the same place count as one vertex.
            std::map<std::array<double, 3>, int> places;
            std::map<std::pair<int, int>, int> shared;
            for (const auto& [edge, count] : edges) {
                // emplace numbers a place when it is first met and otherwise returns the number it
                // already has, so vertices 1 and 5 at exactly the same coordinates become one
                // place. This lets a mesh repeat a vertex, for instance to give it several
                // normals, and still count as closed.
                const int from = places.emplace(vertices[edge.first - 1], int(places.size())).first->second;
                const int to = places.emplace(vertices[edge.second - 1], int(places.size())).first->second;
                shared[{from, to}] += count;
            }
            for (const auto& [edge, count] : shared) {
                // A second face running along the edge in the same direction would be turned the
                // wrong way, or be one face too many.
                EXPECT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second;
                // A missing opposite edge means a hole. The opposite edge's own count is checked
                // when the loop reaches it.
                EXPECT_EQ(shared.count({edge.second, edge.first}), 1u) << "edge " << edge.first << "-" << edge.second;
            }
        }
    }
}

TEST(DemoBodyFilesTest, TheTestSignerStaysOutOfTheInstalledFiles)
{
    for (const std::string& f : filesBelow(demoFolder()))
        EXPECT_EQ(f.find("test-signer"), std::string::npos) << f;
    const std::string production = ZEB_DEMOBODY_PRODUCTION_CERTIFICATE;
    const std::string installed = readText(demoFolder() / "Deployment.xml");
    // The installed deployment has the property exactly when the build was given a production
    // certificate.
    EXPECT_EQ(installed.find("SecureDocumentCertificateKey") != std::string::npos, !production.empty());

    // The test deployment trusts the test signer: its certificate's Base64 body, unwrapped.
    const std::string pem = readText(keysFolder() / "test-signer.pem");
    std::string body;
    // Leaves out the BEGIN and END lines and joins the rest without line breaks, which is the form
    // the deployment file holds.
    std::istringstream lines(pem);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("-----", 0) != 0)
            body += line;
    // With an empty body the next search would be satisfied by a property with an empty value.
    ASSERT_FALSE(body.empty());
    EXPECT_NE(readText(tinyFolder() / "Deployment.xml")
                  .find("property=\"SecureDocumentCertificateKey\" value=\"" + body + "\""),
              std::string::npos);
    // The installed deployment must not hold the test signer's certificate, whatever property it
    // might stand under.
    EXPECT_EQ(installed.find(body), std::string::npos);

    // The PKCS#12 file opens with the configured pass phrase and holds the same certificate.
    const std::vector<std::uint8_t> p12Bytes = readBytes(keysFolder() / "test-signer.p12");
    // d2i_PKCS12 moves the pointer it is given past what it has read, so it gets one of its own.
    const unsigned char* p = p12Bytes.data();
    PKCS12* p12 = d2i_PKCS12(nullptr, &p, long(p12Bytes.size()));
    ASSERT_NE(p12, nullptr);
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    // Returns 1 on success, and the key and the certificate then belong to the caller, who frees
    // them below. The null last argument asks for no further certificates.
    EXPECT_EQ(PKCS12_parse(p12, testKeyPassphrase(), &key, &certificate, nullptr), 1);
    EXPECT_NE(key, nullptr);
    ASSERT_NE(certificate, nullptr);
    // The private key has to fit the public key in the certificate; a pair of unrelated ones would
    // open but couldn't sign for it.
    EXPECT_EQ(X509_check_private_key(certificate, key), 1);
    EVP_PKEY_free(key);
    X509_free(certificate);
    PKCS12_free(p12);
}

TEST(DemoBodyFilesTest, TheInstalledDemoStaysUnderTwelveMegabytes)
{
    // Everything the build installs from the bundle folder: resources and generated files.
    std::uintmax_t total = 0;
    for (const std::string& f : filesBelow(demoFolder()))
        total += fs::file_size(demoFolder() / f);
    // Decimal megabytes: the limit is 12,000,000 bytes.
    EXPECT_LT(total, 12u * 1000 * 1000);
    // The brick volumes carry most of it: the small profile, not the raw one (22 MB of colour).
    const fs::path volumes = demoFolder() / "data" / demobody::demoProfile().datasets[0].identifier / "volumes";
    // With both volumes at their limits, 5.5 MB together, 6.5 MB of the total remain for
    // everything else in the bundle.
    EXPECT_LT(fs::file_size(volumes / "color.c6bv"), 5u * 1000 * 1000);
    EXPECT_LT(fs::file_size(volumes / "labels.vbbv"), 500u * 1000);
}
