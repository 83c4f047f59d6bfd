#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "IO/Streams/cOutputStream.h"
#include "IO/Streams/cTextEncodingType.h"
#include "Pelorin/Scripts/cScript.h"

namespace Pelorin {

// Finds the script of a lesson page and reads it, and writes a script into a page being saved.
// A page holds its script in a script element of language "PLNScript" and type
// "text/PLNScript": the document itself (written inside an HTML comment and a CDATA section)
// or, read only, an element "CompressedPelorinScript" whose text is the Base64 form of a zip
// archive with the document as its entry "Lesson.xml". Tags are found in any letter case;
// texts are cut from the page as it stands. Positions are UTF-16 indexes, -1 for none. No
// state. Main thread.
class cScriptLoader : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cScriptLoader)

    // The largest script entry a compressed page may unpack to.
    static constexpr long long MAXIMUM_COMPRESSED_SCRIPT_SIZE = 16LL * 1024 * 1024;

    // The page's script, or null for a page without a usable one.
    static cScript* loadScript(const zebCore::cString& page);
    // The script document in the page's script element (unpacked when compressed), or "".
    static zebCore::cString findXMLScript(const zebCore::cString& page);
    // The first qualifying script element, from the "<" of its start tag to the ">" of its
    // closing tag (both written to start and end, -1 without one), or its unpacked document
    // when compressed; "" without one.
    static zebCore::cString findHTMLScript(const zebCore::cString& page, int& start, int& end);
    // Whether a script start tag names the program's language and type (values in any case).
    static bool isScriptTag(const zebCore::cString& tag);
    static bool isCompressedScript(const zebCore::cString& element);
    // The document of a compressed element, or "" when any step fails.
    static zebCore::cString decompressScript(const zebCore::cString& element);
    // Writes the page up to its head's end and the script element (the script in the format of
    // `version`, "4.1" or "5"; an empty section for others and for none) into the stream, leaving the page
    // from "</head" on; html and head elements are added when missing. A script text that
    // carries "]]>" has its ">" written as a character reference, so the section stays whole.
    static void writeHTMLScript(zebCore::cString& page, cScript* script, zebIO::cOutputStream* stream,
                                const zebCore::cVersion* version, const zebIO::cTextEncodingType* encoding,
                                const zebCore::cString& newLine);

private:
    cScriptLoader() = delete;
};

} // namespace Pelorin
