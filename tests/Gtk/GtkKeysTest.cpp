// The GTK presenter's key translation, without a display: the characters each key types and
// the modifier flags of GDK's state and of the modifier keys themselves.

#include <gtest/gtest.h>

#include <gdk/gdk.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "Platform/Gtk/GtkKeys.h"
#include "Platform/Kit/KitGeometry.h"

using namespace zebPlatform;

namespace {

// Spells each UTF-16 unit as four upper-case hex digits, with a space between units, so that a
// failed comparison prints code units even for control characters and private-use ones. U+1F600 is
// two units and becomes "D83D DE00"; an empty text gives an empty string.
std::string hex(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text) {
        // A unit is at most FFFF, so the longest piece is a space, four digits and the terminating
        // zero: six of the eight bytes.
        char unit[8];
        // The separator depends on what is already in the result, so the first unit gets no
        // leading space. The cast gives %X the unsigned int it reads.
        std::snprintf(unit, sizeof unit, "%s%04X", out.empty() ? "" : " ", unsigned(c));
        out += unit;
    }
    return out;
}

} // namespace

// Expected and actual text both pass through hex, so a mismatch shows as numbers next to the key's
// name. The function keys run without a gap: F1 is F704, and F35, 34 places on, is F726, just
// before Insert at F727.
TEST(GtkKeysTest, KeysTypeTheirCharactersAndFunctionKeysTheKitsOwn)
{
    struct Case
    {
        const char* key;
        unsigned int keyval;
        // UTF-16 text and not a single unit, since one key may need two units or none; empty means
        // that the key types nothing.
        std::u16string characters;
    };
    // Pairs that are easily taken for one another have rows of their own: Return and KP_Enter, Tab
    // and ISO_Left_Tab, BackSpace and Delete each expect different characters.
    const Case cases[] = {
        {"a", GDK_KEY_a, u"a"},
        {"z", GDK_KEY_z, u"z"},
        {"A", GDK_KEY_A, u"A"},
        {"Q", GDK_KEY_Q, u"Q"},
        {"0", GDK_KEY_0, u"0"},
        {"5", GDK_KEY_5, u"5"},
        {"9", GDK_KEY_9, u"9"},
        {"space", GDK_KEY_space, u" "},
        {"eacute", GDK_KEY_eacute, u"\u00E9"},
        {"F1", GDK_KEY_F1, u"\uF704"},
        {"F2", GDK_KEY_F2, u"\uF705"},
        {"F3", GDK_KEY_F3, u"\uF706"},
        {"F4", GDK_KEY_F4, u"\uF707"},
        {"F5", GDK_KEY_F5, u"\uF708"},
        {"F6", GDK_KEY_F6, u"\uF709"},
        {"F7", GDK_KEY_F7, u"\uF70A"},
        {"F8", GDK_KEY_F8, u"\uF70B"},
        {"F9", GDK_KEY_F9, u"\uF70C"},
        {"F10", GDK_KEY_F10, u"\uF70D"},
        {"F11", GDK_KEY_F11, u"\uF70E"},
        {"F12", GDK_KEY_F12, u"\uF70F"},
        {"F35", GDK_KEY_F35, u"\uF726"},
        {"Up", GDK_KEY_Up, u"\uF700"},
        {"Down", GDK_KEY_Down, u"\uF701"},
        {"Left", GDK_KEY_Left, u"\uF702"},
        {"Right", GDK_KEY_Right, u"\uF703"},
        {"Insert", GDK_KEY_Insert, u"\uF727"},
        {"Delete", GDK_KEY_Delete, u"\uF728"},
        {"Home", GDK_KEY_Home, u"\uF729"},
        {"End", GDK_KEY_End, u"\uF72B"},
        {"Page_Up", GDK_KEY_Page_Up, u"\uF72C"},
        {"Page_Down", GDK_KEY_Page_Down, u"\uF72D"},
        {"BackSpace", GDK_KEY_BackSpace, u"\u007F"},
        {"Return", GDK_KEY_Return, u"\r"},
        {"KP_Enter", GDK_KEY_KP_Enter, u"\u0003"},
        {"Tab", GDK_KEY_Tab, u"\t"},
        {"ISO_Left_Tab", GDK_KEY_ISO_Left_Tab, u"\u0019"},
        {"Escape", GDK_KEY_Escape, u"\u001B"},
        // Beyond the 16-bit plane: a surrogate pair.
        {"U+1F600", 0x0101F600, u"\U0001F600"},
        // Keys that type nothing.
        {"Shift_L", GDK_KEY_Shift_L, u""},
        {"Control_R", GDK_KEY_Control_R, u""},
        {"VoidSymbol", GDK_KEY_VoidSymbol, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hex(GtkKeys::charactersOf(c.keyval)), hex(c.characters)) << c.key;
}

// The constants are checked against literal numbers first, because the table below uses the same
// constants and would still pass if two of them traded values. Ctrl stands for COMMAND and Super
// for CONTROL, so the names do not line up.
TEST(GtkKeysTest, ModifierKeysStandForTheirFlags)
{
    // The flags' values are those the kit's peers test.
    EXPECT_EQ(KitModifier::COMMAND, 0x100000u);
    EXPECT_EQ(KitModifier::CONTROL, 0x40000u);
    EXPECT_EQ(KitModifier::OPTION, 0x80000u);
    EXPECT_EQ(KitModifier::SHIFT, 0x20000u);
    struct Case
    {
        const char* key;
        unsigned int keyval;
        // Zero for a key that is no modifier; Caps Lock counts as one of these.
        std::uint64_t flag;
    };
    const Case cases[] = {
        {"Control_L", GDK_KEY_Control_L, KitModifier::COMMAND},
        {"Control_R", GDK_KEY_Control_R, KitModifier::COMMAND},
        {"Super_L", GDK_KEY_Super_L, KitModifier::CONTROL},
        {"Super_R", GDK_KEY_Super_R, KitModifier::CONTROL},
        {"Alt_L", GDK_KEY_Alt_L, KitModifier::OPTION},
        {"Alt_R", GDK_KEY_Alt_R, KitModifier::OPTION},
        {"Meta_L", GDK_KEY_Meta_L, KitModifier::OPTION},
        {"Meta_R", GDK_KEY_Meta_R, KitModifier::OPTION},
        {"Shift_L", GDK_KEY_Shift_L, KitModifier::SHIFT},
        {"Shift_R", GDK_KEY_Shift_R, KitModifier::SHIFT},
        {"Caps_Lock", GDK_KEY_Caps_Lock, 0},
        {"a", GDK_KEY_a, 0},
        {"F1", GDK_KEY_F1, 0},
        {"Return", GDK_KEY_Return, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GtkKeys::modifierOfKey(c.keyval), c.flag) << c.key;
}

// Here the input is a mask of everything held, not one key, so flags must combine: Ctrl+Shift
// gives 0x100000 | 0x20000 = 0x120000.
TEST(GtkKeysTest, GdkStatesBecomeTheKitsFlags)
{
    struct Case
    {
        const char* state;
        unsigned int mask;
        // Compared as a whole value, so a surplus bit fails the case just as a missing one does.
        std::uint64_t flags;
    };
    const Case cases[] = {
        {"none", 0, 0},
        {"Ctrl", GDK_CONTROL_MASK, KitModifier::COMMAND},
        {"Super (Mod4)", GDK_MOD4_MASK, KitModifier::CONTROL},
        {"Super", GDK_SUPER_MASK, KitModifier::CONTROL},
        {"Alt", GDK_MOD1_MASK, KitModifier::OPTION},
        {"Shift", GDK_SHIFT_MASK, KitModifier::SHIFT},
        {"Ctrl+Shift", GDK_CONTROL_MASK | GDK_SHIFT_MASK, KitModifier::COMMAND | KitModifier::SHIFT},
        {"all four", GDK_CONTROL_MASK | GDK_MOD4_MASK | GDK_MOD1_MASK | GDK_SHIFT_MASK,
         KitModifier::COMMAND | KitModifier::CONTROL | KitModifier::OPTION | KitModifier::SHIFT},
        // Neither locks nor buttons are modifiers.
        {"Caps Lock", GDK_LOCK_MASK, 0},
        {"Num Lock (Mod2)", GDK_MOD2_MASK, 0},
        {"button 1", GDK_BUTTON1_MASK, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GtkKeys::modifiersOf(c.mask), c.flags) << c.state;
}
