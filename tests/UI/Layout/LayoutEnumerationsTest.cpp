/*
 * Checks the layout enumerations through their value lists, their class objects and the addresses
 * of their constants. A template turns a value list into strings so that order and content can be
 * compared in one step. The other tests look constants up as fields by name and sort the
 * alignments into their two families. No state is shared between the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Layout/cContentMode.h"
#include "UI/Layout/cOrientationType.h"

using namespace zebUI;

namespace {

// Keeps order and duplicates, so two constants with the same text give two entries, as "center"
// does for the alignments.
template <class T>
std::vector<std::string> names()
{
    std::vector<std::string> out;
    const auto* values = T::getValues();
    for (int i = 0; i < values->getCount(); ++i)
        out.push_back(values->get(i)->toString().toStdString());
    return out;
}

} // namespace

TEST(LayoutEnumerationsTest, ValueListsKeepTheOrderOfCreation)
{
    EXPECT_EQ(names<cOrientationType>(), (std::vector<std::string>{"vertical", "horizontal"}));
    EXPECT_EQ(names<cContentMode>(),
              (std::vector<std::string>{"aspect fit", "aspect fit width", "aspect fit height", "center", "scale fit",
                                        "scale fit width", "scale fit height"}));
    // The two alignment families share one list, the horizontal constants first.
    EXPECT_EQ(names<cAlignmentType>(),
              (std::vector<std::string>{"left", "center", "right", "top", "center", "bottom"}));
}

TEST(LayoutEnumerationsTest, OnlyContentModesAreFieldsOfTheirClass)
{
    struct Case
    {
        const zebCore::cClass* type;
        const char* field;
        // Null means that the name must not lead to a constant.
        const zebCore::cObject* constant;
    };
    const Case cases[] = {
        {cContentMode::ZEB_CLASS, "ASPECT_FIT", cContentMode::ASPECT_FIT.get()},
        {cContentMode::ZEB_CLASS, "SCALE_FIT_HEIGHT", cContentMode::SCALE_FIT_HEIGHT.get()},
        {cOrientationType::ZEB_CLASS, "VERTICAL", nullptr},
        {cHorizontalAlignmentType::ZEB_CLASS, "LEFT", nullptr},
        {cVerticalAlignmentType::ZEB_CLASS, "TOP", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const zebCore::cField* field = c.type->getField(zebCore::cStringBase(c.field));
        // A missing field and a field without an object both give null, so the null rows accept
        // either.
        EXPECT_EQ(field != nullptr ? field->getObject() : nullptr, c.constant);
    }
}

TEST(LayoutEnumerationsTest, AlignmentsAreKnownByIdentityAndFamily)
{
    EXPECT_EQ(cVerticalAlignmentType::BOTTOM->toString().toStdString(), "bottom");
    // Both constants read "center", so only their addresses tell them apart; the casts give both
    // sides one type.
    EXPECT_NE(static_cast<const cAlignmentType*>(cVerticalAlignmentType::CENTER.get()),
              static_cast<const cAlignmentType*>(cHorizontalAlignmentType::CENTER.get()));
    const auto* values = cAlignmentType::getValues();
    for (int i = 0; i < values->getCount(); ++i) {
        const cAlignmentType* a = values->get(i);
        SCOPED_TRACE(a->toString().toStdString());
        EXPECT_TRUE(a->isInstanceOf(cAlignmentType::ZEB_CLASS));
        // Rests on the list order: indexes 0 to 2 are horizontal, 3 to 5 vertical.
        EXPECT_EQ(a->isInstanceOf(cVerticalAlignmentType::ZEB_CLASS), i >= 3);
        EXPECT_EQ(a->isInstanceOf(cHorizontalAlignmentType::ZEB_CLASS), i < 3);
    }
}
