// The published objects: the sixteen keys, and the application's managers found, followed and
// bound through the observable property store under them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "UI/Windows/cFrame.h"

using namespace Pelorin;
using zebCore::cObservablePropertyStore;
using zebTypes::tPointer;

namespace publishedTest {

// Notes each call: the key's name and whether the new value is the object watched for.
class cKeyLog : public zebCore::cObservablePropertyListener
{
public:
    // A change is noted as the key's text with " set" or " cleared", for example "dataset manager
    // set". Just null or not null is told apart, not which object came, so the tests compare the
    // object itself through the store. A call without an event leaves the bare key name.
    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override
    {
        std::string line = key->toString().toStdString();
        if (event != nullptr)
            line += event->getNewValue() != nullptr ? " set" : " cleared";
        seen.push_back(line);
    }
    // Lines are added in the order of the calls and stay there, so a later expectation has to
    // repeat the earlier lines.
    std::vector<std::string> seen;
};

// A target of a destination: one object-valued property.
class cHolder : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cHolder)
    static const zebCore::cProperty* HELD_PROPERTY;
    // Takes the one property it knows and hands the others to the base class, so inherited
    // properties keep working. The result true tells the caller that the value was taken.
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override
    {
        // Properties are compared by address, which works because HELD_PROPERTY is one static
        // object shared by the binding and this method.
        if (property != HELD_PROPERTY)
            return zebCore::cEventProducer::setPropertyValue(property, value);
        held = value;
        return true;
    }
    // A null value is stored like any other, which is how a cleared key shows up in a bound
    // target.
    tPointer<zebCore::cObject> held;
};

using PublishedObjectsTest = pelorinTest::ApplicationFixture;

} // namespace publishedTest

// The definitions stand outside the namespace and name the class in full; they belong to the
// ZEB_DECLARE_CLASS and the static property declared in cHolder.
ZEB_DEFINE_CLASS(publishedTest::cHolder, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(publishedTest::cHolder, HELD_PROPERTY, "held", zebCore::cObject, nullptr, nullptr)

using publishedTest::PublishedObjectsTest;

TEST(ObservedObjectTypeTest, SixteenKeysInTheirOrderFoundByConstantName)
{
    const std::vector<std::string> names = {
        "current dataset",      "current anatomical info set", "current view template", "anatomical info manager",
        "anatomical object databases", "database manager",     "dataset manager",       "favorites manager",
        "lesson manager",       "model manager",               "plane manager",         "tool manager",
        "shared state manager", "ui manager",                  "undo manager",          "javascript environment",
    };
    const auto* values = cObservedObjectType::getValues();
    // This has to be fatal: with a seventeenth key the loop below would read past the end of
    // names.
    ASSERT_EQ(values->getCount(), 16);
    for (int i = 0; i < values->getCount(); ++i)
        EXPECT_EQ(values->get(i)->toString().toStdString(), names[i]);
    // The lookup uses the constant's name in the code, not its display text, and must give the
    // very object that the constant points to.
    EXPECT_EQ(cObservedObjectType::ZEB_CLASS->getField(zebCore::cStringBase("JAVASCRIPT_ENVIRONMENT"))->getObject(),
              cObservedObjectType::JAVASCRIPT_ENVIRONMENT.get());
}

TEST_F(PublishedObjectsTest, ManagersAreFoundFollowedAndBoundUnderTheirKeys)
{
    // start() brings up an application that has no managers yet, as the null answers below show;
    // the test then sets the ones it needs itself.
    start();
    cObservablePropertyStore* store = cObservablePropertyStore::getInstance();
    // Before start-up has made them every key answers null, the unpublished one included.
    for (int i = 0; i < cObservedObjectType::getValues()->getCount(); ++i)
        EXPECT_EQ(store->getValue(cObservedObjectType::getValues()->get(i)), nullptr);

    // The log lives on the stack and the store is given its address, so it must be taken off both
    // keys before the test ends.
    publishedTest::cKeyLog log;
    store->addObservablePropertyListener(cObservedObjectType::DATASET_MANAGER, &log, false);
    store->addObservablePropertyListener(cObservedObjectType::ANATOMICAL_INFO_MANAGER, &log, false);
    tPointer<publishedTest::cHolder> holder(new publishedTest::cHolder());
    // The target is bound while the key still has no value; setting the UI manager further down
    // has to fill it without another call from here.
    store->addDestination(cObservedObjectType::UI_MANAGER, holder, publishedTest::cHolder::HELD_PROPERTY);

    tPointer<cDatasetManager> datasets(new cDatasetManager());
    tPointer<cAnatomicalInfoManager> info(new cAnatomicalInfoManager());
    pelorinTest::cSettingsScope settings;
    tPointer<cUIManager> ui(new cUIManager(tPointer<zebUI::cFrame>(new zebUI::cFrame(zebCore::cString("Main")))));
    tPointer<cFavoritesManager> favorites(new cFavoritesManager());
    application->setDatasetManager(datasets);
    application->setAnatomicalInfoManager(info);
    application->setUIManager(ui);
    application->setFavoritesManager(favorites);
    // The anatomical info manager's readers fetch it: nobody is called, the read finds it.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"dataset manager set"}));
    EXPECT_EQ(store->getValue(cObservedObjectType::ANATOMICAL_INFO_MANAGER), info.get());
    EXPECT_EQ(store->getValue(cObservedObjectType::DATASET_MANAGER), datasets.get());
    EXPECT_EQ(store->getValue(cObservedObjectType::FAVORITES_MANAGER), favorites.get());
    EXPECT_EQ(store->getValueAs<cUIManager>(cObservedObjectType::UI_MANAGER), ui.get());
    // The typed read checks the class: a UI manager asked for as an undo manager gives null
    // instead of a pointer of the wrong type.
    EXPECT_EQ(store->getValueAs<cUndoManager>(cObservedObjectType::UI_MANAGER), nullptr);
    EXPECT_EQ(holder->held.get(), ui.get());
    // No object was set for this key, so it still answers null although its neighbours now have
    // values.
    EXPECT_EQ(store->getValue(cObservedObjectType::ANATOMICAL_OBJECT_DATABASES), nullptr);

    // A destination added later is set at once from the key's value.
    tPointer<publishedTest::cHolder> late(new publishedTest::cHolder());
    store->addDestination(cObservedObjectType::DATASET_MANAGER, late, publishedTest::cHolder::HELD_PROPERTY);
    EXPECT_EQ(late->held.get(), datasets.get());

    // Setting null counts as a change: the listener gets an event without a new value, and the
    // bound target is emptied too, so it does not go on holding the old manager.
    application->setDatasetManager(nullptr);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"dataset manager set", "dataset manager cleared"}));
    EXPECT_EQ(late->held.get(), nullptr);
    // A listener is removed per key, so two registrations need two removals; a destination is
    // removed by its target and property, without naming the key.
    store->removeObservablePropertyListener(cObservedObjectType::DATASET_MANAGER, &log);
    store->removeObservablePropertyListener(cObservedObjectType::ANATOMICAL_INFO_MANAGER, &log);
    store->removeDestination(holder, publishedTest::cHolder::HELD_PROPERTY);
    store->removeDestination(late, publishedTest::cHolder::HELD_PROPERTY);
}

TEST_F(PublishedObjectsTest, TheNextApplicationTakesTheKeysOver)
{
    start();
    // The test keeps its own hold on the first manager through reset(), so the null answer
    // afterwards comes from the key being given up with its application, not from the manager
    // having gone.
    tPointer<cLessonManager> first(new cLessonManager());
    application->setLessonManager(first);
    reset();
    start();
    // The keys of the application before are gone with it; the new one answers.
    cObservablePropertyStore* store = cObservablePropertyStore::getInstance();
    EXPECT_EQ(store->getValue(cObservedObjectType::LESSON_MANAGER), nullptr);
    tPointer<cLessonManager> second(new cLessonManager());
    // Setting a manager on the new application shows that the key is served again, and by the new
    // object, although the first manager still exists.
    application->setLessonManager(second);
    EXPECT_EQ(store->getValue(cObservedObjectType::LESSON_MANAGER), second.get());
}
