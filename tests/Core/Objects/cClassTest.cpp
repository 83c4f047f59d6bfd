/*
 * Checks the class registry: how records come into being during static registration, and how they
 * then answer for names, properties, fields, kinship and instance creation. The fixture classes
 * form small hierarchies that macros register at namespace scope, in the order in which the lines
 * stand. That order is part of the test, because the snapshots of cEarly must lie between the
 * registration of cLate and that of cEarly. Records are shared by the whole program, so what one
 * test adds to a record stays there for the tests that run after it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Objects/cClass.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cMemoryManager.h"

namespace zebTest {

// cObject is a virtual base so that a class joining several branches can share one cObject
// subobject instead of holding one per branch.
class cBaseShape : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cBaseShape)
    static const zebCore::cProperty* X_PROPERTY;
    static const zebCore::cProperty* COLOR_PROPERTY;
};

// WIDTH_PROPERTY carries the alias "x", which is also the name of a property inherited from
// cBaseShape, so a lookup of "x" on this class has two candidates.
class cBox : public cBaseShape
{
public:
    ZEB_DECLARE_CLASS(cBox)
    static const zebCore::cProperty* WIDTH_PROPERTY;
    static const zebCore::cProperty* HEIGHT_PROPERTY;
};

// Registered before its base, which is therefore first known by name only.
class cEarly : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cEarly)
};

class cLate : public cEarly
{
public:
    ZEB_DECLARE_CLASS(cLate)
};

// A plain holder that is not registered itself. It puts a class name inside the qualified name of
// cInner, so cutting at the last "::" would give the wrong namespace.
class cOuter
{
public:
    class cInner : public virtual zebCore::cObject
    {
    public:
        ZEB_DECLARE_CLASS(cInner)
    };
};

// Kinship has to be found along both bases here: cBox leads to cBaseShape, while cEventProducer is
// reached only through the second one.
class cTwoBases : public cBox, public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cTwoBases)
};

} // namespace zebTest

// cLate is registered with cEarly as base before cEarly's own registration has run.
ZEB_DEFINE_CLASS(zebTest::cLate, ZEB_FACTORY(zebTest::cLate), zebTest::cEarly)
static const zebCore::cClass* gEarlyAsSeenBefore = zebCore::cClass::getClassForType(typeid(zebTest::cEarly));
// The two states are copied into bools because the record changes later. Read through the pointer
// inside a test, it would already show the completed registration.
static const bool gEarlyInstantiableBefore = gEarlyAsSeenBefore->isInstantiable();
static const bool gEarlyRegisteredBefore = gEarlyAsSeenBefore->isRegistered();
ZEB_DEFINE_CLASS(zebTest::cEarly, ZEB_FACTORY(zebTest::cEarly), zebCore::cObject)

ZEB_DEFINE_CLASS(zebTest::cBaseShape, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebTest::cBaseShape, X_PROPERTY, "x", zebCore::cObject, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebTest::cBaseShape, COLOR_PROPERTY, "color", zebCore::cObject, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebTest::cBox, ZEB_FACTORY(zebTest::cBox), zebTest::cBaseShape)
ZEB_DEFINE_PROPERTY(zebTest::cBox, WIDTH_PROPERTY, "width", zebCore::cObject, nullptr, "x")
ZEB_DEFINE_PROPERTY(zebTest::cBox, HEIGHT_PROPERTY, "height", zebCore::cObject, nullptr, "y")
ZEB_DEFINE_CLASS(zebTest::cOuter::cInner, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebTest::cTwoBases, ZEB_FACTORY(zebTest::cTwoBases), zebTest::cBox, zebCore::cEventProducer)

using namespace zebCore;
using zebTest::cBox;

namespace {
// Converts to std::string so that EXPECT_EQ compares characters with the literals and prints both
// texts on failure.
std::string str(const cStringBase& s)
{
    return cStringBase(s).toStdString();
}
} // namespace

TEST(ClassRegistry, RecordKnownBeforeRegistrationIsCompletedInPlace)
{
    EXPECT_FALSE(gEarlyInstantiableBefore);
    EXPECT_FALSE(gEarlyRegisteredBefore);
    const cClass* early = cClass::getClassForName("zebTest::cEarly");
    // The same address before and after means that registration filled in the existing record, so
    // pointers taken early stay valid.
    EXPECT_EQ(early, gEarlyAsSeenBefore);
    EXPECT_TRUE(early->isInstantiable());
    EXPECT_TRUE(early->isRegistered());
    EXPECT_TRUE(zebTest::cLate::ZEB_CLASS->isSubclassOf(early));
}

TEST(ClassRegistry, NamesOfRecords)
{
    struct sCase
    {
        const cClass* c;
        const char* name;
        const char* shortName;
        const char* nameSpace;
    };
    // The short name is all that follows the namespace, so the nested class keeps "cOuter::". A
    // "::" inside template brackets is no place to cut either: the argument
    // zebCore::cObjectListener* stays qualified in the short name.
    const sCase cases[] = {
        {cObject::ZEB_CLASS, "zebCore::cObject", "cObject", "zebCore"},
        {zebTest::cOuter::cInner::ZEB_CLASS, "zebTest::cOuter::cInner", "cOuter::cInner", "zebTest"},
        {cClass::getClassForType(typeid(int)), "int", "int", ""},
        {cClass::getClassForType(typeid(cListenerList<cObjectListener*>)),
         "zebCore::cListenerList<zebCore::cObjectListener*>", "cListenerList<zebCore::cObjectListener*>", "zebCore"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(str(c.c->getName()), c.name);
        EXPECT_EQ(str(c.c->getShortName()), c.shortName);
        EXPECT_EQ(str(c.c->getNamespace()), c.nameSpace);
    }
    // A name without a record and a null type both give nullptr, so a caller has to check the
    // result.
    EXPECT_EQ(cClass::getClassForName("no::such::Class"), nullptr);
    EXPECT_EQ(cClass::getClassForType(nullptr), nullptr);
}

TEST(ClassRegistry, EveryKernelClassIsFoundByName)
{
    for (const char* name : {"zebCore::cObject", "zebCore::cEventProducer", "zebCore::cEvent",
                             "zebCore::cPropertyChangeEvent", "zebCore::cReleasable", "zebCore::cCancelable",
                             "zebCore::cObjectListener", "zebCore::cMemoryManager"}) {
        SCOPED_TRACE(name);
        const cClass* c = cClass::getClassForName(name);
        // An ASSERT, since the next line dereferences c; the test ends at the first name that is
        // missing.
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isRegistered());
    }
}

// The object model's base classes cannot be made by name: they are registered without a
// factory.
TEST(ClassRegistry, KernelClassesHaveNoFactory)
{
    for (const char* name : {"zebCore::cObject", "zebCore::cEventProducer", "zebCore::cEvent",
                             "zebCore::cReleasable", "zebCore::cCancelable", "zebCore::cObjectListener",
                             "zebCore::cMemoryManager", "zebCore::cCollectionBase"}) {
        SCOPED_TRACE(name);
        const cClass* c = cClass::getClassForName(name);
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->isInstantiable());
        // Without a factory the call returns null, which isInstantiable lets a caller know
        // beforehand.
        EXPECT_EQ(c->createInstance(), nullptr);
    }
}

TEST(ClassRegistry, PropertiesByNameAliasAndOrder)
{
    const cClass* box = cBox::ZEB_CLASS;
    // The class's own alias comes before the base's property of that name.
    EXPECT_EQ(box->getProperty("x"), cBox::WIDTH_PROPERTY);
    EXPECT_EQ(box->getProperty("width"), cBox::WIDTH_PROPERTY);
    EXPECT_EQ(box->getProperty("color"), zebTest::cBaseShape::COLOR_PROPERTY);
    // Property names are matched with their exact case.
    EXPECT_EQ(box->getProperty("Width"), nullptr);
    EXPECT_EQ(zebTest::cBaseShape::ZEB_CLASS->getProperty("x"), zebTest::cBaseShape::X_PROPERTY);

    // The unique_ptr deletes the returned array at the end of the test. The class's own properties
    // come first, in order of definition, followed by those of the base: width, height, x, color.
    std::unique_ptr<cRawArray<const cProperty*>> all(box->getProperties());
    ASSERT_EQ(all->getCount(), 4);
    EXPECT_EQ(all->get(0), cBox::WIDTH_PROPERTY);
    EXPECT_EQ(all->get(1), cBox::HEIGHT_PROPERTY);
    EXPECT_EQ(all->get(2), zebTest::cBaseShape::X_PROPERTY);
    EXPECT_EQ(all->get(3), zebTest::cBaseShape::COLOR_PROPERTY);

    EXPECT_EQ(str(cBox::WIDTH_PROPERTY->getAlias()), "x");
    EXPECT_EQ(str(zebTest::cBaseShape::COLOR_PROPERTY->getAlias()), "");
    EXPECT_EQ(str(cBox::WIDTH_PROPERTY->toString()), "Property width");
    EXPECT_EQ(cBox::WIDTH_PROPERTY->getValueClass(), cObject::ZEB_CLASS);
}

TEST(ClassRegistry, KinshipAndInstances)
{
    const cClass* two = zebTest::cTwoBases::ZEB_CLASS;
    // isKindOf counts the class itself, isSubclassOf does not.
    EXPECT_TRUE(cBox::ZEB_CLASS->isKindOf(cBox::ZEB_CLASS));
    EXPECT_FALSE(cBox::ZEB_CLASS->isSubclassOf(cBox::ZEB_CLASS));
    EXPECT_TRUE(two->isSubclassOf(cObject::ZEB_CLASS));
    EXPECT_TRUE(two->isKindOf(cEventProducer::ZEB_CLASS));
    EXPECT_FALSE(cBox::ZEB_CLASS->isKindOf(cEventProducer::ZEB_CLASS));

    cObject* made = two->createInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getRetainCount(), 1); // counted, left to the pool
    EXPECT_EQ(made->getClass(), two);
    EXPECT_TRUE(made->isInstanceOf(cBox::ZEB_CLASS));
    // The default text is the short name, without "zebTest::".
    EXPECT_EQ(str(made->toString()), "cTwoBases");
    EXPECT_EQ(zebTest::cBaseShape::ZEB_CLASS->createInstance(), nullptr);
    EXPECT_FALSE(zebTest::cBaseShape::ZEB_CLASS->isInstantiable());
    // Recycling drops the pool's reference, the only one counted above, so it has to follow the
    // last use of made.
    cMemoryManager::getInstance()->recyclePool();
}

TEST(ClassRegistry, FieldsAreFoundThroughBases)
{
    cClass* base = cClass::getClassForType(typeid(zebTest::cBaseShape));
    // Static because the field stays on the shared record after this test ends and goes on
    // referring to this object.
    static zebTest::cEarly fieldObject;
    base->addField("ORIGIN", &fieldObject);
    const cField* f = cBox::ZEB_CLASS->getField("ORIGIN");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getObject(), &fieldObject);
    EXPECT_EQ(str(f->toString()), "Field ORIGIN");
    EXPECT_EQ(cBox::ZEB_CLASS->getField("NOTHING"), nullptr);
}

TEST(ClassRegistry, InitializeWithOneBaseRegistersOnce)
{
    // Has no ZEB_DECLARE_CLASS and no defining macro, so the lookup by type yields a record that
    // stays unregistered until initialize is called by hand.
    struct cLocalA : public virtual cObject
    {
    };
    cClass* c = cClass::getClassForType(typeid(cLocalA));
    EXPECT_FALSE(c->isRegistered());
    c->initialize(ZEB_FACTORY(cLocalA), &typeid(cObject));
    EXPECT_TRUE(c->isRegistered());
    EXPECT_TRUE(c->isInstantiable());
    ASSERT_EQ(c->getBaseClasses()->getCount(), 1);
    EXPECT_EQ(c->getBaseClasses()->get(0), cObject::ZEB_CLASS);
    // A second registration changes nothing.
    c->initialize(ZEB_NO_FACTORY, &typeid(cBox));
    // The second call passed no factory and cBox as base, yet the first factory and the single
    // base cObject remain.
    EXPECT_TRUE(c->isInstantiable());
    EXPECT_EQ(c->getBaseClasses()->getCount(), 1);
    cObject* made = c->createInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getRetainCount(), 1);
    cMemoryManager::getInstance()->recyclePool();
}
