/*
 * Follows a location down the whole chain: a producer resolves a URI against its folder, the
 * bundle or a scheme and opens a stream, a deserializer turns that stream into named objects, and
 * a serializer writes objects back out. Refusals count as much as successes, so most tests also
 * ask for something that must come back as null or false. The bundle path and the deserializer
 * maker are process-wide settings; tests that install one reset it before they end, so that later
 * tests don't inherit it.
 */
#include <gtest/gtest.h>

#include "Core/Collections/cArrayList.h"
#include "IO/Locations/cNativeLocalization.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "IO/Producers/cInputStreamProducerFactory.h"
#include "IO/Producers/cNamedInput.h"
#include "IO/Producers/cOutputStreamProducer.h"
#include "IO/Producers/cResourceInputStreamProducer.h"
#include "IO/Serialization/cDeserializer.h"
#include "IO/Serialization/cSerializer.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/Streams/cFileInputStream.h"
#include "IO/Streams/cStringInputStream.h"
#include "IO/support/IOTestSupport.h"
#include "Platform/Bundle.h"

using namespace zebIO;
using zebCore::cStringBase;
using ioTest::readAll;
namespace fs = std::filesystem;

namespace {

// Names given to write() and path() are relative to the fixture's folder, which is how the tests
// build absolute locations.
class ProducerTest : public ioTest::FolderFixture
{
};

// Reads the whole input as one named object holding its text.
class TextDeserializer : public cDeserializer
{
public:
    using cDeserializer::cDeserializer;
    // Results are set only once a stream has been opened. When none can be, as for an http
    // location, it returns false and getResults() is left as it was.
    bool deserialize() override
    {
        zebTypes::tPointer<cInputStream> stream = openInputStream();
        if (!stream)
            return false;
        auto* results = new zebCore::cArrayList<cNamedObject*>();
        // Object, name and certificate, in that order. The fixed certificate text lets the
        // delayed-load test check that a result loaded later passes it on.
        results->add(new cNamedObject(new zebCore::cString(readAll(stream.get())), cStringBase("text"),
                                      new zebCore::cString("CN=signer")));
        setResults(results);
        return true;
    }
};

// Writes the names of what it is given.
class NameSerializer : public cSerializer
{
public:
    using cSerializer::cSerializer;
    // The overload that takes a single object and its name ends up here too, with a list to walk
    // and a null handler. Only names are written, without separators, so a test can tell from the
    // byte count which objects arrived.
    bool serialize(zebCore::cArrayList<cNamedObject*>* objects, const zebCore::cClass* handler) override
    {
        lastHandler = handler;
        for (int i = 0; i < objects->size(); ++i) {
            const std::string name = objects->get(i)->getName()->toStdString();
            getOutputStream()->write(reinterpret_cast<const unsigned char*>(name.data()), static_cast<int>(name.size()));
        }
        return true;
    }
    using cSerializer::serialize;
    const zebCore::cClass* lastHandler = nullptr;
};

} // namespace

TEST_F(ProducerTest, FileProducersResolveAndServeFoldersAndArchives)
{
    write("data/scene/angle.raw", "raw bytes");
    cFileInputStreamProducer producer{cUNCPath(cStringBase(path("data")))};
    // The folder was given without a trailing slash and comes back with one. Relative resolution
    // needs it: without the slash the last segment would be replaced, not extended.
    EXPECT_EQ(producer.getPath().toString().toStdString(), path("data") + "/");
    EXPECT_TRUE(producer.exists(cURI(cStringBase("scene/angle.raw"))));
    EXPECT_FALSE(producer.exists(cURI(cStringBase("scene/none.raw"))));
    // A sub-producer takes over its folder as the new base, so the same file is now reached as
    // angle.raw alone.
    cInputStreamProducer* scene = producer.getProducer(cURI(cStringBase("scene/")));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(readAll(scene->openInputStream(cURI(cStringBase("angle.raw")))), "raw bytes");
    std::shared_ptr<cRandomAccessSource> source = scene->openRandomAccess(cURI(cStringBase("angle.raw")), nullptr);
    ASSERT_TRUE(source);
    // "raw bytes" is 3 + 1 + 5 = 9 bytes.
    EXPECT_EQ(source->size(), 9u);
    EXPECT_EQ(producer.getClass()->getProperty(cStringBase("path")), cFileInputStreamProducer::PATH_PROPERTY);
    cUNCPath moved(cStringBase(path("data/scene")));
    // Changing the path through the property must move the base of later opens: angle.raw is found
    // directly only from data/scene.
    EXPECT_TRUE(producer.setPropertyValue(cFileInputStreamProducer::PATH_PROPERTY, &moved));
    EXPECT_EQ(readAll(producer.openInputStream(cURI(cStringBase("angle.raw")))), "raw bytes");

    // A named input with a data directory.
    auto* input = new cNamedInput();
    // The location is put together from three parts: the producer's folder data, the data
    // directory scene and the name angle.raw.
    input->setInputStreamProducer(new cFileInputStreamProducer(cUNCPath(cStringBase(path("data")))));
    input->setDataDirectory(cStringBase("scene"));
    input->setName(cStringBase("angle.raw"));
    EXPECT_EQ(readAll(input->openInputStream()), "raw bytes");
    EXPECT_EQ(input->openInputStream(cStringBase("missing")), nullptr);
    ASSERT_TRUE(input->openRandomAccess());
    EXPECT_EQ(input->openRandomAccess()->mapped(), nullptr) << "a plain file is read in place, never mapped";
    // With no producer set there is nothing to open from, and the answer is null.
    EXPECT_EQ(cNamedInput().openInputStream(), nullptr);
    const zebCore::cClass* c = input->getClass();
    for (const char* name : {"input stream producer", "data directory", "name", "encryption key"})
        EXPECT_NE(c->getProperty(cStringBase(name)), nullptr) << name;
}

// A location key identifies a file, so two spellings that lead to the same file must give equal
// keys and different files must give different ones.
TEST_F(ProducerTest, LocationKeysNameTheFileWhateverTheWayToIt)
{
    write("data/doc.xml", "a");
    write("data/other.xml", "b");
    fs::create_directories(folder / "data/sub");
    fs::create_symlink(folder / "data/doc.xml", folder / "data/link.xml");
    cFileInputStreamProducer producer{cUNCPath(cStringBase(path("data")))};
    cFileInputStreamProducer below{cUNCPath(cStringBase(path("data/sub")))};
    auto key = [](cInputStreamProducer& from, const std::string& location) {
        return from.getLocationKey(cURI(cStringBase(location))).toStdString();
    };
    const std::string doc = key(producer, "doc.xml");
    // The expected text uses the canonical path, so symbolic links are followed, including any in
    // the path of the test folder itself.
    EXPECT_EQ(doc, "file:" + fs::canonical(folder / "data/doc.xml").string());
    // Each location is compared with the key of doc.xml. A missing file still has to yield a key
    // that differs from it.
    const struct
    {
        const char* location;
        bool same;
    } cases[] = {
        {"./doc.xml", true}, {"sub/../doc.xml", true}, {"link.xml", true}, {"other.xml", false}, {"missing.xml", false},
    };
    for (const auto& item : cases)
        EXPECT_EQ(key(producer, item.location) == doc, item.same) << item.location;
    // Keys don't depend on the producer's base: data/sub/ plus ../doc.xml is data/doc.xml again.
    EXPECT_EQ(key(below, "../doc.xml"), doc);
    EXPECT_EQ(key(producer, "file://" + path("data/doc.xml")), doc);
    // Another scheme: the producer cannot tell, and the text stands for itself.
    EXPECT_EQ(key(producer, "http://example.invalid/doc.xml"), "http://example.invalid/doc.xml");
}

TEST_F(ProducerTest, ResourcesStayInsideTheBundle)
{
    write("bundle/Shader.glsl", "void main() {}");
    // This file lies beside the bundle folder and really exists, so a null for it below comes from
    // the refusal to leave the bundle, not from a failed lookup.
    write("secret.txt", "outside");
    zebPlatform::Bundle::setMainBundlePath(path("bundle"));
    cInputStreamProducer* producer = nullptr;
    ASSERT_TRUE(cInputStreamProducerFactory::createInputStreamProducer(cURI(cStringBase("resource:///Shader.glsl")), producer));
    EXPECT_EQ(readAll(producer->openInputStream(cURI(cStringBase("resource:///Shader.glsl")))), "void main() {}");
    EXPECT_TRUE(producer->exists(cURI(cStringBase("resource:///Shader.glsl"))));
    EXPECT_EQ(producer->openInputStream(cURI(cStringBase("resource:///../secret.txt"))), nullptr);
    // The same climb with its dots percent-encoded, since %2e stands for a dot. It must be refused
    // like the plain spelling.
    EXPECT_EQ(producer->openInputStream(cURI(cStringBase("resource:///%2e%2e/secret.txt"))), nullptr);
    EXPECT_EQ(producer->openInputStream(cURI(cStringBase("resource:///missing"))), nullptr);
    zebPlatform::Bundle::setMainBundlePath("");
    EXPECT_FALSE(cInputStreamProducerFactory::createInputStreamProducer(cURI(cStringBase("http://h/x")), producer));
}

TEST_F(ProducerTest, OutputProducersWriteFiles)
{
    cOutputStreamProducer* producer = nullptr;
    // No output producer serves http, and the out parameter must still be null after the refusal.
    EXPECT_FALSE(cOutputStreamProducerFactory::createOutputStreamProducer(cURI(cStringBase("http://h/x.txt")), producer));
    EXPECT_EQ(producer, nullptr);
    const cURI location(cStringBase("file://" + path("out/report.txt")));
    ASSERT_TRUE(cOutputStreamProducerFactory::createOutputStreamProducer(location, producer));
    cOutputStream* stream = producer->openOutputStream(location);
    ASSERT_NE(stream, nullptr);
    // The length is given as 6, so the literal's closing zero byte is not written.
    stream->write(reinterpret_cast<const unsigned char*>("report"), 6);
    // The close has to come before the file is read back, as written bytes may be held until then.
    stream->close();
    EXPECT_EQ(ioTest::readFile(folder / "out" / "report.txt"), "report");
}

TEST_F(ProducerTest, DeserializersOpenTheirInputAndKeepResults)
{
    TextDeserializer fromText(cStringBase("<doc/>"));
    EXPECT_FALSE(fromText.getDelayedLoad()->get());
    EXPECT_FALSE(fromText.setDelayedLoad(nullptr));
    // Before the first deserialize() there is no list at all, rather than an empty one.
    EXPECT_EQ(fromText.getResults(), nullptr);
    ASSERT_TRUE(fromText.deserialize());
    cNamedObject* result = fromText.getResults()->get(0);
    EXPECT_EQ(*dynamic_cast<zebCore::cString*>(result->getObject()), "<doc/>");
    EXPECT_EQ(result->toString(), "text");

    write("docs/a.xml", "<a/>");
    TextDeserializer fromFile(cURI(cStringBase("file://" + path("docs/a.xml"))));
    ASSERT_TRUE(fromFile.deserialize());
    EXPECT_NE(fromFile.getInputStreamProducer(), nullptr); // chosen by scheme and kept
    EXPECT_EQ(*dynamic_cast<zebCore::cString*>(fromFile.getResults()->get(0)->getObject()), "<a/>");
    TextDeserializer nowhere(cURI(cStringBase("http://h/a.xml")));
    // No producer serves http, so openInputStream() gives null and deserialize() reports false.
    EXPECT_FALSE(nowhere.deserialize());
    TextDeserializer fromStream(new cStringInputStream(cStringBase("streamed")));
    ASSERT_TRUE(fromStream.deserialize());

    // Delayed results load through the installed maker, once, and try again after a failure.
    int made = 0;
    // The maker captures the local counter by reference, so it must be uninstalled before this
    // test returns; a later call would touch a dead variable.
    cDelayedLoadDeserializerResult::setDeserializerMaker([&](const cURI& location, cInputStreamProducer* producer) {
        ++made;
        return new TextDeserializer(location, producer);
    });
    auto* producer = new cFileInputStreamProducer(cUNCPath(cStringBase(path("docs"))));
    cDelayedLoadDeserializerResult missing(cStringBase("b.xml"), cStringBase("b"), producer);
    // docs/b.xml is not written until the next line, so this load finds no input and gives null.
    EXPECT_EQ(missing.getObject(), nullptr);
    write("docs/b.xml", "<b/>");
    cDelayedLoadDeserializerResult delayed(cStringBase("b.xml"), cStringBase("b"), producer);
    ASSERT_NE(delayed.getObject(), nullptr);
    EXPECT_EQ(*dynamic_cast<zebCore::cString*>(delayed.getObject()), "<b/>");
    EXPECT_EQ(*delayed.getCertificate(), "CN=signer");
    // The count is taken after the first successful load. If a further getObject() leaves it
    // unchanged, the loaded object was kept and no second deserializer was made.
    const int before = made;
    delayed.getObject();
    EXPECT_EQ(made, before);
    cDelayedLoadDeserializerResult::setDeserializerMaker(nullptr);

    cBufferOutputStream out;
    NameSerializer serializer(&out);
    EXPECT_FALSE(serializer.serialize(nullptr, cStringBase("none")));
    EXPECT_TRUE(serializer.serialize(new zebCore::cString("x"), cStringBase("first")));
    EXPECT_EQ(serializer.lastHandler, nullptr);
    // Five bytes are exactly "first". The refused null object before it must not have written its
    // name "none".
    EXPECT_EQ(out.getBuffer()->getSize(), 5);
}

TEST_F(ProducerTest, LocalizedResourcesComeFromTheLanguageFolderFirst)
{
    write("bundle/Terms.xml", "top");
    // Only the German folder has its own Terms.xml. With German preferred the text is "deutsch";
    // with English preferred the English folder lacks the file and the top one, "top", is used.
    // The machine's language decides, so both are accepted.
    write("bundle/German.lproj/Terms.xml", "deutsch");
    write("bundle/English.lproj/Only.txt", "english");
    zebPlatform::Bundle::setMainBundlePath(path("bundle"));
    // The preferred language folder's file when it has one, else the top one.
    const std::string terms = readAll(zebIO::cNativeLocalization::openLocalizedResource(cStringBase("Terms.xml"), nullptr));
    EXPECT_TRUE(terms == "top" || terms == "deutsch") << terms;
    EXPECT_EQ(zebIO::cNativeLocalization::openLocalizedResource(cStringBase("Missing.xml"), nullptr), nullptr);
    EXPECT_EQ(zebIO::cNativeLocalization::openLocalizedResource(cStringBase("../secret.txt"), nullptr), nullptr);
    zebPlatform::Bundle::setMainBundlePath("");
}
