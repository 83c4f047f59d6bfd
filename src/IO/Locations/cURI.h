#pragma once

#include <string>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cSerializableObject.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cPath.h"

namespace zebIO {

class cUNCPath;

// A location: scheme, authority, path, query and fragment parsed from its text. Any text
// gives a location; one without a scheme is relative (a bare file name is a relative
// location whose path is that name). "resource:///" followed by a name is that file of the
// application bundle's resources.
//
// The text is kept as written. `toString` answers it with every character that may not stand
// in a URI percent-encoded (blanks, non-ASCII, control characters and "<>\"{}|\\^`"; a "%" is
// kept as written); `getText` answers it with the escapes decoded.
class cURI : public zebCore::cSerializableObject
{
public:
    ZEB_DECLARE_CLASS(cURI)

    cURI();
    explicit cURI(const zebCore::cStringBase& text);
    // The reference resolved against the base: a missing scheme and authority come from the
    // base, a relative path replaces the base's last segment, "." and ".." are resolved; an
    // absolute reference gives itself.
    cURI(const cURI& base, const zebCore::cStringBase& reference);
    // The "file" URL of a path: "file://" + host (when set) + path.
    explicit cURI(const cUNCPath& path);
    cURI(const cURI& other);
    cURI& operator=(const cURI& other);

    // Copies every part of the other into this object in place, so every holder sees it.
    void assign(const cURI& other);

    // The scheme in lower case; empty when the text has none.
    zebCore::cString getScheme() const { return mScheme; }
    // The text between "//" and the path (user, host and port as written); empty when none.
    zebCore::cString getAuthority() const { return mAuthority; }
    // The authority without user information and port.
    zebCore::cString getHost() const;
    // A copy of the path, its "%" escapes decoded.
    cPath getPath() const;
    // The path as written.
    zebCore::cString getRawPath() const { return mPath; }
    // The query after "?", without it.
    zebCore::cString getQuery() const { return mQuery; }
    // The fragment with its "#"; empty when there is none.
    zebCore::cString getFragment() const;
    // The text between the scheme's colon and the fragment.
    zebCore::cString getSchemeSpecificPart() const;
    bool isEmpty() const { return mText.isEmpty(); }
    // Whether the location has a scheme.
    bool isAbsolute() const { return !mScheme.isEmpty(); }

    // The full text, escaped where it must be.
    zebCore::cStringBase toString() const override;
    // The full text with the escapes decoded.
    zebCore::cString getText() const;

    // The full texts compared ignoring case.
    bool equals(const zebCore::cObject* other) const override;
    bool equalsURI(const cURI& other) const;
    // Scheme, authority and escaped path compared ignoring case.
    bool equalsIgnoringQueryAndFragment(const cURI& other) const;
    int hashCode() const override;

    zebCore::cString toSerializedString() const override;
    void fromSerializedString(const zebCore::cString& text) override;

    // "%XX" escapes decoded as UTF-8 (the text unchanged when the result is no UTF-8 text;
    // "%00" is kept, as a NUL would cut the text short).
    static zebCore::cStringBase decode(const zebCore::cStringBase& text);
    // "%XX" escapes decoded byte by byte, as a server decodes them, whatever the bytes make
    // ("%00" is kept).
    static std::string decodeBytes(const std::string& text);
    // Every byte of the UTF-8 text that may not stand in a URI as "%XX"; with component true
    // also the delimiters ":/?#[]@!$&'()*+,;=" and "%" (for a query parameter or a name).
    static zebCore::cStringBase encode(const zebCore::cStringBase& text, bool component = false);

private:
    void parse(const zebCore::cStringBase& text);
    std::string compose(bool escaped) const;

    zebCore::cString mText;
    zebCore::cString mScheme;
    zebCore::cString mAuthority;
    zebCore::cString mPath; // as written, escapes not decoded
    zebCore::cString mQuery;
    zebCore::cString mFragment; // without its "#"
    bool mHasAuthority = false;
    bool mHasQuery = false;
    bool mHasFragment = false;
};

} // namespace zebIO
