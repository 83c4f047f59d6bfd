/*
 * Checks how a dataset is read from its XML file, which parts it needs to be complete, what its
 * reflection and setters accept, and what a copy shares with its original. The tests install the
 * small synthetic body in a folder, read its dataset file through the dataset manager, and compare
 * the objects the dataset hands out, often by pointer, because identity is the point. The
 * identifiable object states depend on the structure database, so setting the database again
 * resets them. The last test leaves the installed copy aside and reads generated datasets where
 * they lie, checking the size and extent of their rotation models.
 */
#include <gtest/gtest.h>

#include "Core/Collections/cArrayList.h"
#include "Graphics/Models/cObjectModel.h"
#include "Graphics/Objects/cVertexList.h"
#include "Graphics/support/ModelTestSupport.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/support/DatasetTestSupport.h"
#include "UI/support/WindowTestSupport.h"

namespace pelorinDatasetTest {

using namespace datasetTest;
using Pelorin::cPelorinDataset;
using zebTypes::tPointer;

class PelorinDatasetTest : public DatasetFixture
{
protected:
    // Installs the body first and then overwrites its dataset file, so a changed document still
    // finds the body's other files beside it. An empty text keeps the installed file as it is. The
    // caller takes the returned dataset into a tPointer.
    cPelorinDataset* readTiny(const std::string& text = "")
    {
        const fs::path folder = installationFolder(MALE);
        installTiny(MALE, folder);
        if (!text.empty())
            write(folder / "PelorinDataset.xml", text);
        zebIO::cFile file(zebIO::cUNCPath(zebCore::cStringBase((folder / "PelorinDataset.xml").string())));
        return Pelorin::cDatasetManager::readDatasetFile(&file);
    }
    static std::string tinyDocument() { return readText(fs::path(TINY) / "data" / MALE / "PelorinDataset.xml"); }
    // The tiny body's dataset file without the element that sets the property.
    static std::string without(const std::string& property)
    {
        std::string text = tinyDocument();
        // The attribute is found first, then the search goes back to the '<' and on to the '>' of
        // the tag that holds it, so the element's name need not be known.
        const std::size_t at = text.find("property=\"" + property + "\"");
        const std::size_t start = text.rfind('<', at);
        const std::size_t close = text.find('>', at);
        std::size_t end = close + 1;
        // A tag ending in "/>" is the whole element, and end stays just behind it. Otherwise the
        // element runs to the first closing tag of its name: for "<a ...>" the name is "a", and 1
        // + 3 characters cover "</a>".
        if (text[close - 1] != '/') {
            const std::string name = text.substr(start + 1, text.find(' ', start) - start - 1);
            end = text.find("</" + name + ">", close) + name.size() + 3;
        }
        return text.erase(start, end - start);
    }
};

TEST_F(PelorinDatasetTest, ADatasetFileGivesACompleteDatasetWithItsStructuresKnown)
{
    tPointer<cPelorinDataset> dataset(readTiny());
    ASSERT_TRUE(dataset);
    EXPECT_TRUE(dataset->isComplete());
    EXPECT_EQ(dataset->toString().toStdString(), "Synthetic body");
    EXPECT_FALSE(dataset->getActive()->get());
    EXPECT_FALSE(dataset->getHasDefaultState()->get());
    const auto* objects = dataset->getAnatomicalStructureIdentifiableObjectDatabase()->getAnatomicalStructureIdentifiableObjects();
    // Without a structure the loop below would pass while checking nothing.
    ASSERT_GT(objects->size(), 0);
    auto* states = dataset->getIdentifiableObjectStateModel();
    for (int i = 0; i < objects->size(); ++i)
        EXPECT_TRUE(states->isRegistered(objects->get(i)->getId()->get()));
    // The id 0 belongs to no structure here, which shows that isRegistered does not simply say
    // yes.
    EXPECT_FALSE(states->isRegistered(0));
    // The structure state model must work on the dataset's own state model and database, so the
    // pointers themselves are compared.
    EXPECT_EQ(dataset->getAnatomicalStructureStateModel()->getIdentifiableObjectStateModel(), states);
    EXPECT_EQ(dataset->getAnatomicalStructureStateModel()->getAnatomicalStructureIdentifiableObjectDatabase(),
              dataset->getAnatomicalStructureIdentifiableObjectDatabase());
}

TEST_F(PelorinDatasetTest, AFileWithoutAPartGivesAnIncompleteDataset)
{
    // One part is taken out at a time, so each of the three is shown to be needed on its own.
    for (const char* property : {"color table", "anatomical structure identifiable object database", "rendered scene"}) {
        tPointer<cPelorinDataset> dataset(readTiny(without(property)));
        // A missing part does not make the reading fail: a dataset still comes back, and
        // isComplete tells the difference.
        ASSERT_TRUE(dataset) << property;
        EXPECT_FALSE(dataset->isComplete()) << property;
    }
    tPointer<cPelorinDataset> empty(new cPelorinDataset());
    EXPECT_FALSE(empty->isComplete());
    // The generic text without an imaging dataset.
    EXPECT_FALSE(empty->toString().isEmpty());
    EXPECT_NE(empty->toString().toStdString(), "Synthetic body");
}

TEST_F(PelorinDatasetTest, ReflectionAnswersForTheSixFileProperties)
{
    tPointer<cPelorinDataset> dataset(new cPelorinDataset());
    const zebCore::cClass* c = cPelorinDataset::ZEB_CLASS;
    tPointer<zebCore::cBoolean> yes(new zebCore::cBoolean(true));
    // The default state flag is not reachable by reflection: setting it leaves the flag false, and
    // asking for it gives null although the getter has an object.
    dataset->setPropertyValue(cPelorinDataset::HAS_DEFAULT_STATE_PROPERTY, yes);
    EXPECT_FALSE(dataset->getHasDefaultState()->get());
    EXPECT_EQ(dataset->getPropertyValue(cPelorinDataset::HAS_DEFAULT_STATE_PROPERTY), nullptr);
    tPointer<Pelorin::cPlanesState> planes(new Pelorin::cPlanesState());
    dataset->setPropertyValue(cPelorinDataset::PLANES_STATE_PROPERTY, planes);
    EXPECT_EQ(dataset->getPlanesState(), nullptr);
    tPointer<Pelorin::cState> state(new Pelorin::cState());
    EXPECT_TRUE(dataset->setPropertyValue(cPelorinDataset::DEFAULT_STATE_PROPERTY, state));
    // The same object comes back, not an equal one.
    EXPECT_EQ(dataset->getPropertyValue(cPelorinDataset::DEFAULT_STATE_PROPERTY), state.get());
    // A value of another class counts as null.
    dataset->setPropertyValue(cPelorinDataset::DEFAULT_STATE_PROPERTY, yes);
    // The state set above is gone, so a value of the wrong class clears the property instead of
    // being ignored.
    EXPECT_EQ(dataset->getDefaultState(), nullptr);
    tPointer<zebCore::cArrayList<zebGraphics::cModel*>> models(new zebCore::cArrayList<zebGraphics::cModel*>());
    dataset->setPropertyValue(cPelorinDataset::SKIN_MODELS_PROPERTY, models);
    EXPECT_EQ(dataset->getSkinModels(), models.get());
    // The two model lists have the same type, so this catches one being stored in place of the
    // other.
    EXPECT_EQ(dataset->getRotationModels(), nullptr);
    // The singular display names of the model lists.
    EXPECT_EQ(c->getProperty(zebCore::cStringBase("rotation model")), cPelorinDataset::ROTATION_MODELS_PROPERTY);
    EXPECT_EQ(c->getProperty(zebCore::cStringBase("skin model")), cPelorinDataset::SKIN_MODELS_PROPERTY);
    // Both setters refuse null and report it with false, and the state model made with the dataset
    // stays in place.
    EXPECT_FALSE(dataset->setHasDefaultState(nullptr));
    EXPECT_FALSE(dataset->setIdentifiableObjectStateModel(nullptr));
    EXPECT_NE(dataset->getIdentifiableObjectStateModel(), nullptr);
}

TEST_F(PelorinDatasetTest, SettingTheDatabaseAgainRebuildsTheStatesWithoutAnEvent)
{
    tPointer<cPelorinDataset> dataset(readTiny());
    ASSERT_TRUE(dataset);
    // The log starts after the reading, so the events of loading are not in it.
    windowTest::cChangeLog log;
    dataset->addPropertyChangeListener(&log);
    auto* states = dataset->getIdentifiableObjectStateModel();
    const int id = dataset->getAnatomicalStructureIdentifiableObjectDatabase()->getAnatomicalStructureIdentifiableObjects()->get(0)->getId()->get();
    states->setAllAdded(true);
    states->setAllSelected(true);
    // Makes sure there is a state to lose before the database is set again.
    ASSERT_TRUE(states->isSelected(id));
    // The same pointer is no change of the property, hence no event, yet the states are made anew:
    // the structure is known again but neither added nor selected.
    dataset->setAnatomicalStructureIdentifiableObjectDatabase(dataset->getAnatomicalStructureIdentifiableObjectDatabase());
    EXPECT_TRUE(log.seen.empty());
    EXPECT_TRUE(states->isRegistered(id));
    EXPECT_FALSE(states->isAdded(id));
    EXPECT_FALSE(states->isSelected(id));
    // Without a database nothing is known, and the structure state model has none.
    dataset->setAnatomicalStructureIdentifiableObjectDatabase(nullptr);
    // This is the first event in the log, since the call with the same database sent none.
    EXPECT_EQ(log.seen.size(), 1u);
    EXPECT_FALSE(states->isRegistered(id));
    EXPECT_EQ(dataset->getAnatomicalStructureStateModel()->getAnatomicalStructureIdentifiableObjectDatabase(), nullptr);
    // The log is a local that is destroyed before the dataset pointer, so it has to stop listening
    // first.
    dataset->removePropertyChangeListener(&log);
}

TEST_F(PelorinDatasetTest, ACopySharesTheDataAndOwnsItsStates)
{
    tPointer<cPelorinDataset> dataset(readTiny());
    ASSERT_TRUE(dataset);
    // The 7 and the true differ from what a new dataset holds, so finding them in the copy proves
    // that they were carried over.
    dataset->getCurrentIdentifiableObjectEventProducer()->set(7);
    dataset->getHasDefaultState()->set(true);
    // The default state and the planes state are set so that null in the copy means they were left
    // out, not that there was nothing to copy.
    dataset->setDefaultState(new Pelorin::cState());
    dataset->setPlanesState(new Pelorin::cPlanesState());
    auto* states = dataset->getIdentifiableObjectStateModel();
    states->setAllAdded(true);
    tPointer<cPelorinDataset> copy(new cPelorinDataset(*dataset));
    EXPECT_EQ(copy->getDataset(), dataset->getDataset());
    EXPECT_EQ(copy->getColorTable(), dataset->getColorTable());
    EXPECT_EQ(copy->getAnatomicalStructureIdentifiableObjectDatabase(),
              dataset->getAnatomicalStructureIdentifiableObjectDatabase());
    EXPECT_NE(copy->getIdentifiableObjectStateModel(), states);
    EXPECT_EQ(copy->getIdentifiableObjectStateModel()->getStateCount(), states->getStateCount());
    EXPECT_NE(copy->getAnatomicalStructureStateModel(), dataset->getAnatomicalStructureStateModel());
    // The copy's structure state model must point at the copy's own states. If it kept the
    // original's, a change made through the copy would show in both datasets.
    EXPECT_EQ(copy->getAnatomicalStructureStateModel()->getIdentifiableObjectStateModel(),
              copy->getIdentifiableObjectStateModel());
    EXPECT_EQ(copy->getCurrentIdentifiableObjectEventProducer()->get(), 7);
    // The value is carried over but the producer is a separate object, so the two datasets can
    // have different current structures afterwards.
    EXPECT_NE(copy->getCurrentIdentifiableObjectEventProducer(), dataset->getCurrentIdentifiableObjectEventProducer());
    EXPECT_TRUE(copy->getHasDefaultState()->get());
    EXPECT_EQ(copy->getDefaultState(), nullptr);
    EXPECT_EQ(copy->getPlanesState(), nullptr);
    // Changing the copy's states leaves the original's.
    copy->getIdentifiableObjectStateModel()->setAllAdded(false);
    const int id = dataset->getAnatomicalStructureIdentifiableObjectDatabase()->getAnatomicalStructureIdentifiableObjects()->get(0)->getId()->get();
    // The original's structures were added before the copy was made, and clearing the copy's
    // states must not take them out.
    EXPECT_TRUE(states->isAdded(id));
}

TEST_F(PelorinDatasetTest, TheDemoBodysDatasetsCarryALightRotationModelOfTheBodyInTheScenesWorld)
{
    // Each generated dataset read as the program reads it: one model of the body's outline,
    // read from its files through the dataset's own folder, of at most so many vertices, and
    // lying in the volume's box, which the scene's camera centres on the world's origin
    // (512 x 320 x 1200 mm).
    struct sCase
    {
        fs::path folder;
        int maximumVertices;
    };
    // The two small bodies are held to 800 vertices and the full demo body to 2500.
    const sCase cases[] = {
        {fs::path(TINY) / "data" / MALE, 800},
        {fs::path(TINY) / "data" / FEMALE, 800},
        {fs::path(ZEB_DEMOBODY_DEMO_DIR) / "data" / MALE, 2500},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.folder.string());
        zebIO::cFile file(zebIO::cUNCPath(zebCore::cStringBase((c.folder / "PelorinDataset.xml").string())));
        tPointer<cPelorinDataset> dataset(Pelorin::cDatasetManager::readDatasetFile(&file));
        ASSERT_TRUE(dataset);
        cPelorinDataset::tModels* models = dataset->getRotationModels();
        ASSERT_NE(models, nullptr) << "the dataset lists its rotation models";
        ASSERT_EQ(models->size(), 1);
        auto* body = dynamic_cast<zebGraphics::cObjectModel*>(models->get(0));
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->getName(), nullptr);
        EXPECT_EQ(body->getName()->toStdString(), "Body");
        zebGraphics::cSceneGraph* graph = body->getModelSceneGraph();
        ASSERT_NE(graph, nullptr);
        const std::vector<float> vertices =
            modelTest::values(modelTest::find<zebGeometry::cVertexList>(graph)->getVertices());
        // The values are a flat list of x, y, z, so 100 vertices are 300 floats, and the limit of
        // 800 vertices is 2400 floats.
        ASSERT_GT(vertices.size(), 3u * 100) << "the model's file was read";
        EXPECT_LE(vertices.size(), 3u * c.maximumVertices) << "light";
        // Half the box on each axis, as the box is centred on the origin: 512 / 2, 320 / 2 and
        // 1200 / 2.
        const float half[3] = {256, 160, 600};
        float reach[3] = {0, 0, 0};
        // The index modulo 3 is the axis, so value 4 is the y of the second vertex. The largest
        // distance from the origin is kept for each axis.
        for (std::size_t i = 0; i < vertices.size(); ++i)
            reach[i % 3] = std::max(reach[i % 3], std::abs(vertices[i]));
        for (int k = 0; k < 3; ++k) {
            // The upper bound keeps the model inside the box, with 0.05 for rounding. The lower
            // one rejects a model in a wrong scale: on x the reach must lie above 128 and at most
            // at 256.05.
            EXPECT_LE(reach[k], half[k] + 0.05f) << "axis " << k;
            EXPECT_GT(reach[k], half[k] / 2) << "axis " << k;
        }
        // The file itself has a limit of 262144 bytes, apart from the vertex count.
        EXPECT_LE(fs::file_size(c.folder / "models" / "Body.obj"), 256u * 1024);
    }
}

} // namespace pelorinDatasetTest
