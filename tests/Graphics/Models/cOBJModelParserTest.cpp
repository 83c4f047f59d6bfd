/*
 * Checks the OBJ parser from text to scene graph: geometry lists, material library, textures,
 * failing streams, progress and the counting of line starts. Many tests go through parse(), which
 * puts the texts into an in-memory producer, runs a parser from the factory and returns producer,
 * parser and status together. The accessors of sParse then find the lists in the graph's chain by
 * type and position, so they need a successful parse; the tests therefore assert the status before
 * they compare lists. Tests about real folders or misbehaving streams build their parser
 * themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Graphics/Models/cModelParserFactory.h"
#include "Graphics/Models/cOBJModelParser.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cIndexList.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/Objects/cNormalsList.h"
#include "Graphics/Objects/cTextureCoordinatesList.h"
#include "Graphics/Objects/cVertexList.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/Textures/cTextureUnit.h"
#include "Graphics/support/ModelTestSupport.h"
#include "Graphics/support/ReferenceImage.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "IO/support/IOTestSupport.h"

namespace objParserTest {

using namespace zebGraphics;
using modelTest::cMemoryProducer;
using modelTest::chain;
using modelTest::find;
using modelTest::values;
using zebCore::cExitStatus;
using zebTypes::tPointer;

// One parse of an OBJ text named "model.obj", with the other files beside it.
struct sParse
{
    // Kept with the result so that a test can ask after the run which files were opened, and how
    // often.
    tPointer<cMemoryProducer> producer;
    tPointer<cModelParser> parser;
    // Stays null when the factory gives no parser. Otherwise it is compared by pointer with the
    // shared status objects.
    const cExitStatus* status = nullptr;

    // Dereferences the parser, so it must not be called on a result whose parser is null; the
    // graph itself is null after a failed parse.
    cSceneGraph* graph() const { return parser->getSceneGraph(); }
    std::vector<int> vertexIndices() const
    {
        // Index lists stand in the chain in the order normals, texture coordinates, vertices. The
        // number of optional lists read is therefore the position of the vertex one: with both
        // present 1 + 1 = 2, the third index list; with neither 0, the first.
        return values(find<zebGeometry::cIndexList>(graph(), normalsRead() + texturesRead())->getIndices());
    }
    // Needs no null check after a successful parse: the chain ends in a vertex list even if the
    // text has no vertex.
    std::vector<float> vertices() const { return values(find<zebGeometry::cVertexList>(graph())->getVertices()); }
    std::vector<int> normalIndices() const
    {
        // Without normals the first index list belongs to texture coordinates or vertices, so an
        // empty result is given instead of another list's indices.
        return normalsRead() ? values(find<zebGeometry::cIndexList>(graph())->getIndices()) : std::vector<int>();
    }
    std::vector<float> normals() const
    {
        auto* list = find<zebGeometry::cNormalsList>(graph());
        return list != nullptr ? values(list->getNormals()) : std::vector<float>();
    }
    std::vector<int> textureIndices() const
    {
        // The normals' index list, if there is one, comes first and has to be stepped over:
        // position 1 with normals, 0 without.
        return texturesRead() ? values(find<zebGeometry::cIndexList>(graph(), normalsRead())->getIndices())
                              : std::vector<int>();
    }
    std::vector<float> textureCoordinates() const
    {
        auto* list = find<zebGeometry::cTextureCoordinatesList>(graph());
        return list != nullptr ? values(list->getTextureCoordinates()) : std::vector<float>();
    }
    // An int, not a bool, because the result serves both as a condition and as an offset among the
    // index lists.
    int normalsRead() const { return find<zebGeometry::cNormalsList>(graph()) != nullptr ? 1 : 0; }
    int texturesRead() const { return find<zebGeometry::cTextureCoordinatesList>(graph()) != nullptr ? 1 : 0; }
};

// The keys of others are the names the parser will ask for, which for a library is "model.mtl" and
// not the name in the mtllib statement. An entry with the same key as name is replaced by obj.
sParse parse(const std::string& obj, const std::map<std::string, std::string>& others = {},
             const std::string& name = "model.obj")
{
    sParse result;
    result.producer = new cMemoryProducer();
    result.producer->files = others;
    result.producer->files[name] = obj;
    result.parser = cModelParserFactory::createParser(zebIO::cURI(zebCore::cStringBase(name.c_str())),
                                                      result.producer.get());
    // The factory gives null for a name it has no parser for; the result then carries the producer
    // alone.
    if (result.parser) {
        result.parser->run();
        result.status = result.parser->getExitStatus();
    }
    return result;
}

// The classes down the chain, by short name.
std::vector<std::string> shape(const cSceneGraph* graph)
{
    std::vector<std::string> names;
    for (cGraphicsObject* element : chain(graph))
        names.push_back(element->getClass()->getShortName().toStdString());
    return names;
}

std::vector<float> colour(zebMath::cColor4<float>* c) { return {c->getValues()[0], c->getValues()[1], c->getValues()[2], c->getValues()[3]}; }

class cOBJModelParserTest : public ::testing::Test
{
protected:
    // The pool is reached through a shared instance that outlives a single test, so it is recycled
    // on both sides of each one.
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

// For the test that needs real files: the fixture supplies path() and write() for a folder on
// disk.
class cOBJModelFilesTest : public ioTest::FolderFixture
{
};

} // namespace objParserTest

using namespace objParserTest;

// Each generated mesh carries its text together with the lists that text must give, so floats and
// indices can be compared for exact equality.
TEST_F(cOBJModelParserTest, GeneratedMeshesGiveTheirListsExactly)
{
    struct sCase
    {
        const char* name;
        modelTest::sMesh mesh;
    };
    const sCase cases[] = {
        {"grid of quads and triangles", modelTest::gridMesh(7)},
        {"random soup with relative references", modelTest::randomMesh(300, 900, 7)},
        {"CRLF grid", [] {
             // Only the line ends of the text are changed; the expected lists stay as generated,
             // so a carriage return must not alter a number, a reference or a face.
             modelTest::sMesh mesh = modelTest::gridMesh(3);
             std::string crlf;
             for (char c : mesh.text)
                 crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             mesh.text = crlf;
             return mesh;
         }()},
    };
    for (const sCase& c : cases) {
        const sParse p = parse(c.mesh.text);
        // Fatal on purpose: the accessors below would dereference a null graph after a failed
        // parse.
        ASSERT_EQ(p.status, cExitStatus::ZEB_EXIT_SUCCESS.get()) << c.name;
        EXPECT_EQ(p.vertices(), c.mesh.vertices) << c.name;
        EXPECT_EQ(p.vertexIndices(), c.mesh.vertexIndices) << c.name;
        EXPECT_EQ(p.normals(), c.mesh.normals) << c.name;
        EXPECT_EQ(p.normalIndices(), c.mesh.normalIndices) << c.name;
        EXPECT_EQ(p.textureCoordinates(), c.mesh.textureCoordinates) << c.name;
        EXPECT_EQ(p.textureIndices(), c.mesh.textureIndices) << c.name;
        // The chain starts with a descriptor of type MODEL that is named after the file the parser
        // was created for.
        auto* root = dynamic_cast<cDescriptorGraphicsObject*>(p.graph()->getRoot()->getElement());
        ASSERT_NE(root, nullptr) << c.name;
        EXPECT_EQ(root->getType(), cDescriptorGraphicsObjectType::MODEL.get()) << c.name;
        EXPECT_EQ(root->getName()->toStdString(), "model.obj") << c.name;
        EXPECT_FALSE(find<zebGeometry::cVertexList>(p.graph())->getIsMutable()->get()) << c.name;
    }
}

TEST_F(cOBJModelParserTest, TheChainHoldsOnlyWhatWasRead)
{
    // A real 2 x 2 picture, 2 * 2 * 4 = 16 bytes of RGBA. The check inside is an EXPECT because a
    // fatal ASSERT cannot be used in a function that returns a value.
    const std::string png = [] {
        const std::vector<std::uint8_t> rgba(2 * 2 * 4, 200);
        const std::string bytes = glTest::pngBytes(2, 2, rgba);
        EXPECT_FALSE(bytes.empty());
        return bytes;
    }();
    struct sCase
    {
        const char* name;
        std::string obj;
        std::map<std::string, std::string> files;
        std::vector<std::string> classes;
    };
    const std::vector<std::string> tail = {"cIndexList", "cVertexList"};
    // Builds a full expected chain from its optional middle: with({"cMaterial"}) gives descriptor,
    // material, index list, vertex list. The copy of head is changed, so tail can be reused for
    // every row.
    auto with = [&tail](std::vector<std::string> head) {
        head.insert(head.begin(), "cDescriptorGraphicsObject");
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // The chain's order does not follow the text: normals come before texture coordinates even
    // where vt is written first. A missing library or texture leaves its element out without
    // failing the parse. The skin.tga row holds the same PNG bytes that load as skin.png, so the
    // name decides whether a texture is tried, not the content.
    const sCase cases[] = {
        {"vertices only", "v 0 0 0\nv 1 0 0\n", {}, with({})},
        {"normals", "v 0 0 0\nvn 0 0 1\n", {}, with({"cIndexList", "cNormalsList"})},
        {"texture coordinates", "v 0 0 0\nvt 0 0\n", {}, with({"cIndexList", "cTextureCoordinatesList"})},
        {"both, normals first", "vt 0 0\nvn 0 0 1\nv 0 0 0\n", {},
         with({"cIndexList", "cNormalsList", "cIndexList", "cTextureCoordinatesList"})},
        {"a library", "mtllib x.mtl\nv 0 0 0\n", {{"model.mtl", "Kd 1 0 0\n"}}, with({"cMaterial"})},
        {"a library with its texture", "mtllib x.mtl\nv 0 0 0\n",
         {{"model.mtl", "map_Kd skin.png\n"}, {"skin.png", png}}, with({"cMaterial", "cTypedTexture<unsigned char>"})},
        {"a library that is not there", "mtllib model.mtl\nv 0 0 0\n", {}, with({})},
        {"a texture that is not there", "mtllib x.mtl\n", {{"model.mtl", "map_Kd gone.png\n"}}, with({"cMaterial"})},
        {"a texture of no image kind", "mtllib x.mtl\n", {{"model.mtl", "map_Kd skin.tga\n"}, {"skin.tga", png}},
         with({"cMaterial"})},
    };
    for (const sCase& c : cases) {
        const sParse p = parse(c.obj, c.files);
        ASSERT_EQ(p.status, cExitStatus::ZEB_EXIT_SUCCESS.get()) << c.name;
        EXPECT_EQ(shape(p.graph()), c.classes) << c.name;
    }
    // Parsed once more to look at the texture itself: it sits on the first unit, and the width of
    // 2 shows that the picture was really decoded.
    const sParse textured = parse("mtllib x.mtl\n", {{"model.mtl", "map_Kd skin.png\n"}, {"skin.png", png}});
    auto* texture = find<cTexture>(textured.graph());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getMultitextureParams()->getTextureUnit(), cTextureUnit::TEXTURE_UNIT_1.get());
    EXPECT_EQ(texture->getImage()->getDimensions()->x, 2);
}

// Small texts with their expected lists, one rule of the statement syntax per row. Indices are
// expected zero-based, one less than the references in the text.
TEST_F(cOBJModelParserTest, StatementsAreReadAsWritten)
{
    struct sCase
    {
        const char* name;
        std::string obj;
        std::vector<float> vertices;
        std::vector<int> vertexIndices;
        std::vector<int> normalIndices;
        std::vector<float> textureCoordinates;
    };
    // Four vertices, so a face's references 1 to 4 become the indices 0 to 3, and -4 to -1 reach
    // the same four.
    const std::string square = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";
    // A vertex after a face shows that reading the references stopped at the line end. A relative
    // reference adds to the vertex count: -4 becomes 4 - 4 = 0 and -1 becomes 3. Zero, a word, or
    // -9 among four vertices all become -1. One corner without a normal drops the normals of the
    // whole face but keeps its triangle. Of 0x10 just the leading 0 counts. Keywords go by their
    // first letters, so vp adds a vertex and fo a face.
    const sCase cases[] = {
        {"a vertex file has no triangles", square, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {}, {}, {}},
        // Polygons are split into a fan around their first corner: the whole quad is drawn.
        {"a quad gives two triangles", square + "f 1 2 3 4\nv 5 5 5\n",
         {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 5, 5, 5}, {0, 1, 2, 0, 2, 3}, {}, {}},
        {"a pentagon gives three", square + "v 2 2 2\nf 1 2 3 4 5\n",
         {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 2, 2, 2}, {0, 1, 2, 0, 2, 3, 0, 3, 4}, {}, {}},
        {"v/t references end at the line end", "vt 0 0\n" + square + "f 1/1 2/1 3/1\nv 7 7 7\n",
         {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 7, 7, 7}, {0, 1, 2}, {}, {0, 0}},
        {"a keyword alone on its line skips nothing", "g\nv 1 2 3\n", {1, 2, 3}, {}, {}, {}},
        {"a third texture number is skipped", "vt 0.5 0.5 0\nv 1 2 3\n", {1, 2, 3}, {}, {}, {0.5f, 0.5f}},
        {"a fourth vertex number is skipped", "v 1 2 3 4 5\nv 6 7 8\n", {1, 2, 3, 6, 7, 8}, {}, {}, {}},
        {"normals only for some corners add no normal triangle",
         "vn 0 0 1\n" + square + "f 1//1 2//1 3\nf 1//1 3//1 4//1\n", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0},
         {0, 1, 2, 0, 2, 3}, {0, 0, 0}, {}},
        {"relative references count back", square + "f -4 -3 -2\nf -1 1 -3\n", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0},
         {0, 1, 2, 3, 0, 1}, {}, {}},
        {"a reference that is no number is -1", square + "f x 0 -9\n", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0},
         {-1, -1, -1}, {}, {}},
        {"tabs separate like blanks", "v\t1\t2\t3\nv 4 5 6\nv 7 8 9\nf\t1\t2\t3\n", {1, 2, 3, 4, 5, 6, 7, 8, 9},
         {0, 1, 2}, {}, {}},
        {"a comment after the references ends the face", square + "f 1 2 3 # 4\n",
         {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {0, 1, 2}, {}, {}},
        {"numbers in the forms atof reads", "v +1.5 -2e1 .25\nv 1e 0x10 7abc\n", {1.5f, -20, 0.25f, 1, 0, 7}, {}, {}, {}},
        {"missing numbers are 0", "v 1\nv\n", {1, 0, 0, 0, 0, 0}, {}, {}, {}},
        {"a face of two corners draws nothing", square + "f 1 2\nf 1\n", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {}, {},
         {}},
        {"other words of the first letters", "vp 1 2 3\nfo 1 1 1\nusemtl x\n", {1, 2, 3}, {0, 0, 0}, {}, {}},
    };
    for (const sCase& c : cases) {
        const sParse p = parse(c.obj);
        ASSERT_EQ(p.status, cExitStatus::ZEB_EXIT_SUCCESS.get()) << c.name;
        EXPECT_EQ(p.vertices(), c.vertices) << c.name;
        EXPECT_EQ(p.vertexIndices(), c.vertexIndices) << c.name;
        EXPECT_EQ(p.normalIndices(), c.normalIndices) << c.name;
        EXPECT_EQ(p.textureCoordinates(), c.textureCoordinates) << c.name;
    }
}

// The library's file name comes from the model's own name. Each row gives a library text and the
// one material that must come out of it.
TEST_F(cOBJModelParserTest, TheLibraryIsTheModelsNameWithMtlAndItsMaterialsMerge)
{
    struct sCase
    {
        const char* name;
        std::string mtl;
        std::vector<float> ambient;
        std::vector<float> diffuse;
        std::vector<float> specular;
        float shininess;
    };
    // A fresh material supplies the expected values for whatever a row does not set, so the table
    // does not repeat the default colours.
    const tPointer<cMaterial> defaults(new cMaterial(false));
    const std::vector<float> ambient0 = colour(defaults->getAmbientColor());
    const std::vector<float> diffuse0 = colour(defaults->getDiffuseColor());
    const std::vector<float> specular0 = colour(defaults->getSpecularColor());
    const float shininess0 = defaults->getShininess()->get();
    // Kd takes its numbers from the next line if its own has none. After illum 1 specular is all
    // zero, alpha included, and later Ks lines are ignored until illum 2. Shininess is Ns divided
    // by 128: 64 gives 0.5. A Ka behind a # is still read, which is why the merge row expects a
    // green ambient colour. Colours that are read get alpha 1.
    const sCase cases[] = {
        {"Ka in capitals is Ka", "KA 1 0 0\n", {1, 0, 0, 1}, diffuse0, specular0, shininess0},
        {"Kd in capitals is skipped, numbers too", "KD 0 1 0\nKd\n0.5 0.25 0\n", ambient0, {0.5f, 0.25f, 0, 1},
         specular0, shininess0},
        {"illum 1 clears specular and stops Ks", "Ks 1 1 1\nillum 1\nKs 0.5 0.5 0.5\n", ambient0, diffuse0, {0, 0, 0, 0},
         shininess0},
        {"illum 2 allows Ks again", "illum 1\nKs 1 1 1\nillum 2\nKs 0.5 0.5 0.5\n", ambient0, diffuse0,
         {0.5f, 0.5f, 0.5f, 1}, shininess0},
        {"Ns over 128", "Ns 64\nNi 1.5\n", ambient0, diffuse0, specular0, 0.5f},
        {"materials merge, the later value wins", "newmtl a\nKd 1 0 0\nnewmtl b\nKd 0 0 1\n# Ka 0 1 0\n",
         {0, 1, 0, 1}, {0, 0, 1, 1}, specular0, shininess0},
        {"tabs separate", "Kd\t0\t1\t0\n", ambient0, {0, 1, 0, 1}, specular0, shininess0},
    };
    for (const sCase& c : cases) {
        // Whatever name follows the statement, and in whatever case it is written.
        const sParse p = parse("MTLLIB other.mtl\nv 0 0 0\n", {{"skull.mtl", c.mtl}, {"other.mtl", "Kd 9 9 9\n"}},
                               "skull.obj");
        ASSERT_EQ(p.status, cExitStatus::ZEB_EXIT_SUCCESS.get()) << c.name;
        auto* material = find<cMaterial>(p.graph());
        ASSERT_NE(material, nullptr) << c.name;
        EXPECT_FALSE(material->getIsColorMaterial()->get()) << c.name;
        EXPECT_EQ(colour(material->getAmbientColor()), c.ambient) << c.name;
        EXPECT_EQ(colour(material->getDiffuseColor()), c.diffuse) << c.name;
        EXPECT_EQ(colour(material->getSpecularColor()), c.specular) << c.name;
        EXPECT_EQ(material->getShininess()->get(), c.shininess) << c.name;
        // The file named in the statement exists with a Kd of its own, so opening it by mistake
        // would show both here and in the diffuse colour.
        EXPECT_EQ(p.producer->opened.count("other.mtl"), 0u) << c.name;
    }

    // Two statements read the library twice; the second result stands. A name without a dot
    // gives the library "mtl".
    const sParse twice = parse("mtllib a\nmtllib b\n", {{"model.mtl", "Kd 0 1 0\n"}});
    EXPECT_EQ(twice.producer->opened["model.mtl"], 2);
    EXPECT_EQ(shape(twice.graph()),
              (std::vector<std::string>{"cDescriptorGraphicsObject", "cMaterial", "cIndexList", "cVertexList"}));
    // The parser is null here, so neither status nor graph may be used.
    const sParse bare = parse("mtllib x\n", {{"mtl", "Kd 0 1 0\n"}}, "bare");
    EXPECT_EQ(bare.parser.get(), nullptr); // no parser for a name without ".obj"
}

TEST_F(cOBJModelFilesTest, TexturesAreReadOnlyFromBesideTheModel)
{
    // model/ holds the model and its textures; the folder above holds a picture the model must
    // not reach, by any way of writing its path.
    const std::vector<std::uint8_t> rgba(4 * 4 * 4, 90);
    // The outside picture is a valid PNG. If a row that points to it loads nothing, the path was
    // refused and not the image.
    ASSERT_TRUE(glTest::writePNG(path("secret.png"), 4, 4, rgba));
    write("model/maps/x", "");
    ASSERT_TRUE(glTest::writePNG(path("model/maps/skin.png"), 4, 4, rgba));
    ASSERT_TRUE(glTest::writePNG(path("model/odd#1%41?.png"), 4, 4, rgba));
    // The producer's base folder. The model is opened as plain "m.obj" relative to it.
    const std::string inside = path("model/");
    struct sCase
    {
        std::string name;
        bool loaded;
    };
    // The two names that load lie below the model's folder. The rows that must not load try parent
    // steps, also from inside maps, with a backslash and percent-encoded, then an absolute path
    // and file: locations. In odd#1%41?.png the # and ? do not cut the name and %41 is not turned
    // into a letter.
    const sCase cases[] = {
        {"maps/skin.png", true},
        // Characters a location gives a meaning to are part of the file's name.
        {"odd#1%41?.png", true},
        {"odd", false}, // no image kind
        {"../secret.png", false},
        {"maps/../../secret.png", false},
        {"..\\secret.png", false},
        {path("secret.png"), false},
        {"file://" + path("secret.png"), false},
        {"file:../secret.png", false},
        {"%2e%2e/secret.png", false},
    };
    // Both files are written anew for each row, so the library names exactly one texture at a
    // time.
    for (const sCase& c : cases) {
        write("model/m.obj", "mtllib m.mtl\nv 0 0 0\n");
        write("model/m.mtl", "map_Kd " + c.name + "\n");
        tPointer<zebIO::cFileInputStreamProducer> producer(
            new zebIO::cFileInputStreamProducer(zebIO::cUNCPath(zebCore::cStringBase(inside.c_str()))));
        tPointer<cModelParser> parser(cModelParserFactory::createParser(zebIO::cURI("m.obj"), producer.get()));
        ASSERT_NE(parser.get(), nullptr) << c.name;
        parser->run();
        // A texture that is refused does not fail the model; it is just absent from the chain.
        ASSERT_EQ(parser->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS.get()) << c.name;
        EXPECT_EQ(find<cTexture>(parser->getSceneGraph()) != nullptr, c.loaded) << c.name;
    }
}

TEST_F(cOBJModelParserTest, HostileFilesStayInsideTheirBuffersAndTheirShare)
{
    // Each case parses; the lists hold at most a few times the file's size, and every index is
    // kept as it came (the displayer leaves out what lies outside).
    std::string manyCorners = "v 0 0 0\nvn 0 0 1\nvt 0 0\nf";
    for (int i = 0; i < 20000; ++i)
        manyCorners += " 1/1/1";
    // 400 digits before the point and 400 after it, far longer than any number a float can hold.
    const std::string longNumber = "v " + std::string(400, '7') + "." + std::string(400, '1') + "e-3 1 1\n";
    struct sCase
    {
        const char* name;
        std::string obj;
    };
    // The row with zero bytes passes its length, since a string built from the bare literal would
    // end at the first zero. With 20 characters the text ends on the zero behind the #, without
    // the last line end.
    const sCase cases[] = {
        {"a face keyword at the end", "v 1 2 3\nf"},
        {"slashes alone", "f / // /// ////\n////\nv/ / /\n"},
        {"references of separators", "f 1/ 2// /3/ //\nf 1//\n"},
        {"numbers beyond float and int", "v 1e999 -1e999 1e-999\nf 99999999999 -99999999999 2147483648\n"},
        {"a number of 800 digits", longNumber},
        {"zero bytes", std::string("v 1\0 2 3\nf 1 1\0 1\n#\0\n", 20)},
        {"CR alone ends lines", "v 1 2 3\rv 4 5 6\rf 1 2 1\r"},
        {"a comment without a line end", "v 1 2 3\n# end"},
        {"a keyword that runs to the end", "mtllib"},
        {"twenty thousand corners", manyCorners},
        {"noise", ioTest::noise(1 << 20, 3)},
        {"statements without line starts", std::string(10000, 'v') + " 1 2 3 " + std::string(10000, 'f')},
        {"only line ends", std::string(50000, '\n')},
        {"counted faces that give nothing", [] {
             std::string text;
             for (int i = 0; i < 100000; ++i)
                 text += "f\n";
             return text;
         }()},
    };
    for (const sCase& c : cases) {
        const sParse p = parse(c.obj);
        ASSERT_EQ(p.status, cExitStatus::ZEB_EXIT_SUCCESS.get()) << c.name;
        // Floats and ints are counted as 4 bytes each over all six lists.
        const std::size_t bytes = p.vertices().size() * 4 + p.normals().size() * 4 +
                                  p.textureCoordinates().size() * 4 + p.vertexIndices().size() * 4 +
                                  p.normalIndices().size() * 4 + p.textureIndices().size() * 4;
        // The bound scales with the text, and 64 gives room to very short files. The many-corners
        // text has 25 + 20000 * 6 = 120025 bytes; its lists take 3 * 59994 * 4 + 32 = 719960
        // bytes, below the limit of 960264.
        EXPECT_LE(bytes, 8 * c.obj.size() + 64) << c.name;
        // Infinity is allowed for numbers that are too large, NaN is not.
        for (float v : p.vertices())
            EXPECT_FALSE(std::isnan(v)) << c.name;
    }
    const sParse corners = parse(manyCorners);
    // A fan over n corners has n - 2 triangles: 20000 corners give 19998, with three indices each.
    EXPECT_EQ(corners.vertexIndices().size(), 3u * 19998);
    EXPECT_EQ(corners.normalIndices().size(), 3u * 19998);
    const sParse beyond = parse("v 1e999 -1e999 1e-999\nf 99999999999 -99999999999 -1\n");
    EXPECT_EQ(beyond.vertices(), (std::vector<float>{std::numeric_limits<float>::infinity(),
                                                     -std::numeric_limits<float>::infinity(), 0.0f}));
    // References are held at the limits of int before they are made zero-based: 99999999999
    // becomes 2147483647 - 1 = 2147483646. The huge negative one lies before the first vertex and
    // gives -1; -1 with one vertex gives 0.
    EXPECT_EQ(beyond.vertexIndices(), (std::vector<int>{2147483646, -1, 0}));
    const sParse longOne = parse(longNumber);
    // Both sides are infinity: about 7.8e399 times 1e-3 is still far above the largest float, so
    // the shortened fraction makes no difference.
    EXPECT_EQ(longOne.vertices()[0], std::strtof((std::string(400, '7') + ".1e-3").c_str(), nullptr));
    // Values too small for a float must become zero. Negative zero passes as well, because it
    // compares equal to 0.0f.
    for (const char* tiny : {"0.000000000000000000000000000000000000000000000000000000000000001e-300", "-1e-99999"}) {
        const sParse small = parse(std::string("v ") + tiny + " 0 0\n");
        EXPECT_EQ(small.vertices()[0], 0.0f) << tiny;
    }
}

// Feeds the parser streams that deliver in pieces, fail or announce a wrong length. A model comes
// out only if the stream reached its end without an error and held at least what it announced.
TEST_F(cOBJModelParserTest, AStreamThatFailsOrIsCutShortOrTooLargeGivesNoModel)
{
    const std::string obj = modelTest::gridMesh(4).text;
    const long long size = static_cast<long long>(obj.size());
    struct sCase
    {
        const char* name;
        zebIO::cInputStream* stream;
        const cExitStatus* status;
    };
    // The arguments after the text are the size of one read, the announced length (-1 for none)
    // and the position where reading fails. With size + 1 the whole text has already arrived when
    // the failure comes, and the parse still has to fail. Too small an announcement does not cut
    // the text off. An empty stream is an error, unlike a text without vertices.
    const sCase cases[] = {
        {"whole, in small reads", new ioTest::cShapedStream(obj, 7), cExitStatus::ZEB_EXIT_SUCCESS.get()},
        {"fails part-way", new ioTest::cShapedStream(obj, 64, -1, size / 2), cExitStatus::ZEB_EXIT_ERROR.get()},
        {"fails at the read that finds the end", new ioTest::cShapedStream(obj, 1 << 30, -1, size + 1),
         cExitStatus::ZEB_EXIT_ERROR.get()},
        {"announces more than it holds", new ioTest::cShapedStream(obj, 1 << 30, size + 10),
         cExitStatus::ZEB_EXIT_ERROR.get()},
        {"announces more than a model may be",
         new ioTest::cShapedStream(obj, 1 << 30, cOBJModelParser::MAXIMUM_FILE_SIZE + 1),
         cExitStatus::ZEB_EXIT_ERROR.get()},
        {"announces less than it holds", new ioTest::cShapedStream(obj, 100, 10), cExitStatus::ZEB_EXIT_SUCCESS.get()},
        {"empty", new ioTest::cShapedStream(""), cExitStatus::ZEB_EXIT_ERROR.get()},
    };
    for (const sCase& c : cases) {
        // Uses the factory's overload for a ready stream, with no producer for other files. Each
        // stream serves one parser.
        tPointer<cModelParser> parser(
            cModelParserFactory::createParser(zebCore::cString("a.obj"), c.stream, nullptr));
        parser->run();
        EXPECT_EQ(parser->getExitStatus(), c.status) << c.name;
        // The graph exists exactly when the parse succeeded, so a caller never gets half a model.
        EXPECT_EQ(parser->getSceneGraph() != nullptr, c.status == cExitStatus::ZEB_EXIT_SUCCESS.get()) << c.name;
        // Progress displays reach their end whatever the outcome.
        EXPECT_EQ(parser->getCurrentValue()->get(), parser->getMaxValue()->get()) << c.name;
    }
}

TEST_F(cOBJModelParserTest, TheProgressTellsTheStepsAndACancelledParseKeepsNothing)
{
    // A large grid: about a hundred steps, the library adding one, then the end.
    const sParse p = parse(modelTest::gridMesh(60).text, {{"model.mtl", "Kd 1 1 1\n"}});
    EXPECT_EQ(p.parser->getCurrentValue()->get(), 100);
    EXPECT_EQ(p.parser->getStatusString()->toStdString(), "Compiling Scene Graph");
    EXPECT_TRUE(p.parser->getCancelable()->get());

    // Collects the numbers the progress value reports, in order. The cast skips events whose
    // source is not an int number.
    struct sRecorder : zebCore::cPropertyChangeListener
    {
        std::vector<int> values;
        void propertyChange(zebCore::cPropertyChangeEvent* event) override
        {
            if (auto* number = dynamic_cast<const zebCore::cNumber<int>*>(event->getSource()))
                values.push_back(number->get());
        }
    };
    tPointer<cMemoryProducer> producer(new cMemoryProducer());
    producer->files["big.obj"] = modelTest::gridMesh(60).text;
    tPointer<cModelParser> parser(cModelParserFactory::createParser(zebIO::cURI("big.obj"), producer.get()));
    tPointer<sRecorder> recorder(new sRecorder());
    // Attached to the value object before the run so that no step is missed, and taken off again
    // before the recorder goes away.
    parser->getCurrentValue()->addPropertyChangeListener(recorder.get());
    parser->run();
    parser->getCurrentValue()->removePropertyChangeListener(recorder.get());
    ASSERT_GE(recorder->values.size(), 90u);
    // Each step adds exactly one. The last value is left out because the end may jump, for
    // instance from 97 straight to 100.
    for (std::size_t i = 1; i + 1 < recorder->values.size(); ++i)
        EXPECT_EQ(recorder->values[i], recorder->values[i - 1] + 1) << i;
    // The value before the last is below 100, so the maximum is reported once, at the very end.
    // The size check above keeps this index valid.
    EXPECT_LE(recorder->values[recorder->values.size() - 2], 99);

    // Cancelled through the progress: the cancel status and no scene graph.
    tPointer<cModelParser> cancelled(cModelParserFactory::createParser(zebIO::cURI("big.obj"), producer.get()));
    // Cancelled before it starts: run() must honour a cancellation that is already set and not
    // reset it.
    static_cast<zebCore::cProgress*>(cancelled.get())->cancel();
    cancelled->run();
    EXPECT_EQ(cancelled->getExitStatus(), cExitStatus::ZEB_EXIT_CANCEL.get());
    EXPECT_EQ(cancelled->getSceneGraph(), nullptr);
}

// The count is a static function over bare text and needs no parser or stream.
TEST_F(cOBJModelParserTest, CountingLooksAtLineStartsOnly)
{
    struct sCase
    {
        const char* text;
        int vertices, normals, textureCoordinates, faces;
    };
    // Blanks and tabs before a keyword are passed over, and CR alone starts a new line. In the
    // second row "  \tv" and "vp" count as vertices, while "#v" and "x v" do not. In the third, "v
    // v v" is one vertex, and "f" and "fo" are two faces.
    const sCase cases[] = {
        {"v 1\nvn 1\nvt 1\nf 1\n", 1, 1, 1, 1},
        {"  \tv\n#v\n# f\nx v\nvp\n", 2, 0, 0, 0},
        {"v v v\rf\r\nfo", 1, 0, 0, 2},
        {"", 0, 0, 0, 0},
    };
    for (const sCase& c : cases) {
        const cOBJModelParser::sCounts counts = cOBJModelParser::countElements(c.text);
        EXPECT_EQ(counts.vertices, c.vertices) << c.text;
        EXPECT_EQ(counts.normals, c.normals) << c.text;
        EXPECT_EQ(counts.textureCoordinates, c.textureCoordinates) << c.text;
        EXPECT_EQ(counts.faces, c.faces) << c.text;
    }
}
