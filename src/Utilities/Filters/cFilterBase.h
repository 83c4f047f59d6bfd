#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/cEventProducer.h"

namespace zebUtilities {

// Base of every filter. A filter announces that its decisions may have changed with a
// property change of FILTER_CHANGED_PROPERTY carrying no values, so that filtered views
// evaluate their elements again.
class cFilterBase : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cFilterBase)
    static const zebCore::cProperty* FILTER_CHANGED_PROPERTY;

    cFilterBase();
    ~cFilterBase() override;

    // Fires every time it is called: there is no value to compare.
    void fireFilterChanged();

private:
    cFilterBase(const cFilterBase&) = delete;
    cFilterBase& operator=(const cFilterBase&) = delete;
};

} // namespace zebUtilities
