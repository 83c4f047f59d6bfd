#include "UI/Menus/cKeyCombination.h"

#include <algorithm>

#include "UI/Component/cKeyEvent.h"

namespace zebUI {

cKeyCombination::cKeyCombination(const cKeyType* key)
    : mKeys{key}
{
}

cKeyCombination::cKeyCombination(const cKeyType* first, const cKeyType* second)
    : mKeys{first, second}
{
}

cKeyCombination::cKeyCombination(const cKeyEvent* event)
    : cKeyCombination(event != nullptr && event->isAlt(), event != nullptr && event->isControl(),
                      event != nullptr && event->isShift(), event != nullptr && event->isCommand())
{
}

cKeyCombination::cKeyCombination(bool alt, bool control, bool shift, bool command)
{
    if (alt)
        mKeys.push_back(cKeyType::ALT.get());
    if (control)
        mKeys.push_back(cKeyType::CONTROL.get());
    if (shift)
        mKeys.push_back(cKeyType::SHIFT.get());
    if (command)
        mKeys.push_back(cKeyType::COMMAND.get());
}

bool cKeyCombination::contains(const cKeyType* key) const
{
    return std::find(mKeys.begin(), mKeys.end(), key) != mKeys.end();
}

bool cKeyCombination::equals(const zebCore::cObject* other) const
{
    return equals(static_cast<const zebCore::cObjectBase*>(other));
}

bool cKeyCombination::equals(const zebCore::cObjectBase* other) const
{
    const auto* combination = dynamic_cast<const cKeyCombination*>(other);
    return combination != nullptr && equals(combination);
}

bool cKeyCombination::equals(const cKeyCombination* other) const
{
    if (other->mKeys.size() != mKeys.size())
        return false;
    return std::all_of(mKeys.begin(), mKeys.end(), [other](const cKeyType* k) { return other->contains(k); });
}

int cKeyCombination::hashCode() const
{
    unsigned sum = 0;
    for (const cKeyType* key : mKeys)
        sum += static_cast<unsigned>(key->getCode());
    return static_cast<int>(sum);
}

zebCore::cStringBase cKeyCombination::toString() const
{
    zebCore::cString text;
    for (const cKeyType* key : mKeys) {
        const zebCore::cString symbol = key->getSymbol();
        if (symbol.isEmpty())
            text.append(key->getCharacter());
        else
            text.append(symbol);
    }
    return text;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cKeyCombination, ZEB_FACTORY(zebUI::cKeyCombination), zebCore::cObject)
