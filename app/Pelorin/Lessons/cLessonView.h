#pragma once

#include <functional>
#include <set>
#include <string>

#include "Core/Application/cErrorProducer.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cBoolean.h"
#include "IO/Locations/cURI.h"
#include "UI/Component/cPanel.h"
#include "UI/Dialogs/cQuestion.h"
#include "UI/HTML/cHyperlinkEvent.h"
#include "UI/HTML/cNavigationHandler.h"
#include "Utilities/Actions/cActionEvent.h"
#include "Utilities/Timers/cTimerEventListener.h"

namespace zebCore {
class cErrorType;
class cVersion;
} // namespace zebCore
namespace zebIO {
class cFile;
}
namespace zebUI {
class cHTMLPane;
class cLabel;
class cQuestion;
} // namespace zebUI

namespace Pelorin {

class cJavascriptAPI;
class cLessonViewNavigationHandler;
class cScript;

// The lesson pane of the control area: an HTML pane showing the lesson index, installed
// lessons and web pages. Its state links restore saved views, it dispatches the link schemes
// of lesson pages ("x-pln" for web and file pages, "x-zlp" for files of an installed lesson,
// never outside that lesson's folder; archives ending in ".zlp"; shared-state links), offers
// the lesson actions, and in lesson development mode records views into the links the author
// clicks and saves the page with its script. It publishes its pane as the script environment
// ("javascript environment") for the favourites' script object.
class cLessonView : public zebUI::cPanel,
                    public zebCore::cErrorProducer,
                    public zebUI::cActionEventListener,
                    public zebUI::cHyperlinkEventListener,
                    public zebCore::cPropertyChangeListener,
                    public zebCore::cVetoableChangeListener,
                    public zebUtilities::cTimerEventListener
{
public:
    ZEB_DECLARE_CLASS(cLessonView)
    static const zebCore::cProperty* HTML_PANE_PROPERTY;
    using tReachability = std::function<bool(const zebCore::cString& host)>;

    // The index on the web and the one in the bundle; goes to the index at once.
    cLessonView(zebIO::cURI* indexURI, zebIO::cURI* localIndexURI);
    ~cLessonView() override;

    zebUI::cHTMLPane* getHTMLPane() const { return mHTMLPane.get(); }
    // The address shown, or an empty one.
    zebIO::cURI getCurrentURI() const;
    zebIO::cURI* getTutorialIndexURI() const { return mTutorialIndexURI.get(); }
    void setTutorialIndexURI(zebIO::cURI* uri) { mTutorialIndexURI = uri; }
    void goToTutorialIndex();
    zebUI::cQuestion* getQuestion() const { return mQuestion.get(); }
    void setQuestion(zebUI::cQuestion* question) { mQuestion = question; }
    // Observes another quit request in place of the application's.
    void setQuitRequested(zebCore::cBoolean* quitRequested);

    // Dispatches an address by its scheme; true when the pane itself was asked to load it.
    bool navigate(const zebIO::cURI& uri);
    // A link handed to the program (its command line, a later start), followed like a link of
    // a lesson page when isOpenableLink; any other is refused with an error, nothing loaded.
    bool openLink(const zebIO::cURI& link);
    // The links a lesson page dispatches: "x-pln", "x-zlp", http and https (state and
    // shared-state links among them), and lesson archives (".zlp") as paths or file addresses.
    static bool isOpenableLink(const zebIO::cURI& link);
    // Why openLink refuses the link, in one line.
    static zebCore::cString getRefusal(const zebIO::cURI& link);
    // What is said of a lesson archive given as a path or a file address that is not there (or
    // is a folder); empty for any other link.
    static zebCore::cString getMissingArchiveReport(const zebIO::cURI& link);
    bool goToIndex();
    // True: go on (saved, the changes given up, or no answer); false: the user cancelled, or
    // answered Yes and the save did not happen (its error shown, the changes kept).
    bool confirmSaveChanges();
    void saveLesson();
    // Each true when the page was saved.
    bool saveLessonAs();
    bool saveLessonTo(zebIO::cFile* target, const zebCore::cVersion& version);
    void copyCurrentAddress();

    int getAnchorIndexOfState(const int& state) const;
    int getStateIdOfAnchor(const int& anchor) const;
    static bool isStateLink(const zebIO::cURI& uri);

    bool linkActivated(zebUI::cHyperlinkEvent* event);
    void pageEntered(zebUI::cHyperlinkEvent* event);
    void pageExited();

    // Steps to the next or previous state link of the page and applies its state.
    void showLinkedState(const bool& forward);

    cScript* getScript() const { return mScript.get(); }
    int getCurrentStateId() const { return mCurrentStateId; }
    zebCore::cBoolean* getHasStates() const { return mHasStates.get(); }
    zebCore::cBoolean* getDocumentEdited() const { return mDocumentEdited.get(); }
    zebCore::cBoolean* getAtIndex() const { return mAtIndex.get(); }
    zebCore::cBoolean* getLessonFileReadable() const { return mLessonFileReadable.get(); }
    zebCore::cBoolean* getLessonFileWritable() const { return mLessonFileWritable.get(); }
    zebCore::cBoolean* getShowingTutorialTab() const { return mShowingTutorialTab.get(); }
    zebIO::cFile* getLessonFile() const { return mLessonFile.get(); }
    zebUI::cHyperlinkEvent* getPendingLinkEvent() const { return mPendingLinkEvent.get(); }

    // A note above the page that stays while the view lives (a later one replaces it); null
    // until one is shown.
    void showNote(const zebCore::cString& text);
    zebUI::cLabel* getNote() const { return mNote.get(); }

    // How the reachability of the index's host is asked (the system's, bounded to about two
    // seconds, when none is set); tests give their own.
    static void setReachability(tReachability reachability);

    void actionPerformed(const zebUI::cActionEvent* event) override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    bool vetoableChange(zebCore::cPropertyChangeEvent* event) override;
    bool canOpenExternally(zebIO::cURI* uri) override;
    bool vetoableHyperlinkUpdate(zebUI::cHyperlinkEvent* event) override;
    void hyperlinkUpdate(zebUI::cHyperlinkEvent* event) override;
    zebIO::cURI* getReplacementURI(zebIO::cURI* uri) override;
    // Each asks before an edited lesson is left, then goes back, forward or reads the page again
    // (a page of a lesson uninstalled since gives way to the index); the pane's navigation
    // handler comes here.
    void goBack();
    void goForward();
    void reload();
    void timerEventOccurred() override {}

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

private:
    cLessonView(const cLessonView&) = delete;
    cLessonView& operator=(const cLessonView&) = delete;

    void registerActions();
    bool isDevelopmentMode() const;
    void setDevelopmentMode(const bool& on);
    bool isSharing() const;
    bool isSharedStateLinkWhenSharing(const zebIO::cURI& uri) const;
    void reportError(const zebCore::cString& message);
    // A message of the view to its error listeners, as an application error: the user sees it.
    void report(const zebCore::cErrorType* type, const zebCore::cString& message);
    bool applyState(const int& identifier);
    void openLesson();
    void navigateURL();
    // Whether the page may be left for a load that would replace it.
    bool allowsLeaving();

    zebTypes::tPointer<zebIO::cURI> mIndexURI;
    zebTypes::tPointer<zebIO::cURI> mLocalIndexURI;
    zebTypes::tPointer<zebUI::cHTMLPane> mHTMLPane;
    zebTypes::tPointer<zebUI::cLabel> mNote;
    // The pane's own handler (its history), and the one the view gives the pane in its place
    // (given back as the view ends).
    zebTypes::tPointer<zebUI::cNavigationHandler> mPageNavigationHandler;
    zebTypes::tPointer<cLessonViewNavigationHandler> mNavigationHandler;
    zebTypes::tPointer<cJavascriptAPI> mJavascriptAPI;
    zebTypes::tPointer<zebCore::cBoolean> mQuitRequested;
    // The application asks: not held, it outlives the view.
    zebTypes::tSoftPointer<zebUI::cQuestion> mQuestion;
    zebTypes::tPointer<cScript> mScript;
    zebTypes::tPointer<zebCore::cBoolean> mHasStates;
    int mCurrentStateId = -1;
    zebTypes::tPointer<zebCore::cBoolean> mDocumentEdited;
    zebTypes::tPointer<zebIO::cFile> mLessonFile;
    zebTypes::tPointer<zebCore::cBoolean> mLessonFileReadable;
    zebTypes::tPointer<zebCore::cBoolean> mLessonFileWritable;
    zebTypes::tPointer<zebCore::cBoolean> mAtIndex;
    zebTypes::tPointer<zebIO::cFile> mTutorialTabFile;
    zebTypes::tPointer<zebIO::cURI> mTutorialIndexURI;
    zebTypes::tPointer<zebCore::cBoolean> mShowingTutorialTab;
    zebTypes::tPointer<zebUI::cHyperlinkEvent> mPendingLinkEvent;
    // The save question is up.
    bool mAsking = false;
    // The view asked before the load it started: that load's leave asks nothing more.
    bool mLeaveAnswered = false;
    // The lessons and sites whose pages made for a newer version warned in an alert (the view
    // lives as long as the program), and how many of them are sites.
    std::set<std::string> mNewerPagesWarned;
    int mNewerSitesWarned = 0;
    // The lesson archives whose install question is up (a local one by its path).
    std::set<std::string> mArchivesAsked;
};

} // namespace Pelorin
