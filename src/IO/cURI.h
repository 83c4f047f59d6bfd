#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "IO/cPath.h"

namespace zebIO {

// A location: scheme, authority, path, query and fragment parsed from its text. Any text
// gives a location; one without a scheme is relative (a bare file name is a relative
// location whose path is that name).
class cURI : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cURI)

    cURI();
    explicit cURI(const zebCore::cStringBase& text);
    cURI(const cURI& other);
    cURI& operator=(const cURI& other);

    // The scheme in lower case; empty when the text has none.
    zebCore::cString getScheme() const { return mScheme; }
    // The text between "//" and the path; empty when there is none.
    zebCore::cString getAuthority() const { return mAuthority; }
    // A copy of the path, its "%" escapes decoded.
    cPath getPath() const;

    // The text the location was made from.
    zebCore::cStringBase toString() const override;

private:
    void parse(const zebCore::cStringBase& text);

    zebCore::cString mText;
    zebCore::cString mScheme;
    zebCore::cString mAuthority;
    zebCore::cString mPath; // as written, escapes not decoded
    zebCore::cString mQuery;
    zebCore::cString mFragment;
};

} // namespace zebIO
