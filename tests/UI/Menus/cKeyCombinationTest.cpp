/*
 * Checks key combinations: equality, hash, shown text, construction from a key event, and copying.
 * A combination is a list of key types, and the keys are shared constants, so lists are compared
 * by which constants they hold. The order of the list is kept and decides the text, but equality
 * ignores it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Menus/cKeyCombination.h"

using zebTypes::tPointer;
using zebUI::cKeyCombination;
using zebUI::cKeyType;

namespace {

using tKeys = std::vector<const cKeyType*>;

// The result has no owner yet; callers wrap it in a tPointer at once.
cKeyCombination* combination(const tKeys& keys)
{
    auto* c = new cKeyCombination();
    c->setKeys(keys);
    return c;
}

// Copies by length, unit by unit, because the text may contain the unit 0, where a conversion
// through a terminated string would stop.
std::u16string text(const cKeyCombination& c)
{
    const zebCore::cStringBase s = c.toString();
    std::u16string out;
    for (int i = 0; i < s.length(); ++i)
        out.push_back(static_cast<char16_t>(s.charAt(i)));
    return out;
}

} // namespace

TEST(KeyCombinationTest, EqualityIgnoresOrderAndHashIsTheSumOfCodes)
{
    const cKeyType* alt = cKeyType::ALT.get();
    const cKeyType* shift = cKeyType::SHIFT.get();
    const cKeyType* command = cKeyType::COMMAND.get();
    struct sCase
    {
        const char* what;
        tKeys a, b;
        bool equal;
        int hashA;
    } cases[] = {
        {"two empty ones", {}, {}, true, 0},
        {"command hashes like empty", {command}, {}, false, 0},
        {"order does not count", {alt, shift}, {shift, alt}, true, 34},
        {"a key more", {alt}, {alt, shift}, false, 18},
        {"same count, other key", {alt, shift}, {alt, command}, false, 34},
        {"letters", {command, cKeyType::S.get()}, {cKeyType::S.get(), command}, true, 83},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        tPointer<cKeyCombination> a(combination(c.a)), b(combination(c.b));
        // The cast chooses the comparison with a general object; the next line asks the other way
        // round with the concrete type. Both must agree.
        EXPECT_EQ(a->equals(static_cast<const zebCore::cObject*>(b.get())), c.equal);
        EXPECT_EQ(b->equals(a.get()), c.equal);
        EXPECT_EQ(a->hashCode(), c.hashA);
        // The rule runs one way: equal combinations need equal hashes, while unequal ones may
        // share a hash.
        if (c.equal) {
            EXPECT_EQ(a->hashCode(), b->hashCode());
        }
    }
    tPointer<cKeyCombination> empty(new cKeyCombination());
    tPointer<zebCore::cString> other(new zebCore::cString(""));
    // An empty combination and an empty string have nothing in common but their emptiness; an
    // object of another class is never equal.
    EXPECT_FALSE(empty->equals(static_cast<const zebCore::cObject*>(other.get())));
}

TEST(KeyCombinationTest, TextShowsSymbolsOrKeyCharactersWithoutSeparators)
{
    struct sCase
    {
        tKeys keys;
        std::u16string text;
    } cases[] = {
        {{}, u""},
        {{cKeyType::COMMAND.get(), cKeyType::SHIFT.get(), cKeyType::LOWER_S.get()}, u"\u2318\u21E7s"},
        {{cKeyType::ALT.get(), cKeyType::LEFT.get()}, u"\u2325\uF702"},
        {{cKeyType::QUOTE.get()}, u"\""},
        // A key without a character of its own adds the unit 0, wherever it stands.
        {{cKeyType::F1.get()}, std::u16string(1, u'\0')},
        {{cKeyType::ALT.get(), cKeyType::HOME.get()}, std::u16string(u"\u2325") + u'\0'},
        {{cKeyType::END.get(), cKeyType::SHIFT.get()}, std::u16string(1, u'\0') + u"\u21E7"},
        {{cKeyType::COMMAND.get(), cKeyType::UP.get()}, u"\u2318\uF700"},
        {{cKeyType::CONTROL.get(), cKeyType::DIGIT_7.get()}, u"\u23037"},
    };
    for (const sCase& c : cases) {
        tPointer<cKeyCombination> k(combination(c.keys));
        EXPECT_EQ(text(*k), c.text);
    }
}

TEST(KeyCombinationTest, MadeFromAKeyEventHoldsItsModifiersInFixedOrder)
{
    // Two of the five flags are set, and they yield alt and then shift. The shift key that caused
    // the event is not listed a second time.
    tPointer<zebUI::cKeyEvent> event(new zebUI::cKeyEvent(nullptr, zebUI::cKeyEventType::PRESSED.get(), 0,
                                                          cKeyType::SHIFT.get(), true, false, true, false, false));
    tPointer<cKeyCombination> held(new cKeyCombination(event.get()));
    EXPECT_EQ(held->getKeys(), (tKeys{cKeyType::ALT.get(), cKeyType::SHIFT.get()}));
    // With no modifier held the list is empty: the typed letter itself is not taken over.
    tPointer<zebUI::cKeyEvent> plain(new zebUI::cKeyEvent(nullptr, zebUI::cKeyEventType::TYPED.get(), 'a',
                                                          cKeyType::LOWER_A.get(), false, false, false, false, false));
    EXPECT_TRUE(tPointer<cKeyCombination>(new cKeyCombination(plain.get()))->getKeys().empty());
    // A null event makes an empty combination. The cast is needed because a bare nullptr would fit
    // the constructor for a single key as well.
    EXPECT_TRUE(tPointer<cKeyCombination>(new cKeyCombination(static_cast<const zebUI::cKeyEvent*>(nullptr)))
                    ->getKeys()
                    .empty());
    tPointer<cKeyCombination> two(new cKeyCombination(cKeyType::COMMAND.get(), cKeyType::ALT.get()));
    EXPECT_EQ(two->getKeys(), (tKeys{cKeyType::COMMAND.get(), cKeyType::ALT.get()}));
}

TEST(KeyCombinationTest, ACopyHasItsOwnList)
{
    tPointer<cKeyCombination> original(new cKeyCombination(cKeyType::ALT.get()));
    tPointer<cKeyCombination> copy(new cKeyCombination(*original));
    EXPECT_TRUE(copy->equals(original.get()));
    // getKeys gives access to the list itself, so this changes the original; the copy keeps alt
    // alone, and the two are no longer equal.
    original->getKeys().push_back(cKeyType::SHIFT.get());
    EXPECT_EQ(copy->getKeys(), (tKeys{cKeyType::ALT.get()}));
    EXPECT_FALSE(copy->equals(original.get()));
}
