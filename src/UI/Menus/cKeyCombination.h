#pragma once

#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "UI/Menus/cKeyType.h"

namespace zebUI {

class cKeyEvent;

// Keys held together, in the order they were added. Two combinations are equal when they
// hold the same keys in any order; the hash is the sum of the keys' codes. The list is the
// combination's own (a copy gets its own), and callers may add to it.
class cKeyCombination : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cKeyCombination)

    cKeyCombination() = default;
    cKeyCombination(const cKeyCombination& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , mKeys(other.mKeys)
    {
    }
    explicit cKeyCombination(const cKeyType* key);
    cKeyCombination(const cKeyType* first, const cKeyType* second);
    // The modifiers the event reports as held: alt, control, shift, command in that order;
    // none for a null event.
    explicit cKeyCombination(const cKeyEvent* event);
    // The alt, control, shift and command keys of the flags, in that order.
    cKeyCombination(bool alt, bool control, bool shift, bool command);

    std::vector<const cKeyType*>& getKeys() { return mKeys; }
    const std::vector<const cKeyType*>& getKeys() const { return mKeys; }
    void setKeys(const std::vector<const cKeyType*>& keys) { mKeys = keys; }
    void add(const cKeyType* key) { mKeys.push_back(key); }
    bool contains(const cKeyType* key) const;

    bool equals(const zebCore::cObject* other) const override;
    // What collections compare by: the same.
    bool equals(const zebCore::cObjectBase* other) const override;
    // The same keys, in any order (other must not be null).
    bool equals(const cKeyCombination* other) const;
    int hashCode() const override;
    // The keys in order, each as its symbol, or as its key-equivalent character when it has
    // none, with nothing between them.
    zebCore::cStringBase toString() const override;

private:
    std::vector<const cKeyType*> mKeys;
};

} // namespace zebUI
