// The current structure of a dataset: the producer in front of the dataset's number, its
// re-fired changes and their distribution to the registered views, the view under the pointer
// first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Events/cEvent.h"
#include "Pelorin/Identification/cCurrentIdentifiableObjectEventProducer.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace currentObjectTest {

// Appends its name to a shared journal at every change it hears.
class cNamedListener : public zebCore::cPropertyChangeListener
{
public:
    // The journal is borrowed, not owned, so it has to outlive every listener that writes to it.
    // Sharing one journal is what makes the order between listeners visible.
    cNamedListener(std::string name, std::vector<std::string>* journal)
        : mName(std::move(name))
        , mJournal(journal)
    {
    }
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        mJournal->push_back(mName);
        last = event;
    }
    // Held through a tPointer so that a test can still look at the event after the firing has
    // returned; each change replaces the one before.
    tPointer<zebCore::cPropertyChangeEvent> last;

private:
    std::string mName;
    std::vector<std::string>* mJournal;
};

// Returning true is the objection: with this listener registered, the producer's set gives false
// and the source keeps its value.
class cVeto : public zebCore::cVetoableChangeListener
{
public:
    bool vetoableChange(zebCore::cPropertyChangeEvent*) override { return true; }
};

class CurrentObjectProducerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        producer->setSourceNumber(source);
        producer->addPropertyChangeListener(direct);
    }
    // The fixture's vector owns the listener and the caller gets a bare pointer. It stays good
    // when the vector grows, since the vector moves its pointers and not the listeners. The index
    // follows the order of the calls, so listeners[0] is the first one made.
    cNamedListener* listener(const std::string& name)
    {
        listeners.emplace_back(new cNamedListener(name, &journal));
        return listeners.back().get();
    }
    std::string journalText() const
    {
        std::string out;
        for (const std::string& name : journal)
            out += (out.empty() ? "" : " ") + name;
        return out;
    }

    // Declared before the listeners because members are destroyed in reverse order: the journal
    // goes after everything that holds its address.
    std::vector<std::string> journal;
    std::vector<tPointer<cNamedListener>> listeners;
    tPointer<zebCore::cNumber<int>> source{new zebCore::cNumber<int>(0)};
    tPointer<cCurrentIdentifiableObjectEventProducer> producer{new cCurrentIdentifiableObjectEventProducer()};
    tPointer<cNamedListener> direct{new cNamedListener("direct", &journal)};
};

TEST_F(CurrentObjectProducerTest, ReadsAndWritesGoThroughToTheSource)
{
    tPointer<cCurrentIdentifiableObjectEventProducer> lone(new cCurrentIdentifiableObjectEventProducer());
    EXPECT_EQ(lone->get(), 0);
    // Without a source number a write has nowhere to go: it reports false, and reads go on giving
    // 0.
    EXPECT_FALSE(lone->set(5));
    EXPECT_EQ(lone->toString().toStdString(), "0");

    EXPECT_TRUE(producer->set(42));
    EXPECT_EQ(source->get(), 42);
    source->set(7);
    EXPECT_EQ(producer->get(), 7);
    EXPECT_EQ(producer->toString().toStdString(), "7");
    // One entry for the write through the producer and one for the write made on the source
    // itself: both routes reach the producer's listeners once.
    EXPECT_EQ(journalText(), "direct direct");
    ASSERT_TRUE(direct->last);
    EXPECT_EQ(direct->last->getSource(), static_cast<zebCore::cEventProducer*>(producer.get()));
    EXPECT_EQ(direct->last->getProperty(), zebCore::cNumber<int>::VALUE_PROPERTY);

    journal.clear();
    producer->set(7);
    EXPECT_TRUE(journal.empty()) << "an equal value is no change";
}

TEST_F(CurrentObjectProducerTest, TheViewUnderThePointerHearsFirst)
{
    tPointer<zebCore::cBoolean> dissectionInside(new zebCore::cBoolean(false));
    tPointer<zebCore::cBoolean> axialInside(new zebCore::cBoolean(false));
    tPointer<zebCore::cBoolean> coronalInside(new zebCore::cBoolean(false));
    tPointer<zebCore::cBoolean> sagittalInside(new zebCore::cBoolean(false));
    producer->addDissectionView(listener("dissection"), nullptr, dissectionInside);
    producer->addCrossSectionView(listener("axial"), nullptr, axialInside);
    producer->addCrossSectionView(listener("coronal"), nullptr, coronalInside);
    producer->addCrossSectionView(listener("sagittal"), nullptr, sagittalInside);

    struct sCase
    {
        zebCore::cBoolean* inside;
        zebCore::cBoolean* alsoInside;
        const char* heard;
    };
    // With a cross section inside, the cross sections come before the dissection view, although
    // that one registered first. Only one view is moved to the front: with sagittal and axial both
    // inside, axial leads and sagittal stays behind coronal. With dissection and coronal both
    // inside, dissection leads and the cross sections keep their order. With no flag set, only the
    // direct listener hears the change.
    const sCase cases[] = {
        {nullptr, nullptr, "direct"},
        {coronalInside, nullptr, "direct coronal axial sagittal dissection"},
        {dissectionInside, nullptr, "direct dissection axial coronal sagittal"},
        {sagittalInside, axialInside, "direct axial coronal sagittal dissection"},
        {dissectionInside, coronalInside, "direct dissection axial coronal sagittal"},
    };
    int value = 0;
    for (const sCase& c : cases) {
        // All four flags are written in each round, so nothing carries over from the case before;
        // a case of two nulls matches no flag and clears them all.
        for (zebCore::cBoolean* flag : {dissectionInside.get(), axialInside.get(), coronalInside.get(), sagittalInside.get()})
            flag->set(flag == c.inside || flag == c.alsoInside);
        journal.clear();
        // Counting up gives a new value each round, which is needed because an equal one would
        // fire nothing.
        producer->set(++value);
        EXPECT_EQ(journalText(), c.heard) << "case " << value;
    }
    // The views hear one event of the producer with the change's values.
    const tPointer<zebCore::cPropertyChangeEvent>& heard = listeners[0]->last;
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->getSource(), static_cast<zebCore::cEventProducer*>(producer.get()));
    // The dissection listener last heard the fifth case, where the number went from 4 to 5, so the
    // old value is 4.
    EXPECT_EQ(dynamic_cast<zebCore::cNumber<int>*>(heard->getOldValue())->get(), value - 1);
}

TEST_F(CurrentObjectProducerTest, AViewRegisteringAgainReplacesItsRecord)
{
    tPointer<zebCore::cBoolean> first(new zebCore::cBoolean(false));
    tPointer<zebCore::cBoolean> second(new zebCore::cBoolean(true));
    producer->addCrossSectionView(listener("a"), nullptr, first);
    producer->addCrossSectionView(listener("b"), nullptr, second);
    // The flag object identifies the view: "a2" brings the flag of "a", so the count stays at two,
    // but the new record stands behind "b" and "a" is no longer told.
    producer->addCrossSectionView(listener("a2"), nullptr, first);
    ASSERT_EQ(producer->getCrossSectionViews()->size(), 2);
    EXPECT_EQ(producer->getCrossSectionViews()->get(1)->getInUse(), first.get());
    producer->set(3);
    EXPECT_EQ(journalText(), "direct b a2");
    EXPECT_EQ(producer->getDissectionViews(), nullptr);
}

TEST_F(CurrentObjectProducerTest, AVetoOfTheProducerStopsTheSourcesChange)
{
    tPointer<cVeto> veto(new cVeto());
    producer->addVetoableChangeListener(veto);
    // The veto is asked before the source is written, hence the unchanged 0 and the empty journal.
    EXPECT_FALSE(producer->set(9));
    EXPECT_EQ(source->get(), 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CurrentObjectProducerTest, ANewSourceIsFollowedAndTheOldOneLetGo)
{
    tPointer<zebCore::cNumber<int>> other(new zebCore::cNumber<int>(12));
    // The value read jumps from 0 to 12 here without an event, so a listener that shows the number
    // has to read it again after an exchange.
    producer->setSourceNumber(other);
    EXPECT_TRUE(journal.empty()) << "no event for the new source";
    EXPECT_EQ(producer->get(), 12);
    source->set(1);
    EXPECT_TRUE(journal.empty());
    other->set(13);
    EXPECT_EQ(journalText(), "direct");
    EXPECT_TRUE(producer->isInstanceOf(zebCore::cNumber<int>::ZEB_CLASS));
    const zebCore::cClass* made = zebCore::cClass::getClassForName(zebCore::cStringBase("Pelorin::cCurrentIdentifiableObjectEventProducer"));
    ASSERT_NE(made, nullptr);
    // The cast checks that the registry's name leads to the producer class itself and not just to
    // some cObject.
    tPointer<zebCore::cObject> instance(made->createInstance());
    EXPECT_NE(dynamic_cast<cCurrentIdentifiableObjectEventProducer*>(instance.get()), nullptr);
}

} // namespace currentObjectTest
