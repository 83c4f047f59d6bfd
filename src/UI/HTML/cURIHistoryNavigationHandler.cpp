/*
 * Turns back and forward steps into moves of a list selection. A step sets mHistoryNavigation and
 * changes the index; the index event refreshes the two flags and the object event loads the entry.
 * When the pane then reports the page as entered, hyperlinkUpdate sees the mark, adds nothing and
 * clears it.
 */
#include "UI/HTML/cURIHistoryNavigationHandler.h"

#include "UI/HTML/cHTMLPane.h"

namespace zebUI {

cURIHistoryNavigationHandler::cURIHistoryNavigationHandler()
    : mHistory(new zebCore::cSelectionList<zebIO::cURI*>())
{
    setListensToSelectedIndexChanged(true);
    setListensToSelectedObjectChanged(true);
    setSelectionList(mHistory.get());
}

cURIHistoryNavigationHandler::cURIHistoryNavigationHandler(cHTMLPane* pane)
    : cURIHistoryNavigationHandler()
{
    setHTMLPane(pane);
}

cURIHistoryNavigationHandler::~cURIHistoryNavigationHandler()
{
    setHTMLPane(nullptr);
    setSelectionList(nullptr);
}

void cURIHistoryNavigationHandler::setHTMLPane(cHTMLPane* pane)
{
    // Done even for the same pane: removing and adding again moves this listener to the end.
    if (cHTMLPane* old = mPane.get())
        old->removeHyperlinkEventListener(this);
    if (pane != mPane.get())
        mPane = pane;
    if (pane == nullptr)
        return;
    pane->addHyperlinkEventListener(this);
    pane->setNavigationHandler(this);
}

void cURIHistoryNavigationHandler::goBack()
{
    const int i = mHistory->getSelectedIndex()->get();
    if (i < 1)
        return;
    // Set before the index moves, because the move triggers the load and the page may be reported
    // as entered before set returns.
    mHistoryNavigation = true;
    mHistory->getSelectedIndex()->set(i - 1);
}

void cURIHistoryNavigationHandler::goForward()
{
    const int i = mHistory->getSelectedIndex()->get();
    // With 3 entries, index 2 is the last and stops here; index 1 moves on to 2.
    if (i >= mHistory->size() - 1)
        return;
    mHistoryNavigation = true;
    mHistory->getSelectedIndex()->set(i + 1);
}

void cURIHistoryNavigationHandler::reload()
{
    // Loads nothing itself; it only keeps the next entered page from being added.
    mHistoryNavigation = true;
}

void cURIHistoryNavigationHandler::hyperlinkUpdate(cHyperlinkEvent* event)
{
    if (event == nullptr || event->getType() != cHyperlinkEventType::ENTERED.get())
        return;
    if (!mHistoryNavigation && event->getURI() != nullptr) {
        // Otherwise selecting the new entry would load the page that was just entered. Index
        // events stay on, so the flags still follow.
        setListensToSelectedObjectChanged(false);
        const int selected = mHistory->getSelectedIndex()->get();
        // From the end, so the remaining indices stay valid: with 5 entries and index 1 selected,
        // 4, 3 and 2 go.
        for (int i = mHistory->size() - 1; i > selected; --i)
            mHistory->removeAt(i);
        zebIO::cURI* entry = createHistoryURI(event->getURI());
        // An override of createHistoryURI may return null; the entry is then a plain copy.
        if (entry == nullptr)
            entry = new zebIO::cURI(*event->getURI());
        mHistory->add(entry);
        mHistory->getSelectedIndex()->set(mHistory->size() - 1);
        setListensToSelectedObjectChanged(true);
    }
    mHistoryNavigation = false;
}

void cURIHistoryNavigationHandler::selectedIndexChanged(zebCore::cPropertyChangeEvent*)
{
    const int i = mHistory->getSelectedIndex()->get();
    getCanGoBack()->set(i > 0);
    getCanGoForward()->set(i < mHistory->size() - 1);
}

void cURIHistoryNavigationHandler::selectedObjectChanged(zebCore::cPropertyChangeEvent*)
{
    if (zebIO::cURI* uri = mHistory->getSelectedObject())
        loadURI(uri);
}

zebIO::cURI* cURIHistoryNavigationHandler::createHistoryURI(zebIO::cURI* uri)
{
    return uri != nullptr ? new zebIO::cURI(*uri) : nullptr;
}

void cURIHistoryNavigationHandler::loadURI(zebIO::cURI* uri)
{
    if (cHTMLPane* pane = mPane.get())
        pane->loadURL(uri);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cURIHistoryNavigationHandler, ZEB_NO_FACTORY, zebUI::cNavigationHandler,
                 zebUI::cHyperlinkEventListener, zebCore::cSelectionListListener<zebIO::cURI*>)
