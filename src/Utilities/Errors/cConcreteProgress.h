#pragma once

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Application/cProgress.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

// A progress that records the user's cancel in an observable flag; the worker reads the
// flag between its steps and stops when it is true.
class cConcreteProgress : public zebCore::cProgress
{
public:
    ZEB_DECLARE_CLASS(cConcreteProgress)
    static const zebCore::cProperty* DID_CANCEL_PROPERTY;

    cConcreteProgress();
    ~cConcreteProgress() override;

    // Sets the did-cancel flag when the progress is cancelable; nothing otherwise.
    void cancel() override;

    // The flag itself, not a copy.
    zebCore::cBoolean* getDidCancel() const { return mDidCancel.get(); }
    // False for null; the flag held already changes nothing; another replaces it and a
    // property change is fired. No veto is asked.
    bool setDidCancel(zebCore::cBoolean* didCancel);

private:
    zebTypes::tPointer<zebCore::cBoolean> mDidCancel;
};

} // namespace zebUtilities
