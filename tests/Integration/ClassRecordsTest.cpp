#include <gtest/gtest.h>

#include <string>

#include "Core/Objects/cClass.h"

using zebCore::cClass;

namespace {

struct sDeclaredClass
{
    const char* name;
    bool specialisation; // a class-template specialisation its library registers
};

// Every class of the libraries that declares a class record, and every template
// specialisation a library registers, as scripts/class-list found them in the sources.
const sDeclaredClass DECLARED[] = {
#include "ClassList.inc"
};

} // namespace

// Registration cannot be forgotten: every such class is found by name, registered, before
// any instance of it exists (the program has made none).
TEST(ClassRecordsTest, EveryDeclaredClassIsFoundByNameAndRegistered)
{
    int templates = 0;
    for (const sDeclaredClass& declared : DECLARED) {
        SCOPED_TRACE(declared.name);
        const cClass* record = cClass::getClassForName(declared.name);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->isRegistered());
        EXPECT_EQ(record->getName().toStdString(), declared.name);
        templates += declared.specialisation ? 1 : 0;
    }
    EXPECT_GT(std::size(DECLARED), 100u);
    EXPECT_GT(templates, 0);
}
