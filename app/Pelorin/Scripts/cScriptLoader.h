#pragma once

#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"

namespace zebCore {
class cVersion;
}
namespace zebIO {
class cOutputStream;
class cTextEncodingType;
} // namespace zebIO

namespace Pelorin {

class cScript;

// Finds, reads and writes the script element of a lesson page: a "script" element of language
// "PLNScript" and type "text/PLNScript" holding the script document. Tags are found in any
// letter case; every text given back is cut from the page as written.
class cScriptLoader : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cScriptLoader)

    // The page's script, or null.
    static cScript* loadScript(const zebCore::cString& page);
    // The script document of the page's script element, or "".
    static zebCore::cString findXMLScript(const zebCore::cString& page);
    // The script element, both tags included, with the positions of its "<" and last ">"
    // (both -1 and "" when there is none).
    static zebCore::cString findHTMLScript(const zebCore::cString& page, int& start, int& end);
    // Whether an opening tag names the program's language and type.
    static bool isScriptTag(const zebCore::cString& tag);
    // Writes the page up to its "</head" (adding the html and head elements it lacks), then the
    // script element with the script in the version ("5"; other versions leave it empty); the
    // page text then starts at "</head". Nothing without a stream; only the added elements
    // without a script.
    static void writeHTMLScript(zebCore::cString& page, cScript* script, zebIO::cOutputStream* stream,
                                const zebCore::cVersion* version, const zebIO::cTextEncodingType* encoding,
                                const zebCore::cString& lineSeparator);

private:
    cScriptLoader() = delete;
};

} // namespace Pelorin
