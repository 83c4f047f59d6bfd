/*
 * Checks how dataset references compare, when a dataset counts as complete, and which values a
 * view answers itself and which it takes from its dataset. The first test compares plain and
 * network references in both directions. The second builds one dataset step by step and reads it
 * through two views, one with its own name and one with filters in front of the volume and the
 * scene, so its expectations hold only for the setter calls made above them.
 */
#include <gtest/gtest.h>

#include "Datasets/Data/cDatasetView.h"
#include "Datasets/Data/cNetworkDatasetReference.h"
#include "Datasets/Scenes/cSparseRenderedSceneFilter.h"
#include "Datasets/support/SceneTestSupport.h"

using namespace zebCore;
using namespace zebImaging;

namespace {

class DatasetTest : public sceneTest::PoolFixture
{
protected:
    static cDatasetReference* reference(const char* identifier, const char* version)
    {
        return new cDatasetReference(cStringBase(identifier), cVersion(cStringBase(version)));
    }
};

// A filter that answers a volume dataset of its own.
class cReplacingFilter : public cVolumeDatasetFilter
{
public:
    cVolumeDataset* filter(cVolumeDataset* volumeDataset) override
    {
        // Keeps the bare pointer it was given, so a test can compare it with the dataset's own
        // volume dataset.
        seen = volumeDataset;
        return answer.get();
    }
    cVolumeDataset* seen = nullptr;
    // Made together with the filter, so its address differs from that of every volume dataset
    // passed in.
    zebTypes::tPointer<cVolumeDataset> answer{new cVolumeDataset()};
};

TEST_F(DatasetTest, ReferencesCompareIdentifierAndVersion)
{
    struct Case
    {
        const char* a;
        const char* va;
        const char* b;
        const char* vb;
        bool equal;
    };
    // Identifiers match whatever their letter case, and "2" is the same version as "2.0". A
    // difference in either part alone makes the references unequal.
    const Case cases[] = {{"net.halvane.plm", "2.0", "NET.halvane.PLM", "2.0", true},
                          {"x", "2", "x", "2.0", true},
                          {"x", "2.0", "x", "2.1", false},
                          {"x", "1.0", "y", "1.0", false}};
    for (const Case& c : cases) {
        zebTypes::tPointer<cDatasetReference> a(reference(c.a, c.va));
        zebTypes::tPointer<cDatasetReference> b(reference(c.b, c.vb));
        EXPECT_EQ(a->equals(b.get()), c.equal) << c.a << " " << c.va << " / " << c.b << " " << c.vb;
    }
    zebTypes::tPointer<cDatasetReference> plain(reference("x", "1.0"));
    zebTypes::tPointer<cNetworkDatasetReference> network(
        new cNetworkDatasetReference(cStringBase("x"), cVersion(cStringBase("1.0")), zebIO::cURI(cStringBase("http://h/x"))));
    // Compared from both sides, because equality has to be symmetric across the two classes. The
    // URI takes no part: the plain reference has none.
    EXPECT_TRUE(network->equals(plain.get()));
    EXPECT_TRUE(plain->equals(network.get()));
    zebTypes::tPointer<cNetworkDatasetReference> copy(new cNetworkDatasetReference(*network));
    // Compares addresses: the copy has a URI object of its own.
    EXPECT_NE(copy->getURI(), network->getURI());
    EXPECT_TRUE(copy->equals(network.get()));
    zebTypes::tPointer<cDatasetReference> noVersions(new cDatasetReference());
    noVersions->setIdentifier(new cString("x"));
    zebTypes::tPointer<cDatasetReference> alsoNone(new cDatasetReference());
    alsoNone->setIdentifier(new cString("x"));
    // Equal identifiers are not enough: two absent versions do not match each other.
    EXPECT_FALSE(noVersions->equals(alsoNone.get()));
    EXPECT_FALSE(plain->equals(new cString("x")));
}

TEST_F(DatasetTest, DatasetsAndViews)
{
    zebTypes::tPointer<cDataset> dataset(new cDataset());
    EXPECT_TRUE(dataset->getName()->isEmpty());
    EXPECT_FALSE(dataset->setName(nullptr));
    EXPECT_FALSE(dataset->setVersion(nullptr));
    dataset->setDatasetReference(reference("x", "1.0"));
    dataset->setVolumeDataset(new cVolumeDataset());
    // A reference and a volume dataset do not make it complete; adding the scene does, while name
    // and version are still unset.
    EXPECT_FALSE(dataset->isComplete());
    auto* scene = new cRenderedScene();
    for (int d : {0, 45, 90}) {
        auto* angle = new cRenderedAngle();
        angle->setAngle(new cNumber<int>(d));
        scene->getRenderedAngles()->add(angle);
    }
    dataset->setRenderedScene(scene);
    EXPECT_TRUE(dataset->isComplete());
    dataset->setName(new cString("Synthetic body"));
    dataset->setVersion(new cVersion(cStringBase("3.1")));
    dataset->setIdentifiableObjectBoundingBoxStore(new cIdentifiableObjectBoundingBoxStore());

    zebTypes::tPointer<cDatasetView> named(new cDatasetView());
    named->setName(new cString("Mine"));
    named->setDataset(dataset.get());
    // A name set before the dataset survives setDataset. The getters below hand out the dataset's
    // own objects, not copies.
    EXPECT_EQ(named->getName()->toStdString(), "Mine");
    EXPECT_EQ(named->getVersion(), dataset->getVersion());
    EXPECT_EQ(named->getDatasetReference(), dataset->getDatasetReference());
    EXPECT_EQ(named->getIdentifiableObjectBoundingBoxStore(), dataset->getIdentifiableObjectBoundingBoxStore());
    EXPECT_EQ(named->getRenderedScene(), scene);
    EXPECT_EQ(named->getVolumeDataset(), dataset->getVolumeDataset());

    zebTypes::tPointer<cDatasetView> view(new cDatasetView());
    // A filter set without a dataset leaves the view without a volume dataset.
    zebTypes::tPointer<cReplacingFilter> volumes(new cReplacingFilter());
    view->setVolumeDatasetFilter(volumes.get());
    EXPECT_EQ(view->getVolumeDataset(), nullptr);
    view->setPropertyValue(cDatasetView::DATASET_PROPERTY, dataset.get());
    EXPECT_EQ(view->getName()->toStdString(), "Synthetic body");
    EXPECT_EQ(view->getVolumeDataset(), volumes->answer.get());
    EXPECT_EQ(volumes->seen, dataset->getVolumeDataset());

    auto* sparse = new cSparseRenderedSceneFilter();
    // Of the angles 0, 45 and 90, an interval of 90 keeps 0 and 90, hence the size of 2 below.
    sparse->setInterval(new cNumber<int>(90));
    view->setRenderedSceneFilter(sparse);
    ASSERT_NE(view->getRenderedScene(), scene);
    EXPECT_EQ(view->getRenderedScene()->getRenderedAngles()->size(), 2);
    view->setRenderedSceneFilter(nullptr);
    EXPECT_EQ(view->getRenderedScene(), scene);
    // The volume filter is still set here, yet without a dataset the view answers null. The name
    // it took from the dataset stays.
    view->setDataset(nullptr);
    EXPECT_EQ(view->getRenderedScene(), nullptr);
    EXPECT_EQ(view->getVolumeDataset(), nullptr);
    EXPECT_EQ(view->getName()->toStdString(), "Synthetic body");
}

} // namespace
