#pragma once

#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "UI/Menus/cKeyType.h"

namespace zebUI {

// Key types pressed together, in the order given.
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
    // The alt, control, shift and command keys of the flags, in that order.
    cKeyCombination(bool alt, bool control, bool shift, bool command);

    std::vector<const cKeyType*>& getKeys() { return mKeys; }
    const std::vector<const cKeyType*>& getKeys() const { return mKeys; }
    void add(const cKeyType* key) { mKeys.push_back(key); }
    bool contains(const cKeyType* key) const;
    bool equals(const zebCore::cObject* other) const override;
    // What collections compare by: the same keys, in any order; the hash is the sum of the
    // keys' codes.
    bool equals(const zebCore::cObjectBase* other) const override;
    int hashCode() const override;
    // The keys in order, each as its symbol, or as its key-equivalent character when it has
    // none, with nothing between them.
    zebCore::cStringBase toString() const override;

private:
    std::vector<const cKeyType*> mKeys;
};

} // namespace zebUI
