/*
 * Decides by extension whether a file is admitted, and supplies the text shown for that choice.
 * The constructor cuts a comma-separated text into the list that accept searches and
 * buildDescription turns into a pattern text. List and description are separate properties: after
 * construction, changing one leaves the other as it was.
 */
#include "UI/Application/cExtensionFileFilter.h"

#include "Core/Text/cStringTokenizer.h"
#include "IO/Files/cFile.h"

namespace zebUI {

cExtensionFileFilter::cExtensionFileFilter()
    : mExtensions(new zebCore::cArrayList<zebCore::cString*>())
    , mDescription(new zebCore::cString())
{
}

// Delegating to the default constructor first gives both members an object, so the early return
// below leaves a usable filter with an empty list. For example, "txt,,rtf" with an empty
// description gives the extensions "txt" and "rtf" and the description "*.txt; *.rtf".
cExtensionFileFilter::cExtensionFileFilter(const zebCore::cString& extensions, const zebCore::cString& description)
    : cExtensionFileFilter()
{
    mDescription = new zebCore::cString(description);
    // With no extensions there is nothing to build a description from: an empty one stays empty.
    if (extensions.isEmpty())
        return;
    zebCore::cStringTokenizer tokens(extensions, zebCore::cString(","), false);
    while (tokens.hasMoreTokens()) {
        const zebCore::cString token = tokens.nextToken();
        if (!token.isEmpty())
            mExtensions->add(new zebCore::cString(token));
    }
    // A filter without a description would be listed without a name: it is made from the
    // extensions.
    if (description.isEmpty())
        mDescription = new zebCore::cString(buildDescription());
}

cExtensionFileFilter::~cExtensionFileFilter() = default;

zebCore::cStringBase cExtensionFileFilter::toString() const
{
    return zebCore::cString(*mDescription);
}

// Replaces only the list. A description made from the former extensions stays until setDescription
// is called, for instance with a new buildDescription result.
bool cExtensionFileFilter::setExtensions(zebCore::cList<zebCore::cString*>* extensions)
{
    return setNonNullObjectProperty(this, EXTENSIONS_PROPERTY, mExtensions, extensions);
}

bool cExtensionFileFilter::setDescription(zebCore::cString* description)
{
    return setNonNullObjectProperty(this, DESCRIPTION_PROPERTY, mDescription, description);
}

zebCore::cString cExtensionFileFilter::buildDescription() const
{
    zebCore::cString text;
    for (int i = 0; i < mExtensions->size(); ++i) {
        const zebCore::cString* extension = mExtensions->get(i);
        // The text is empty only before the first entry, so the separator comes before each later
        // one: "*.a" first, then "; *.b". A null entry still adds its "*.".
        text.append(zebCore::cString(text.isEmpty() ? "*." : "; *."));
        if (extension != nullptr)
            text.append(*extension);
    }
    return text;
}

// An empty list admits nothing, and neither does a null object, as the cast then gives null.
bool cExtensionFileFilter::accept(zebCore::cObject* object) const
{
    auto* file = dynamic_cast<zebIO::cFile*>(object);
    if (file == nullptr || file->getPath().isDirectory())
        return false;
    const zebCore::cString extension = file->getPath().getPath().getFilename().getExtension();
    // Null entries are passed over, and the first match ends the search, so duplicates in the list
    // do no harm.
    for (int i = 0; i < mExtensions->size(); ++i)
        if (const zebCore::cString* listed = mExtensions->get(i); listed != nullptr && listed->equalsIgnoreCase(extension))
            return true;
    return false;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cExtensionFileFilter, ZEB_FACTORY(zebUI::cExtensionFileFilter), zebUtilities::cObjectFilter)
ZEB_DEFINE_PROPERTY(zebUI::cExtensionFileFilter, EXTENSIONS_PROPERTY, "extensions",
                    zebCore::cList<zebCore::cString*>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cExtensionFileFilter, DESCRIPTION_PROPERTY, "description", zebCore::cString, nullptr,
                    nullptr)
