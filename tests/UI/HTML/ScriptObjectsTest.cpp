#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "UI/HTML/cJavascriptInterface.h"
#include "UI/HTML/cJavascriptObject.h"
#include "UI/HTML/cScriptReturnValue.h"

namespace scriptObjectsTest {
namespace {

using zebCore::cArrayList;
using zebCore::cObject;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cJavascriptFunction;
using zebUI::cJavascriptObject;
using zebUI::cScriptReturnValue;

// Declares its functions by name and answers with their name.
class cNamedFunctions : public cJavascriptObject
{
public:
    explicit cNamedFunctions(std::vector<const char*> names)
        : cJavascriptObject("Test")
    {
        for (const char* name : names)
            getFunctions()->add(new cJavascriptFunction(name, false));
    }
    cObject* callFunction(cJavascriptFunction* function, tArguments*) override
    {
        return new cString(function->getName());
    }
};

TEST(ScriptObjectsTest, FunctionsAreFoundByTheirExactNameFirstDeclaredFirst)
{
    tPointer<cNamedFunctions> object(new cNamedFunctions({"a", "A", "a"}));
    EXPECT_EQ(object->getName(), "Test");
    EXPECT_EQ(object->getFunction("A"), object->getFunctions()->get(1));
    EXPECT_EQ(object->getFunction("a"), object->getFunctions()->get(0));
    EXPECT_EQ(object->getFunction("b"), nullptr);
    EXPECT_EQ(object->getFunction(" a"), nullptr);
    EXPECT_FALSE(object->setFunctions(nullptr));
    EXPECT_EQ(object->getFunctions()->size(), 3);
    zebCore::cMemoryManager::getInstance()->recyclePool();
}

struct sReaderCase
{
    const char* name;
    cObject* (*make)();
    int index;
    std::string text;
    bool flag;
    int integer;
    double number;
};

cObject* none()
{
    return nullptr;
}

TEST(ScriptObjectsTest, ReadersTakeOnlyTheirKindAtAValidIndex)
{
    const sReaderCase cases[] = {
        {"text", []() -> cObject* { return new cString("5"); }, 0, "5", false, 0, 0},
        {"text beyond", []() -> cObject* { return new cString("x"); }, 1, "", false, 0, 0},
        {"text before", []() -> cObject* { return new cString("x"); }, -1, "", false, 0, 0},
        {"float", []() -> cObject* { return new zebCore::cNumber<float>(2.7f); }, 0, "", false, 2, 2.7},
        {"negative float", []() -> cObject* { return new zebCore::cNumber<float>(-2.7f); }, 0, "", false, -2, -2.7},
        {"int", []() -> cObject* { return new zebCore::cNumber<int>(1); }, 0, "", false, 1, 1},
        {"true", []() -> cObject* { return new zebCore::cBoolean(true); }, 0, "", true, 0, 0},
        {"nothing", none, 0, "", false, 0, 0},
    };
    for (const sReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cArrayList<cObject*>> arguments(new cArrayList<cObject*>(0));
        if (cObject* element = c.make())
            arguments->add(element);
        cArrayList<cObject*>* list = c.make == none ? nullptr : arguments.get();
        EXPECT_EQ(cJavascriptObject::getStringArgument(list, c.index).toStdString(), c.text);
        EXPECT_EQ(cJavascriptObject::getBooleanArgument(list, c.index), c.flag);
        EXPECT_EQ(cJavascriptObject::getIntegerArgument(list, c.index), c.integer);
        EXPECT_NEAR(cJavascriptObject::getDoubleArgument(list, c.index), c.number, 1e-6);
        EXPECT_NEAR(cJavascriptObject::getFloatArgument(list, c.index), float(c.number), 1e-6);
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
}

TEST(ScriptObjectsTest, TheJSONReaderParsesATextArgumentOrGivesNull)
{
    tPointer<cArrayList<cObject*>> arguments(new cArrayList<cObject*>(0));
    arguments->add(new cString("[1, 2]"));
    arguments->add(new cString(""));
    arguments->add(new cString("{"));
    const json11::Json array = cJavascriptObject::getJSONArgument(arguments.get(), 0);
    ASSERT_TRUE(array.is_array());
    EXPECT_EQ(array.array_items().size(), 2u);
    EXPECT_EQ(array[1].int_value(), 2);
    EXPECT_TRUE(cJavascriptObject::getJSONArgument(arguments.get(), 1).is_null());
    EXPECT_TRUE(cJavascriptObject::getJSONArgument(arguments.get(), 2).is_null());
    tPointer<cScriptReturnValue> error(cScriptReturnValue::error());
    EXPECT_EQ(error->getStatus(), zebCore::cExitStatus::ZEB_EXIT_ERROR.get());
    EXPECT_EQ(error->getValue(), nullptr);
    zebCore::cMemoryManager::getInstance()->recyclePool();
}

struct sCallCase
{
    const char* call;
    const char* name;
    std::vector<std::string> arguments;
};

std::vector<std::string> textsOf(cArrayList<cString*>* list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list->size(); ++i)
        texts.push_back(list->get(i)->toStdString());
    return texts;
}

TEST(ScriptObjectsTest, ACallTextGivesItsNameAndArguments)
{
    const sCallCase cases[] = {
        {"show", "show", {}},
        {"show()", "show", {}},
        {"show(a, b c;d)", "show", {"a", "b", "c", "d"}},
        {"show('a b, (c)')", "show", {"a b, (c)"}},
        {"show(\"word\")", "show", {"word"}},
        {"show('x\")", "show", {"x"}},
        {"show('', b)", "show", {"b"}},
        {"show(a, 'never closed", "show", {"a"}},
        {"show(' lead')", "show", {" lead"}},
        {"(a)", "(", {"a"}},
        {"", "", {}},
    };
    for (const sCallCase& c : cases) {
        SCOPED_TRACE(c.call);
        tPointer<cArrayList<cString*>> arguments(new cArrayList<cString*>(0));
        EXPECT_EQ(zebUI::cJavascriptInterface::parseScriptCall(c.call, arguments.get()).toStdString(), c.name);
        EXPECT_EQ(textsOf(arguments.get()), c.arguments);
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
}

// Records the calls that reach the page side.
class cRecordingInterface : public zebUI::cJavascriptInterface
{
public:
    cScriptReturnValue* callScriptFunction(const cString& name, tTexts* arguments) override
    {
        calls.push_back(name.toStdString() + " " + std::to_string(arguments != nullptr ? arguments->size() : -1));
        return new cScriptReturnValue(zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get(), new cString("done"));
    }
    cScriptReturnValue* callScriptFunction(const cString& name, const json11::Json& argument) override
    {
        calls.push_back(name.toStdString() + " " + argument.dump());
        return new cScriptReturnValue(zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get(), nullptr);
    }
    std::vector<std::string> calls;
};

TEST(ScriptObjectsTest, OnTheMainThreadCallsAreMadeAtOnceAndEmptyNamesNever)
{
    tPointer<cRecordingInterface> page(new cRecordingInterface());
    tPointer<cScriptReturnValue> result(page->callScript(cString("show('a b', 2)")));
    EXPECT_EQ(result->getStatus(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    page->callScript(cString("set"), json11::Json(json11::Json::array{1, "x"}));
    EXPECT_EQ(page->callScript(cString(""))->getStatus(), zebCore::cExitStatus::ZEB_EXIT_ERROR.get());
    EXPECT_EQ(page->callScript(cString(""), json11::Json(1))->getStatus(), zebCore::cExitStatus::ZEB_EXIT_ERROR.get());
    EXPECT_EQ(page->callScript(cString(""), nullptr)->getStatus(), zebCore::cExitStatus::ZEB_EXIT_ERROR.get());
    page->callScript(cString("plain"), nullptr);
    EXPECT_EQ(page->calls, (std::vector<std::string>{"show 2", "set [1, \"x\"]", "plain -1"}));
    zebCore::cMemoryManager::getInstance()->recyclePool();
}

} // namespace
} // namespace scriptObjectsTest
