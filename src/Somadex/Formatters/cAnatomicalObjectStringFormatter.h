#pragma once

#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Text/cStringFormatter.h"

namespace zebSomadex {

// Names anatomical objects (structures, proxies, regions, ...) and anatomical terms: the
// extended name of the term when it has one, else its name; a multilingual term gives both
// languages joined by the separator. Everything else is the empty text.
class cAnatomicalObjectStringFormatter : public zebCore::cStringFormatter
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalObjectStringFormatter)

    cAnatomicalObjectStringFormatter();
    ~cAnatomicalObjectStringFormatter() override;

    // Never null; " - " at first.
    zebCore::cString* getSeparator() const { return mSeparator.get(); }
    // Null is refused (false).
    bool setSeparator(zebCore::cString* separator);

    zebCore::cString format(const zebCore::cObject* object) const override;

private:
    zebTypes::tPointer<zebCore::cString> mSeparator;
};

} // namespace zebSomadex
