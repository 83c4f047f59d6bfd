/*
 * Builds a TYPED event from a key-down and a PRESSED or RELEASED event from a modifier change,
 * then returns the answer of the key producer's fireKeyEvent. Both handlers return false when the
 * component or its producer is gone. The modifier last seen down is kept outside the objects,
 * because the flags of a release no longer contain the bit that went up.
 */
#include "UI/Component/cNativeKeyEventProducer.h"

#include "Platform/Kit/KitEvent.h"
#include "UI/Component/cComponent.h"
#include "UI/Menus/cNativeKeyMap.h"

namespace zebUI {

namespace {

// Zero means that nothing is remembered. All producers share it, so a modifier pressed over one
// view can be released through another.
unsigned gRememberedModifier = 0;

const cKeyType* keyForModifier(unsigned bit)
{
    switch (bit) {
    case 0x40000: return cKeyType::CONTROL.get();
    case 0x80000: return cKeyType::ALT.get();
    case 0x20000: return cKeyType::SHIFT.get();
    case 0x100000: return cKeyType::COMMAND.get();
    default: return nullptr;
    }
}

} // namespace

cNativeKeyEventProducer::cNativeKeyEventProducer(cComponent* component, cKeyEventProducer* keyEventProducer)
    : mComponent(component)
    , mKeyEventProducer(keyEventProducer)
{
}

cNativeKeyEventProducer::~cNativeKeyEventProducer() = default;

unsigned cNativeKeyEventProducer::getRememberedModifier()
{
    return gRememberedModifier;
}

void cNativeKeyEventProducer::resetRememberedModifier()
{
    gRememberedModifier = 0;
}

bool cNativeKeyEventProducer::keyDown(const zebPlatform::KitEvent& event)
{
    cComponent* component = mComponent.get();
    cKeyEventProducer* producer = mKeyEventProducer.get();
    if (component == nullptr || producer == nullptr)
        return false;
    if (event.modifierFlags & 0x100000)
        return false; // command keys go on to the menus' key equivalents
    const std::u16string& chars = event.characters;
    // Only a single UTF-16 unit is looked up. Longer or empty text gives a null key, while the key
    // code below still takes the first unit, or 0 if there is none.
    const cKeyType* key = chars.size() == 1 ? cNativeKeyMap::getKeyType(chars[0]) : nullptr;
    const bool alt = event.modifierFlags & 0x80000;
    const bool control = event.modifierFlags & 0x40000;
    const bool shift = event.modifierFlags & 0x20000;
    const int keyCode = chars.empty() ? 0 : chars[0];
    auto* keyEvent =
        new cKeyEvent(component, cKeyEventType::TYPED.get(), keyCode, key, alt, control, shift, false, false);
    return producer->fireKeyEvent(keyEvent, component);
}

bool cNativeKeyEventProducer::flagsChanged(const zebPlatform::KitEvent& event)
{
    cComponent* component = mComponent.get();
    cKeyEventProducer* producer = mKeyEventProducer.get();
    if (component == nullptr || producer == nullptr)
        return false;
    const cKeyEventType* type = cKeyEventType::PRESSED.get();
    const cKeyType* key = nullptr;
    unsigned chosen = 0;
    // The first match wins. With shift and alt both down (0xA0000) alt is chosen, and letting go
    // of alt then gives a PRESSED event for shift, not a release.
    for (unsigned bit : {0x40000u, 0x80000u, 0x20000u, 0x100000u})
        if (event.modifierFlags & bit) {
            chosen = bit;
            break;
        }
    if (chosen != 0) {
        gRememberedModifier = chosen;
        key = keyForModifier(chosen);
    } else {
        // Only the last release is reported, naming the modifier remembered last.
        key = keyForModifier(gRememberedModifier);
        // Cleared only after the lookup above. If nothing was remembered, key is null and a
        // RELEASED event is still fired.
        gRememberedModifier = 0;
        type = cKeyEventType::RELEASED.get();
    }
    // The flags describe the one reported key, not everything held down, and the key code carries
    // the raw modifier flags.
    auto* keyEvent = new cKeyEvent(component, type, static_cast<int>(event.modifierFlags), key,
                                   key == cKeyType::ALT.get(), key == cKeyType::CONTROL.get(),
                                   key == cKeyType::SHIFT.get(), key == cKeyType::COMMAND.get(), false);
    return producer->fireKeyEvent(keyEvent, component);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeKeyEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
