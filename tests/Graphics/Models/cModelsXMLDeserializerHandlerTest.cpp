/*
 * Reads models files through the XML deserializer and checks what the handler makes of them: the
 * roots and versions it accepts, the models and values it yields, and where keys and locations
 * lead. A document comes in as text or from a file; fromDeserializer() registers the handler, runs
 * the deserializer and unpacks the single result. Object models read from a file get the producer
 * that file came through, and with it they find their own files and, in an archive, the key for
 * them. The key store is shared between tests, so the fixture removes the key part that a test may
 * have added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Crypto/cKeyStore.h"
#include "Crypto/cPartialEncryptionKey.h"
#include "Graphics/Models/cModelsXMLDeserializerHandler.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/Objects/cVertexList.h"
#include "Graphics/support/ModelTestSupport.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Producers/cInputStreamProducerFactory.h"
#include "IO/Zip/cZipFileInputStreamProducer.h"
#include "IO/support/IOTestSupport.h"
#include "IO/support/ZipWriter.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace modelsFileTest {

using namespace zebGraphics;
using zebTypes::tPointer;

// What a models file yields: the name of the one result and its models.
struct sRead
{
    // While this is false, the name is empty and there are no models.
    bool read = false;
    std::string name;
    std::vector<tPointer<cModel>> models;
};

// Evens out the two shapes of a result: a list of models and a single model both end up in the
// vector, so tests can use models[0] for either. After a failed read it returns early, since the
// results are looked at only when there are some.
sRead fromDeserializer(zebXML::cXMLDeserializer* deserializer)
{
    sRead result;
    // Registration is a static call and has to come before deserialize(), which finds its handlers
    // there.
    zebXML::cXMLDeserializer::registerHandler(new cModelsXMLDeserializerHandler());
    result.read = deserializer->deserialize();
    if (!result.read)
        return result;
    EXPECT_EQ(deserializer->getResults()->size(), 1);
    zebIO::cNamedObject* named = deserializer->getResults()->get(0);
    result.name = named->getName()->toStdString();
    if (auto* list = dynamic_cast<zebCore::cList<cModel*>*>(named->getObject()))
        for (int i = 0; i < list->size(); ++i)
            result.models.emplace_back(list->get(i));
    else if (auto* model = dynamic_cast<cModel*>(named->getObject()))
        result.models.emplace_back(model);
    return result;
}

// A text has no place of its own, so object models read this way get no producer. Tests that open
// model files go through fromFile().
sRead fromText(const std::string& text) { return fromDeserializer(new zebXML::cXMLDeserializer(zebCore::cString(text))); }

// The version is passed as the whole attribute with its leading space, so that a case can leave it
// out by passing an empty string.
std::string models(const std::string& body, const std::string& root = "Models", const std::string& version = " version=\"2.0\"")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + version + ">" + body + "</" + root + ">\n";
}

const std::string CUBE = "<PrimitiveModel><Name>Cube</Name><Identifier>net.halvane.models.primitives.cube</Identifier>"
                         "<Size>2</Size></PrimitiveModel>";
// The location is relative, so the file is looked for beside the models file, be that in a folder
// or in an archive.
const std::string SKULL = "<ObjectModel><Name>Skull</Name><Identifier>net.example.skull</Identifier>"
                          "<Location>skull.obj</Location></ObjectModel>";
// Carries the first part of a password as its text. The partialKeyName attribute names the key
// store entry that holds the rest.
const std::string KEY = "<EncryptionKey name=\"models\" partialKeyName=\"net.example.store\">front</EncryptionKey>";

// An entry of a test archive: stored, deflated (8) and AES-encrypted with the password.
ioTest::ZipEntrySpec entry(const std::string& name, const std::string& data, int method = 0,
                           const std::string& password = std::string())
{
    ioTest::ZipEntrySpec spec;
    spec.name = name;
    spec.data = data;
    spec.method = method;
    // Without a password the strength is 0 and the entry stays unencrypted.
    spec.aesStrength = password.empty() ? 0 : 3;
    spec.password = password;
    return spec;
}

// Spells out null, so a missing value can be told from an empty one and a failed comparison can
// still print it.
std::string text(const zebCore::cString* value) { return value != nullptr ? value->toStdString() : "(null)"; }

class cModelsXMLDeserializerHandlerTest : public ioTest::FolderFixture
{
protected:
    void TearDown() override
    {
        zebCrypto::cKeyStore::removeKey(zebCore::cStringBase("net.example.store"));
        ioTest::FolderFixture::TearDown();
    }

    zebIO::cURI fileURI(const std::string& name) const
    {
        return zebIO::cURI(zebIO::cUNCPath(zebCore::cStringBase(path(name).c_str())));
    }

    // The name may lead into an archive, as in "one.zip/models.xml", where the zip file stands in
    // the path like a folder.
    sRead fromFile(const std::string& name) { return fromDeserializer(new zebXML::cXMLDeserializer(fileURI(name))); }
};

} // namespace modelsFileTest

using namespace modelsFileTest;

TEST_F(cModelsXMLDeserializerHandlerTest, OnlyVersionTwoOfEitherRootIsAccepted)
{
    struct sCase
    {
        std::string document;
        bool accepted;
    };
    // Versions count by value and not by spelling: "2", "2.0" and "2.0.0" are the same, while
    // "2.1" is refused just as "1.0" is. The root's name heeds case and may not carry a namespace
    // prefix.
    const sCase cases[] = {
        {models(CUBE), true},
        {models(CUBE, "Models", " version=\"2\""), true},
        {models(CUBE, "Models", " version=\"2.0.0\""), true},
        {models(CUBE, "Model"), true},
        {models(CUBE, "Models", " version=\"2.1\""), false},
        {models(CUBE, "Models", " version=\"1.0\""), false},
        {models(CUBE, "Models", " version=\"\""), false},
        {models(CUBE, "Models", ""), false},
        {models(CUBE, "models"), false},
        {"<m:Models xmlns:m=\"urn:x\" version=\"2.0\">" + CUBE + "</m:Models>", false},
    };
    tPointer<cModelsXMLDeserializerHandler> handler(new cModelsXMLDeserializerHandler());
    for (const sCase& c : cases) {
        zebTypes::tPointer<zebXML::cXMLDeserializer> deserializer(new zebXML::cXMLDeserializer(zebCore::cString(c.document)));
        zebIO::cInputStream* opened = nullptr;
        // The document is parsed but not deserialized. accepts() is asked directly, so the handler
        // need not be registered here.
        tPointer<zebXML::cDOMDocument> document(deserializer->parseDocument(opened));
        ASSERT_NE(document.get(), nullptr) << c.document;
        EXPECT_EQ(handler->accepts(document.get()), c.accepted) << c.document;
    }
    EXPECT_FALSE(handler->accepts(nullptr));
}

TEST_F(cModelsXMLDeserializerHandlerTest, ModelsAreReadInDocumentOrderWithTheirValues)
{
    // Seven models go in and five come out. The first has no identifier, and the sixth has one
    // that a later empty element takes away, so both are dropped. Stray text, comments and unknown
    // elements between the models are passed over.
    const sRead read = fromText(models(
        "<!-- comment -->text<Other/>"
        "<PrimitiveModel><Name>No identifier</Name><Size>3</Size></PrimitiveModel>" +
        SKULL +
        "<PrimitiveModel><Identifier>\n net.halvane.models.primitives.sphere </Identifier><Size>12.5 cm</Size>"
        "<Name>First</Name><Name>Ball</Name></PrimitiveModel>"
        "<PrimitiveModel><Identifier>net.halvane.models.primitives.axes</Identifier><Size>letters</Size></PrimitiveModel>"
        "<PrimitiveModel><Identifier>net.halvane.models.primitives.cube</Identifier><Size/></PrimitiveModel>"
        "<PrimitiveModel><Identifier>net.halvane.models.primitives.cube</Identifier><Identifier></Identifier></PrimitiveModel>"
        "<ObjectModel><Identifier>net.example.parts</Identifier><Name>Par<!-- cut -->ts</Name>"
        "<Location>a.obj</Location><Material><Transparency>0.5</Transparency></Material>"
        "<Location>/abs/b.obj</Location><Location>file:///c/d.obj</Location>"
        "<Material><Transparency>0.25</Transparency><Transparency>0.75</Transparency></Material></ObjectModel>"));
    ASSERT_TRUE(read.read);
    // The result is named after the root: "models" for a list, "model" for a document with a
    // single one.
    EXPECT_EQ(read.name, "models");
    ASSERT_EQ(read.models.size(), 5u);

    auto* skull = dynamic_cast<cObjectModel*>(read.models[0].get());
    ASSERT_NE(skull, nullptr);
    EXPECT_EQ(text(skull->getName()), "Skull");
    EXPECT_EQ(skull->getModelLocations()->size(), 1);
    EXPECT_EQ(skull->getMaterial(), nullptr);
    EXPECT_EQ(skull->getInputStreamProducer(), nullptr); // read from a text

    auto* ball = dynamic_cast<cPrimitiveModel*>(read.models[1].get());
    ASSERT_NE(ball, nullptr);
    // White space around an identifier is kept, not trimmed.
    EXPECT_EQ(text(ball->getIdentifier()), "\n net.halvane.models.primitives.sphere ");
    // Of repeated elements the last one counts, so Ball replaces First.
    EXPECT_EQ(text(ball->getName()), "Ball");
    // The number is read from the front of the text: "12.5 cm" gives 12.5. Where no number is
    // found, as in "letters" or an empty element, the size is 0 and not null.
    EXPECT_EQ(ball->getSize()->get(), 12.5f);
    auto* axes = dynamic_cast<cPrimitiveModel*>(read.models[2].get());
    EXPECT_EQ(axes->getSize()->get(), 0.0f);
    EXPECT_EQ(axes->getName(), nullptr);
    EXPECT_EQ(dynamic_cast<cPrimitiveModel*>(read.models[3].get())->getSize()->get(), 0.0f);

    auto* parts = dynamic_cast<cObjectModel*>(read.models[4].get());
    ASSERT_NE(parts, nullptr);
    // The comment splits the text in two, and the name is taken from the piece before it.
    EXPECT_EQ(text(parts->getName()), "Par");
    ASSERT_EQ(parts->getModelLocations()->size(), 3);
    EXPECT_EQ(parts->getModelLocations()->get(0)->toString().toStdString(), "a.obj");
    EXPECT_EQ(parts->getModelLocations()->get(1)->toString().toStdString(), "/abs/b.obj");
    EXPECT_EQ(parts->getModelLocations()->get(2)->toString().toStdString(), "/c/d.obj");
    ASSERT_NE(parts->getMaterial(), nullptr);
    // The last value counts across both Material elements: 0.5, then 0.25, then 0.75.
    EXPECT_EQ(parts->getMaterial()->getTransparency()->get(), 0.75f);
    EXPECT_FALSE(parts->getMaterial()->getIsColorMaterial()->get());
}

TEST_F(cModelsXMLDeserializerHandlerTest, ASingleModelDocumentStopsAtItsFirstModel)
{
    // The key ahead of the cube does not end the search for a model. The skull after it is left
    // unread, because a Model root yields one model.
    write("one.zip", ioTest::makeZip({entry("models.xml", models(KEY + CUBE + SKULL + KEY, "Model"))}));
    const sRead read = fromFile("one.zip/models.xml");
    ASSERT_TRUE(read.read);
    EXPECT_EQ(read.name, "model");
    ASSERT_EQ(read.models.size(), 1u);
    EXPECT_EQ(text(read.models[0]->getName()), "Cube");

    // Nothing to read gives no result.
    EXPECT_FALSE(fromText(models("<Other/>")).read);
    EXPECT_FALSE(fromText(models("")).read);
    // A key is no model, so a document with nothing else gives no result. Read from a text, it has
    // no archive to go to either.
    EXPECT_FALSE(fromText(models(KEY)).read);
}

TEST_F(cModelsXMLDeserializerHandlerTest, KeysGoToTheProducerThatHasAnEncryptionKey)
{
    struct sCase
    {
        const char* name;
        std::string document;
        bool keyed;
        bool read;
    };
    // A key is handed on when it is read, not when the whole read succeeds: the second case gives
    // no result, yet its producer has the key. In the third case reading ends at the model, before
    // the key is reached.
    const sCase cases[] = {
        {"a key before the model", models(KEY + SKULL), true, true},
        {"a key alone: no result, the key kept", models(KEY), true, false},
        {"a key after a single model is not read", models(SKULL + KEY, "Model"), false, true},
        {"no key", models(SKULL), false, true},
    };
    for (const sCase& c : cases) {
        write("keys.zip", ioTest::makeZip({entry("models.xml", c.document)}));
        // Kept in a variable instead of going through fromFile(), because its producer is looked
        // at after the read.
        tPointer<zebXML::cXMLDeserializer> deserializer(new zebXML::cXMLDeserializer(fileURI("keys.zip/models.xml")));
        const sRead read = fromDeserializer(deserializer.get());
        EXPECT_EQ(read.read, c.read) << c.name;
        auto* zip = dynamic_cast<zebIO::cZipFileInputStreamProducer*>(deserializer->getInputStreamProducer());
        ASSERT_NE(zip, nullptr) << c.name;
        auto* key = dynamic_cast<zebCrypto::cPartialEncryptionKey*>(zip->getEncryptionKey());
        EXPECT_EQ(key != nullptr, c.keyed) << c.name;
        if (key != nullptr) {
            EXPECT_EQ(text(key->getName()), "models") << c.name;
            EXPECT_EQ(text(key->getPartialKeyName()), "net.example.store") << c.name;
            // The key is never shown: its text form is its name.
            EXPECT_EQ(key->toString().toStdString().find("front"), std::string::npos) << c.name;
        }
        if (read.read) {
            // The model holds the very producer that took the key, so the files it opens later are
            // read with that key.
            EXPECT_EQ(dynamic_cast<cObjectModel*>(read.models[0].get())->getInputStreamProducer(), zip) << c.name;
        }
    }
}

TEST_F(cModelsXMLDeserializerHandlerTest, AnEncryptedModelOpensWithTheFilesKeyAndTheStoresPart)
{
    const modelTest::sMesh mesh = modelTest::gridMesh(3);
    // The full password is the text in the file followed by the part in the store: "front" and
    // "back" make "frontback".
    zebCrypto::cKeyStore::addKey(zebCore::cStringBase("net.example.store"), zebCore::cStringBase("back"));
    struct sCase
    {
        const char* name;
        std::string password;
        std::string document;
        bool drawn;
    };
    // In the second case the archive is locked with "frontdoor" while the joined key is
    // "frontback"; in the third the password would fit, but the document brings no key. Both
    // documents are still read, and just the skull is lacking.
    const sCase cases[] = {
        {"the file's text and the store's part", "frontback", models(KEY + SKULL), true},
        {"a wrong key", "frontdoor", models(KEY + SKULL), false},
        {"no key", "frontback", models(SKULL), false},
    };
    for (const sCase& c : cases) {
        // models.xml itself has no password, since it has to be read before the key inside it is
        // known.
        write("models.zip", ioTest::makeZip({entry("models.xml", c.document, 8), entry("skull.obj", mesh.text, 8, c.password),
                                             entry("skull.mtl", "Kd 1 0 0\n", 0, c.password)}));
        const sRead read = fromFile("models.zip/models.xml");
        ASSERT_TRUE(read.read) << c.name;
        ASSERT_EQ(read.models.size(), 1u) << c.name;
        cSceneGraph* graph = read.models[0]->getModelSceneGraph();
        // A file that cannot be decrypted counts as an unreadable one: the model gives a bare root
        // and not null.
        ASSERT_NE(graph, nullptr) << c.name;
        const zebCore::cList<cSceneNode*>* parts = graph->getRoot()->peekChildren();
        const int count = parts != nullptr ? parts->size() : 0;
        EXPECT_EQ(count, c.drawn ? 1 : 0) << c.name;
        if (count == 0)
            continue;
        // The search helper works on a graph, so a clone of the part becomes the root of a
        // separate one, and the part itself stays under its model.
        zebTypes::tPointer<cSceneGraph> part(new cSceneGraph());
        part->setRoot(parts->get(0)->clone(false, true));
        EXPECT_EQ(modelTest::values(modelTest::find<zebGeometry::cVertexList>(part.get())->getVertices()), mesh.vertices);
        auto* material = modelTest::find<cMaterial>(part.get());
        ASSERT_NE(material, nullptr) << c.name;
        // Red is 1 by the line "Kd 1 0 0" in skull.mtl. That entry is locked with the same
        // password, so the key serves the material file as well as the mesh.
        EXPECT_EQ(material->getDiffuseColor()->getValues()[0], 1.0f) << c.name;
    }
}

TEST_F(cModelsXMLDeserializerHandlerTest, LocationsResolveBesideTheModelsFile)
{
    // The files lie in install/ and not in the test folder itself, so locations resolved against
    // the wrong folder would find nothing.
    write("install/models.xml",
          models(SKULL + "<ObjectModel><Identifier>net.example.two</Identifier><Location>parts/a.obj</Location>"
                         "<Location>parts/b.obj</Location></ObjectModel>"));
    write("install/skull.obj", "v 1 2 3\n");
    write("install/parts/a.obj", "v 4 5 6\n");
    write("install/parts/b.obj", "v 7 8 9\n");
    const sRead read = fromFile("install/models.xml");
    ASSERT_TRUE(read.read);
    ASSERT_EQ(read.models.size(), 2u);
    for (const tPointer<cModel>& model : read.models) {
        ASSERT_NE(model->getModelSceneGraph(), nullptr);
        // A location that failed to open would add no part, so a child here means that a file was
        // found and read.
        EXPECT_GT(model->getModelSceneGraph()->getRoot()->peekChildren()->size(), 0) << text(model->getIdentifier());
    }
    // Two locations in one model give two parts under a single root.
    EXPECT_EQ(read.models[1]->getModelSceneGraph()->getRoot()->peekChildren()->size(), 2);
}
