#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Utilities/Filters/cObjectFilter.h"

namespace zebUI {

// Admits files by extension: a list of extensions, as a rule written without the dot, kept in
// the caller's order, and a description the file choosers show for it. Its text form is the
// description.
class cExtensionFileFilter : public zebUtilities::cObjectFilter
{
public:
    ZEB_DECLARE_CLASS(cExtensionFileFilter)
    static const zebCore::cProperty* EXTENSIONS_PROPERTY;
    static const zebCore::cProperty* DESCRIPTION_PROPERTY;

    // No extension, an empty description.
    cExtensionFileFilter();
    // The extensions of a text cut at every "," (empty pieces skipped, blanks kept), and the
    // description; an empty description is made from the extensions.
    cExtensionFileFilter(const zebCore::cString& extensions, const zebCore::cString& description);
    ~cExtensionFileFilter() override;

    zebCore::cStringBase toString() const override;

    zebCore::cList<zebCore::cString*>* getExtensions() const { return mExtensions.get(); }
    // Null is refused (false); the list held already changes nothing.
    bool setExtensions(zebCore::cList<zebCore::cString*>* extensions);
    zebCore::cString* getDescription() const { return mDescription.get(); }
    // Null is refused (false).
    bool setDescription(zebCore::cString* description);
    // "*.a; *.b" of the extensions in order; "" without any.
    zebCore::cString buildDescription() const;

    // A zebIO::cFile that is no folder path and whose last name's extension equals one of the
    // extensions, ignoring case.
    bool accept(zebCore::cObject* file) const override;

private:
    zebTypes::tPointer<zebCore::cList<zebCore::cString*>> mExtensions;
    zebTypes::tPointer<zebCore::cString> mDescription;
};

} // namespace zebUI
