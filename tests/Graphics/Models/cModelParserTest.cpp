/*
 * Checks how a model parser is obtained, run and served from the cache. The factory hands out a
 * parser for a named stream, for a location with a producer, or for a location alone; run() then
 * leaves an exit status, a progress value and, where a parse succeeds, a scene graph. While the
 * cache is enabled the factory turns to it for a location, so its content decides which kind of
 * parser comes back. The cache is reached through static calls and outlives each test, so the
 * fixture switches it off and empties it afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Application/cExitStatus.h"
#include "Graphics/Models/cCachedModelParser.h"
#include "Graphics/Models/cModelCache.h"
#include "Graphics/Models/cModelParserFactory.h"
#include "Graphics/Models/cOBJModelParser.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cVertexList.h"
#include "Graphics/support/ModelTestSupport.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/support/IOTestSupport.h"

namespace modelParserTest {

using namespace zebGraphics;
using modelTest::cMemoryProducer;
using zebCore::cExitStatus;
using zebTypes::tPointer;

zebIO::cURI uri(const std::string& text) { return zebIO::cURI(zebCore::cStringBase(text.c_str())); }

// A parse that answers what it is told, to watch the run sequence.
class cScriptedParser : public cModelParser
{
public:
    // Null stands for a parse that reports no status of its own.
    const cExitStatus* answer = nullptr;
    const cExitStatus* parse() override
    {
        // Leaves the progress part way, at 40, so that a final 100 can come from run() alone.
        getCurrentValue()->set(40);
        return answer;
    }
};

class cModelParserTest : public ioTest::FolderFixture
{
protected:
    // Goes by the full path of a name in the test folder, so the factory can find the file without
    // being given a producer.
    zebIO::cURI fileURI(const std::string& name) const
    {
        return zebIO::cURI(zebIO::cUNCPath(zebCore::cStringBase(path(name).c_str())));
    }
    void TearDown() override
    {
        // Left enabled or filled, the cache would change which parser a later test gets for the
        // same location.
        cModelCache::getEnabled()->set(false);
        // This runs after each test, also those that put nothing in, so removing an absent
        // location has to be harmless.
        for (const char* location : {"file:///a/b.obj", "file:///A/B.OBJ"}) {
            const zebIO::cURI u = uri(location);
            cModelCache::removeSceneNode(&u);
        }
        ioTest::FolderFixture::TearDown();
    }
};

} // namespace modelParserTest

using namespace modelParserTest;

TEST_F(cModelParserTest, TheFactoryChoosesByTheNamesEnding)
{
    struct sCase
    {
        const char* name;
        bool parser;
    };
    // The ending is matched without regard to case, must stand last and needs its dot: "skull.Obj"
    // gets a parser, while "skull.obj.bak" and the bare "obj" get none.
    const sCase cases[] = {{"skull.obj", true}, {"SKULL.OBJ", true}, {"skull.Obj", true}, {"skull.obj.bak", false},
                           {"skull", false},    {"skull.stl", false}, {"obj", false}};
    for (const sCase& c : cases) {
        // The content is the same valid vertex line in each case, so the name alone can make the
        // outcome differ.
        tPointer<cModelParser> parser(cModelParserFactory::createParser(
            zebCore::cString(c.name), new ioTest::cShapedStream("v 1 2 3\n"), nullptr));
        EXPECT_EQ(parser.get() != nullptr, c.parser) << c.name;
        if (!parser)
            continue;
        auto* named = dynamic_cast<cOBJModelParser*>(parser.get());
        ASSERT_NE(named, nullptr) << c.name;
        EXPECT_EQ(named->getModelName()->toStdString(), c.name);
        EXPECT_EQ(named->getName()->toStdString(), c.name);
        // The named input's properties through the parser's generic access.
        EXPECT_EQ(named->getPropertyValue(zebIO::cNamedInput::NAME_PROPERTY), named->getName());
    }
}

TEST_F(cModelParserTest, ALocationTheProducerLacksOrNamesNoModelOpensNothing)
{
    tPointer<cMemoryProducer> producer(new cMemoryProducer());
    // The text would parse as a model, so a refusal further down is owed to the name.
    producer->files["notes.txt"] = "v 1 2 3\n";
    producer->files["in/part.obj"] = "v 1 2 3\n";
    EXPECT_EQ(cModelParserFactory::createParser(uri("gone.obj"), producer.get()), nullptr);
    EXPECT_EQ(cModelParserFactory::createParser(uri("notes.txt"), producer.get()), nullptr);
    EXPECT_EQ(cModelParserFactory::createParser(uri("in/part.obj"), nullptr), nullptr);
    // The refusals come before an open: a producer that had been asked for a stream would have an
    // entry here.
    EXPECT_TRUE(producer->opened.empty());
    tPointer<cModelParser> parser(cModelParserFactory::createParser(uri("in/part.obj"), producer.get()));
    ASSERT_NE(parser.get(), nullptr);
    parser->run();
    EXPECT_EQ(parser->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    // Creating the parser and running it open the input once between them, not once each.
    EXPECT_EQ(producer->opened["in/part.obj"], 1);

    // By location alone: the scheme chooses the producer.
    EXPECT_EQ(cModelParserFactory::createParser(uri("")), nullptr);
    // The .invalid domain is reserved and does not resolve, so no network answer can alter this
    // result.
    EXPECT_EQ(cModelParserFactory::createParser(uri("http://example.invalid/a.obj")), nullptr);
    EXPECT_EQ(cModelParserFactory::createParser(fileURI("gone.obj")), nullptr);
    write("notes.txt", "v 1 2 3\n");
    // The file exists by now, unlike gone.obj above, so the null comes from its ending.
    EXPECT_EQ(cModelParserFactory::createParser(fileURI("notes.txt")), nullptr);
}

TEST_F(cModelParserTest, TheRunSequenceEndsTheProgressAndKeepsTheStatusAParseGives)
{
    struct sCase
    {
        const char* name;
        const cExitStatus* answer;
        const cExitStatus* status;
    };
    const sCase cases[] = {
        {"success", cExitStatus::ZEB_EXIT_SUCCESS.get(), cExitStatus::ZEB_EXIT_SUCCESS.get()},
        {"error", cExitStatus::ZEB_EXIT_ERROR.get(), cExitStatus::ZEB_EXIT_ERROR.get()},
        {"no answer keeps the status", nullptr, cExitStatus::ZEB_EXIT_SUCCESS.get()},
    };
    for (const sCase& c : cases) {
        tPointer<cScriptedParser> parser(new cScriptedParser());
        parser->answer = c.answer;
        parser->run();
        EXPECT_EQ(parser->getExitStatus(), c.status) << c.name;
        // The parse stopped at 40, so run() itself moves the progress to 100, after an error as
        // well as after a success.
        EXPECT_EQ(parser->getCurrentValue()->get(), 100) << c.name;
    }

    // A named parser whose input does not open: an error, and the progress untouched.
    tPointer<cOBJModelParser> unopened(new cOBJModelParser());
    // The producer has no files, so the open fails before there is anything to parse.
    unopened->setInputStreamProducer(new cMemoryProducer());
    unopened->setName(zebCore::cStringBase("gone.obj"));
    // The 3 is a marker: a run that reset or finished the progress would replace it, for instance
    // by the 100 seen above.
    unopened->getCurrentValue()->set(3);
    unopened->run();
    EXPECT_EQ(unopened->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR.get());
    EXPECT_EQ(unopened->getCurrentValue()->get(), 3);
    EXPECT_EQ(unopened->getSceneGraph(), nullptr);

    // One that opens through its named input reads it.
    tPointer<cMemoryProducer> producer(new cMemoryProducer());
    producer->files["there.obj"] = "v 1 2 3\n";
    tPointer<cOBJModelParser> opened(new cOBJModelParser());
    // No stream is handed over here. The parser gets a producer and a name through the generic
    // properties, and run() opens the input from these two.
    opened->setPropertyValue(zebIO::cNamedInput::INPUT_STREAM_PRODUCER_PROPERTY, producer.get());
    opened->setPropertyValue(zebIO::cNamedInput::NAME_PROPERTY, new zebCore::cString("there.obj"));
    opened->run();
    EXPECT_EQ(opened->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_EQ(producer->opened["there.obj"], 1);

    // The progress's cancel request and the parser's are one flag, set for good.
    tPointer<cOBJModelParser> cancelled(new cOBJModelParser());
    EXPECT_FALSE(cancelled->isCancelled());
    // Requested through the base type and read back through the parser: with two separate flags
    // isCancelled() would still be false.
    static_cast<zebCore::cProgress*>(cancelled.get())->cancel();
    EXPECT_TRUE(cancelled->isCancelled());
}

TEST_F(cModelParserTest, TheCacheIsConsultedOnlyWhileEnabledAndKeepsOneEntryALocation)
{
    write("b.obj", "v 1 2 3\n");
    const zebIO::cURI file = fileURI("b.obj");
    tPointer<cSceneNode> cached(new cSceneNode(new cDescriptorGraphicsObject(cDescriptorGraphicsObjectType::MODEL.get())));
    // Putting a node while the cache is off must not make it answer: the getter gives null and the
    // factory turns to the file.
    cModelCache::putSceneNode(&file, cached.get());
    // Disabled (as at start): the file is parsed.
    EXPECT_FALSE(cModelCache::getEnabled()->get());
    EXPECT_EQ(cModelCache::getSceneNode(&file), nullptr);
    tPointer<cModelParser> parsed(cModelParserFactory::createParser(file));
    EXPECT_NE(dynamic_cast<cOBJModelParser*>(parsed.get()), nullptr);
    // Taken out before the cache is enabled, so that this node plays no part in the checks below.
    cModelCache::removeSceneNode(&file);

    cModelCache::getEnabled()->set(true);
    // The three spellings differ in case alone, one of them in its scheme too, and have to lead to
    // one entry.
    const zebIO::cURI upper = uri("file:///A/B.OBJ");
    const zebIO::cURI lower = uri("file:///a/b.obj");
    const zebIO::cURI mixed = uri("FILE:///a/B.obj");
    tPointer<cSceneNode> first(new cSceneNode(new cDescriptorGraphicsObject(cDescriptorGraphicsObjectType::MODEL.get())));
    tPointer<cSceneNode> second(new cSceneNode(new cDescriptorGraphicsObject(cDescriptorGraphicsObjectType::MODEL.get())));
    // Traced through: first goes in under the upper-case spelling, second replaces it under the
    // lower-case one, and the calls with a null location and a null node change nothing. A lookup
    // by the third spelling therefore gives second.
    cModelCache::putSceneNode(&upper, first.get());
    cModelCache::putSceneNode(&lower, second.get());
    cModelCache::putSceneNode(nullptr, first.get());
    cModelCache::putSceneNode(&upper, nullptr);
    EXPECT_EQ(cModelCache::getSceneNode(&mixed), second.get());
    tPointer<cModelParser> fromCache(cModelParserFactory::createParser(mixed));
    // The parser's type tells which way the factory went: cCachedModelParser for a cache entry,
    // cOBJModelParser for a file as above.
    EXPECT_NE(dynamic_cast<cCachedModelParser*>(fromCache.get()), nullptr);
    cModelCache::removeSceneNode(&mixed);
    EXPECT_EQ(cModelCache::getSceneNode(&lower), nullptr);
    EXPECT_EQ(cModelCache::getSceneNode(nullptr), nullptr);
}

TEST_F(cModelParserTest, ACachedParserGivesNewNodesOverTheCachedElements)
{
    auto* rootElement = new cDescriptorGraphicsObject(cDescriptorGraphicsObjectType::MODEL.get());
    // The root is moved to (4, 5, 6) and disabled first, so that the reset made by the parser can
    // be seen.
    const float position[3] = {4, 5, 6};
    rootElement->getComponentTransform()->getPosition()->setValues(position, 3);
    rootElement->getEnabled()->set(false);
    tPointer<cSceneNode> cached(new cSceneNode(rootElement));
    cSceneNode* leaf = cached->addChild(new zebGeometry::cVertexList());

    tPointer<cCachedModelParser> parser(new cCachedModelParser(cached.get()));
    parser->run();
    ASSERT_EQ(parser->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    cSceneNode* root = parser->getSceneGraph()->getRoot();
    ASSERT_NE(root, nullptr);
    // Nodes are new and elements are shared, which is checked by pointer at the root and again at
    // the leaf.
    EXPECT_NE(root, cached.get());
    EXPECT_EQ(root->getElement(), rootElement);
    cSceneNode* copiedLeaf = root->getChildren()->get(0);
    EXPECT_NE(copiedLeaf, leaf);
    EXPECT_EQ(copiedLeaf->getElement(), leaf->getElement());
    // The shared root element is placed at the origin and enabled, in the cache too.
    EXPECT_TRUE(rootElement->isEnabled());
    // Since the parser works on the shared element, other trees made from the same cached node see
    // this reset as well.
    EXPECT_EQ(rootElement->getComponentTransform()->getMatrix(), zebMath::Matrix4<float>());
    // A write through the copy reaches the cached leaf, because both nodes hold one element.
    // Disabling a part in one tree disables it in the cache too.
    copiedLeaf->getElement()->getEnabled()->set(false);
    EXPECT_FALSE(leaf->getElement()->isEnabled());

    // Without a node to copy, the run still completes and tells of the failure through its status.
    tPointer<cCachedModelParser> empty(new cCachedModelParser(nullptr));
    empty->run();
    EXPECT_EQ(empty->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR.get());
}
