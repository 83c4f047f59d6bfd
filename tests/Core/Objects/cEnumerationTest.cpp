/*
 * Checks enumerations whose values are objects, using cCollectionEventType and cShade, a local
 * type with data of its own. A constant can be reached through its static holder, through the
 * ordered list from getValues and through a field on the class record, and the tests verify that
 * these lead to the same object. Identity makes the value, while the display name is only its
 * text. The fixture recycles the memory pool before each test, so the constants are seen with
 * their lasting references alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"

using namespace zebCore;

namespace zebTest {

// An enumeration with data of its own and two constants sharing a display name.
class cShade : public cEnumeration<cShade>
{
public:
    ZEB_DECLARE_CLASS(cShade)

    static tConstant LIGHT;
    static tConstant DARK;
    static tConstant ALSO_DARK;

    int getLevel() const { return mLevel; }

private:
    // Receives the last two arguments of each constant's definition, for example "light" and 1.
    // Being private, it keeps outside code from making further values.
    cShade(const cStringBase& name, int level)
        : cEnumeration(name)
        , mLevel(level)
    {
    }

    // Takes no part in comparison: DARK and ALSO_DARK both hold 2 and are still unequal.
    int mLevel;
};

} // namespace zebTest

// The base named here is the template instance for this very type, matching the C++ base. The
// order of the constant definitions that follow is the order getValues reports, with LIGHT at 0
// and ALSO_DARK at 2.
ZEB_DEFINE_CLASS(zebTest::cShade, ZEB_NO_FACTORY, zebCore::cEnumeration<zebTest::cShade>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebTest::cShade, LIGHT, "light", 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebTest::cShade, DARK, "dark", 2)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebTest::cShade, ALSO_DARK, "dark", 2)

using zebTest::cShade;

namespace {

// Gathers the display names in list order, so that one expectation covers both the names and their
// sequence.
std::vector<std::string> namesOf(const cRawArray<const cCollectionEventType*>* values)
{
    std::vector<std::string> names;
    for (int i = 0; i < values->getCount(); ++i)
        names.push_back(values->get(i)->toString().toStdString());
    return names;
}

// SetUp runs before each test, so reference counts do not depend on which test happens to run
// first.
class EnumerationTest : public ::testing::Test
{
protected:
    // The constants' pool reference goes here, as at the program's first recycling.
    void SetUp() override { cMemoryManager::getInstance()->recyclePool(); }
};

} // namespace

TEST_F(EnumerationTest, ValuesAreListedInCreationOrder)
{
    const cRawArray<const cCollectionEventType*>* values = cCollectionEventType::getValues();
    // An ASSERT, because the fixed indexes 0 to 2 are valid only if the count holds.
    ASSERT_EQ(values->getCount(), 3);
    EXPECT_EQ(values->get(0), cCollectionEventType::ADD.get());
    EXPECT_EQ(values->get(1), cCollectionEventType::REMOVE.get());
    EXPECT_EQ(values->get(2), cCollectionEventType::CHANGE.get());
    EXPECT_EQ(namesOf(values), (std::vector<std::string>{"add", "remove", "change"}));
    // Each enumeration has its own list.
    ASSERT_EQ(cShade::getValues()->getCount(), 3);
    EXPECT_EQ(cShade::getValues()->get(0), cShade::LIGHT.get());
    EXPECT_EQ(cShade::getValues()->get(2), cShade::ALSO_DARK.get());
}

TEST_F(EnumerationTest, NameIsTheTextAndTheNameProperty)
{
    const cCollectionEventType* add = cCollectionEventType::ADD;
    EXPECT_EQ(add->toString().toStdString(), "add");
    const cObject* name = add->getConstPropertyValue(cEnumerationBase::NAME_PROPERTY);
    ASSERT_NE(name, nullptr);
    // Access through the property yields the very object that getName returns, not a copy.
    EXPECT_EQ(name, add->getName());
    EXPECT_TRUE(name->isInstanceOf(cString::ZEB_CLASS));
    // Strings compare by content here: the temporary is a different object with the same text.
    EXPECT_TRUE(add->getName()->equals(cString("add")));
    // Any other property falls to the object default.
    EXPECT_EQ(add->getConstPropertyValue(nullptr), nullptr);
    // VALUE_PROPERTY belongs to cString. The constant's name is a cString, but the constant does
    // not pass the request on to it.
    EXPECT_EQ(add->getConstPropertyValue(cString::VALUE_PROPERTY), nullptr);
    // toString hands out a copy: changing it leaves the constant alone.
    cStringBase copy = add->toString();
    copy.append("ed");
    EXPECT_EQ(add->toString().toStdString(), "add");
}

TEST_F(EnumerationTest, ConstantsAreFoundByIdentifierOnly)
{
    struct sCase
    {
        const char* identifier;
        const cObject* expected;
    };
    const sCase cases[] = {
        {"ADD", cCollectionEventType::ADD.get()},
        {"REMOVE", cCollectionEventType::REMOVE.get()},
        {"CHANGE", cCollectionEventType::CHANGE.get()},
        {"change", nullptr}, // display names are not identifiers
        {"add", nullptr},
        {"", nullptr},
        {"LIGHT", nullptr}, // another enumeration's constant
    };
    const cClass* c = cCollectionEventType::ZEB_CLASS;
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.identifier);
        const cField* field = c->getField(cStringBase(test.identifier));
        // The missing case needs its own branch, since the other one dereferences field.
        if (test.expected == nullptr) {
            EXPECT_EQ(field, nullptr);
        } else {
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->getObject(), test.expected);
            EXPECT_EQ(field->getName().toStdString(), test.identifier);
        }
    }
    // The record holds exactly the three constants as fields, in the same order as getValues.
    ASSERT_EQ(c->getFields()->getCount(), 3);
    EXPECT_EQ(c->getFields()->get(0)->getName().toStdString(), "ADD");
    EXPECT_EQ(c->getFields()->get(2)->getName().toStdString(), "CHANGE");
}

TEST_F(EnumerationTest, ClassRecordsChainToTheEnumerationBase)
{
    const cClass* type = cCollectionEventType::ZEB_CLASS;
    // The template instance has a record of its own, which sits between the enumeration and the
    // common base. The chain is cCollectionEventType, cEnumeration<cCollectionEventType>,
    // cEnumerationBase, and each of these two links is checked to be the only base.
    const cClass* generic = cEnumeration<cCollectionEventType>::ZEB_CLASS;
    ASSERT_NE(type, nullptr);
    ASSERT_NE(generic, nullptr);
    EXPECT_TRUE(type->isRegistered());
    EXPECT_TRUE(generic->isRegistered());
    EXPECT_FALSE(type->isInstantiable());
    EXPECT_FALSE(generic->isInstantiable());
    EXPECT_FALSE(cEnumerationBase::ZEB_CLASS->isInstantiable());
    EXPECT_EQ(type->getName().toStdString(), "zebCore::cCollectionEventType");
    EXPECT_EQ(generic->getName().toStdString(), "zebCore::cEnumeration<zebCore::cCollectionEventType>");
    ASSERT_EQ(type->getBaseClasses()->getCount(), 1);
    EXPECT_EQ(type->getBaseClasses()->get(0), generic);
    ASSERT_EQ(generic->getBaseClasses()->getCount(), 1);
    EXPECT_EQ(generic->getBaseClasses()->get(0), cEnumerationBase::ZEB_CLASS);
    EXPECT_TRUE(type->isKindOf(cObject::ZEB_CLASS));
    EXPECT_EQ(cClass::getClassForName("zebCore::cEnumeration<zebCore::cCollectionEventType>"), generic);

    EXPECT_EQ(cCollectionEventType::ADD->getClass(), type);
    EXPECT_TRUE(cCollectionEventType::ADD->isInstanceOf(cEnumerationBase::ZEB_CLASS));
    // NAME_PROPERTY is declared on cEnumerationBase, so the lookup climbs two levels from the
    // concrete type.
    EXPECT_EQ(type->getProperty(cStringBase("name")), cEnumerationBase::NAME_PROPERTY);
    EXPECT_EQ(cEnumerationBase::NAME_PROPERTY->getValueClass(), cString::ZEB_CLASS);
}

TEST_F(EnumerationTest, ConstantsCompareByIdentity)
{
    // Equal display names and equal data still make two different values.
    EXPECT_NE(cShade::DARK.get(), cShade::ALSO_DARK.get());
    EXPECT_EQ(cShade::DARK->toString().toStdString(), cShade::ALSO_DARK->toString().toStdString());
    EXPECT_FALSE(cShade::DARK->equals(cShade::ALSO_DARK.get()));
    EXPECT_TRUE(cShade::DARK->equals(cShade::DARK.get()));
    // Name and level are the same for both, so the differing hash codes cannot come from either of
    // them; like equals, the hash goes by the object.
    EXPECT_NE(cShade::DARK->hashCode(), cShade::ALSO_DARK->hashCode());
    EXPECT_EQ(cShade::LIGHT->getLevel(), 1);
    EXPECT_EQ(cShade::ALSO_DARK->getLevel(), 2);
    EXPECT_EQ(cShade::ZEB_CLASS->getField(cStringBase("ALSO_DARK"))->getObject(), cShade::ALSO_DARK.get());
}

TEST_F(EnumerationTest, ConstantsOutliveThePoolAndAreHeldByListFieldAndStatic)
{
    // Recycles again after SetUp: a constant held by nothing but the pool would not survive to the
    // loop.
    cMemoryManager::getInstance()->recyclePool();
    for (const cCollectionEventType* value : {cCollectionEventType::ADD.get(), cCollectionEventType::REMOVE.get(),
                                              cCollectionEventType::CHANGE.get()}) {
        EXPECT_TRUE(value->isCounted());
        // A lower bound, so that additional holders elsewhere do not break the test.
        EXPECT_GE(value->getRetainCount(), 3); // list, field and static; nothing freed it
        // After recycling, one reference to the name string remains, so the string lives only as
        // long as that reference is kept.
        EXPECT_EQ(value->getName()->getRetainCount(), 1);
    }
}
