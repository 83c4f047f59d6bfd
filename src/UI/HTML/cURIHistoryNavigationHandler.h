#pragma once

#include "Core/Collections/cSelectionList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "IO/Locations/cURI.h"
#include "UI/HTML/cHyperlinkEvent.h"
#include "UI/HTML/cNavigationHandler.h"

namespace zebUI {

class cHTMLPane;

// A navigation handler with a history of the pages its pane entered: a selection list whose
// selected entry is the current page. Every entered page is appended after the current one
// (dropping those ahead of it), but the page that a history step or a reload asked for.
// Moving the selection loads the selected entry into the pane. Main thread.
class cURIHistoryNavigationHandler : public cNavigationHandler,
                                     public cHyperlinkEventListener,
                                     public zebCore::cSelectionListListener<zebIO::cURI*>
{
public:
    ZEB_DECLARE_CLASS(cURIHistoryNavigationHandler)

    cURIHistoryNavigationHandler();
    explicit cURIHistoryNavigationHandler(cHTMLPane* pane);
    ~cURIHistoryNavigationHandler() override;

    // Serves the pane: hears its hyperlink events (as its last listener) and becomes its
    // navigation handler. Null only stops hearing the pane held so far.
    void setHTMLPane(cHTMLPane* pane);
    cHTMLPane* getHTMLPane() const { return mPane; }
    zebCore::cSelectionList<zebIO::cURI*>* getHistory() const { return mHistory.get(); }

    void goBack() override;
    void goForward() override;
    void reload() override;
    void hyperlinkUpdate(cHyperlinkEvent* event) override;
    void selectedIndexChanged(zebCore::cPropertyChangeEvent* event) override;
    void selectedObjectChanged(zebCore::cPropertyChangeEvent* event) override;

    // The entry stored for an entered page: a copy of its address.
    virtual zebIO::cURI* createHistoryURI(zebIO::cURI* uri);
    // Shows an entry: the pane loads it (nothing without a pane).
    virtual void loadURI(zebIO::cURI* uri);

protected:
    bool isHistoryNavigation() const { return mHistoryNavigation; }

private:
    zebTypes::tPointer<zebCore::cSelectionList<zebIO::cURI*>> mHistory;
    // Not retained: the pane owns its native peer, which is such a handler.
    zebTypes::tSoftPointer<cHTMLPane> mPane;
    bool mHistoryNavigation = false;
};

} // namespace zebUI
