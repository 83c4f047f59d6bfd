#pragma once

#include "Core/Collections/cArrayList.h"
#include "IO/Locations/cURI.h"
#include "Utilities/Actions/cActionEvent.h"

namespace Pelorin {

// The program's entry to state sharing: shares the current view through the sharing service
// (the "Share Lesson State" action), keeps the addresses of the views shared in the
// preferences ("shared states"), and recognises and opens shared-state links, also wrapped in
// a search engine's redirect. A link is a shared-state link when its host is the product's own
// (compared whole, ignoring case; a port may follow) and its path starts with "share".
class cSharedStateManager : public virtual zebCore::cObject, public zebUI::cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cSharedStateManager)
    using tURIs = zebCore::cArrayList<zebIO::cURI*>;

    // Reads the addresses shared before and listens to "Share Lesson State".
    cSharedStateManager();
    ~cSharedStateManager() override;

    void actionPerformed(const zebUI::cActionEvent* event) override;
    // True when the user closed the dialog after a successful share.
    bool share();
    // Fetches and applies the state kept under the link; true when a part of it was applied.
    bool openSharedState(const zebIO::cURI& link);

    static bool isSharedStateLink(const zebIO::cURI& link);
    // A redirect of the search engine whose target is a shared-state link.
    static bool isSearchRedirectLink(const zebIO::cURI& link);
    // The redirect's target, else a copy of the link (new).
    static zebIO::cURI* unwrapSearchRedirectLink(const zebIO::cURI& link);

    tURIs* getSharedURLs() const { return mSharedURLs.get(); }
    void loadSharedStates();
    void saveSharedStates();

private:
    zebTypes::tPointer<tURIs> mSharedURLs;
};

} // namespace Pelorin
