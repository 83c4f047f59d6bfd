/*
 * Tests a boolean that derives its value from other booleans through an ordered list of
 * operations. Each operation holds an operand, a type and a negation; the value is folded over the
 * list from left to right and recomputed when an operand changes or an operation is added or
 * removed, while clear leaves it standing. Small text scripts drive operands named by letters and
 * check value and operation count after each step. Further tests cover chaining, events and
 * vetoes, reference counts, copies and the registered classes. The pool is recycled around every
 * test, because retain counts are compared exactly.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Operators/cBooleanOperationType.h"
#include "Utilities/Operators/cBooleanOperators.h"
#include "Utilities/Operators/cNumberOperationType.h"
#include "Utilities/support/ClassRecordCheck.h"

using namespace zebCore;
using namespace zebUtilities;

namespace {

// Counts value changes of an observed boolean and may veto them.
class cValueWatcher : public cPropertyChangeListener, public cVetoableChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent*) override { ++changes; }
    // True refuses the change; the watched boolean then keeps its old value.
    bool vetoableChange(cPropertyChangeEvent*) override { return veto; }

    int changes = 0;
    bool veto = false;
};

// The types are the shared constants, handed out without passing on ownership. The null for any
// other name is a case of its own: the tests use it to show that an operation without a type
// leaves the accumulated value alone.
const cBooleanOperationType* typeNamed(const std::string& name)
{
    if (name == "default")
        return cBooleanOperationType::DEFAULT_OPERATION.get();
    if (name == "and")
        return cBooleanOperationType::AND_OPERATION.get();
    if (name == "or")
        return cBooleanOperationType::OR_OPERATION.get();
    return nullptr; // "none": not an operation type
}

class BooleanOperatorsTest : public ::testing::Test
{
protected:
    void SetUp() override { cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }

    // The operands a, b, c and d, all false at first.
    cBoolean* operand(char name)
    {
        // The map makes an empty slot the first time a letter is asked for, and the slot is then
        // filled with a false boolean. Later steps with the same letter reach the same object,
        // which is what lets a=true affect an operation added earlier.
        zebTypes::tPointer<cBoolean>& slot = operands[name];
        if (!slot)
            slot = new cBoolean(false);
        return slot.get();
    }

    // One step of a script:
    //   add x TYPE          addOperand            op x TYPE [not]    addOperation
    //   first x             setFirstOperand       remove x           removeOperand
    //   removeAt N          removeOperandAt       clear              clear
    //   x=true / x=false    sets an operand       self=true/false    sets the derived boolean
    //   addNull / removeNull / firstNull          null operands
    void run(cBooleanOperators* derived, const std::string& step)
    {
        // Words a step doesn't have stay empty strings. So "op a or" leaves the operation without
        // negation, and a missing type would become a null type through typeNamed.
        std::istringstream words(step);
        std::string verb, arg, type, negate;
        words >> verb >> arg >> type >> negate;
        if (verb == "add")
            derived->addOperand(operand(arg[0]), typeNamed(type));
        else if (verb == "op")
            derived->addOperation(operand(arg[0]), typeNamed(type), negate == "not");
        else if (verb == "first")
            derived->setFirstOperand(operand(arg[0]));
        else if (verb == "remove")
            derived->removeOperand(operand(arg[0]));
        else if (verb == "removeAt")
            derived->removeOperandAt(std::stoi(arg));
        else if (verb == "clear")
            derived->clear();
        else if (verb == "addNull")
            derived->addOperand(nullptr, cBooleanOperationType::AND_OPERATION.get());
        else if (verb == "removeNull")
            derived->removeOperand(nullptr);
        else if (verb == "firstNull")
            derived->setFirstOperand(nullptr);
        else if (verb.rfind("self=", 0) == 0)
            derived->set(verb == "self=true");
        else if (verb.size() > 2 && verb[1] == '=')
            operand(verb[0])->set(verb.substr(2) == "true");
        else
            ADD_FAILURE() << "unknown step " << step;
    }

    std::map<char, zebTypes::tPointer<cBoolean>> operands;
};

struct sStep
{
    const char* step;
    bool value; // the derived boolean's value afterwards
    int count;  // its operation count afterwards
};

struct sScript
{
    const char* name;
    const char* construction; // "none", "true" or "false"
    std::vector<sStep> steps;
};

} // namespace

// The steps of a script depend on their order: each expectation rests on the operand values and
// operations the earlier steps left behind. Checking after every step also catches a change missed
// on the way.
TEST_F(BooleanOperatorsTest, FollowsItsOperandsThroughEveryScript)
{
    // The fold starts from true and knows no precedence. With a = true, b = false and c = true,
    // "a, or b, and not c" is (true or false) and false = false, where precedence would give true.
    // For the same reason "op a or" on an empty list gives true or false = true, while addOperand
    // turns the first type into default and gives false. When a removal empties the list the
    // constructed value returns, but clear keeps the last value until the next recomputation.
    const sScript scripts[] = {
        {"empty values", "none", {{"self=true", true, 0}, {"add a and", false, 1}}},
        {"constructed true holds until an operand and after the last removal",
         "true",
         {{"add a or", false, 1}, {"a=true", true, 1}, {"a=false", false, 1}, {"remove a", true, 0}}},
        {"clear keeps the value until the next change",
         "true",
         {{"add a default", false, 1}, {"clear", false, 0}, {"a=true", false, 0}, {"add b and", false, 1}}},
        {"and follows both operands",
         "none",
         {{"add a default", false, 1},
          {"add b and", false, 2},
          {"a=true", false, 2},
          {"b=true", true, 2},
          {"a=false", false, 2}}},
        {"or follows both operands",
         "none",
         {{"add a default", false, 1}, {"add b or", false, 2}, {"b=true", true, 2}, {"b=false", false, 2}}},
        {"the first operand always gets default through addOperand", "none", {{"add a or", false, 1}}},
        {"addOperation keeps its type on an empty list: true or false", "none", {{"op a or", true, 1}}},
        {"and not as the only operation is the negation",
         "none",
         {{"op a and not", true, 1}, {"a=true", false, 1}, {"a=false", true, 1}}},
        {"left to right without precedence",
         "none",
         {{"a=true", false, 0}, {"add a default", true, 1}, {"add b or", true, 2}, {"op c and not", true, 3},
          {"c=true", false, 3}}},
        {"default in the middle discards what came before",
         "none",
         {{"a=true", false, 0}, {"add a default", true, 1}, {"op b default", false, 2}, {"b=true", true, 2},
          {"a=false", true, 2}}},
        {"an unknown type leaves the accumulated value",
         "none",
         {{"a=true", false, 0}, {"add a default", true, 1}, {"op b none", true, 2}, {"b=true", true, 2}}},
        {"remove takes the first of two operations only",
         "none",
         {{"add b default", false, 1}, {"add c or", false, 2}, {"op b and not", false, 3}, {"remove b", true, 2},
          {"b=true", false, 2}}},
        {"removing one of two operations of an operand keeps following it",
         "none",
         {{"b=true", false, 0}, {"add b default", true, 1}, {"add c or", true, 2}, {"add b and", true, 3},
          {"removeAt 0", true, 2}, {"b=false", false, 2}, {"b=true", true, 2}}},
        {"removed operands no longer drive the value",
         "none",
         {{"add a default", false, 1}, {"add b or", false, 2}, {"remove b", false, 1}, {"b=true", false, 1},
          {"a=true", true, 1}}},
        {"bad indexes and null operands change nothing",
         "none",
         {{"add a default", false, 1}, {"removeAt -1", false, 1}, {"removeAt 1", false, 1}, {"addNull", false, 1},
          {"removeNull", false, 1}, {"firstNull", false, 1}, {"remove c", false, 1}}},
        {"setFirstOperand on an empty list adds a default operation", "none", {{"b=true", false, 0}, {"first b", true, 1}}},
        {"setFirstOperand keeps type and negation and moves the listener",
         "none",
         {{"op a default not", true, 1}, {"first b", true, 1}, {"b=true", false, 1}, {"a=false", false, 1},
          {"a=true", false, 1}}},
        {"setFirstOperand keeps following an old operand that stands elsewhere",
         "none",
         {{"add a default", false, 1}, {"add a or", false, 2}, {"first b", false, 2}, {"a=true", true, 2}}},
        {"a direct set holds until the next recomputation",
         "none",
         {{"add a default", false, 1}, {"self=true", true, 1}, {"b=true", true, 1}, {"a=false", true, 1},
          {"a=true", true, 1}, {"self=false", false, 1}, {"add b and", true, 2}}},
    };
    // In the script where remove takes the first of two operations, all operands are false, and b,
    // or c, and not b give (false or false) and true = false. "remove b" drops the first b only,
    // leaving (true or false) and true = true. An operation on b remains, so b=true is still
    // followed and gives false. A direct set touches no operation and is overwritten once a
    // followed operand really changes; a=false on an a that is already false leaves it standing.
    for (const sScript& script : scripts) {
        SCOPED_TRACE(script.name);
        // New operands for every script, so all letters start at false again. The derived boolean
        // of the previous round is gone by now.
        operands.clear();
        const std::string construction = script.construction;
        zebTypes::tPointer<cBooleanOperators> derived(construction == "none" ? new cBooleanOperators()
                                                                             : new cBooleanOperators(construction == "true"));
        EXPECT_EQ(derived->get(), construction == "true");
        for (const sStep& s : script.steps) {
            SCOPED_TRACE(s.step);
            run(derived.get(), s.step);
            EXPECT_EQ(derived->get(), s.value);
            EXPECT_EQ(derived->getOperationCount(), s.count);
        }
    }
}

TEST_F(BooleanOperatorsTest, EachOperationFoldsAsItsTypeSays)
{
    struct sCase
    {
        const char* type;
        bool accumulated;
        bool operand;
        bool negate;
        bool result;
    };
    // The default type takes the operand and drops the accumulated value, the next two combine
    // both, and a null type returns the accumulated value. Negation applies to the operand before
    // the fold: "or" with false accumulated and a negated true operand is false or false = false.
    const sCase cases[] = {
        {"default", true, false, false, false}, {"default", false, true, false, true},
        {"default", true, true, true, false},   {"default", false, false, true, true},
        {"and", true, false, false, false},     {"and", true, true, false, true},
        {"and", false, true, false, false},     {"and", true, false, true, true},
        {"or", true, false, false, true},       {"or", false, false, false, false},
        {"or", false, true, false, true},       {"or", false, true, true, false},
        {"none", true, false, false, true},     {"none", false, true, true, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.accumulated ? " acc=1" : " acc=0") + (c.operand ? " v=1" : " v=0") +
                     (c.negate ? " not" : ""));
        zebTypes::tPointer<cBoolean> operand(new cBoolean(c.operand));
        zebTypes::tPointer<cBooleanOperators::cBooleanOperation> operation(
            new cBooleanOperators::cBooleanOperation(operand.get(), typeNamed(c.type), c.negate));
        EXPECT_EQ(operation->getValue(), c.operand != c.negate);
        EXPECT_EQ(operation->apply(c.accumulated), c.result);
    }
}

TEST_F(BooleanOperatorsTest, TheOperationReplacesItsOperandOnlyWhenItDiffers)
{
    zebTypes::tPointer<cBoolean> a(new cBoolean(true));
    zebTypes::tPointer<cBoolean> b(new cBoolean(false));
    zebTypes::tPointer<cBooleanOperators::cBooleanOperation> operation(
        new cBooleanOperators::cBooleanOperation(a.get(), cBooleanOperationType::DEFAULT_OPERATION.get(), false));
    // Taken when the operation exists, so the count already includes the reference it holds.
    const int held = a->getRetainCount();
    operation->setOperand(a.get());
    EXPECT_EQ(a->getRetainCount(), held);
    // The swap gives up the reference to a at once, with no recycling of the pool in between.
    operation->setOperand(b.get());
    EXPECT_EQ(operation->getOperand(), b.get());
    EXPECT_EQ(a->getRetainCount(), held - 1);
    EXPECT_FALSE(operation->getValue());
}

TEST_F(BooleanOperatorsTest, TheNegationFollowsItsOperandInverted)
{
    EXPECT_EQ(cBooleanOperators::createNegation(nullptr), nullptr);
    zebTypes::tPointer<cBoolean> b(new cBoolean(false));
    zebTypes::tPointer<cBooleanOperators> negation(cBooleanOperators::createNegation(b.get()));
    ASSERT_NE(negation.get(), nullptr);
    EXPECT_EQ(negation->getOperationCount(), 1);
    EXPECT_EQ(negation->getOperation(0), b.get());
    // The repeated values matter: b starts at false, so the first set changes nothing, and the
    // negation must already be right from its creation. The second true checks the same after a
    // real change.
    const bool values[] = {false, true, true, false, true};
    for (bool v : values) {
        b->set(v);
        EXPECT_EQ(negation->get(), !v);
    }
    // A negation of a negation follows the original.
    zebTypes::tPointer<cBooleanOperators> twice(cBooleanOperators::createNegation(negation.get()));
    b->set(false);
    EXPECT_FALSE(twice->get());
    b->set(true);
    EXPECT_TRUE(twice->get());
}

TEST_F(BooleanOperatorsTest, DerivedBooleansChainThroughTheirValueChanges)
{
    zebTypes::tPointer<cBoolean> a(new cBoolean(false));
    zebTypes::tPointer<cBoolean> b(new cBoolean(false));
    zebTypes::tPointer<cBoolean> c(new cBoolean(true));
    // The outer boolean is (a or b) and c. Its operands are inner and c, so b = true reaches it
    // through the change that inner makes to its own value.
    zebTypes::tPointer<cBooleanOperators> inner(new cBooleanOperators());
    inner->addOperand(a.get(), cBooleanOperationType::DEFAULT_OPERATION.get());
    inner->addOperand(b.get(), cBooleanOperationType::OR_OPERATION.get());
    zebTypes::tPointer<cBooleanOperators> outer(new cBooleanOperators());
    outer->addOperand(inner.get(), cBooleanOperationType::DEFAULT_OPERATION.get());
    outer->addOperand(c.get(), cBooleanOperationType::AND_OPERATION.get());
    EXPECT_FALSE(outer->get());
    b->set(true);
    EXPECT_TRUE(outer->get());
    c->set(false);
    EXPECT_FALSE(outer->get());
    c->set(true);
    b->set(false);
    EXPECT_FALSE(outer->get());
    // At this point a and b are false and c is true, so inner was what held outer at false.
    outer->removeOperand(inner.get());
    EXPECT_TRUE(outer->get()); // only (c and) is left: true and c
}

TEST_F(BooleanOperatorsTest, ARecomputationFiresOnlyForANewValueAndRespectsVetoes)
{
    zebTypes::tPointer<cBoolean> a(new cBoolean(false));
    zebTypes::tPointer<cBoolean> b(new cBoolean(false));
    zebTypes::tPointer<cBooleanOperators> derived(new cBooleanOperators());
    cValueWatcher watcher;
    // Both listeners are attached before the first operand, so the zero below also covers the two
    // additions: each recomputes false over false and fires nothing.
    derived->addPropertyChangeListener(&watcher);
    derived->addVetoableChangeListener(&watcher);
    derived->addOperand(a.get(), cBooleanOperationType::DEFAULT_OPERATION.get());
    derived->addOperand(b.get(), cBooleanOperationType::AND_OPERATION.get());
    EXPECT_EQ(watcher.changes, 0);
    a->set(true); // still false: no event
    EXPECT_EQ(watcher.changes, 0);
    watcher.veto = true;
    // Both operands are now true, but the veto keeps the derived boolean at false. The refused
    // value isn't made up for later: lifting the veto changes nothing by itself, and b has to
    // change again to start a new recomputation.
    b->set(true);
    EXPECT_FALSE(derived->get());
    EXPECT_EQ(watcher.changes, 0);
    watcher.veto = false;
    b->set(false);
    b->set(true); // the next recomputation tries again
    EXPECT_TRUE(derived->get());
    EXPECT_EQ(watcher.changes, 1);
    // The watcher is a local declared after derived and so destroyed before it; it has to be
    // detached while both exist.
    derived->removePropertyChangeListener(&watcher);
    derived->removeVetoableChangeListener(&watcher);
}

TEST_F(BooleanOperatorsTest, AnOperandInTwoOperationsIsObservedOnce)
{
    zebTypes::tPointer<cBoolean> b(new cBoolean(false));
    zebTypes::tPointer<cBooleanOperators> derived(new cBooleanOperators());
    derived->addOperand(b.get(), cBooleanOperationType::DEFAULT_OPERATION.get());
    derived->addOperation(b.get(), cBooleanOperationType::OR_OPERATION.get(), true);
    EXPECT_TRUE(b->hasPropertyChangeListeners());
    // One removal leaves the list empty, so two operations on b registered the listener once. With
    // two registrations, b would notify derived twice for a single change.
    b->removePropertyChangeListener(derived.get());
    EXPECT_FALSE(b->hasPropertyChangeListeners());
}

TEST_F(BooleanOperatorsTest, OperandsLiveWithTheDerivedBooleanAndForgetItWhenItGoes)
{
    cMemoryManager* manager = cMemoryManager::getInstance();
    zebTypes::tPointer<cBoolean> a(new cBoolean(true));
    // References still waiting in the pool would be counted too, so it is emptied before the
    // baseline and again before each comparison.
    manager->recyclePool();
    const int alone = a->getRetainCount();
    {
        zebTypes::tPointer<cBooleanOperators> derived(new cBooleanOperators());
        derived->addOperand(a.get(), cBooleanOperationType::DEFAULT_OPERATION.get());
        manager->recyclePool();
        EXPECT_EQ(a->getRetainCount(), alone + 1);
        EXPECT_TRUE(a->hasPropertyChangeListeners());
        // The operand holds no reference to the derived boolean.
        EXPECT_EQ(derived->getRetainCount(), 1);
    }
    manager->recyclePool();
    EXPECT_EQ(a->getRetainCount(), alone);
    EXPECT_FALSE(a->hasPropertyChangeListeners());
    a->set(false); // nobody left to tell
}

TEST_F(BooleanOperatorsTest, QueriesAnswerTheOperandsInOrder)
{
    zebTypes::tPointer<cBoolean> a(new cBoolean(false));
    zebTypes::tPointer<cBoolean> b(new cBoolean(false));
    zebTypes::tPointer<cBooleanOperators> derived(new cBooleanOperators());
    derived->addOperand(a.get(), cBooleanOperationType::DEFAULT_OPERATION.get());
    derived->addOperand(b.get(), cBooleanOperationType::AND_OPERATION.get());
    EXPECT_EQ(derived->getOperationCount(), 2);
    EXPECT_EQ(derived->getOperation(0), a.get());
    EXPECT_EQ(derived->getOperation(1), b.get());
    // One past the last and -1 both give null, so a caller can probe an index without asking for
    // the count first.
    EXPECT_EQ(derived->getOperation(2), nullptr);
    EXPECT_EQ(derived->getOperation(-1), nullptr);
}

TEST_F(BooleanOperatorsTest, TheCopyTakesTheCurrentValueButNoOperations)
{
    zebTypes::tPointer<cBoolean> a(new cBoolean(true));
    zebTypes::tPointer<cBooleanOperators> derived(new cBooleanOperators());
    derived->addOperand(a.get(), cBooleanOperationType::DEFAULT_OPERATION.get());
    // The copy takes over the value as its starting value: it doesn't follow a, and true now plays
    // the part that a constructor argument has otherwise. Adding b makes the copy false, and
    // removing that operation brings the true back.
    zebTypes::tPointer<cBooleanOperators> copy(new cBooleanOperators(*derived));
    EXPECT_TRUE(copy->get());
    EXPECT_EQ(copy->getOperationCount(), 0);
    a->set(false);
    EXPECT_TRUE(copy->get());
    zebTypes::tPointer<cBoolean> b(new cBoolean(false));
    copy->addOperand(b.get(), cBooleanOperationType::DEFAULT_OPERATION.get());
    copy->removeOperandAt(0);
    EXPECT_TRUE(copy->get()); // back to its empty value
}

TEST_F(BooleanOperatorsTest, TheClassesAreRegistered)
{
    const recordCheck::sRecord records[] = {
        {"zebUtilities::cBooleanOperators", true, {"zebCore::cBoolean", "zebCore::cPropertyChangeListener"}},
        {"zebUtilities::cBooleanOperators::cBooleanOperation", false, {"zebCore::cObject"}},
        {"zebUtilities::cBooleanOperationType", false, {"zebCore::cEnumeration<zebUtilities::cBooleanOperationType>"}},
        {"zebUtilities::cNumberOperationType", false, {"zebCore::cEnumeration<zebUtilities::cNumberOperationType>"}},
    };
    for (const recordCheck::sRecord& r : records)
        recordCheck::expectRecord(r);
    // The instance comes back as a plain cObject, so the cast is what proves its class. The ASSERT
    // ends the test on null before fresh is used.
    zebTypes::tPointer<cObject> made(cBooleanOperators::ZEB_CLASS->createInstance());
    auto* fresh = dynamic_cast<cBooleanOperators*>(made.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->get());
    EXPECT_EQ(fresh->getClass(), cBooleanOperators::ZEB_CLASS);
}

TEST_F(BooleanOperatorsTest, OperationTypesListInOrder)
{
    std::vector<std::string> booleanNames;
    for (int i = 0; i < cBooleanOperationType::getValues()->getCount(); ++i)
        booleanNames.push_back(cBooleanOperationType::getValues()->get(i)->getName()->toStdString());
    EXPECT_EQ(booleanNames, (std::vector<std::string>{"default", "and", "or"}));
    // Compared by address: the list holds the very constants, not equal copies of them.
    EXPECT_EQ(cBooleanOperationType::getValues()->get(0), cBooleanOperationType::DEFAULT_OPERATION.get());
    EXPECT_EQ(cBooleanOperationType::getValues()->get(1), cBooleanOperationType::AND_OPERATION.get());
    EXPECT_EQ(cBooleanOperationType::getValues()->get(2), cBooleanOperationType::OR_OPERATION.get());
    // The boolean types aren't reachable as fields of their class, unlike the number types further
    // down, where each constant has a field.
    for (const char* name : {"DEFAULT_OPERATION", "AND_OPERATION", "OR_OPERATION"})
        EXPECT_EQ(cBooleanOperationType::ZEB_CLASS->getField(cStringBase(name)), nullptr) << name;
    EXPECT_FALSE(cBooleanOperationType::ZEB_CLASS->isInstantiable());

    struct sConstant
    {
        const char* field;
        const char* name;
        const cNumberOperationType* constant;
    };
    // Rows stand in the order of getValues, since the loop below uses one index for both.
    const sConstant numbers[] = {
        {"ADD_OPERATION", "add", cNumberOperationType::ADD_OPERATION.get()},
        {"SUBTRACT_OPERATION", "subtract", cNumberOperationType::SUBTRACT_OPERATION.get()},
        {"MULTIPLY_OPERATION", "multiply", cNumberOperationType::MULTIPLY_OPERATION.get()},
        {"DIVIDE_OPERATION", "divide", cNumberOperationType::DIVIDE_OPERATION.get()},
    };
    ASSERT_EQ(cNumberOperationType::getValues()->getCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(numbers[i].field);
        EXPECT_EQ(cNumberOperationType::getValues()->get(i), numbers[i].constant);
        EXPECT_EQ(numbers[i].constant->getName()->toStdString(), numbers[i].name);
        const cClass* c = cClass::getClassForName("zebUtilities::cNumberOperationType");
        ASSERT_NE(c, nullptr);
        const cField* field = c->getField(cStringBase(numbers[i].field));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->getObject(), static_cast<const cObject*>(numbers[i].constant));
    }
}
