// The lesson view on the model web engine: its index, the link table of lesson pages (x-pln,
// x-zlp kept inside its lesson, archives with their question, state links and their stepping,
// shared-state links), lesson development and saving, and the end of the view and its pane.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <map>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/tSoftPointer.h"
#include "Pelorin/Lessons/LessonLinks.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Shell/cFeatureType.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/States/cLessonState.h"
#include "Pelorin/support/LessonsTestSupport.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/System.h"
#include "Platform/Web/ModelWebEngine.h"
#include "UI/HTML/cHTMLAnchor.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/Application/cApplication.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/HTML/cNativeHTMLPane.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cClipboard.h"
#include "Utilities/Actions/cActionEvent.h"
#include "UI/Windows/cFrame.h"

using zebCore::cString;
using zebTypes::tPointer;

namespace lessonViewTest {

using namespace lessonsTest;

// Counts the alert sounds.
class cSoundCounter : public zebPlatform::SystemSoundPlayer
{
public:
    // The count only grows, so a test that wants the sound of one step notes the number before it
    // and compares with one more afterwards.
    void playAlert() override { ++alerts; }
    // Named sounds are reported as played but not counted, so alerts holds the alert sounds alone.
    bool playNamedSound(const std::string&) override { return true; }
    int alerts = 0;
};

// A page with the script of the states and the links, as the exporter writes lessons.
std::string lessonPage(std::initializer_list<int> states, std::initializer_list<std::string> links)
{
    // The script sits in the page's head, wrapped in an HTML comment and a CDATA section.
    // AScriptTooNewForThisProgramIsDropped searches this text for value="4.1" and replaces exactly
    // its 11 characters, so that attribute must keep this spelling and length and must not occur
    // earlier in the page.
    std::string page = "<html><head><title>Lesson</title>\n"
                       "<script language=\"PLNScript\" type=\"text/PLNScript\">\n<!--\n<![CDATA[\n"
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PelorinScript>"
                       "<String property=\"version\" value=\"5\"/><String property=\"compatible version\" value=\"4.1\"/>";
    // A state carries nothing but its id, and the ids need not be contiguous: lessonPage({0, 2},
    // ...) writes states 0 and 2 with no state 1. State links name a state by this id, not by its
    // position in the script.
    for (int state : states)
        page += "<PelorinLessonState property=\"lesson state\"><Integer property=\"id\" value=\"" + std::to_string(state) +
                "\"/></PelorinLessonState>";
    page += "</PelorinScript>\n]]>\n//-->\n</script>\n</head><body>\n";
    // Link texts are numbered from 0 in page order, the same count that clickLink and getAnchor
    // take. With {s0, other, s2, s9}, the anchor reading "link 2" is the one clickLink(2) clicks.
    int n = 0;
    for (const std::string& link : links)
        page += "<a href=\"" + link + "\">link " + std::to_string(n++) + "</a>\n";
    return page + "</body></html>\n";
}

// Puts a lesson view into the main window on an engine that records requests instead of reaching
// the network. The engine, the sound player and the reachability check are installed process-wide,
// so whatever SetUp installs TearDown must take out again, or the next test would run against
// objects of a finished one.
class LessonViewTest : public LessonsFixture
{
protected:
    // The base fixture goes first because it provides the folder, the application and the main
    // window used below. The engine must be current before a view is made, since web() expects the
    // view's pane to be running on it.
    void SetUp() override
    {
        LessonsFixture::SetUp();
        engine = std::make_shared<zebPlatform::ModelWebEngine>();
        zebPlatform::WebEngine::setCurrent(engine);
        zebPlatform::setSystemSoundPlayer(&sounds);
        // The check captures this fixture and reads reachable at the moment of the call, so a test
        // can switch the answer between two steps. Each host asked about is noted in order.
        // TearDown must replace the check before the fixture's members are gone.
        Pelorin::cLessonView::setReachability([this](const cString& host) {
            askedHosts.push_back(host.toStdString());
            return reachable;
        });
        // Only the bundle's index is known to the engine from the start; a test that needs the
        // contents of the web index registers that page itself.
        page(fileURL(folder / "index.html"), "<html><body>Index</body></html>");
        localIndex = new zebIO::cURI(pathOf(folder / "index.html"));
        webIndex = new zebIO::cURI(cString("https://lessons.example.org/index.html"));
        showMainWindow();
    }
    // Goes from the users to the things used: the view leaves the window, the application lets the
    // manager go, and the pool is emptied while the engine, the sounds and the reachability check
    // still exist, because ending objects may still call on them. Only then are those taken out,
    // and the base fixture comes last.
    void TearDown() override
    {
        // A test that has already ended its view leaves this pointer null, and the removal is
        // skipped.
        if (view) {
            mainWindow->getComponents()->remove(view.get());
            view = nullptr;
        }
        application->setLessonManager(nullptr);
        manager = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        Pelorin::cLessonView::setReachability(nullptr);
        zebPlatform::setSystemSoundPlayer(nullptr);
        reset();
        zebCore::cMemoryManager::getInstance()->recyclePool();
        zebPlatform::WebEngine::setCurrent(nullptr);
        engine.reset();
        LessonsFixture::TearDown();
    }

    // Registers the page with the engine only and writes no file. A test that saves a lesson, or
    // has one looked up on disk, must write the file as well.
    void page(const std::string& url, const std::string& html) { engine->setPage(url, {html}); }
    // The view in the main window, its first page loaded.
    Pelorin::cLessonView* makeView()
    {
        // The view asks its questions through the application, where the scripted answers reply.
        // Settling the engine completes the load of the index, so when this returns the first
        // request is recorded and the page's events have been delivered.
        view = new Pelorin::cLessonView(webIndex.get(), localIndex.get());
        view->setQuestion(application);
        windowTest::setBounds(view.get(), 0, 0, 400, 300);
        mainWindow->getComponents()->add(view.get());
        engine->settle();
        return view.get();
    }
    // Looked up afresh at each call rather than kept, so it follows whatever view is current. The
    // cast gives null when the pane does not run on the model engine, so the callers depend on
    // SetUp having made that engine current.
    zebPlatform::ModelWebView* web() const
    {
        return dynamic_cast<zebPlatform::ModelWebView*>(view->getHTMLPane()->getNativeHTMLPane()->getWebView());
    }
    std::string lastRequest() const { return web()->requests().empty() ? "" : web()->requests().back(); }
    // Keys for the address dialog once it runs (after any question), asked for at each turn of
    // the loop while the token lives.
    static std::shared_ptr<std::function<void()>> typeIntoAddressDialog(const std::vector<std::string>& keys,
                                                                        const std::shared_ptr<bool>& token)
    {
        // The action that opens the dialog returns only when the dialog has closed, so the keys
        // have to be posted before it starts. The function posts itself again until the dialog is
        // up. It refers to itself weakly, since a strong reference would keep it alive forever;
        // the posted task holds it strongly while it waits its turn, so the caller's own pointer
        // may go out of scope.
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [keys, weak = std::weak_ptr<bool>(token), again = std::weak_ptr<std::function<void()>>(poll)] {
            // Ends the polling when the dialog never comes, for instance because a question before
            // it was cancelled. Without this the function would go on posting itself and type its
            // keys into the next modal window of a later step.
            if (weak.expired())
                return;
            // No modal window means the dialog has not opened yet. Posting another try, rather
            // than waiting here, gives the loop the turn it needs to open it.
            zebPlatform::KitWindow* window = zebPlatform::KitApplication::shared().modalWindow();
            if (window == nullptr) {
                if (auto self = again.lock())
                    zebPlatform::RunLoop::main().post([self] { (*self)(); });
                return;
            }
            // Each key as the user types it: the text, then Return or Escape.
            for (const std::string& key : keys)
                zebPlatform::KitInput::keyDown(*window, key);
        };
        return poll;
    }
    // Loads the page at the address and lets it finish.
    void open(const std::string& url)
    {
        // The address goes straight to the pane and not through the view's navigate, so this suits
        // real page addresses. After settling, the page's script has been read and getCurrentURI
        // names the new page.
        view->getHTMLPane()->loadURL(new zebIO::cURI(cString(url)));
        engine->settle();
    }
    // Installs lesson com.example.heart with its page and a file beside it.
    void installHeart()
    {
        // The manifest has to be written before the manager is made, because the manager reads it
        // on construction. A lesson's folder follows from its id, one folder for each part, beside
        // the manifest: com.example.heart lies in com/example/heart.
        writeManifest(manifest, {lesson("com.example.heart", "Heart")});
        const fs::path lessonFolder = manifest.parent_path() / "com" / "example" / "heart";
        writeFile(lessonFolder / "index.html", "<html><body>Heart</body></html>");
        writeFile(lessonFolder / "more" / "b.html", "<html><body>B</body></html>");
        // A file that belongs to no lesson, for checks that pages outside the lesson folders are
        // treated differently.
        writeFile(folder / "data" / "secret.html", "secret");
        manager = new Pelorin::cLessonManager(pathOf(manifest));
        application->setLessonManager(manager.get());
    }

    // Shared with the engine registry, which holds it as the current one; TearDown clears both
    // references.
    std::shared_ptr<zebPlatform::ModelWebEngine> engine;
    cSoundCounter sounds;
    // False unless a test sets it, so a new view starts at the bundle's index.
    bool reachable = false;
    std::vector<std::string> askedHosts;
    tPointer<zebIO::cURI> localIndex;
    tPointer<zebIO::cURI> webIndex;
    // Null before makeView and after a test has let its view go. The main window holds the view
    // too, so clearing this pointer alone does not end it.
    tPointer<Pelorin::cLessonView> view;
    tPointer<Pelorin::cLessonManager> manager;
};

TEST_F(LessonViewTest, TheIndexIsTheWebsWhenItsHostAnswersElseTheBundles)
{
    makeView();
    // The web index is asked about once while the view is made, and by host name alone, without
    // scheme or path.
    EXPECT_EQ(askedHosts, std::vector<std::string>{"lessons.example.org"});
    EXPECT_EQ(lastRequest(), "GET " + fileURL(folder / "index.html"));
    EXPECT_EQ(view->getHTMLPane(), zebCore::cObservablePropertyStore::getInstance()->getValue(
                                       Pelorin::cObservedObjectType::JAVASCRIPT_ENVIRONMENT));
    // A failed load of the web index falls back to the bundle's.
    tPointer<zebIO::cURI> replacement(view->getReplacementURI(webIndex.get()));
    // The fallback goes one way: the web index is replaced by the bundle's, while the bundle's
    // index has no replacement, so a local index that fails to load cannot send the view round in
    // a circle.
    ASSERT_TRUE(replacement);
    EXPECT_TRUE(replacement->equals(localIndex.get()));
    EXPECT_EQ(view->getReplacementURI(localIndex.get()), nullptr);
    // The host's answer is not remembered from the creation of the view: the same view that began
    // at the local index requests the web index as soon as the host answers.
    reachable = true;
    EXPECT_TRUE(view->goToIndex());
    EXPECT_EQ(lastRequest(), "GET https://lessons.example.org/index.html");
}

TEST_F(LessonViewTest, PlainLinksNameWebAndFileAddresses)
{
    makeView();
    struct sCase
    {
        const char* link;
        const char* loaded;
    };
    const sCase cases[] = {
        {"x-pln://http/host/a.html", "http://host/a.html"},
        {"x-pln://host/a.html", "http://host/a.html"},
        {"x-pln://file//Users/a/b.html", "file:///Users/a/b.html"},
        {"x-pln://https/host/a.html#part", "https://host/a.html#part"},
    };
    for (const sCase& c : cases) {
        // None of these pages is registered with the engine; what counts is the address requested,
        // and that is recorded by the time navigate returns.
        EXPECT_TRUE(view->navigate(zebIO::cURI(cString(c.link)))) << c.link;
        EXPECT_EQ(lastRequest(), std::string("GET ") + c.loaded) << c.link;
    }
}

// An address typed into Go to Address keeps its text when it begins with a scheme of its own, in
// whatever case it is typed; any other text is a web address.
TEST_F(LessonViewTest, AnAddressTypedWithItsSchemeInAnyCaseLoadsAsTyped)
{
    installHeart();
    makeView();
    const fs::path lessonFolder = manifest.parent_path() / "com" / "example" / "heart";
    const std::string indexFile = fileURL(folder / "index.html");
    struct sCase
    {
        std::string typed;
        std::string loaded;
    };
    const sCase cases[] = {
        {"http://127.0.0.1:8080/hello.html", "http://127.0.0.1:8080/hello.html"},
        {"HTTP://127.0.0.1:8080/hello.html", "http://127.0.0.1:8080/hello.html"},
        {"Https://lessons.example.org/hello.html", "https://lessons.example.org/hello.html"},
        {"FILE" + indexFile.substr(4), indexFile},
        {"X-PLN://lessons.example.org/hello.html", "http://lessons.example.org/hello.html"},
        {"X-Zlp://com.example.heart/more/b.html", fileURL(lessonFolder / "more" / "b.html")},
        {"127.0.0.1:8080/hello.html", "http://127.0.0.1:8080/hello.html"},
    };
    // Each case begins from this page. Several cases lead to the same hello.html, so without a
    // load in between the last request could be left over from the case before and the check would
    // pass with nothing loaded.
    const std::string start = "https://lessons.example.org/start.html";
    page(start, "<html><body>Start</body></html>");
    page("http://127.0.0.1:8080/hello.html", "<html><body>Hello</body></html>");
    page("https://lessons.example.org/hello.html", "<html><body>Hello</body></html>");
    page("http://lessons.example.org/hello.html", "<html><body>Hello</body></html>");
    page(fileURL(lessonFolder / "more" / "b.html"), "<html><body>B</body></html>");
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.typed);
        open(start);
        ASSERT_EQ(view->getCurrentURI().toString().toStdString(), start);
        // The token covers just this one dialog. It must live until actionPerformed has returned,
        // which happens after the dialog has closed, and is dropped then so that no keys reach a
        // later case.
        auto token = std::make_shared<bool>(true);
        auto poll = typeIntoAddressDialog({c.typed, "\r"}, token);
        zebPlatform::RunLoop::main().post([poll] { (*poll)(); });
        tPointer<zebUI::cActionEvent> event(new zebUI::cActionEvent(nullptr, cString("Navigate URL")));
        view->actionPerformed(event.get());
        engine->settle();
        token.reset();
        EXPECT_EQ(lastRequest(), "GET " + c.loaded);
        EXPECT_EQ(view->getCurrentURI().toString().toStdString(), c.loaded);
    }
}

TEST_F(LessonViewTest, LessonLinksStayInsideTheirLesson)
{
    installHeart();
    makeView();
    const fs::path lessonFolder = manifest.parent_path() / "com" / "example" / "heart";
    // A link with nothing but a slash after the lesson's id opens the lesson's own page, here
    // index.html.
    EXPECT_TRUE(view->navigate(zebIO::cURI(cString("x-zlp://com.example.heart/"))));
    EXPECT_EQ(lastRequest(), "GET " + fileURL(lessonFolder / "index.html"));
    // The id is matched without regard to case, while the path after it is taken as written.
    EXPECT_TRUE(view->navigate(zebIO::cURI(cString("x-zlp://Com.Example.Heart/more/b.html"))));
    EXPECT_EQ(lastRequest(), "GET " + fileURL(lessonFolder / "more" / "b.html"));
    // Climbing out of the lesson never reaches a file outside it, however it is written.
    for (const char* climbing : {"x-zlp://com.example.heart/../../../../../secret.html",
                                 "x-zlp://com.example.heart/more/../../../../../../../secret.html",
                                 "x-zlp://com.example.heart/%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e/secret.html",
                                 "x-zlp://com.example.heart/..%2f..%2f..%2f..%2f..%2fsecret.html"}) {
        // The result is ignored because a climbing link may either be refused or be held inside
        // the lesson folder. In the first case the last request is still the earlier one for
        // more/b.html, in the second it is a new one, and both begin with the lesson folder's
        // address. rfind with position 0 tests just that beginning.
        view->navigate(zebIO::cURI(cString(climbing)));
        const std::string request = lastRequest();
        EXPECT_EQ(request.rfind("GET " + fileURL(lessonFolder), 0), 0u) << climbing << " loaded " << request;
    }
    // A lesson that is not installed gives false and no request at all, so the page on show stays.
    const std::size_t requests = web()->requests().size();
    EXPECT_FALSE(view->navigate(zebIO::cURI(cString("x-zlp://not.installed.lesson/index.html"))));
    EXPECT_EQ(web()->requests().size(), requests);
    // The installed lessons' pages and the index's own host over https may call the program;
    // other files and hosts may not.
    zebUI::cNativeHTMLPane* native = view->getHTMLPane()->getNativeHTMLPane();
    EXPECT_TRUE(native->isTrustedPage(fileURL(lessonFolder / "more" / "b.html"), true));
    EXPECT_FALSE(native->isTrustedPage(fileURL(folder / "data" / "secret.html"), true));
    EXPECT_TRUE(native->isTrustedPage("https://lessons.example.org/index.html", true));
    EXPECT_FALSE(native->isTrustedPage("http://lessons.example.org/index.html", true));
    EXPECT_FALSE(native->isTrustedPage("https://other.example.org/index.html", true));
}

// navigate returns false for an archive whatever the answer, because the pane has no page to load.
// Whether an installation began shows only in the manager's install client, which stays null after
// No or a dismissal. The suffix counts in either case, .zlp or .ZLP.
TEST_F(LessonViewTest, AnArchiveLinkAsksBeforeItIsInstalled)
{
    installHeart();
    useInstaller("/bin/true");
    makeView();
    // "No", and Escape or the close button: nothing is installed.
    answers->pushDismissal();
    EXPECT_FALSE(view->navigate(zebIO::cURI(cString("http://lessons.example.org/Anatomy.zlp"))));
    EXPECT_EQ(manager->getInstallClient(), nullptr);
    answers->push(zebPlatform::KitAlertResponse::SECOND_BUTTON);
    EXPECT_FALSE(view->navigate(zebIO::cURI(cString("http://lessons.example.org/Anatomy.ZLP"))));
    EXPECT_EQ(manager->getInstallClient(), nullptr);
    // Asserted, not merely expected, because the next line takes the last element, and back() on
    // an empty list is undefined.
    ASSERT_FALSE(answers->shown().empty());
    EXPECT_NE(answers->shown().back().informativeText.find("http://lessons.example.org/Anatomy.ZLP"), std::string::npos);
    answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
    EXPECT_FALSE(view->navigate(zebIO::cURI(cString("http://lessons.example.org/Anatomy.zlp"))));
    EXPECT_NE(manager->getInstallClient(), nullptr);
    // The installer is a program that ends at once, but its end is reported through the main loop.
    // Waiting until the manager has dropped the client keeps that run from reaching into the
    // teardown.
    ASSERT_TRUE(runMainUntil([&] { return manager->getInstallClient() == nullptr; }));
}

// The same archive handed again while its question is up (a second start with the same link)
// asks nothing more: the question that stands is the one answered, once; another archive asks
// its own, and once the question is answered the archive may be asked about again.
TEST_F(LessonViewTest, AnArchiveHandedAgainWhileItsQuestionIsUpIsNotAskedTwice)
{
    installHeart();
    useInstaller("/bin/true");
    makeView();
    fs::create_directories(folder / "Downloads");
    const fs::path walk = folder / "Downloads" / "walk.zlp";
    const fs::path other = folder / "Downloads" / "other.zlp";
    writeFile(walk, "an archive");
    writeFile(other, "an archive");
    // The last column counts the questions shown in total. A file link and a plain path to the
    // same file count as one archive, so the comparison is by the file meant and not by the text
    // handed over.
    const struct
    {
        const char* what;
        std::string first;
        std::string again;
        std::size_t questions;
    } cases[] = {
        {"the same link", fileURL(walk), fileURL(walk), 1},
        {"the same archive by its path", fileURL(walk), walk.string(), 1},
        {"another archive", fileURL(walk), fileURL(other), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t shownDuring = 0;
        zebPlatform::KitScriptedAnswers::Answer no;
        no.response = zebPlatform::KitAlertResponse::SECOND_BUTTON;
        // Runs while the first question is on screen, which puts the second navigate inside the
        // first. The extra No is queued here for the case that a second question appears; when
        // none does it stays in the queue, and the clear at the end of the turn removes it. The
        // captured locals remain valid because the outer navigate returns before the turn ends.
        no.during = [&] {
            zebPlatform::KitScriptedAnswers::Answer alsoNo;
            alsoNo.response = zebPlatform::KitAlertResponse::SECOND_BUTTON;
            answers->push(alsoNo);
            EXPECT_FALSE(view->navigate(zebIO::cURI(cString(c.again.c_str()))));
            shownDuring = answers->shown().size();
        };
        // The answer is queued only after its during part has been set, and before navigate, which
        // asks at once.
        answers->push(no);
        EXPECT_FALSE(view->navigate(zebIO::cURI(cString(c.first.c_str()))));
        EXPECT_EQ(shownDuring, c.questions) << "questions shown while the first one was up";
        EXPECT_EQ(answers->shown().size(), c.questions);
        EXPECT_EQ(manager->getInstallClient(), nullptr);
        answers->clear();
    }
    // Answered, the archive is asked about again when it is handed again.
    answers->push(zebPlatform::KitAlertResponse::SECOND_BUTTON);
    // A question that has been answered no longer holds the archive back: the same link brings up
    // one new question.
    EXPECT_FALSE(view->navigate(zebIO::cURI(cString(fileURL(walk).c_str()))));
    EXPECT_EQ(answers->shown().size(), 1u);
    answers->clear();
}

// An archive chosen in Open Lesson's chooser is offered for installation, as a handed one is;
// it is not opened as a page.
TEST_F(LessonViewTest, AnArchiveChosenInOpenLessonAsksToInstallIt)
{
    installHeart();
    useInstaller("/bin/true");
    makeView();
    const fs::path archive = folder / "Heart Two.ZLP";
    writeFile(archive, "an archive");
    struct sCase
    {
        const char* name;
        long answer;
        bool installs;
    } cases[] = {
        {"Yes", zebPlatform::KitAlertResponse::FIRST_BUTTON, true},
        {"No", zebPlatform::KitAlertResponse::SECOND_BUTTON, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t requests = web()->requests().size();
        // Two answers are queued for two separate dialogs: the panel answer chooses the file, the
        // plain one replies to the install question that follows.
        answers->pushPanel({archive.string()});
        answers->push(c.answer);
        tPointer<zebUI::cActionEvent> event(new zebUI::cActionEvent(nullptr, cString("Open Lesson")));
        view->actionPerformed(event.get());
        engine->settle();
        ASSERT_EQ(answers->shown().size(), 1u) << "the install question, once";
        // A find result of 0 means the text begins with the localized question; the name of the
        // archive is looked for separately, anywhere in the text.
        EXPECT_EQ(answers->shown()[0].informativeText.find(Pelorin::localizedText(359).toStdString()), 0u)
            << answers->shown()[0].informativeText;
        EXPECT_NE(answers->shown()[0].informativeText.find("Heart"), std::string::npos);
        EXPECT_EQ(web()->requests().size(), requests) << lastRequest();
        EXPECT_EQ(manager->getInstallClient() != nullptr, c.installs);
        // After No there is no client and the condition holds from the start; after Yes this waits
        // for the installer's run to end, so the next case begins without a client.
        ASSERT_TRUE(runMainUntil([&] { return manager->getInstallClient() == nullptr; }));
        answers->clear();
    }
}

// A link handed to the program (its command line, a later start) is followed as a lesson page
// would follow it; any other scheme would run script in the page shown: it is refused with an
// error, and nothing is asked or loaded. A local archive that is not there is refused as missing
// before anything is asked.
TEST_F(LessonViewTest, AHandedLinkIsFollowedOnlyWhenALessonPageWouldDispatchIt)
{
    installHeart();
    makeView();
    cErrorLog log;
    view->addErrorListener(&log);
    const std::string state = Pelorin::lessonLinks::stateLink(3).toStdString();
    const std::string lessonPage = fileURL(manifest.parent_path() / "com" / "example" / "heart" / "more" / "b.html");
    // While sharing is on a shared-state link goes to the shared state manager, not the pane.
    settings->setFeature(Pelorin::cFeatureType::STATE_SHARING, true);
    // LOADED gives exactly one new request and ASKS one question. HANDED shows nothing in the
    // pane, no question and no error. REFUSED, MISSING and FOLDER each add one error and nothing
    // else, and differ only in its text.
    enum eOutcome { LOADED, ASKS, HANDED, REFUSED, MISSING, FOLDER };
    fs::create_directories(folder / "Downloads");
    writeFile(folder / "Downloads" / "Heart.zlp", "an archive");
    writeFile(folder / "Downloads" / "Heart Two.ZLP", "an archive");
    // A folder whose name ends like an archive's: the suffix alone does not make a lesson file,
    // and the message has to say that it is a folder.
    fs::create_directories(folder / "Downloads" / "Folder.zlp");
    const std::string downloads = (folder / "Downloads").string();
    struct sCase
    {
        std::string link;
        eOutcome outcome;
        std::string loaded; // what the pane was asked to load
    };
    const sCase cases[] = {
        {"x-pln://host/a.html", LOADED, "http://host/a.html"},
        {"x-zlp://com.example.heart/more/b.html", LOADED, lessonPage},
        {"http://host/b.html", LOADED, "http://host/b.html"},
        {"https://host/c.html", LOADED, "https://host/c.html"},
        {state, LOADED, state},
        {"http://www.halvane.net/share/abc123", HANDED, ""},
        // Archives, wherever they lie, as the desktop hands them over.
        {downloads + "/Heart.zlp", ASKS, ""},
        {fileURL(folder / "Downloads" / "Heart Two.ZLP"), ASKS, ""},
        {downloads + "/Gone.zlp", MISSING, ""},
        {fileURL(folder / "Downloads" / "Gone Too.zlp"), MISSING, ""},
        {downloads + "/Folder.zlp", FOLDER, ""},
        {fileURL(folder / "Downloads" / "Folder.zlp"), FOLDER, ""},
        {"https://lessons.example.org/Anatomy.zlp", ASKS, ""},
        {"javascript:alert(1)", REFUSED, ""},
        {"JavaScript:PelorinAPI.getInstalledLessons()", REFUSED, ""},
        {"data:text/html,<script>alert(1)</script>", REFUSED, ""},
        {"javascript:alert(1)//Heart.zlp", REFUSED, ""},
        {"data:,Heart.zlp", REFUSED, ""},
        {"file:///etc/passwd", REFUSED, ""},
        {"about:blank", REFUSED, ""},
        {"", REFUSED, ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.link);
        const zebIO::cURI link{cString(c.link.c_str())};
        const bool missing = c.outcome == MISSING || c.outcome == FOLDER;
        // This check looks at the form of the link and not at the disk. A missing archive or a
        // folder therefore counts as openable here, and it is openLink that reports it.
        EXPECT_EQ(Pelorin::cLessonView::isOpenableLink(link), c.outcome != REFUSED);
        const std::size_t requests = web()->requests().size();
        const std::size_t questions = answers->shown().size();
        const std::size_t errors = log.messages.size();
        // Queued for every case although only ASKS takes it, so an unexpected question would be
        // answered and then show up in the count. The clear at the end of the turn keeps an unused
        // answer from serving the next case.
        answers->push(zebPlatform::KitAlertResponse::SECOND_BUTTON); // an archive is not installed
        EXPECT_EQ(view->openLink(link), c.outcome == LOADED);
        if (c.outcome == LOADED)
            EXPECT_EQ(lastRequest(), "GET " + c.loaded);
        else
            EXPECT_EQ(web()->requests().size(), requests);
        EXPECT_EQ(answers->shown().size(), questions + (c.outcome == ASKS ? 1 : 0));
        ASSERT_EQ(log.messages.size(), errors + (c.outcome == REFUSED || missing ? 1 : 0));
        if (c.outcome == REFUSED) {
            EXPECT_EQ(log.messages.back().find("The link \"" + link.toString().toStdString() + "\" is not opened"), 0u)
                << log.messages.back();
        }
        if (missing) {
            const char* said = c.outcome == FOLDER ? "This is a folder, not a lesson file." : "The lesson file could not be found.";
            EXPECT_EQ(log.messages.back().find(said), 0u) << log.messages.back();
            EXPECT_NE(log.messages.back().find(link.toString().toStdString()), std::string::npos) << log.messages.back();
        }
        answers->clear();
    }
    EXPECT_EQ(manager->getInstallClient(), nullptr);
    // The log lives on this function's stack while the view lives until TearDown, so it must be
    // taken off the view before the function ends.
    view->removeErrorListener(&log);
}

TEST_F(LessonViewTest, StateLinksApplyTheirStatesAndStepThroughThePage)
{
    makeView();
    const std::string s0 = Pelorin::lessonLinks::stateLink(0).toStdString();
    const std::string s2 = Pelorin::lessonLinks::stateLink(2).toStdString();
    const std::string s9 = Pelorin::lessonLinks::stateLink(9).toStdString();
    const std::string url = "https://lessons.example.org/lesson.html";
    // The page's links by index are state 0, an ordinary address, state 2 and state 9. The script
    // holds only states 0 and 2, which makes link 3 a well-formed state link with no state behind
    // it.
    page(url, lessonPage({0, 2}, {s0, "http://other.example/", s2, s9}));
    open(url);
    ASSERT_TRUE(view->getScript());
    EXPECT_TRUE(view->getHasStates()->get());
    EXPECT_FALSE(view->getAtIndex()->get());

    // A click applies the state; a state the script lacks beeps. The pane does not follow.
    web()->clickLink(2);
    EXPECT_EQ(view->getCurrentStateId(), 2);
    EXPECT_EQ(lastRequest(), "GET " + url);
    const int beeps = sounds.alerts;
    web()->clickLink(3);
    // The id moves to 9 even though the script has no such state; only the alert tells that
    // nothing was applied. The steps below depend on this, since they start from link 3.
    EXPECT_EQ(view->getCurrentStateId(), 9);
    EXPECT_EQ(sounds.alerts, beeps + 1);
    // Stepping skips links that are no state links and wraps around.
    view->showLinkedState(true);
    EXPECT_EQ(view->getCurrentStateId(), 0);
    // Steps follow the order of the links on the page. From link 3 the first one wrapped to link
    // 0; this one passes over link 1, which is no state link, and lands on state 2.
    view->showLinkedState(true);
    EXPECT_EQ(view->getCurrentStateId(), 2);
    view->showLinkedState(false);
    EXPECT_EQ(view->getCurrentStateId(), 0);
    // One step back from the first link wraps to the last state link, state 9, even though the
    // script lacks that state.
    view->showLinkedState(false);
    EXPECT_EQ(view->getCurrentStateId(), 9);

    // A link ending in "#" is swallowed; a plain one the pane follows.
    EXPECT_TRUE(view->linkActivated(new zebUI::cHyperlinkEvent(view->getHTMLPane(), zebUI::cHyperlinkEventType::ACTIVATED,
                                                               new zebIO::cURI(cString(url + "#")),
                                                               new zebUI::cHTMLAnchor(zebIO::cURI(cString(url + "#"))))));
    // The result says who deals with the click: true means that the view has used it up, false
    // that the pane goes on and loads the address.
    EXPECT_FALSE(view->linkActivated(new zebUI::cHyperlinkEvent(
        view->getHTMLPane(), zebUI::cHyperlinkEventType::ACTIVATED, new zebIO::cURI(cString("http://other.example/")),
        new zebUI::cHTMLAnchor(zebIO::cURI(cString("http://other.example/"))))));
}

TEST_F(LessonViewTest, AStateLinkClickedBeforeTheScriptIsKnownWaitsForThePage)
{
    makeView();
    const std::string s2 = Pelorin::lessonLinks::stateLink(2).toStdString();
    const std::string url = "https://lessons.example.org/lesson.html";
    page(url, lessonPage({2}, {s2}));
    // Leaving the page drops its script, which gives the moment wanted here: a state link arrives
    // while the view has no script to look the state up in.
    view->pageExited();
    ASSERT_FALSE(view->getScript());
    EXPECT_TRUE(view->linkActivated(new zebUI::cHyperlinkEvent(view->getHTMLPane(), zebUI::cHyperlinkEventType::ACTIVATED,
                                                               new zebIO::cURI(cString(s2)),
                                                               new zebUI::cHTMLAnchor(zebIO::cURI(cString(s2))))));
    // The click counts as handled but is only kept; the current state stays at -1, the value it
    // has while no state is applied.
    EXPECT_NE(view->getPendingLinkEvent(), nullptr);
    EXPECT_EQ(view->getCurrentStateId(), -1);
    // Loading the page brings a script that holds state 2. The kept event is then applied and
    // cleared, so it cannot be applied again on a later page.
    open(url);
    EXPECT_EQ(view->getPendingLinkEvent(), nullptr);
    EXPECT_EQ(view->getCurrentStateId(), 2);
}

TEST_F(LessonViewTest, AScriptTooNewForThisProgramIsDropped)
{
    makeView();
    const std::string url = "https://lessons.example.org/new.html";
    std::string text = lessonPage({0}, {});
    // Only the compatible version is raised; the version property stays 5. So it is the compatible
    // version that decides whether a script may be used, and a script above what the program
    // accepts is dropped whole, its states included.
    text.replace(text.find("value=\"4.1\""), 11, "value=\"6\"");
    page(url, text);
    open(url);
    EXPECT_FALSE(view->getScript());
    EXPECT_FALSE(view->getHasStates()->get());
}

TEST_F(LessonViewTest, SharedStateLinksStayInTheProgramWhileSharingIsOn)
{
    makeView();
    zebIO::cURI shared(cString("http://www.halvane.net/share/abc123"));
    // The feature is looked up at each call: switching it changes the answer of the same view for
    // the same address. Links to other hosts are not affected by it.
    settings->setFeature(Pelorin::cFeatureType::STATE_SHARING, true);
    EXPECT_FALSE(view->canOpenExternally(&shared));
    zebIO::cURI other(cString("http://other.example/"));
    EXPECT_TRUE(view->canOpenExternally(&other));
    settings->setFeature(Pelorin::cFeatureType::STATE_SHARING, false);
    EXPECT_TRUE(view->canOpenExternally(&shared));
    // A page's script that goes to a shared view leaves the page only while sharing is off.
    page("http://www.halvane.net/share/abc123", "<html><body>shared</body></html>");
    const std::string shown = view->getCurrentURI().toString().toStdString();
    settings->setFeature(Pelorin::cFeatureType::STATE_SHARING, true);
    // The shared page was registered above, so a navigation let through would really load. That
    // makes the unchanged address evidence that it was stopped, and the same call with sharing off
    // is the counter-check.
    web()->navigateFromScript("http://www.halvane.net/share/abc123");
    engine->settle();
    EXPECT_EQ(view->getCurrentURI().toString().toStdString(), shown);
    settings->setFeature(Pelorin::cFeatureType::STATE_SHARING, false);
    web()->navigateFromScript("http://www.halvane.net/share/abc123");
    engine->settle();
    EXPECT_EQ(view->getCurrentURI().toString().toStdString(), "http://www.halvane.net/share/abc123");
}

TEST_F(LessonViewTest, DevelopmentModeRecordsStatesIntoLinksAndSavesThePage)
{
    makeView();
    const fs::path file = folder / "lesson.html";
    // The same text is stored twice: the engine shows its own copy, while the view checks and
    // saves the file on disk.
    writeFile(file, "<html><head><title>L</title></head><body>\n<a href=\"#\">first</a>\n</body></html>\n");
    page(fileURL(file), "<html><head><title>L</title></head><body>\n<a href=\"#\">first</a>\n</body></html>\n");
    open(fileURL(file));
    ASSERT_NE(view->getLessonFile(), nullptr);
    EXPECT_TRUE(view->getLessonFileWritable()->get());
    EXPECT_FALSE(view->getScript());

    zebCore::cBoolean* development =
        Pelorin::cOptions::getInstance()->getBooleanOption(Pelorin::cOptionType::LESSON_DEVELOPMENT_ENABLED);
    // Set after the page has loaded, because a page load switches development mode off, as the end
    // of this test checks. The option belongs to the whole program, not to this view.
    development->set(true);
    // Recording a state into a link asks first, and the first button agrees. The answer must be
    // queued before the click, since the question comes up within it.
    answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
    web()->clickLink(0);
    ASSERT_TRUE(view->getScript());
    EXPECT_EQ(view->getScript()->getLessonStates()->size(), 1);
    EXPECT_TRUE(view->getHasStates()->get());
    EXPECT_TRUE(view->getDocumentEdited()->get());
    // The page waited for the click's decision: its anchors are read once it runs again.
    auto firstLink = [&] {
        zebUI::cHTMLAnchor* anchor = view->getHTMLPane()->getAnchor(0);
        return anchor != nullptr ? anchor->getHref()->toString().toStdString() : std::string();
    };
    // The result of the wait is not checked here; the comparison that follows fails with the link
    // actually found, which says more than a timeout would.
    runMainUntil([&] { return firstLink() == Pelorin::lessonLinks::stateLink(0).toStdString(); },
                 std::chrono::milliseconds(2000));
    EXPECT_EQ(firstLink(), Pelorin::lessonLinks::stateLink(0).toStdString());

    view->saveLesson();
    EXPECT_FALSE(view->getDocumentEdited()->get());
    std::ifstream in(file);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("<a href=\"" + Pelorin::lessonLinks::stateLink(0).toStdString() + "\">first</a>"),
              std::string::npos)
        << saved;
    // Reads the saved page back through the script loader, so the test covers a file that can be
    // opened again and not just the presence of some text.
    tPointer<Pelorin::cScript> back(Pelorin::cScriptLoader::loadScript(cString(saved)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getLessonStates()->size(), 1);
    // A page load switches development off.
    open(fileURL(file));
    EXPECT_FALSE(development->get());
}

TEST_F(LessonViewTest, ASavedLessonKeepsItsCharactersInItsOwnCharacterSet)
{
    makeView();
    zebCore::cBoolean* development =
        Pelorin::cOptions::getInstance()->getBooleanOption(Pelorin::cOptionType::LESSON_DEVELOPMENT_ENABLED);
    struct sCase
    {
        const char* charset;
        std::string text; // as the file holds it
    };
    // The second text holds single bytes above 7F that are no valid UTF-8 on their own. A save
    // that always wrote UTF-8 would turn each such byte into two and the search for the original
    // bytes would fail.
    const sCase cases[] = {
        {"UTF-8", "Herz und Lunge \xE2\x80\x93 \xC3\xBC\xE2\x82\xAC"},
        {"ISO-8859-1", "Herz \xFC\xE9 Lunge \xA9"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.charset);
        const fs::path file = folder / (std::string("lesson-") + c.charset + ".html");
        const std::string html = "<html><head><title>" + c.text + "</title></head><body>\n<p>" + c.text +
                                 "</p>\n<a href=\"#\">" + c.text + "</a>\n</body></html>\n";
        writeFile(file, html);
        // Called on the engine directly because page() passes no character set.
        engine->setPage(fileURL(file), {html, c.charset});
        open(fileURL(file));
        // Needed in every turn, since opening the page has just switched it off.
        development->set(true);
        answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
        web()->clickLink(0);
        ASSERT_TRUE(view->getDocumentEdited()->get());
        view->saveLesson();
        // Opened in binary so that the comparison sees the bytes as they were written. The text is
        // looked for in the title, in a paragraph and in the recorded link, since saving changes
        // the link's tag around it.
        std::ifstream in(file, std::ios::binary);
        const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(saved.find("<title>" + c.text + "</title>"), std::string::npos) << saved;
        EXPECT_NE(saved.find("<p>" + c.text + "</p>"), std::string::npos);
        EXPECT_NE(saved.find("\">" + c.text + "</a>"), std::string::npos);
    }
}

TEST_F(LessonViewTest, TheLessonActionsAreEnabledByThePagesState)
{
    tPointer<zebUI::cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    std::map<std::string, tPointer<zebUI::cActionEventProducer>> producers;
    // The producers join the store before the view is made, so the states read below are those
    // that the view gives to producers already there.
    for (const char* command : {"Save Lesson", "Go To Index", "Copy Current Address", "Next Linked State"}) {
        producers[command] = new zebUI::cActionEventProducer();
        producers[command]->getActionCommand()->set(cString(command));
        store->addActionEventProducer(producers[command].get());
    }
    reachable = true;
    page("https://lessons.example.org/index.html", "<html><body>web index</body></html>");
    makeView();
    auto enabled = [&](const char* command) { return producers[command]->getEnabled()->get(); };
    // At the index there is nothing to go back to and no address worth copying; without edits or
    // states, saving and stepping are off too. Each action is then enabled by its own condition.
    ASSERT_TRUE(view->getAtIndex()->get());
    EXPECT_FALSE(enabled("Go To Index"));
    EXPECT_FALSE(enabled("Copy Current Address"));
    EXPECT_FALSE(enabled("Save Lesson"));
    EXPECT_FALSE(enabled("Next Linked State"));
    const std::string url = "https://lessons.example.org/lesson.html";
    page(url, lessonPage({0}, {Pelorin::lessonLinks::stateLink(0).toStdString()}));
    open(url);
    EXPECT_TRUE(enabled("Go To Index"));
    EXPECT_TRUE(enabled("Copy Current Address"));
    EXPECT_TRUE(enabled("Next Linked State"));
    // The flag is set directly rather than by recording a link: Save Lesson has to follow the
    // edited flag, however it came to change.
    view->getDocumentEdited()->set(true);
    EXPECT_TRUE(enabled("Save Lesson"));
    view->getDocumentEdited()->set(false);
    // The store belongs to the application and outlives this function, so the producers are taken
    // out of it again.
    for (auto& [command, producer] : producers)
        store->removeActionEventProducer(producer.get());
}

TEST_F(LessonViewTest, CopyingTheAddressOfAnInstalledLessonsPageGivesItsLessonLink)
{
    installHeart();
    makeView();
    cErrorLog log;
    view->addErrorListener(&log);
    // This local variable hides the member function page, which is why the calls below are written
    // with this->.
    const fs::path page = manifest.parent_path() / "com" / "example" / "heart" / "more" / "b.html";
    this->page(fileURL(page), "<html><body>B</body></html>");
    open(fileURL(page));
    view->copyCurrentAddress();
    cString copied;
    ASSERT_TRUE(zebUI::cClipboard::getString(copied));
    // The link is built from the lesson's id and the path below the folder of its page:
    // com/example/heart/more/b.html becomes com.example.heart followed by /more/b.html. It names
    // no folder of this computer, so it works wherever the lesson is installed.
    EXPECT_EQ(copied.toStdString(), "x-zlp://com.example.heart/more/b.html");
    // The copied address is also announced to the user, through the same listeners that receive
    // errors; it is one message and no failure.
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_NE(log.messages[0].find("x-zlp://com.example.heart/more/b.html"), std::string::npos);
    // Any other page: its own address.
    this->page("https://lessons.example.org/a%20b.html", "<html><body>A</body></html>");
    open("https://lessons.example.org/a%20b.html");
    view->copyCurrentAddress();
    ASSERT_TRUE(zebUI::cClipboard::getString(copied));
    // The escape %20 must stay as it is, since a decoded blank would make a different text of the
    // address.
    EXPECT_EQ(copied.toStdString(), "https://lessons.example.org/a%20b.html");
    view->removeErrorListener(&log);
}

TEST_F(LessonViewTest, AnEditedLessonAsksBeforeItIsLeft)
{
    makeView();
    const fs::path file = folder / "lesson.html";
    writeFile(file, "<html><head></head><body></body></html>");
    page(fileURL(file), "<html><head></head><body></body></html>");
    open(fileURL(file));
    view->getDocumentEdited()->set(true);
    // "No" gives the changes up (the buttons read Yes, Cancel, No).
    answers->push(zebPlatform::KitAlertResponse::THIRD_BUTTON);
    // True means that the caller may go on and leave the page; it does not mean that anything was
    // saved.
    EXPECT_TRUE(view->confirmSaveChanges());
    EXPECT_FALSE(view->getDocumentEdited()->get());
    view->getDocumentEdited()->set(true);
    answers->push(zebPlatform::KitAlertResponse::SECOND_BUTTON);
    EXPECT_FALSE(view->confirmSaveChanges());
    EXPECT_TRUE(view->getDocumentEdited()->get());
    // Escape or the close button: Cancel where the question has it; without it (a quit that
    // cannot be cancelled) the view goes on, neither saving nor dropping the changes.
    answers->pushDismissal();
    EXPECT_FALSE(view->confirmSaveChanges());
    EXPECT_TRUE(view->getDocumentEdited()->get());
    // Shared by the whole application, so its former value is kept and put back at the end.
    zebCore::cBoolean* cancelable = zebUI::cApplication::getInstance()->getQuitCancelable();
    const bool before = cancelable->get();
    cancelable->set(false);
    answers->pushDismissal();
    EXPECT_TRUE(view->confirmSaveChanges());
    EXPECT_TRUE(view->getDocumentEdited()->get());
    // With cancelling off, the question has two buttons instead of three. That is why the
    // dismissal before it cannot count as Cancel and the view goes on with the edited flag
    // untouched.
    EXPECT_EQ(answers->shown().back().buttons.size(), 2u);
    cancelable->set(before);
}

// A link recorded into a lesson page in development mode, then each way of leaving the page,
// the save question answered each way: it is asked once; Cancel, and a Yes whose save does not
// happen, leave everything as it was (the page, its recorded link, development mode and the
// changes, which Save Lesson then writes); the other answers go on, the page left or read
// again, and only Yes writes the link. A chooser or address dialog given up after the question
// let the page go reads the page again. A move to another place of the page (a link, or the
// page's own Back and Forward between two of its places) leaves nothing and asks nothing; the
// page's form sent to one of its places, and its Back to its address as loaded before its form
// posted it again, load a new document and ask.
TEST_F(LessonViewTest, TheSaveQuestionAsksOnceAndOnlyAnAnswerThatGoesOnLeavesThePage)
{
    makeView();
    tPointer<cEntered> pages(new cEntered());
    view->getHTMLPane()->addHyperlinkEventListener(pages.get());
    cErrorLog log;
    view->addErrorListener(&log);
    // The test's own flag stands for the request to quit. The view can object to a change of it,
    // so after setting it to true its value tells whether the quit was let through.
    tPointer<zebCore::cBoolean> quit(new zebCore::cBoolean(false));
    view->setQuitRequested(quit.get());
    zebCore::cBoolean* development =
        Pelorin::cOptions::getInstance()->getBooleanOption(Pelorin::cOptionType::LESSON_DEVELOPMENT_ENABLED);
    zebCore::cBoolean* cancelable = zebUI::cApplication::getInstance()->getQuitCancelable();
    const bool wasCancelable = cancelable->get();

    const fs::path lessonFile = folder / "lesson.html";
    const fs::path otherFile = folder / "other.html";
    // Link 0 is the one a state gets recorded into. Link 1 leads to a place in the same page, for
    // the routes that move without leaving it.
    const std::string original = "<html><head><title>L</title></head><body>\n<a href=\"#\">first</a>\n"
                                 "<a href=\"#part2\">second</a>\n<h2 id=\"part2\">Part 2</h2>\n</body></html>\n";
    const std::string lesson = fileURL(lessonFile), other = fileURL(otherFile), index = fileURL(folder / "index.html");
    page(lesson, original);
    // The address a form's GET gives.
    page(lesson + "?f=v", original);
    page(other, "<html><body>Other</body></html>");
    writeFile(otherFile, "<html><body>Other</body></html>");
    const std::string link = Pelorin::lessonLinks::stateLink(0).toStdString();
    const auto firstLink = [&] {
        zebUI::cHTMLAnchor* anchor = view->getHTMLPane()->getAnchor(0);
        return anchor != nullptr && anchor->getHref() != nullptr ? anchor->getHref()->toString().toStdString()
                                                                 : std::string();
    };
    const auto perform = [&](const char* command) {
        tPointer<zebUI::cActionEvent> event(new zebUI::cActionEvent(nullptr, cString(command)));
        view->actionPerformed(event.get());
    };

    enum class eRoute
    {
        OPEN_GIVEN_UP,
        OPEN_CHOSEN,
        ADDRESS_GIVEN_UP,
        ADDRESS_TYPED,
        INDEX,
        BACK,
        FORWARD,
        RELOAD,
        SCRIPT,
        QUIT,
        PLACE_LINK,
        PLACE_BACK,
        PLACE_FORWARD,
        FORM_GET,
        FORM_POST,
        FORMER_LOAD
    };
    enum class eAnswer { YES, YES_SAVE_FAILS, NO, CANCEL, NONE };
    struct sRoute
    {
        eRoute route;
        const char* name;
        // A chooser or dialog that is given up still counts as leaving: its entry names the lesson
        // itself, because the page is read again and the recorded link is gone.
        std::string leadsTo; // the page shown once the page is left ("" for none)
        bool asks = true;    // false: the page stays, nothing is asked
    };
    const sRoute routes[] = {
        {eRoute::OPEN_GIVEN_UP, "Open Lesson, the chooser given up", lesson},
        {eRoute::OPEN_CHOSEN, "Open Lesson, a page chosen", other},
        {eRoute::ADDRESS_GIVEN_UP, "Navigate URL, the dialog given up", lesson},
        {eRoute::ADDRESS_TYPED, "Navigate URL, an address typed", other},
        {eRoute::INDEX, "Lessons Index", index},
        {eRoute::BACK, "Back", other},
        {eRoute::FORWARD, "Forward", other},
        {eRoute::RELOAD, "Reload", lesson},
        {eRoute::SCRIPT, "the page's script", other},
        {eRoute::QUIT, "Quit", ""},
        {eRoute::PLACE_LINK, "a link to another place of the page", lesson, false},
        {eRoute::PLACE_BACK, "the page's Back from another of its places to the one it was shown at", lesson, false},
        {eRoute::PLACE_FORWARD, "the page's Forward to another of its places", lesson, false},
        {eRoute::FORM_GET, "the page's form sent by GET to another of its places", lesson + "?f=v#x"},
        {eRoute::FORM_POST, "the page's form sent by POST to another of its places", lesson + "#x"},
        {eRoute::FORMER_LOAD, "the page's Back to its address as loaded before its form posted it again", lesson},
    };
    const std::pair<eAnswer, const char*> answerNames[] = {{eAnswer::YES, "Yes"},
                                                           {eAnswer::YES_SAVE_FAILS, "Yes, the save failing"},
                                                           {eAnswer::NO, "No"},
                                                           {eAnswer::CANCEL, "Cancel (Escape)"},
                                                           {eAnswer::NONE, "no answer (Escape without Cancel)"}};
    // Each of the 13 routes that ask is run with all five answers, the 3 moves within the page
    // once each, which makes 68 turns. Every turn builds its page, history and recorded link anew
    // and clears its leftovers at the end.
    for (const sRoute& r : routes)
        for (const auto& [answer, answerName] : answerNames) {
            // Nothing asked: one turn, the answer never taken.
            if (!r.asks && answer != eAnswer::YES)
                continue;
            SCOPED_TRACE(std::string(r.name) + ", " + answerName);
            // The lesson shown with its history, a link recorded into it.
            writeFile(lessonFile, original);
            if (r.route == eRoute::BACK)
                open(other);
            open(lesson);
            // Going to the other page and back leaves the lesson on show with one entry ahead of
            // it, which is what Go Forward needs.
            if (r.route == eRoute::FORWARD) {
                open(other);
                view->goBack();
                engine->settle();
            }
            // The page's own history: another of its places visited by its link (and left again),
            // or the page posted to itself by its form.
            if (r.route == eRoute::PLACE_BACK || r.route == eRoute::PLACE_FORWARD)
                web()->clickLink(1);
            if (r.route == eRoute::PLACE_FORWARD)
                web()->stepThroughHistory(lesson);
            // The form posts the page to its own address. The history then holds two entries with
            // the same address but different documents, so the address alone cannot tell a move
            // within the page from a new load.
            if (r.route == eRoute::FORMER_LOAD) {
                web()->submitForm({lesson, {{"f", "v"}}});
                engine->settle();
            }
            // Holds for the routes that visited #part2 as well: a move within the page does not
            // change the address the view reports, so it is still the one the page was loaded
            // from.
            ASSERT_EQ(view->getCurrentURI().toString().toStdString(), lesson);
            development->set(true);
            answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
            web()->clickLink(0);
            ASSERT_TRUE(view->getDocumentEdited()->get());
            // The page takes the new link over only once it runs again after the click. Going on
            // earlier could start the route before the link stands in the page.
            ASSERT_TRUE(runMainUntil([&] { return firstLink() == link; }));
            // Removes the question that recording asked, so that only questions of the route are
            // counted below.
            answers->clear();
            log.messages.clear();
            quit->set(false);
            const int entered = pages->entered;

            // The question's answer (the engine let go on while it is up), then what the route's
            // dialog is given.
            cancelable->set(answer != eAnswer::NONE);
            zebPlatform::KitScriptedAnswers::Answer given;
            // Lets the engine work while the question is up. A load started before the answer
            // would finish now and show as a page entered or as a changed address.
            given.during = [&] { engine->settle(); };
            switch (answer) {
            case eAnswer::YES: given.response = zebPlatform::KitAlertResponse::FIRST_BUTTON; break;
            case eAnswer::YES_SAVE_FAILS:
                // With the file gone the save cannot succeed, so the user has said Yes but the
                // changes exist only in the page.
                fs::remove(lessonFile);
                given.response = zebPlatform::KitAlertResponse::FIRST_BUTTON;
                break;
            case eAnswer::NO: given.response = zebPlatform::KitAlertResponse::THIRD_BUTTON; break;
            case eAnswer::CANCEL:
            case eAnswer::NONE: given.dismissed = true; break;
            }
            answers->push(given);
            if (r.route == eRoute::OPEN_CHOSEN)
                answers->pushPanel({otherFile.string()});
            // Made for every route but needed only by the two that open the address dialog. After
            // Cancel that dialog never appears, and dropping the token after the route stops the
            // polling.
            auto token = std::make_shared<bool>(true);
            if (r.route == eRoute::ADDRESS_GIVEN_UP || r.route == eRoute::ADDRESS_TYPED) {
                auto poll = typeIntoAddressDialog(r.route == eRoute::ADDRESS_TYPED ? std::vector<std::string>{other, "\r"}
                                                                                   : std::vector<std::string>{"\x1b"},
                                                  token);
                zebPlatform::RunLoop::main().post([poll] { (*poll)(); });
            }
            switch (r.route) {
            case eRoute::OPEN_GIVEN_UP:
            case eRoute::OPEN_CHOSEN: perform("Open Lesson"); break;
            case eRoute::ADDRESS_GIVEN_UP:
            case eRoute::ADDRESS_TYPED: perform("Navigate URL"); break;
            case eRoute::INDEX: perform("Go To Index"); break;
            case eRoute::BACK: perform("Go Back"); break;
            case eRoute::FORWARD: perform("Go Forward"); break;
            case eRoute::RELOAD: perform("Reload"); break;
            case eRoute::SCRIPT: web()->navigateFromScript(other); break;
            // Setting the flag brings up the question at once through the view's objection, so the
            // outcome can be read from the flag when this returns.
            case eRoute::QUIT: quit->set(true); break;
            case eRoute::PLACE_LINK:
                // Followed, not recorded.
                development->set(false);
                web()->clickLink(1);
                break;
            case eRoute::PLACE_BACK: web()->stepThroughHistory(lesson); break;
            case eRoute::PLACE_FORWARD: web()->stepThroughHistory(lesson + "#part2"); break;
            case eRoute::FORM_GET: web()->submitForm({lesson + "?f=v#x", {}}); break;
            case eRoute::FORM_POST: web()->submitForm({lesson + "#x", {{"f", "v"}}}); break;
            case eRoute::FORMER_LOAD: web()->stepThroughHistory(lesson); break;
            }
            engine->settle();
            token.reset();

            // Covers both reasons for staying: nothing was asked because the page is not left, or
            // the answer held the route back. A save that failed counts like Cancel, since going
            // on would lose the changes.
            const bool refused = !r.asks || answer == eAnswer::YES_SAVE_FAILS || answer == eAnswer::CANCEL;
            // A quit that goes through leaves the page on show here, so it is checked with the
            // pages that stay, although it was not refused.
            const bool left = !refused && r.route != eRoute::QUIT;
            const std::string asked = Pelorin::localizedText(342).toStdString() + "lesson.html";
            std::size_t questions = 0;
            // Only alerts that carry the save question with the lesson's file name are counted;
            // the check after it makes sure that the routes that ask nothing show no alert of any
            // kind.
            for (const zebPlatform::KitAlert& alert : answers->shown())
                questions += alert.informativeText.find(asked) != std::string::npos ? 1 : 0;
            EXPECT_EQ(questions, r.asks ? 1u : 0u) << "asked that many times";
            EXPECT_EQ(answers->shown().empty(), !r.asks);
            if (r.asks && !answers->shown().empty()) {
                EXPECT_EQ(answers->shown()[0].buttons.size(), answer == eAnswer::NONE ? 2u : 3u);
            }
            if (left) {
                EXPECT_EQ(view->getCurrentURI().toString().toStdString(), r.leadsTo);
                EXPECT_EQ(pages->entered, entered + 1);
                EXPECT_FALSE(view->getDocumentEdited()->get());
                EXPECT_FALSE(development->get());
            } else {
                EXPECT_EQ(view->getCurrentURI().toString().toStdString(), lesson);
                EXPECT_EQ(pages->entered, entered) << "the page was loaded again";
                EXPECT_EQ(firstLink(), link);
                // Development mode stays on where the page is kept. The link route is the
                // exception because it switched the mode off itself before its click.
                EXPECT_EQ(development->get(), r.route != eRoute::PLACE_LINK);
                // Saved (Yes) or given up (No) before the quit; kept otherwise.
                EXPECT_EQ(view->getDocumentEdited()->get(),
                          !r.asks || (answer != eAnswer::YES && answer != eAnswer::NO));
            }
            if (r.route == eRoute::QUIT) {
                // When the view objects, the flag is back at false; after Yes, No or a dismissal
                // without Cancel it stays true.
                EXPECT_EQ(quit->get(), !refused);
            }
            // The error of the save that failed shows.
            EXPECT_EQ(log.messages, answer == eAnswer::YES_SAVE_FAILS
                                        ? std::vector<std::string>{Pelorin::localizedText(344).toStdString()}
                                        : std::vector<std::string>{});
            // The routes that ask nothing also run under the answer Yes, so the answer alone is
            // not enough: the link is in the file only where the question was really put and
            // answered with Yes.
            const bool written = readText(lessonFile).find(link) != std::string::npos;
            EXPECT_EQ(written, r.asks && answer == eAnswer::YES) << readText(lessonFile);
            // Save Lesson on the page kept writes its link.
            if (!left) {
                // The turn with the failing save removed the file. It is put back so that this
                // save can succeed and show that the page still holds its link.
                if (!fs::exists(lessonFile))
                    writeFile(lessonFile, original);
                view->saveLesson();
                EXPECT_NE(readText(lessonFile).find(link), std::string::npos) << readText(lessonFile);
            }
            // Without this the next turn's open would meet an edited page and put the save
            // question before any answer is queued.
            view->getDocumentEdited()->set(false);
            development->set(false);
            answers->clear();
        }
    cancelable->set(wasCancelable);
    quit->set(false);
    // The log lies on the stack and the listeners end with this function, while the view and its
    // pane go on until TearDown.
    view->removeErrorListener(&log);
    view->getHTMLPane()->removeHyperlinkEventListener(pages.get());
}

// A view and its pane end once their owner lets them go (with a page shown and a step back
// through the history, and with the lesson manager given the pane, as the control area gives
// it), and no list the view joined names it after: the quit flag's vetoable listeners, the
// lesson actions' listeners, the development option's listeners and the script environment.
TEST_F(LessonViewTest, AViewAndItsPaneEndWhenTheirOwnerLetsThemGoAndNoListNamesThemAfter)
{
    installHeart();
    zebCore::cBoolean* quit = application->getQuitRequested();
    zebCore::cBoolean* development =
        Pelorin::cOptions::getInstance()->getBooleanOption(Pelorin::cOptionType::LESSON_DEVELOPMENT_ENABLED);
    ASSERT_NE(quit, nullptr);
    ASSERT_NE(development, nullptr);
    tPointer<zebUI::cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    ASSERT_TRUE(store);
    // Counts the listeners registered for one command, so that a view's joining and leaving can be
    // seen as a difference.
    const auto listenersOf = [&](const char* command) {
        tPointer<zebCore::cArrayList<zebUI::cActionEventListener*>> listeners(
            store->getActionEventListeners(cString(command)));
        return listeners->size();
    };
    // Other parts of the program may be on these lists already. The state before the view is made
    // is what must be found again after it has gone, not an empty list.
    const bool quitVetoed = quit->hasVetoableChangeListeners();
    const bool developmentHeard = development->hasPropertyChangeListeners();
    const int openLessonListeners = listenersOf("Open Lesson");
    const int shareListeners = listenersOf("Share Lesson State");

    makeView();
    manager->setHTMLPane(view->getHTMLPane());
    const std::string url = "https://lessons.example.org/lesson.html";
    page(url, "<html><body>Lesson</body></html>");
    open(url);
    // Back as the pane's handler takes it: through the view.
    view->getHTMLPane()->getNavigationHandler()->goBack();
    engine->settle();
    ASSERT_EQ(view->getCurrentURI().toString().toStdString(), fileURL(folder / "index.html"));
    // Soft pointers do not keep their objects alive and turn null when these end, which is how the
    // end can be seen.
    zebTypes::tSoftPointer<Pelorin::cLessonView> viewLeft(view.get());
    zebTypes::tSoftPointer<zebUI::cHTMLPane> paneLeft(view->getHTMLPane());
    EXPECT_TRUE(quit->hasVetoableChangeListeners());
    EXPECT_TRUE(development->hasPropertyChangeListeners());
    EXPECT_EQ(listenersOf("Open Lesson"), openLessonListeners + 1);
    EXPECT_EQ(zebCore::cObservablePropertyStore::getInstance()->getValue(Pelorin::cObservedObjectType::JAVASCRIPT_ENVIRONMENT),
              view->getHTMLPane());

    // Both owners have to let go, the window and the fixture's pointer. The pool is emptied after
    // that because it may hold the last references; looking at the soft pointers before would be
    // too early.
    mainWindow->getComponents()->remove(view.get());
    view = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(viewLeft.get(), nullptr) << "the view did not end";
    EXPECT_EQ(paneLeft.get(), nullptr) << "its pane did not end";
    // The manager was given the pane but must not keep it alive, and it has to answer null once
    // the pane has ended.
    EXPECT_EQ(manager->getHTMLPane(), nullptr);
    EXPECT_EQ(quit->hasVetoableChangeListeners(), quitVetoed);
    EXPECT_EQ(development->hasPropertyChangeListeners(), developmentHeard);
    EXPECT_EQ(listenersOf("Open Lesson"), openLessonListeners);
    EXPECT_EQ(listenersOf("Share Lesson State"), shareListeners);
    EXPECT_EQ(zebCore::cObservablePropertyStore::getInstance()->getValue(Pelorin::cObservedObjectType::JAVASCRIPT_ENVIRONMENT),
              nullptr);
}

// The script environment is the pane of the view made last: an earlier view that ends leaves it
// so. A pane kept beyond its view steps through its own history again.
TEST_F(LessonViewTest, AnEarlierViewThatEndsLeavesTheScriptEnvironmentToTheLaterOneAndItsPaneToItsHistory)
{
    // This view is never put into a window, so the pointer here is its only owner and clearing it
    // is enough to end it.
    tPointer<Pelorin::cLessonView> earlier(new Pelorin::cLessonView(webIndex.get(), localIndex.get()));
    tPointer<zebUI::cHTMLPane> kept(earlier->getHTMLPane());
    // While its view lives, the pane's navigation goes through another handler than the native
    // pane, so that the view can have its say before a page is left.
    ASSERT_NE(kept->getNavigationHandler(), static_cast<zebUI::cNavigationHandler*>(kept->getNativeHTMLPane()));
    // Makes the second view, which takes over as the script environment although the first one
    // still exists.
    makeView();
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    ASSERT_EQ(store->getValue(Pelorin::cObservedObjectType::JAVASCRIPT_ENVIRONMENT), view->getHTMLPane());
    zebTypes::tSoftPointer<Pelorin::cLessonView> earlierLeft(earlier.get());
    earlier = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    ASSERT_EQ(earlierLeft.get(), nullptr);
    // An ending view may clear the entry only when it still names its own pane. Clearing it
    // regardless would leave the later view's pages without their script environment.
    EXPECT_EQ(store->getValue(Pelorin::cObservedObjectType::JAVASCRIPT_ENVIRONMENT), view->getHTMLPane());
    // The pane outlives its view here, so its handler must have been set back to the native pane;
    // otherwise a step through the history would reach a view that has ended.
    EXPECT_EQ(kept->getNavigationHandler(), static_cast<zebUI::cNavigationHandler*>(kept->getNativeHTMLPane()));
}

} // namespace lessonViewTest
