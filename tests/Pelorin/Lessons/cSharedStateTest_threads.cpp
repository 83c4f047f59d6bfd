// Sharing views against a loopback sharing service: the documents that travel, the share and
// its dialog (its five statuses, retry, the copy of the address), the open of a shared-state
// link with its grace period, the recognition of shared-state links and redirects, and the
// addresses kept in the preferences.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "Core/Application/cExitStatus.h"
#include "Core/Threads/cThread.h"
#include "IO/Serialization/cNamedObject.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "Networking/Downloads/cDownloadState.h"
#include "Networking/support/LoopbackHTTPServer.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Lessons/cSharedLessonState.h"
#include "Pelorin/Lessons/cSharedStateDialog.h"
#include "Pelorin/Lessons/cSharedStateManager.h"
#include "Pelorin/Lessons/cWebServiceStateXMLHandlers.h"
#include "Pelorin/Shell/cFeatureType.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/support/LessonsTestSupport.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/NetworkSettings.h"
#include "Platform/Web/ModelWebEngine.h"
#include "UI/HTML/cHTMLAnchor.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cHyperlinkEvent.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cLabel.h"
#include "UI/Menus/cClipboard.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cNativeWindow.h"
#include "Utilities/Preferences/cPreferences.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMParser.h"

using networkingTest::LoopbackHTTPServer;
using zebCore::cString;
using zebTypes::tPointer;

namespace sharedStateTest {

using namespace lessonsTest;

// Successful answers are labelled with this bare type, while the posted request is expected to
// carry it with "; version=1.0" added.
const char* const MEDIA = "application/vnd.halvane.pelorin-state+xml";

// Builds a route for the sharing service. A 200 is labelled with the state media type and any
// other status as plain text, so a refusal carries a body that is not a state document. Delays and
// stalls are left for the caller to set on the returned route.
LoopbackHTTPServer::Route answer(int status, const std::string& reason, const std::string& body)
{
    LoopbackHTTPServer::Route route;
    route.status = status;
    route.reason = reason;
    route.body = body;
    route.headers = {{"Content-Type", status == 200 ? MEDIA : "text/plain"}};
    return route;
}

// The address goes into the markup as it stands, so a caller must pass text that is legal XML: an
// address with "&" would have to be written as "&amp;amp;" first.
std::string urlAnswer(const std::string& url)
{
    return "<?xml version=\"1.0\"?><response><url>" + url + "</url></response>";
}

// The identifier ends up as the id of the lesson state read from the answer, so each test can tell
// by its own number that the state it holds came from its own answer.
std::string stateAnswer(int identifier)
{
    return "<?xml version=\"1.0\"?><response><PelorinLessonState property=\"lesson state\"><Integer property=\"id\" "
           "value=\"" +
           std::to_string(identifier) + "\"/></PelorinLessonState></response>";
}

// A missing label or a label without text reads as an empty string, so a test fails in its
// comparison instead of on a null pointer.
std::string textOf(zebUI::cLabel* label)
{
    return label != nullptr && label->getText() != nullptr ? label->getText()->toStdString() : "";
}

// Expected wording is looked up by message number in the program's own texts, so the tests compare
// which message is shown and do not spell out its words.
std::string text(int message)
{
    return Pelorin::localizedText(message).toStdString();
}

// Takes a document through the parser and the handler as an answer would be read. The result is
// null, not an empty list, when the document holds nothing the handler accepts, so callers must
// test it before use.
zebCore::cList<zebIO::cNamedObject*>* read(const std::string& document)
{
    tPointer<zebXML::cDOMParser> parser(new zebXML::cDOMParser(cString(document)));
    tPointer<zebXML::cDOMDocument> parsed(parser->parse());
    tPointer<Pelorin::cWebServiceStateXMLDeserializerHandler> handler(new Pelorin::cWebServiceStateXMLDeserializerHandler());
    return handler->deserialize(nullptr, parsed.get(), false, nullptr);
}

// The window manager's close of the dialog's window, while the dialog has one.
void closeAsked(Pelorin::cSharedStateDialog* dialog)
{
    // Without a native peer, or with a peer that has no window yet or any more, nothing is sent
    // and the dialog stays as it was.
    auto* peer = dynamic_cast<zebUI::cNativeWindow*>(dialog->getNativeComponent());
    if (peer != nullptr && peer->getNSWindow() != nullptr)
        zebPlatform::KitInput::windowCloseAsked(*peer->getNSWindow());
}

// Gives each test its own loopback server and points the program's service address at it. A test
// sets its route before it shares or opens, since the request goes out during that call, and
// afterwards reads the server's record of requests to see what travelled.
class SharedStateTest : public LessonsFixture
{
protected:
    void SetUp() override
    {
        LessonsFixture::SetUp();
        showMainWindow();
        resolver.answer = {"direct://"};
        zebPlatform::ProxyResolver::setShared(&resolver);
        Pelorin::cOptions::getInstance()
            ->getURIOption(Pelorin::cOptionType::WEB_SERVICES_DOMAIN)
            ->assign(zebIO::cURI(cString(server.url("/"))));
    }
    void TearDown() override
    {
        // The condition is never true, so this simply turns the main loop for 50 ms and lets work
        // still posted by the test run while the server and resolver exist.
        runMainUntil([] { return false; }, std::chrono::milliseconds(50));
        // The shared resolver is a plain pointer to a member of this fixture, so it has to be
        // withdrawn before the fixture is destroyed.
        zebPlatform::ProxyResolver::setShared(nullptr);
        LessonsFixture::TearDown();
    }
    // Calls the step inside the coming modal run once the condition holds.
    static void whenModal(std::function<bool()> condition, std::function<void()> step)
    {
        // The check is posted rather than made at once, so it first runs when something turns the
        // main loop, normally the modal run that the test starts next. Call this before the
        // blocking call, because afterwards is too late. Condition and step are copied, but what
        // they capture by reference must outlive the run.
        zebPlatform::RunLoop::main().post([condition, step] {
            if (condition()) {
                step();
                return;
            }
            // The pause keeps the repeated posting from spinning the processor. It holds up the
            // main thread for 5 ms a turn, and other posted work runs between two checks. Nothing
            // here limits the number of turns, so a condition that might not come true needs a
            // deadline of its own.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            whenModal(condition, step);
        });
    }

    LoopbackHTTPServer server;
    zebPlatform::FixedProxyResolver resolver;
};

TEST_F(SharedStateTest, TheServicesDocuments)
{
    tPointer<Pelorin::cSharedLessonState> state(new Pelorin::cSharedLessonState());
    state->setId(new zebCore::cNumber<int>(3));
    tPointer<zebCore::cArrayList<zebIO::cNamedObject*>> objects(new zebCore::cArrayList<zebIO::cNamedObject*>());
    objects->add(new zebIO::cNamedObject(state.get(), zebCore::cStringBase("")));
    tPointer<zebIO::cBufferOutputStream> out(new zebIO::cBufferOutputStream());
    tPointer<Pelorin::cWebServiceStateXMLSerializerHandler> writer(new Pelorin::cWebServiceStateXMLSerializerHandler());
    ASSERT_TRUE(writer->serialize(out.get(), objects.get(), nullptr, cString("")));
    // The length is taken from the buffer, so the text does not depend on a terminating null after
    // the written bytes.
    const std::string request(reinterpret_cast<const char*>(out->getBuffer()->getData()),
                              static_cast<std::size_t>(out->getBuffer()->getSize()));
    // The layout is part of the check: a line break follows the request element, and none stands
    // between the state and its id. The id 3 set above must come out as an Integer property.
    EXPECT_NE(request.find("<request>\n<PelorinLessonState property=\"lesson state\"><Integer property=\"id\" value=\"3\"/>"),
              std::string::npos)
        << request;
    EXPECT_EQ(request.find("PelorinScript"), std::string::npos);
    // Only shared lesson states are written.
    tPointer<zebCore::cArrayList<zebIO::cNamedObject*>> other(new zebCore::cArrayList<zebIO::cNamedObject*>());
    // An ordinary lesson state with id 1 differs from the accepted object only in its class, and
    // the refusal is told by the return value.
    other->add(new zebIO::cNamedObject(new Pelorin::cLessonState(1), zebCore::cStringBase("")));
    EXPECT_FALSE(writer->serialize(out.get(), other.get(), nullptr, cString("")));

    struct sCase
    {
        // The document is also the trace text, so a failure shows which input caused it.
        std::string document;
        const char* kind; // "url", "lesson state" or "" for none
        // For an address this is the text after reading. For a lesson state it is the id, and an
        // empty value means that the id is not compared.
        std::string value;
    };
    // The cases fix three rules. A space inside an address is escaped, so "a b" becomes "a%20b".
    // When an answer holds both an address and a state, the first in document order is the single
    // result, as the second and third cases show with the order swapped. An answer with neither,
    // or with another root element, gives no list at all.
    const sCase cases[] = {
        {urlAnswer("http://www.halvane.net/share/a b"), "url", "http://www.halvane.net/share/a%20b"},
        {"<response><url>http://x/1</url><PelorinLessonState property=\"lesson state\"/></response>", "url",
         "http://x/1"},
        {"<response><PelorinLessonState property=\"lesson state\"/><url> http://x/2 </url></response>", "lesson state",
         ""},
        {stateAnswer(7), "lesson state", "7"},
        {"<response><other/></response>", "", ""},
        {"<answer><url>http://x/</url></answer>", "", ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.document);
        tPointer<zebCore::cList<zebIO::cNamedObject*>> results(read(c.document));
        if (*c.kind == '\0') {
            EXPECT_FALSE(results);
            continue;
        }
        ASSERT_TRUE(results);
        // One object comes back even from the two documents that hold both kinds.
        ASSERT_EQ(results->size(), 1);
        EXPECT_EQ(results->get(0)->getName()->toStdString(), c.kind);
        if (auto* url = dynamic_cast<zebIO::cURI*>(results->get(0)->getObject())) {
            EXPECT_EQ(url->toString().toStdString(), c.value);
        }
        if (auto* lesson = dynamic_cast<Pelorin::cLessonState*>(results->get(0)->getObject()); lesson && !c.value.empty()) {
            EXPECT_EQ(std::to_string(lesson->getId()->get()), c.value);
        }
    }
}

TEST_F(SharedStateTest, ASharedViewIsPostedItsAddressShownCopiedAndKept)
{
    server.route("/services/share", answer(200, "OK", urlAnswer("http://www.halvane.net/share/abc")));
    // The manager starts with no kept addresses here, which is why the count after the two shares
    // below can be exactly 2.
    tPointer<Pelorin::cSharedStateManager> manager(new Pelorin::cSharedStateManager());
    // These are filled inside the modal run and compared after it, because the expectations below
    // run only once share() has returned.
    std::string shownHeading;
    std::string shownText;
    std::string cancelText;
    bool cancelEnabled = true;
    bool iconShown = false;
    cString copied;
    whenModal(
        [&] {
            // The null test is needed because the check may run before a dialog has been shown.
            // Waiting for SHARED means that the server's answer has been taken in.
            return Pelorin::cSharedStateDialog::lastShown() != nullptr &&
                   Pelorin::cSharedStateDialog::lastShown()->getStatus() == Pelorin::cSharedStateDialog::SHARED;
        },
        [&] {
            Pelorin::cSharedStateDialog* dialog = Pelorin::cSharedStateDialog::lastShown();
            shownHeading = textOf(dialog->getHeading());
            shownText = textOf(dialog->getText());
            // The bundle's share picture at double scale, shown at its 64 points.
            iconShown = dialog->getIcon()->getImage() != nullptr && dialog->getIcon()->getImageScale()->get() == 0.5f;
            // In the shared status the cancel button copies the address and leaves the dialog
            // open. Its label and enabled state are read after the press, since the press changes
            // both: the label turns to message 537 and the button goes dead.
            dialog->getCancelButton()->fireActionPerformed();
            cancelText = dialog->getCancelButton()->getText()->toStdString();
            cancelEnabled = dialog->getCancelButton()->getEnabled()->get();
            zebUI::cClipboard::getString(copied);
            // This ends the modal run, so everything wanted from the open dialog has to be read
            // before it.
            dialog->getOKButton()->fireActionPerformed();
        });
    EXPECT_TRUE(manager->share());
    EXPECT_EQ(shownHeading, text(543));
    EXPECT_TRUE(iconShown);
    // The shown text is message 538, a line break, and then the address exactly as the service
    // gave it.
    EXPECT_EQ(shownText, text(538) + "\nhttp://www.halvane.net/share/abc");
    EXPECT_EQ(cancelText, text(537));
    EXPECT_FALSE(cancelEnabled);
    EXPECT_EQ(copied.toStdString(), "http://www.halvane.net/share/abc");
    // Pressing the copy button and OK must not send anything more: the one request is the post
    // itself.
    ASSERT_EQ(server.requestCount(), 1u);
    const LoopbackHTTPServer::Request request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Content-Type"), "application/vnd.halvane.pelorin-state+xml; version=1.0");
    EXPECT_NE(request.body.find("<request>"), std::string::npos);

    // A second share is kept after the first, and a new manager reads both back.
    server.route("/services/share", answer(200, "OK", urlAnswer("http://www.halvane.net/share/def")));
    // The wait is queued before share() and first runs inside it, so it looks at the dialog of
    // this second share and not at the ended first one.
    whenModal(
        [] {
            return Pelorin::cSharedStateDialog::lastShown() != nullptr &&
                   Pelorin::cSharedStateDialog::lastShown()->getStatus() == Pelorin::cSharedStateDialog::SHARED;
        },
        [] { Pelorin::cSharedStateDialog::lastShown()->getOKButton()->fireActionPerformed(); });
    EXPECT_TRUE(manager->share());
    tPointer<Pelorin::cSharedStateManager> again(new Pelorin::cSharedStateManager());
    ASSERT_TRUE(again->getSharedURLs());
    ASSERT_EQ(again->getSharedURLs()->size(), 2);
    EXPECT_EQ(again->getSharedURLs()->get(0)->toString().toStdString(), "http://www.halvane.net/share/abc");
    EXPECT_EQ(again->getSharedURLs()->get(1)->toString().toStdString(), "http://www.halvane.net/share/def");
}

// OK ends the shared dialog: the window manager's close taken after it, in the same pass of the
// dialog's run or once the run has returned (the ended sheet is only hidden), neither copies the
// address again nor undoes the share.
TEST_F(SharedStateTest, ACloseAfterOKNeitherCopiesTheAddressNorUndoesTheShare)
{
    server.route("/services/share", answer(200, "OK", urlAnswer("http://www.halvane.net/share/abc")));
    tPointer<Pelorin::cSharedStateManager> manager(new Pelorin::cSharedStateManager());
    // Both orders run against the same manager, so the second pass starts with one address kept
    // and must end with two.
    for (const bool samePass : {true, false}) {
        SCOPED_TRACE(samePass ? "in the same pass" : "after the run");
        // A manager that has kept nothing has no list, which counts as 0 here. The first pass goes
        // from 0 to 1 and the second from 1 to 2.
        const int kept = manager->getSharedURLs() ? manager->getSharedURLs()->size() : 0;
        // A marker text: if the late close copied the address, this would be overwritten and the
        // comparison below would show it.
        zebUI::cClipboard::setString(cString("the user's own text"));
        // Held outside the run so that the dialog can still be asked to close, and be examined,
        // after share() has returned.
        tPointer<Pelorin::cSharedStateDialog> dialog;
        whenModal(
            [] {
                return Pelorin::cSharedStateDialog::lastShown() != nullptr &&
                       Pelorin::cSharedStateDialog::lastShown()->getStatus() == Pelorin::cSharedStateDialog::SHARED;
            },
            [&] {
                dialog = Pelorin::cSharedStateDialog::lastShown();
                dialog->getOKButton()->fireActionPerformed();
                // The close goes in before the step returns, so the modal run has had no turn in
                // which to finish after OK.
                if (samePass)
                    closeAsked(dialog.get());
            });
        EXPECT_TRUE(manager->share()) << "the share was undone";
        ASSERT_TRUE(dialog);
        if (!samePass)
            closeAsked(dialog.get());
        cString held;
        zebUI::cClipboard::getString(held);
        EXPECT_EQ(held.toStdString(), "the user's own text") << "the close copied the address";
        // Message 544 is the label before any copy. A copy would have left 537 and a disabled
        // button, as the test above shows.
        EXPECT_EQ(dialog->getCancelButton()->getText()->toStdString(), text(544));
        EXPECT_FALSE(dialog->getDisplayable()->get());
        ASSERT_TRUE(manager->getSharedURLs());
        EXPECT_EQ(manager->getSharedURLs()->size(), kept + 1);
    }
}

// A fetch that arrives while the dialog shows ends it with success: the window manager's close
// taken right after, in the same pass of its run, does not turn that into a cancel.
TEST_F(SharedStateTest, AnOpenThatArrivedStandsAgainstACloseTakenAfterIt)
{
    // The answer comes after the dialog shows.
    LoopbackHTTPServer::Route slow = answer(200, "OK", stateAnswer(6));
    // The delay is 500 ms against a grace period of 100 ms, so the grace period ends first and the
    // answer comes in while the modal run is going.
    slow.chunkDelayMilliseconds = 500;
    server.route("/services/share", slow);
    tPointer<Pelorin::cSharedLessonState> state(new Pelorin::cSharedLessonState());
    state->setSharedURL(new zebIO::cURI(cString("http://www.halvane.net/share/later")));
    state->apply();
    tPointer<Pelorin::cSharedStateDialog> dialog(new Pelorin::cSharedStateDialog(state.get()));
    // The rest of the test is meaningless if the answer is already in, hence an assertion that
    // stops the test here.
    ASSERT_EQ(dialog->runWithGracePeriod(100), zebNetworking::cDownloadState::DOWNLOADING_STATE);
    // Reacts to the dialog's displayable property. The change to hidden is the moment at which the
    // arrived fetch ends the dialog, and a close sent from within that notification comes as close
    // behind the success as it can. Other changes of the property are ignored.
    struct cCloseOnceHidden : zebCore::cPropertyChangeListener
    {
        Pelorin::cSharedStateDialog* dialog = nullptr;
        void propertyChange(zebCore::cPropertyChangeEvent*) override
        {
            if (!dialog->getDisplayable()->get())
                closeAsked(dialog);
        }
    } closing;
    closing.dialog = dialog.get();
    // The listener is a local object registered by address, so it is taken off again before the
    // test body ends.
    dialog->getDisplayable()->addPropertyChangeListener(&closing);
    // Bounded: a fetch that fails or never comes ends the run, and the test fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The wait ends in one of three ways: the dialog is hidden, the fetch has failed, or 20
    // seconds have passed. Both functions capture the pointer object by value, so the dialog stays
    // alive as long as either is still queued.
    whenModal(
        [dialog, deadline] {
            return !dialog->getDisplayable()->get() || (dialog->getStatus() & Pelorin::cSharedStateDialog::FAILED) != 0 ||
                   std::chrono::steady_clock::now() > deadline;
        },
        [dialog] {
            // Hidden means that the fetch arrived and the run is ending by itself, so nothing is
            // left to do.
            if (!dialog->getDisplayable()->get())
                return;
            ADD_FAILURE() << "the fetch did not arrive within 20 s (status " << dialog->getStatus() << ")";
            dialog->error();
        });
    EXPECT_EQ(dialog->runModal(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    dialog->getDisplayable()->removePropertyChangeListener(&closing);
    // The exit status alone would not show that the state was filled. The id 6 comes from the
    // delayed answer.
    EXPECT_TRUE(state->isLoaded());
    EXPECT_EQ(state->getId()->get(), 6);
}

TEST_F(SharedStateTest, AFailedShareOffersARetryAndACancelKeepsNothing)
{
    server.route("/services/share", answer(500, "Internal Server Error", "the store is full"));
    tPointer<Pelorin::cSharedStateManager> manager(new Pelorin::cSharedStateManager());
    int failedStatus = 0;
    std::string failedText;
    std::string okText;
    int retriedStatus = 0;
    bool okEnabledOnRetry = true;
    // Tests the flag with a mask instead of comparing the whole status, because a failed status
    // also says what was being attempted.
    auto failed = [] {
        return Pelorin::cSharedStateDialog::lastShown() != nullptr &&
               (Pelorin::cSharedStateDialog::lastShown()->getStatus() & Pelorin::cSharedStateDialog::FAILED) != 0;
    };
    whenModal(failed, [&] {
        Pelorin::cSharedStateDialog* dialog = Pelorin::cSharedStateDialog::lastShown();
        failedStatus = dialog->getStatus();
        failedText = textOf(dialog->getText());
        okText = dialog->getOKButton()->getText()->toStdString();
        // In the failed status the OK button is the retry. Status and enabled state are read
        // directly after the press, before the main loop turns again, so they show the retry under
        // way and not its result.
        dialog->getOKButton()->fireActionPerformed();
        retriedStatus = dialog->getStatus();
        okEnabledOnRetry = dialog->getOKButton()->getEnabled()->get();
        // A second wait is queued from inside the first. It works only because the retry has
        // already cleared the FAILED flag; with the flag still set it would press cancel at once,
        // before the second request had been answered.
        whenModal([dialog] { return (dialog->getStatus() & Pelorin::cSharedStateDialog::FAILED) != 0; },
                  [dialog] { dialog->getCancelButton()->fireActionPerformed(); });
    });
    EXPECT_FALSE(manager->share());
    // 20 is 16 + 4, and the failed open in a later test gives 17, which is 16 + 1. The two have
    // only bit 16 in common, and the remainder differs with the action that failed.
    EXPECT_EQ(failedStatus, 20);
    EXPECT_EQ(failedText, text(539));
    EXPECT_EQ(okText, text(486));
    EXPECT_EQ(retriedStatus, Pelorin::cSharedStateDialog::SHARING);
    EXPECT_FALSE(okEnabledOnRetry);
    // One request for the first attempt and one for the retry.
    EXPECT_EQ(server.requestCount(), 2u);
    // No list exists, rather than an empty one, when nothing has been kept.
    EXPECT_FALSE(manager->getSharedURLs());
}

TEST_F(SharedStateTest, OpeningAFetchThatArrivesInTimeShowsNoDialog)
{
    server.route("/services/share", answer(200, "OK", stateAnswer(4)));
    tPointer<Pelorin::cSharedLessonState> state(new Pelorin::cSharedLessonState());
    // The address has a query and a fragment of its own. Left unescaped, "&b=2" would read as a
    // second parameter of the service request and "#c" would be cut off as a fragment, so "?", "&"
    // and "#" must travel as %3F, %26 and %23.
    const zebIO::cURI link(cString("http://www.halvane.net/share/x?a=1&b=2#c"));
    state->setSharedURL(new zebIO::cURI(link));
    // Applying a state that has only its address yields -1 and marks a fetch as requested. The
    // state itself is loaded later, during the dialog's run.
    EXPECT_EQ(state->apply(), -1);
    EXPECT_TRUE(state->getFetchRequested()->get());
    tPointer<Pelorin::cSharedStateDialog> dialog(new Pelorin::cSharedStateDialog(state.get()));
    // The period of 2000 ms is an upper limit: an answer within it ends the wait as finished, and
    // the dialog stays hidden.
    EXPECT_EQ(dialog->runWithGracePeriod(2000), zebNetworking::cDownloadState::FINISHED_STATE);
    EXPECT_FALSE(dialog->getDisplayable()->get());
    EXPECT_TRUE(state->isLoaded());
    EXPECT_EQ(state->getId()->get(), 4);
    ASSERT_EQ(server.requestCount(), 1u);
    // The address travels as one parameter, escaped whole.
    EXPECT_EQ(server.requests()[0].path,
              "/services/share?url=http%3A%2F%2Fwww.halvane.net%2Fshare%2Fx%3Fa%3D1%26b%3D2%23c");
}

TEST_F(SharedStateTest, AFailedOpenSaysWhyInWords)
{
    struct sCase
    {
        int status;
        const char* reason;
        int message;
    };
    // 404 and 406 have messages of their own, and 500 stands for the general failure, message 540.
    // The heading is the same for all three.
    for (const sCase& c : {sCase{404, "Not Found", 610}, sCase{406, "Not Acceptable", 702}, sCase{500, "Error", 540}}) {
        SCOPED_TRACE(c.status);
        // Each pass sets the route again, so the next status replaces the one before.
        server.route("/services/share", answer(c.status, c.reason, "no"));
        tPointer<Pelorin::cSharedLessonState> state(new Pelorin::cSharedLessonState());
        state->setSharedURL(new zebIO::cURI(cString("http://www.halvane.net/share/gone")));
        state->apply();
        tPointer<Pelorin::cSharedStateDialog> dialog(new Pelorin::cSharedStateDialog(state.get()));
        EXPECT_EQ(dialog->runWithGracePeriod(2000), zebNetworking::cDownloadState::ERROR_STATE);
        EXPECT_TRUE(dialog->getDisplayable()->get());
        // The grace period can return with the error before the dialog's own status shows it, so
        // the main loop is turned until the FAILED flag is there. Only then are the status and
        // texts compared.
        ASSERT_TRUE(runMainUntil([&] { return (dialog->getStatus() & Pelorin::cSharedStateDialog::FAILED) != 0; }));
        EXPECT_EQ(dialog->getStatus(), 17);
        EXPECT_EQ(textOf(dialog->getText()), text(c.message));
        EXPECT_EQ(textOf(dialog->getHeading()), text(541));
        dialog->getCancelButton()->fireActionPerformed();
        EXPECT_EQ(dialog->getExitStatus(), zebCore::cExitStatus::ZEB_EXIT_CANCEL);
    }
    // A transfer that cannot reach the service at all.
    Pelorin::cOptions::getInstance()
        ->getURIOption(Pelorin::cOptionType::WEB_SERVICES_DOMAIN)
        ->assign(zebIO::cURI(cString("http://127.0.0.1:1/")));
    // With no HTTP status to go by, the dialog must fall back on the same general message as for a
    // 500.
    tPointer<Pelorin::cSharedLessonState> state(new Pelorin::cSharedLessonState());
    state->setSharedURL(new zebIO::cURI(cString("http://www.halvane.net/share/gone")));
    state->apply();
    tPointer<Pelorin::cSharedStateDialog> dialog(new Pelorin::cSharedStateDialog(state.get()));
    // The returned state is not compared here. The wait for the FAILED flag below covers a failure
    // reported within the grace period as well as one reported after it.
    dialog->runWithGracePeriod(2000);
    ASSERT_TRUE(runMainUntil([&] { return (dialog->getStatus() & Pelorin::cSharedStateDialog::FAILED) != 0; }));
    EXPECT_EQ(textOf(dialog->getText()), text(540));
    dialog->getCancelButton()->fireActionPerformed();
}

TEST_F(SharedStateTest, AFetchStillRunningShowsTheDialogAndCancelEndsAtOnce)
{
    LoopbackHTTPServer::Route slow = answer(200, "OK", stateAnswer(1));
    // The answer is held back from its first byte until the stalls are released, so the fetch
    // cannot finish while the dialog is examined.
    slow.stallAfter = 0;
    server.route("/services/share", slow);
    tPointer<Pelorin::cSharedLessonState> state(new Pelorin::cSharedLessonState());
    state->setSharedURL(new zebIO::cURI(cString("http://www.halvane.net/share/slow")));
    state->apply();
    tPointer<Pelorin::cSharedStateDialog> dialog(new Pelorin::cSharedStateDialog(state.get()));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(dialog->runWithGracePeriod(300), zebNetworking::cDownloadState::DOWNLOADING_STATE);
    // The wide margin over 300 ms allows for a slow machine and still shows that the call did not
    // wait for the transfer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2000));
    EXPECT_TRUE(dialog->getDisplayable()->get());
    EXPECT_EQ(dialog->getStatus(), Pelorin::cSharedStateDialog::OPENING);
    EXPECT_FALSE(dialog->getOKButton()->getEnabled()->get());
    // Taken before the cancel, because the dialog gives up its worker when cancelled and the
    // thread could then no longer be joined from here.
    tPointer<zebCore::cThread> cancelled(dialog->getWorker());
    dialog->getCancelButton()->fireActionPerformed();
    EXPECT_EQ(dialog->getExitStatus(), zebCore::cExitStatus::ZEB_EXIT_CANCEL);
    EXPECT_EQ(dialog->getWorker(), nullptr);
    // A period below one step starts the fetch and does not wait. The answer is still held
    // back, so the fetch cannot have ended however late the check comes; each open has a state
    // of its own, as in the program (a second run of one state would clear the first's stop).
    tPointer<Pelorin::cSharedLessonState> other(new Pelorin::cSharedLessonState());
    other->setSharedURL(new zebIO::cURI(cString("http://www.halvane.net/share/slow")));
    other->apply();
    tPointer<Pelorin::cSharedStateDialog> quick(new Pelorin::cSharedStateDialog(other.get()));
    EXPECT_EQ(quick->runWithGracePeriod(50), zebNetworking::cDownloadState::DOWNLOADING_STATE);
    tPointer<zebCore::cThread> running(quick->getWorker());
    // A worker exists although no waiting was done, which shows that the fetch was really started.
    EXPECT_NE(running.get(), nullptr);
    quick->getCancelButton()->fireActionPerformed();
    EXPECT_EQ(quick->getWorker(), nullptr);
    // Both fetches end before the server goes.
    server.releaseStalls();
    if (cancelled)
        cancelled->join();
    if (running)
        running->join();
}

TEST_F(SharedStateTest, ALessonPagesRedirectToASharedViewIsOpenedInTheProgram)
{
    server.route("/services/share", answer(200, "OK", stateAnswer(5)));
    // The model engine is made current before the lesson view is created, and it stays so until
    // the view is gone.
    auto engine = std::make_shared<zebPlatform::ModelWebEngine>();
    zebPlatform::WebEngine::setCurrent(engine);
    settings->setFeature(Pelorin::cFeatureType::STATE_SHARING, true);
    Pelorin::cLessonView::setReachability([](const cString&) { return false; });
    {
        tPointer<Pelorin::cSharedStateManager> manager(new Pelorin::cSharedStateManager());
        // The view finds the manager through the application, which is given a bare pointer here.
        // It is reset to null before the block ends and the owning pointer goes.
        application->setSharedStateManager(manager.get());
        tPointer<Pelorin::cLessonView> view(new Pelorin::cLessonView(nullptr, nullptr));
        // The inner address is escaped once inside the redirect's "q" parameter, and "sa=t"
        // belongs to the redirect itself.
        const std::string link = "http://www.google.com/url?q=http%3A%2F%2Fwww.halvane.net%2Fshare%2Fabc&sa=t";
        tPointer<zebUI::cHyperlinkEvent> click(new zebUI::cHyperlinkEvent(
            view->getHTMLPane(), zebUI::cHyperlinkEventType::ACTIVATED, new zebIO::cURI(cString(link)),
            new zebUI::cHTMLAnchor(zebIO::cURI(cString(link)))));
        // Handled in the program: the pane does not follow it.
        EXPECT_TRUE(view->linkActivated(click.get()));
        ASSERT_EQ(server.requestCount(), 1u);
        // The redirect was unwrapped before the request: the service receives only the inner
        // address, escaped afresh, with neither the redirect's host nor "sa=t".
        EXPECT_EQ(server.requests()[0].path, "/services/share?url=http%3A%2F%2Fwww.halvane.net%2Fshare%2Fabc");
        // With sharing off the same link is the pane's.
        settings->setFeature(Pelorin::cFeatureType::STATE_SHARING, false);
        EXPECT_FALSE(view->linkActivated(click.get()));
        // The count is still 1, so the refused link caused no request to the service.
        EXPECT_EQ(server.requestCount(), 1u);
        application->setSharedStateManager(nullptr);
    }
    // The reachability function and the engine are set for the whole process, so both are put back
    // for the tests that follow. The pool is recycled between the two, while the engine is still
    // current.
    Pelorin::cLessonView::setReachability(nullptr);
    zebCore::cMemoryManager::getInstance()->recyclePool();
    zebPlatform::WebEngine::setCurrent(nullptr);
}

TEST_F(SharedStateTest, SharedStateLinksAndSearchRedirects)
{
    // Recognition, redirect and unwrapping are checked together for each link, because unwrapping
    // must agree with the other two: a link that is not a redirect comes back with its text
    // unchanged.
    struct sCase
    {
        const char* link;
        bool shared;
        bool redirect;
        const char* unwrapped;
    };
    // Host, path and parameter name match in any letter case, and a port is allowed. The whole
    // host has to match, so a longer host that begins with it, or the name inside another host's
    // path, does not count. A redirect counts only if its target is a shared view. In the nested
    // case one call strips one layer: the result is the inner redirect, although the outer link is
    // already recognised as shared.
    const sCase cases[] = {
        {"http://www.halvane.net/share/abc", true, false, "http://www.halvane.net/share/abc"},
        {"https://WWW.HALVANE.NET/SHARE/abc", true, false, "https://WWW.HALVANE.NET/SHARE/abc"},
        {"http://www.halvane.net:8080/share/abc", true, false, "http://www.halvane.net:8080/share/abc"},
        {"http://www.halvane.net.evil.example/share/abc", false, false, "http://www.halvane.net.evil.example/share/abc"},
        {"http://evil.example/www.halvane.net/share", false, false, "http://evil.example/www.halvane.net/share"},
        {"http://www.halvane.net/lessons/abc", false, false, "http://www.halvane.net/lessons/abc"},
        {"http://www.google.com/URL?Q=http://www.halvane.net/share/abc&sa=t", true, true,
         "http://www.halvane.net/share/abc"},
        {"http://www.google.com/url?q=http%3A%2F%2Fwww.halvane.net%2Fshare%2Fabc&sa=t", true, true,
         "http://www.halvane.net/share/abc"},
        {"http://www.google.com/url?q=http://evil.example/share/abc", false, false,
         "http://www.google.com/url?q=http://evil.example/share/abc"},
        {"http://www.google.com/search?q=http://www.halvane.net/share/abc", false, false,
         "http://www.google.com/search?q=http://www.halvane.net/share/abc"},
        {"http://www.google.com/url?q=http://www.google.com/url?q=http://www.halvane.net/share/abc", true, true,
         "http://www.google.com/url?q=http://www.halvane.net/share/abc"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.link);
        const zebIO::cURI link{cString(c.link)};
        EXPECT_EQ(Pelorin::cSharedStateManager::isSharedStateLink(link), c.shared);
        EXPECT_EQ(Pelorin::cSharedStateManager::isSearchRedirectLink(link), c.redirect);
        // A link that is no redirect still gives an address and not null, so the result is used
        // without a test.
        tPointer<zebIO::cURI> unwrapped(Pelorin::cSharedStateManager::unwrapSearchRedirectLink(link));
        EXPECT_EQ(unwrapped->getText().toStdString(), c.unwrapped);
    }
}

} // namespace sharedStateTest
