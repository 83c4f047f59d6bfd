#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Text/cString.h"
#include "Core/Values/cVersion.h"

namespace zebIO {
class cInputStream;
class cOutputStream;
class cTextEncodingType;
} // namespace zebIO
namespace zebUI {
class cHTMLAnchor;
}

namespace Pelorin {

class cScript;

// Writes lesson pages: the page with its line breaks made one kind, its old script element
// replaced by the script in the chosen version, and every anchor that names a lesson state
// carrying that state's address. The favourites page is a template whose marker becomes a
// list of links, one per favourite.
class cLessonExporter : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cLessonExporter)
    using tAnchors = zebCore::cArrayList<zebUI::cHTMLAnchor*>;

    cLessonExporter();
    ~cLessonExporter() override;

    zebCore::cVersion* getVersion() const { return mVersion.get(); }
    void setVersion(zebCore::cVersion* version) { mVersion = version; }
    zebIO::cOutputStream* getOutputStream() const { return mOutputStream.get(); }
    void setOutputStream(zebIO::cOutputStream* stream);
    zebCore::cString getErrorMessage() const { return mErrorMessage; }

    // False at once without script, input, anchors or output; false with message 347 when the
    // page has fewer anchor tags than anchors (written all the same).
    bool exportLesson(cScript* script, zebIO::cInputStream* input, tAnchors* anchors,
                      const zebIO::cTextEncodingType* encoding);
    // False without the marker "<!--#favorites".
    bool exportFavoritesPage(cScript* script, zebIO::cInputStream* templateInput);

    // Makes every line break of the text the most frequent kind and answers it.
    static zebCore::cString normalizeLineBreaks(zebCore::cString& text);

private:
    zebTypes::tPointer<zebCore::cVersion> mVersion;
    zebTypes::tPointer<zebIO::cOutputStream> mOutputStream;
    zebCore::cString mErrorMessage;
};

} // namespace Pelorin
