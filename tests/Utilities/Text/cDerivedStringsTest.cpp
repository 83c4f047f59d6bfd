/*
 * Checks strings whose text is computed from other objects: a search-and-replace over a source, a
 * property of an object put through a formatter, and lists joined with or without a separator. The
 * tests change a source, a property or a list and compare the derived text, which follows without
 * a further call except after setDefaultText. They also replace or remove a source and change it
 * afterwards, to show that the derived string has let go of it.
 */
#include <gtest/gtest.h>

#include "Core/Values/cNumber.h"
#include "Utilities/Text/cDerivedStrings.h"
#include "Utilities/support/MemoryPoolFixture.h"

using namespace zebUtilities;
using zebCore::cString;

namespace {

// Counts the value changes of a string.
class ChangeCounter : public zebCore::cPropertyChangeListener
{
public:
    // Counts an event whichever property it names, so a new source counts as well as the new value
    // it brings.
    void propertyChange(zebCore::cPropertyChangeEvent*) override { ++count; }
    int count = 0;
};

// An object whose one property holds a string.
class Holder : public zebCore::cEventProducer
{
public:
    static const zebCore::cProperty* LABEL_PROPERTY;
    static const zebCore::cProperty* OTHER_PROPERTY;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        // Null while no label is set, and for any other property; the PropertyString test needs
        // that null to see the default text.
        if (property == LABEL_PROPERTY)
            return label.get();
        return nullptr;
    }
    void setLabel(cString* value) { setObjectProperty(this, LABEL_PROPERTY, label, value); }
    zebTypes::tPointer<cString> label;
};
const zebCore::cProperty* Holder::LABEL_PROPERTY =
    zebCore::cClass::createProperty(typeid(Holder), "LABEL_PROPERTY", "label", &typeid(cString), nullptr, nullptr);
const zebCore::cProperty* Holder::OTHER_PROPERTY =
    zebCore::cClass::createProperty(typeid(Holder), "OTHER_PROPERTY", "other", &typeid(cString), nullptr, nullptr);

class Upper : public zebCore::cStringFormatter
{
public:
    // Works on a new string made from the object's text. The object is dereferenced, so it must
    // not be null.
    cString format(const zebCore::cObject* object) const override { return cString(object->toString()).toUpperCase(); }
};

} // namespace

class DerivedStringsTest : public MemoryPoolFixture
{
};

TEST_F(DerivedStringsTest, ReplaceString)
{
    zebTypes::tPointer<cString> source(new cString("x & y"));
    zebTypes::tPointer<cReplaceString> menu(new cReplaceString(source.get(), "&", "&&"));
    // Inserted text is not searched again: the one "&" becomes "&&" and stays so.
    EXPECT_EQ(*menu, cString("x && y"));
    source->set("x&y&z");
    EXPECT_EQ(*menu, cString("x&&y&&z"));

    zebTypes::tPointer<cString> a(new cString("aaa"));
    // Matches are taken from the left and do not overlap: "aa" at 0 becomes "b", the search goes
    // on at 2, and the last "a" stays.
    zebTypes::tPointer<cReplaceString> overlap(new cReplaceString(a.get(), "aa", "b"));
    EXPECT_EQ(*overlap, cString("ba"));
    zebTypes::tPointer<cReplaceString> emptySearch(new cReplaceString(a.get(), "", "b"));
    EXPECT_EQ(*emptySearch, cString(""));

    ChangeCounter counter;
    menu->addPropertyChangeListener(&counter);
    // Setting the source it already has succeeds without an event.
    EXPECT_TRUE(menu->setSourceString(source.get()));
    EXPECT_EQ(counter.count, 0);
    zebTypes::tPointer<cString> other(new cString("p&q"));
    menu->setSourceString(other.get());
    EXPECT_EQ(*menu, cString("p&&q"));
    EXPECT_EQ(counter.count, 2); // the source change, then the value change
    source->set("unrelated");
    EXPECT_EQ(*menu, cString("p&&q"));
    menu->removePropertyChangeListener(&counter);
}

TEST_F(DerivedStringsTest, PropertyString)
{
    zebTypes::tPointer<Holder> holder(new Holder());
    zebTypes::tPointer<cPropertyString> shown(new cPropertyString(Holder::LABEL_PROPERTY, holder.get()));
    EXPECT_EQ(*shown, cString(""));
    // A new default text does not refresh the string by itself; update() does.
    shown->setDefaultText("none");
    EXPECT_EQ(*shown, cString(""));
    shown->update();
    EXPECT_EQ(*shown, cString("none"));

    zebTypes::tPointer<cString> name(new cString("femur"));
    holder->setLabel(name.get());
    EXPECT_EQ(*shown, cString("femur"));
    zebTypes::tPointer<Upper> upper(new Upper());
    shown->setStringFormatter(upper.get());
    EXPECT_EQ(*shown, cString("FEMUR"));
    // An event for another property leaves the text as it was.
    holder->firePropertyChange(Holder::OTHER_PROPERTY, nullptr, nullptr);
    EXPECT_EQ(*shown, cString("FEMUR"));

    // Only the value present at construction is listened to.
    zebTypes::tPointer<Holder> second(new Holder());
    second->setLabel(name.get());
    zebTypes::tPointer<cPropertyString> following(new cPropertyString(Holder::LABEL_PROPERTY, second.get()));
    name->set("tibia");
    EXPECT_EQ(*following, cString("tibia"));
}

TEST_F(DerivedStringsTest, ConcatenatedString)
{
    zebTypes::tPointer<cString> caption(new cString("Opacity"));
    zebTypes::tPointer<cString> colon(new cString(": "));
    zebTypes::tPointer<cString> number(new cString("50"));
    zebTypes::tPointer<cString> percent(new cString("%"));
    zebTypes::tPointer<cConcatenatedString> label(new cConcatenatedString(caption.get(), colon.get(), number.get()));
    label->getStrings()->add(percent.get());
    EXPECT_EQ(*label, cString("Opacity: 50%"));
    number->set("75");
    EXPECT_EQ(*label, cString("Opacity: 75%"));

    // Changing the list recomputes the text, and the removed string is no longer heard: the later
    // "!" in colon does not show.
    label->getStrings()->remove(colon.get());
    EXPECT_EQ(*label, cString("Opacity75%"));
    colon->set("!");
    EXPECT_EQ(*label, cString("Opacity75%"));
    zebTypes::tPointer<cString> replacement(new cString("="));
    // After the removal the list is caption, number, percent, so index 1 replaces number. Its
    // later "99" has no effect, while the "~" of the replacement shows.
    label->getStrings()->set(1, replacement.get());
    EXPECT_EQ(*label, cString("Opacity=%"));
    number->set("99");
    EXPECT_EQ(*label, cString("Opacity=%"));
    replacement->set("~");
    EXPECT_EQ(*label, cString("Opacity~%"));

    zebTypes::tPointer<cConcatenatedString> empty(new cConcatenatedString());
    EXPECT_EQ(*empty, cString(""));
}

TEST_F(DerivedStringsTest, SeparatorString)
{
    zebTypes::tPointer<cSeparatorString> text(new cSeparatorString());
    zebTypes::tPointer<cString> a(new cString("a"));
    zebTypes::tPointer<cString> gap(new cString(""));
    zebTypes::tPointer<cString> b(new cString("b"));
    text->getStrings()->add(a.get());
    text->getStrings()->add(gap.get());
    text->getStrings()->add(b.get());
    EXPECT_EQ(*text, cString("a\nb"));
    // The separator can be edited in place, as here, or replaced by another string, as below; both
    // rebuild the text.
    text->getSeparator()->set(", ");
    EXPECT_EQ(*text, cString("a, b"));
    zebTypes::tPointer<cString> dash(new cString("-"));
    text->setSeparator(dash.get());
    EXPECT_EQ(*text, cString("a-b"));
    a->set("");
    b->set("");
    EXPECT_EQ(*text, cString(""));
    text->setSeparator(nullptr);
    b->set("x");
    EXPECT_EQ(*text, cString("x"));
}
