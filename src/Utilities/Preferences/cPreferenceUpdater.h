#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Preferences/cPreferences.h"

namespace zebUtilities {

// Keeps live objects and the objects stored under names in a preferences store equal,
// property by property, both ways: the stored value decides the start value, a change of the
// live object is stored and saved at once, a change of the stored object reaches the live one.
class cPreferenceUpdater : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cPreferenceUpdater)

    // One bound object.
    class cPreferenceUpdaterInner : public zebCore::cPropertyChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cPreferenceUpdaterInner)
        cPreferenceUpdaterInner(cPreferenceUpdater* updater, zebCore::cObject* stored, zebCore::cObject* bound);
        ~cPreferenceUpdaterInner() override;
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    private:
        cPreferenceUpdater* mUpdater;
        zebTypes::tPointer<zebCore::cObject> mStored;
        zebTypes::tPointer<zebCore::cObject> mBound;
    };

    explicit cPreferenceUpdater(cPreferences* store);
    ~cPreferenceUpdater() override;

    void bind(zebCore::cObject* object, const zebCore::cString& name);
    void save();
    // Every property of the source's class that has a value, set on the target.
    static void copyProperties(zebCore::cObject* source, zebCore::cObject* target);

private:
    cPreferenceUpdater(const cPreferenceUpdater&) = delete;
    cPreferenceUpdater& operator=(const cPreferenceUpdater&) = delete;

    zebTypes::tPointer<cPreferences> mStore;
    zebTypes::tPointer<zebCore::cArrayList<cPreferenceUpdaterInner*>> mBindings;
};

} // namespace zebUtilities
