/*
 * Translates GDK key values and modifier bits into the kit's flags, characters and events. eventOf
 * puts the parts together: modifierOfKey decides whether the key is itself a modifier, and only
 * other keys get characters from charactersOf. The functions keep no state between calls.
 */
#include "Platform/Gtk/GtkKeys.h"

#include <gtk/gtk.h>

#include "Platform/Kit/KitGeometry.h"
#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

namespace GtkKeys {

// Bits without a counterpart here, such as Caps Lock, are dropped. Super may arrive as MOD4 or as
// SUPER, and either one counts.
std::uint64_t modifiersOf(unsigned int state)
{
    std::uint64_t flags = 0;
    if (state & GDK_SHIFT_MASK)
        flags |= KitModifier::SHIFT;
    if (state & GDK_CONTROL_MASK)
        flags |= KitModifier::COMMAND;
    if (state & (GDK_MOD4_MASK | GDK_SUPER_MASK))
        flags |= KitModifier::CONTROL;
    if (state & GDK_MOD1_MASK)
        flags |= KitModifier::OPTION;
    return flags;
}

// Must agree with modifiersOf, because eventOf adds or removes this flag in that function's
// result.
std::uint64_t modifierOfKey(unsigned int keyval)
{
    switch (keyval) {
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R: return KitModifier::SHIFT;
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R: return KitModifier::COMMAND;
    case GDK_KEY_Super_L:
    case GDK_KEY_Super_R: return KitModifier::CONTROL;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R:
    case GDK_KEY_Meta_L:
    case GDK_KEY_Meta_R: return KitModifier::OPTION;
    default: return 0;
    }
}

std::u16string charactersOf(unsigned int keyval)
{
    switch (keyval) {
    case GDK_KEY_Up: return u"\uF700";
    case GDK_KEY_Down: return u"\uF701";
    case GDK_KEY_Left: return u"\uF702";
    case GDK_KEY_Right: return u"\uF703";
    case GDK_KEY_Insert: return u"\uF727";
    case GDK_KEY_Delete: return u"\uF728";
    case GDK_KEY_Home: return u"\uF729";
    case GDK_KEY_End: return u"\uF72B";
    case GDK_KEY_Page_Up: return u"\uF72C";
    case GDK_KEY_Page_Down: return u"\uF72D";
    case GDK_KEY_BackSpace: return u"\u007F";
    case GDK_KEY_Return: return u"\r";
    // Differs from Return's character, so the kit can tell the two keys apart.
    case GDK_KEY_KP_Enter: return u"\u0003";
    case GDK_KEY_Tab: return u"\t";
    // The key value that Shift+Tab commonly produces.
    case GDK_KEY_ISO_Left_Tab: return u"\u0019";
    case GDK_KEY_Escape: return u"\u001B";
    default: break;
    }
    // F1 to F35 lie in one run in both systems: F5 gives 0xF704 + 4 = 0xF708.
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F35)
        return std::u16string(1, static_cast<char16_t>(0xF704 + (keyval - GDK_KEY_F1)));
    const guint32 c = gdk_keyval_to_unicode(keyval);
    if (c == 0)
        return {};
    if (c < 0x10000)
        return std::u16string(1, static_cast<char16_t>(c));
    // Beyond 16 bits a character takes a surrogate pair: U+1F600 leaves 0xF600, which gives 0xD83D
    // and 0xDE00.
    const guint32 v = c - 0x10000;
    return {static_cast<char16_t>(0xD800 + (v >> 10)), static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
}

KitEvent eventOf(KitWindow& window, const GdkEventKey& key)
{
    const bool press = key.type == GDK_KEY_PRESS;
    KitEvent k;
    k.window = &window;
    k.locationInWindow = window.mouseLocationOutsideOfEventStream();
    // GDK counts milliseconds, the kit's event seconds: 2500 becomes 2.5.
    k.timestamp = key.time / 1000.0;
    k.modifierFlags = modifiersOf(key.state);
    if (const std::uint64_t own = modifierOfKey(key.keyval)) {
        k.type = KitEventType::FLAGS_CHANGED;
        // GDK's state is the one before the event: pressing Shift comes without its bit, releasing
        // it still with it. So the bit is added on a press and cleared on a release.
        k.modifierFlags = press ? (k.modifierFlags | own) : (k.modifierFlags & ~own);
    } else {
        k.type = press ? KitEventType::KEY_DOWN : KitEventType::KEY_UP;
        k.characters = charactersOf(key.keyval);
    }
    return k;
}

} // namespace GtkKeys

} // namespace zebPlatform
