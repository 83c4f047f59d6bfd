// Property accessors and table columns: reads and writes through a row's value objects by kind,
// failed reads that keep their presets, listeners on the value object, and button actions.

#include <gtest/gtest.h>

#include "Core/Events/cEvent.h"
#include "Core/Text/cStringFormatter.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cIndeterminateBoolean.h"
#include "Kestrin/framework/Core/cPropertyAccessor.h"
#include "Kestrin/framework/UI/cTableColumn.h"

using zebCore::cString;
using zebTypes::tPointer;

namespace tableColumnTest {

// A row with a flag, a three-state flag and a name.
class cRow : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cRow)
    static const zebCore::cProperty* FLAG_PROPERTY;
    static const zebCore::cProperty* STATE_PROPERTY;
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* MISSING_PROPERTY;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        if (property == FLAG_PROPERTY)
            return flag.get();
        if (property == STATE_PROPERTY)
            return state.get();
        if (property == NAME_PROPERTY)
            return name.get();
        return nullptr;
    }
    tPointer<zebCore::cBoolean> flag{new zebCore::cBoolean(false)};
    tPointer<zebCore::cIndeterminateBoolean> state{new zebCore::cIndeterminateBoolean(2)};
    tPointer<cString> name{new cString("first")};
};

class cUpper : public zebCore::cStringFormatter
{
public:
    cString format(const zebCore::cObject* object) const override { return cString(object->toString()).toUpperCase(); }
};

class cCounter : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent*) override { ++count; }
    int count = 0;
};

} // namespace tableColumnTest

ZEB_DEFINE_CLASS(tableColumnTest::cRow, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(tableColumnTest::cRow, FLAG_PROPERTY, "flag", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(tableColumnTest::cRow, STATE_PROPERTY, "state", zebCore::cIndeterminateBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(tableColumnTest::cRow, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(tableColumnTest::cRow, MISSING_PROPERTY, "missing", zebCore::cString, nullptr, nullptr)

using namespace tableColumnTest;

TEST(PropertyAccessorTest, ValuesAreToldApartByClassAndFailedReadsKeepTheirPresets)
{
    const tPointer<cRow> row(new cRow());
    const tPointer<zebCore::cDefaultPropertyAccessor> accessor(new zebCore::cDefaultPropertyAccessor());
    bool flag = true;
    EXPECT_TRUE(accessor->getBoolean(row.get(), cRow::FLAG_PROPERTY, flag));
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_FALSE(accessor->getBoolean(row.get(), cRow::STATE_PROPERTY, flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(accessor->getBoolean(row.get(), cRow::MISSING_PROPERTY, flag));
    EXPECT_FALSE(accessor->getBoolean(nullptr, cRow::FLAG_PROPERTY, flag));
    int state = 7;
    EXPECT_TRUE(accessor->getIndeterminateBoolean(row.get(), cRow::STATE_PROPERTY, state));
    EXPECT_EQ(state, 2);
    cString text("preset");
    EXPECT_FALSE(accessor->getString(row.get(), cRow::FLAG_PROPERTY, text, nullptr));
    EXPECT_EQ(text.toStdString(), "preset");
    const cUpper upper;
    EXPECT_TRUE(accessor->getString(row.get(), cRow::NAME_PROPERTY, text, &upper));
    EXPECT_EQ(text.toStdString(), "FIRST");

    // Writes go through the value's setter, so a listener added through the accessor hears them.
    const tPointer<cCounter> counter(new cCounter());
    accessor->addPropertyChangeListener(row.get(), cRow::NAME_PROPERTY, counter.get());
    accessor->addPropertyChangeListener(row.get(), cRow::MISSING_PROPERTY, counter.get());
    EXPECT_TRUE(accessor->setString(row.get(), cRow::NAME_PROPERTY, cString("second")));
    EXPECT_EQ(row->name->toStdString(), "second");
    EXPECT_EQ(counter->count, 1);
    accessor->removePropertyChangeListener(row.get(), cRow::NAME_PROPERTY, counter.get());
    accessor->setString(row.get(), cRow::NAME_PROPERTY, cString("third"));
    EXPECT_EQ(counter->count, 1);
    // The value it holds already: true, no event.
    const tPointer<cCounter> flags(new cCounter());
    row->flag->addPropertyChangeListener(flags.get());
    EXPECT_TRUE(accessor->setBoolean(row.get(), cRow::FLAG_PROPERTY, false));
    EXPECT_EQ(flags->count, 0);
    EXPECT_TRUE(accessor->setIndeterminateBoolean(row.get(), cRow::STATE_PROPERTY, 1));
    EXPECT_EQ(row->state->get(), 1);
    EXPECT_FALSE(accessor->setBoolean(row.get(), cRow::NAME_PROPERTY, true));
}

TEST(TableColumnTest, ColumnsReadAndWriteThroughTheirAccessorOrNotAtAll)
{
    const tPointer<cRow> row(new cRow());
    row->flag->set(true);
    const tPointer<zebUI::cTableColumn> checks(
        new zebUI::cTableColumn(zebUI::CHECK_BOX, cString("On"), cRow::FLAG_PROPERTY, 1.0f));
    EXPECT_TRUE(checks->getBoolean(row.get()));
    checks->setBoolean(row.get(), false);
    EXPECT_FALSE(row->flag->get());
    const tPointer<zebUI::cTableColumn> states(
        new zebUI::cTableColumn(zebUI::TRI_STATE_CHECK_BOX, cString("State"), cRow::STATE_PROPERTY, 0.0f));
    EXPECT_EQ(states->getIndeterminateBoolean(row.get()), 2);
    const tPointer<zebUI::cTableColumn> texts(new zebUI::cTableColumn(zebUI::TEXT, cString("Name"), cRow::NAME_PROPERTY, 0.0f));
    const cUpper upper;
    EXPECT_EQ(texts->getString(row.get(), &upper).toStdString(), "FIRST");
    // A flag shown as text needs a formatter.
    const tPointer<zebUI::cTableColumn> flagText(new zebUI::cTableColumn(zebUI::TEXT, cString("F"), cRow::FLAG_PROPERTY, 0.0f));
    EXPECT_EQ(flagText->getString(row.get(), nullptr).toStdString(), "");

    // No property and no accessor: neutral reads, writes that do nothing.
    const tPointer<zebUI::cTableColumn> bare(new zebUI::cTableColumn(zebUI::CHECK_BOX, cString("Bare"), 0.5f));
    EXPECT_EQ(bare->getAccessor(), nullptr);
    EXPECT_FALSE(bare->getBoolean(row.get()));
    EXPECT_EQ(bare->getIndeterminateBoolean(row.get()), 0);
    EXPECT_FALSE(bare->setString(row.get(), cString("x")));
    bare->performAction(row.get());

    // A button column invokes its action with the row.
    zebCore::cObject* pressed = nullptr;
    const tPointer<zebUI::cTableColumn> button(new zebUI::cTableColumn(
        cString("Remove"), cString("Remove..."), [&](zebCore::cObject* r) { pressed = r; }, 2.0f));
    EXPECT_EQ(button->getKind(), zebUI::BUTTON);
    EXPECT_EQ(button->getButtonText()->toStdString(), "Remove...");
    EXPECT_EQ(button->getAccessor(), nullptr);
    button->performAction(row.get());
    EXPECT_EQ(pressed, row.get());
    zebCore::cPropertyAccessor* held = checks->getAccessor();
    checks->setAccessor(held);
    EXPECT_EQ(checks->getAccessor(), held);
}
