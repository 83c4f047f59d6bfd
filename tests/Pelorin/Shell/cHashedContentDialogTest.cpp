// The agreement and what's-new dialogs: the SHA-1/Base64 rule, a document shown only when it
// changed since it was confirmed (first run, unchanged, changed, declined), the two keys kept
// apart, what each dialog is made of, saving the agreement's PDF (replacing a file, a failed copy
// reported), a bundle without its agreement stopping the run with a clear alert, and the
// document's text in place of a pane that cannot show it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Platform/Bundle.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Web/ModelWebEngine.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Shell/ShellTexts.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cNativeButton.h"
#include "UI/HTML/cNativeHTMLPane.h"
#include "UI/Layout/cBorderLayoutManager.h"

using namespace Pelorin;
using zebCore::cExitStatus;
using zebCore::cString;
using zebTypes::tPointer;

namespace hashedContentTest {

void write(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string readDocument(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `call`; once a modal session runs meanwhile and `ready` says it is the one waited for,
// `inside` runs in it (and not at all when none starts before the call ends).
template <class F>
auto whileModal(const std::function<bool()>& ready, const std::function<void()>& inside, F call)
{
    auto pending = std::make_shared<bool>(true);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [pending, poll, inside, ready] {
        if (!*pending)
            return;
        if (zebPlatform::KitApplication::shared().modalDepth() == 0 || !ready()) {
            zebPlatform::RunLoop::main().post(*poll);
            return;
        }
        *pending = false;
        inside();
    };
    zebPlatform::RunLoop::main().post(*poll);
    auto result = call();
    *pending = false;
    *poll = nullptr;
    return result;
}

void keyInModalWindow(const char* key)
{
    zebPlatform::KitWindow* window = zebPlatform::KitApplication::shared().modalWindow();
    ASSERT_NE(window, nullptr);
    zebPlatform::KitInput::keyDown(*window, key);
}

std::string stored(const char* key)
{
    auto* text = zebUtilities::cPreferences::getApplicationPreferences()->getObject<cString>(cString(key));
    return text != nullptr ? text->toStdString() : "none";
}

// The application started (no run), its preferences under the start-up's file name, and the
// documents of the test in a folder of their own.
class HashedContentDialogTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
        zebUtilities::cPreferences::setDefaultFileName(cString(cInitializer::PREFERENCES_FILE_NAME));
        folder = folders->home() + "/documents/";
        std::filesystem::create_directories(folder);
    }

    // The dialog's document made the test's file with these bytes.
    template <class T>
    T* dialogOn(T* dialog, const std::string& name, const std::string& bytes)
    {
        write(folder + name, bytes);
        const zebIO::cUNCPath path{zebCore::cStringBase(folder + name)};
        dialog->setContentPath(&path);
        return dialog;
    }
    // Asks the dialog; while it is shown, the action runs inside its modal run (if it is shown
    // at all; `shown` tells).
    bool ask(cHashedContentDialog* dialog, const std::function<void(cHashedContentDialog*)>& action)
    {
        shownNow = false;
        pageSeen.clear();
        const bool answer = hashedContentTest::whileModal(
            [dialog] { return dialog->getHTMLPane() != nullptr && dialog->getDisplayable()->get(); }, [&] {
            shownNow = true;
            zebUI::cNativeHTMLPane* peer = dialog->getHTMLPane()->getNativeHTMLPane();
            auto* view = dynamic_cast<zebPlatform::ModelWebView*>(peer != nullptr ? peer->getWebView() : nullptr);
            pageSeen = view != nullptr && !view->requests().empty() ? view->requests().back() : "";
            action(dialog);
        }, [&] { return dialog->showIfChanged(); });
        settle();
        return answer;
    }
    static void pressReturn(cHashedContentDialog*) { hashedContentTest::keyInModalWindow("\r"); }
    static void pressEscape(cHashedContentDialog*) { hashedContentTest::keyInModalWindow("\x1b"); }
    static void pressCancel(cHashedContentDialog* dialog) { dialog->getCancelButton()->fireActionPerformed(); }
    static void pressOK(cHashedContentDialog* dialog) { dialog->getOKButton()->fireActionPerformed(); }

    std::string folder;
    bool shownNow = false;
    // The address the dialog's pane showed.
    std::string pageSeen;
};

} // namespace hashedContentTest

using hashedContentTest::HashedContentDialogTest;
using hashedContentTest::readDocument;
using hashedContentTest::stored;
using hashedContentTest::write;

TEST_F(HashedContentDialogTest, TheDigestIsTheBase64TextOfTheSHA1OfEveryByte)
{
    struct sCase
    {
        const char* bytes;
        const char* digest;
    };
    // FIPS 180-4 examples: the empty message and "abc"; the text is the encoder's whole output,
    // its line end included.
    const sCase cases[] = {
        {"", "2jmj7l5rSw0yVb/vlWAYkK/YBwk=\n"},
        {"abc", "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=\n"},
    };
    for (const sCase& c : cases) {
        write(folder + "doc.html", c.bytes);
        tPointer<cString> digest(cHashedContentDialog::getContentHash(zebIO::cUNCPath(zebCore::cStringBase(folder + "doc.html"))));
        ASSERT_NE(digest, nullptr);
        EXPECT_EQ(digest->toStdString(), c.digest) << '"' << c.bytes << '"';
    }
    EXPECT_EQ(cHashedContentDialog::getContentHash(zebIO::cUNCPath(zebCore::cStringBase(folder + "missing.html"))),
              nullptr);
}

TEST_F(HashedContentDialogTest, ADocumentIsShownOnlyUntilItsContentIsConfirmed)
{
    struct sStep
    {
        const char* name;
        const char* bytes;
        void (*action)(cHashedContentDialog*);
        bool shown;
        bool answer;
    };
    const sStep steps[] = {
        // First run: no entry, so shown; Cancel declines and stores nothing.
        {"declined with Cancel", "<p>One</p>", &HashedContentDialogTest::pressCancel, true, false},
        {"declined by cancelling the window", "<p>One</p>", &HashedContentDialogTest::pressEscape, true, false},
        {"accepted with Return", "<p>One</p>", &HashedContentDialogTest::pressReturn, true, true},
        {"unchanged", "<p>One</p>", &HashedContentDialogTest::pressCancel, false, true},
        // One byte changed: shown again, OK replaces the entry.
        {"changed", "<p>Two</p>", &HashedContentDialogTest::pressOK, true, true},
        {"unchanged again", "<p>Two</p>", &HashedContentDialogTest::pressCancel, false, true},
    };
    std::string before = "none";
    for (const sStep& step : steps) {
        SCOPED_TRACE(step.name);
        tPointer<cEULADialog> dialog(dialogOn(new cEULADialog(), "agreement.html", step.bytes));
        EXPECT_EQ(ask(dialog, step.action), step.answer);
        EXPECT_EQ(shownNow, step.shown);
        tPointer<cString> digest(cHashedContentDialog::getContentHash(*dialog->getContentPath()));
        EXPECT_EQ(stored("EULAHash"), step.answer ? digest->toStdString() : before);
        before = stored("EULAHash");
        // The page shown is the document itself.
        if (step.shown) {
            EXPECT_EQ(pageSeen, "GET " + dialog->getContentPath()->toURIString().toStdString());
        }
    }
    // The entry is in the preferences file on disk.
    EXPECT_NE(readDocument(folders->preferencesFolder() + "PreferencesV5.xml").find(before.substr(0, 27)), std::string::npos);
}

TEST_F(HashedContentDialogTest, TheTwoKeysAreKeptApart)
{
    tPointer<cWhatsNewDialog> whatsNew(dialogOn(new cWhatsNewDialog(), "news.html", "<p>News</p>"));
    EXPECT_TRUE(ask(whatsNew, &HashedContentDialogTest::pressOK));
    EXPECT_TRUE(shownNow);
    EXPECT_EQ(stored("EULAHash"), "none");
    // The same bytes as the agreement are still asked for under its own key.
    tPointer<cEULADialog> agreement(dialogOn(new cEULADialog(), "agreement.html", "<p>News</p>"));
    EXPECT_TRUE(ask(agreement, &HashedContentDialogTest::pressOK));
    EXPECT_TRUE(shownNow);
    EXPECT_EQ(stored("EULAHash"), stored("WhatsNewHash"));
    // What's new closed without OK is shown again after the next start-up.
    tPointer<cWhatsNewDialog> changed(dialogOn(new cWhatsNewDialog(), "news.html", "<p>More news</p>"));
    EXPECT_FALSE(ask(changed, &HashedContentDialogTest::pressEscape));
    EXPECT_TRUE(shownNow);
    tPointer<cWhatsNewDialog> again(dialogOn(new cWhatsNewDialog(), "news.html", "<p>More news</p>"));
    EXPECT_TRUE(ask(again, &HashedContentDialogTest::pressOK));
    EXPECT_TRUE(shownNow);
}

TEST_F(HashedContentDialogTest, AMissingWhatsNewPageIsNoQuestionButAMissingAgreementIsAnError)
{
    tPointer<cWhatsNewDialog> whatsNew(new cWhatsNewDialog());
    const zebIO::cUNCPath absent{zebCore::cStringBase(folder + "absent.html")};
    whatsNew->setContentPath(&absent);
    EXPECT_TRUE(ask(whatsNew, &HashedContentDialogTest::pressCancel));
    EXPECT_FALSE(shownNow);
    EXPECT_EQ(stored("WhatsNewHash"), "none");

    // The agreement is never taken as accepted when it is not there or cannot be read.
    ASSERT_EQ(run(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    answers->clear();
    struct sCase
    {
        const char* name;
        bool makeFolder;
        int message;
    };
    const sCase cases[] = {
        {"missing", false, shellTexts::AGREEMENT_MISSING},
        {"a folder in its place", true, shellTexts::AGREEMENT_MISSING},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        answers->clear();
        const std::string path = folder + c.name + ".html";
        if (c.makeFolder)
            std::filesystem::create_directories(path);
        tPointer<cEULADialog> agreement(new cEULADialog());
        const zebIO::cUNCPath where{zebCore::cStringBase(path)};
        agreement->setContentPath(&where);
        EXPECT_FALSE(ask(agreement, &HashedContentDialogTest::pressOK));
        EXPECT_FALSE(shownNow);
        EXPECT_TRUE(agreement->isContentUnavailable());
        ASSERT_EQ(answers->shown().size(), 1u);
        EXPECT_EQ(answers->shown()[0].messageText, localizedText(shellTexts::AGREEMENT_NEEDED).toStdString());
        EXPECT_EQ(answers->shown()[0].informativeText, localizedText(c.message).toStdString());
    }
    EXPECT_EQ(stored("EULAHash").size(), 29u) << "the bundle's agreement confirmed by the run stays";
}

TEST_F(HashedContentDialogTest, ABundleWithoutItsAgreementEndsTheRunWithAnErrorBeforeStartUp)
{
    // A bundle of the localised texts alone.
    const std::string real = zebPlatform::Bundle::getMainBundle()->getPath();
    const std::string bundle = folders->home() + "/bundle";
    std::filesystem::create_directories(bundle);
    std::filesystem::copy(real + "/English.lproj", bundle + "/English.lproj", std::filesystem::copy_options::recursive);
    zebPlatform::Bundle::setMainBundlePath(bundle);
    documentsConfirmed = false;
    // Without a main window the alert's end waits for one more input: give it one.
    zebPlatform::KitScriptedAnswers::Answer answer;
    answer.during = [] { zebPlatform::RunLoop::main().post([] {}); };
    answers->push(answer);
    const cExitStatus* status = run();
    zebPlatform::Bundle::setMainBundlePath("");
    EXPECT_EQ(status, cExitStatus::ZEB_EXIT_ERROR.get());
    EXPECT_EQ(application->getInitializer()->getThread(), nullptr);
    ASSERT_EQ(answers->shown().size(), 1u);
    EXPECT_EQ(answers->shown()[0].informativeText, localizedText(shellTexts::AGREEMENT_MISSING).toStdString());
    EXPECT_NE(answers->shown()[0].informativeText, std::to_string(shellTexts::AGREEMENT_MISSING));
}

TEST_F(HashedContentDialogTest, DecliningTheAgreementOnAFirstStartEndsTheRunWithCancel)
{
    documentsConfirmed = false;
    const cExitStatus* status =
        hashedContentTest::whileModal([] { return true; }, [] { hashedContentTest::keyInModalWindow("\x1b"); },
                                      [&] { return run(); });
    EXPECT_EQ(status, cExitStatus::ZEB_EXIT_CANCEL.get());
    EXPECT_EQ(application->getInitializer()->getThread(), nullptr);
    // Nothing is stored: no preferences file, not even an empty one, nor its folder.
    EXPECT_FALSE(std::filesystem::exists(folders->preferencesFolder() + "PreferencesV5.xml"));
    EXPECT_FALSE(std::filesystem::exists(folders->preferencesFolder()));
    EXPECT_EQ(stored("EULAHash"), "none");
}

TEST_F(HashedContentDialogTest, EachDialogIsMadeOfItsOwnParts)
{
    tPointer<cEULADialog> agreement(dialogOn(new cEULADialog(), "agreement.html", "<p>Terms</p>"));
    tPointer<cWhatsNewDialog> whatsNew(dialogOn(new cWhatsNewDialog(), "news.html", "<p>News</p>"));
    struct sSeen
    {
        std::string title, ok, cancel, save;
        bool cancelShown = false, closeButton = true, okEnabled = false;
        int width = 0, height = 0, scriptObjects = -1;
        std::string inset;
        // Each button whose laid-out width is narrower than its title needs.
        std::vector<std::string> clipped;
    };
    auto look = [](cHashedContentDialog* dialog, sSeen& seen) {
        seen.title = dialog->getTitle()->toStdString();
        seen.ok = dialog->getOKButton()->getText()->toStdString();
        seen.okEnabled = dialog->getOKButton()->getEnabled()->get();
        seen.cancel = dialog->getCancelButton()->getText()->toStdString();
        seen.cancelShown = dialog->getCancelButton()->getVisible()->get() &&
                           dialog->getCancelButton()->getParent() != nullptr;
        seen.closeButton = dialog->getCloseButtonEnabled()->get();
        const zebMath::cDimension2<int>* minimum = dialog->getHTMLPane()->getUserMinimumSize();
        seen.width = minimum->x;
        seen.height = minimum->y;
        seen.scriptObjects = dialog->getHTMLPane()->getJavascriptObjects()->size();
        const zebMath::cInset<int>* inset = dialog->getInset();
        seen.inset = std::to_string(inset->x) + " " + std::to_string(inset->y) + " " + std::to_string(inset->z) +
                     " " + std::to_string(inset->w);
        for (int i = 0; i < dialog->getButtonArea()->getComponents()->size(); ++i)
            if (auto* button = dynamic_cast<zebUI::cButton*>(dialog->getButtonArea()->getComponents()->get(i)))
                if (button->getActionCommand()->equals(cString(cEULADialog::SAVE_COMMAND)) &&
                    button->getConstraint() == zebUI::cBorderLayoutLocation::WEST.get())
                    seen.save = button->getText()->toStdString();
        std::function<void(zebUI::cContainer*)> checkTitles = [&](zebUI::cContainer* area) {
            for (int i = 0; i < area->getComponents()->size(); ++i) {
                zebUI::cComponent* component = area->getComponents()->get(i);
                auto* button = dynamic_cast<zebUI::cButton*>(component);
                auto* peer = button != nullptr ? dynamic_cast<zebUI::cNativeButton*>(button->getNativeComponent()) : nullptr;
                if (peer != nullptr && peer->getButtonView() != nullptr &&
                    button->getBounds()->getSize()->x < peer->getButtonView()->cell()->cellSize().width)
                    seen.clipped.push_back(button->getText()->toStdString());
                if (auto* inner = dynamic_cast<zebUI::cContainer*>(component))
                    checkTitles(inner);
            }
        };
        checkTitles(dialog->getButtonArea());
        pressCancel(dialog);
    };
    sSeen eula, news;
    ask(agreement, [&](cHashedContentDialog* d) { look(d, eula); });
    ask(whatsNew, [&](cHashedContentDialog* d) { look(d, news); });
    EXPECT_EQ(eula.title, localizedText(443).toStdString());
    EXPECT_EQ(eula.ok, localizedText(441).toStdString());
    EXPECT_TRUE(eula.okEnabled);
    EXPECT_EQ(eula.cancel, localizedText(442).toStdString());
    EXPECT_TRUE(eula.cancelShown);
    EXPECT_EQ(eula.save, localizedText(440).toStdString());
    EXPECT_EQ(eula.clipped, std::vector<std::string>{});
    EXPECT_EQ(eula.width, 600);
    EXPECT_EQ(eula.height, 420);
    EXPECT_EQ(eula.inset, "20 8 20 16");
    EXPECT_TRUE(eula.closeButton);
    EXPECT_EQ(eula.scriptObjects, 0);

    EXPECT_EQ(news.title, localizedText(511).toStdString());
    EXPECT_TRUE(news.okEnabled);
    EXPECT_FALSE(news.cancelShown);
    EXPECT_EQ(news.save, "");
    EXPECT_EQ(news.clipped, std::vector<std::string>{});
    EXPECT_EQ(news.width, 500);
    EXPECT_EQ(news.height, 520);
    EXPECT_FALSE(news.closeButton);
    EXPECT_EQ(news.scriptObjects, 1);
    EXPECT_EQ(whatsNew->getHTMLPane()->getJavascriptObjects()->get(0), whatsNew->getJavascriptAPI());

    // The bundle's own documents, made at build time, are where the dialogs look.
    tPointer<cEULADialog> bundled(new cEULADialog());
    EXPECT_TRUE(zebIO::cFile(*bundled->getContentPath()).exists());
    EXPECT_EQ(readDocument(bundled->getPDFPath()->toString().toStdString()).rfind("%PDF-", 0), 0u);
    tPointer<cWhatsNewDialog> bundledNews(new cWhatsNewDialog());
    EXPECT_TRUE(zebIO::cFile(*bundledNews->getContentPath()).exists());
}

TEST_F(HashedContentDialogTest, SavingTheAgreementCopiesItsPDFReplacingAChosenFileAndReportsAFailure)
{
    // With the error routing of a run, so that the failure reaches an alert.
    ASSERT_EQ(run(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    zebUtilities::cPreferences::getApplicationPreferences()->setObject(cString("EULAHash"), nullptr);
    answers->clear();
    write(folder + "terms.pdf", "%PDF-1.5 the terms");
    tPointer<cEULADialog> agreement(dialogOn(new cEULADialog(), "agreement.html", "<p>Terms</p>"));
    agreement->setPDFPath(zebIO::cUNCPath(zebCore::cStringBase(folder + "terms.pdf")));
    const std::string fresh = folder + "saved/new.pdf";
    const std::string existing = folder + "old.pdf";
    write(existing, "an older file the user chose to replace");
    const std::string impossible = folder + "not-a-folder/x.pdf";
    write(folder + "not-a-folder", "a file where a folder would be");
    answers->pushPanel({fresh});
    answers->pushPanel({existing});
    // The save panel's cancel: nothing is written.
    answers->push(zebPlatform::KitAlertResponse::SECOND_BUTTON);
    answers->pushPanel({impossible});
    std::vector<bool> saved;
    std::size_t alertsBefore = 0;
    ask(agreement, [&](cHashedContentDialog* dialog) {
        auto* eula = dynamic_cast<cEULADialog*>(dialog);
        for (int i = 0; i < 4; ++i) {
            if (i == 3)
                alertsBefore = answers->shown().size();
            saved.push_back(eula->saveAsPDF());
            EXPECT_TRUE(dialog->getDisplayable()->get()) << "the dialog stays open";
        }
        pressCancel(dialog);
    });
    EXPECT_EQ(saved, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(readDocument(fresh), "%PDF-1.5 the terms");
    EXPECT_EQ(readDocument(existing), "%PDF-1.5 the terms");
    EXPECT_FALSE(std::filesystem::exists(impossible));
    ASSERT_EQ(answers->shown().size(), alertsBefore + 1);
    EXPECT_EQ(answers->shown().back().informativeText, localizedText(shellTexts::PDF_NOT_SAVED).toStdString());
    // Saved and then declined: the copies stay, the agreement is still declined.
    EXPECT_EQ(stored("EULAHash"), "none");
}

// Where no page can be shown, each dialog shows its document's text without the markup, in a
// scrolling text view in place of the pane: what Return confirms was shown. The agreement's
// PDF is saved as ever.
TEST_F(HashedContentDialogTest, WhereNoPageCanBeShownTheDocumentsTextIsShownInsteadAndThatIsConfirmed)
{
    auto engine = std::make_shared<zebPlatform::ModelWebEngine>();
    engine->setShowsPages(false);
    zebPlatform::WebEngine::setCurrent(engine);
    write(folder + "terms.pdf", "%PDF-1.5 the terms");
    const std::string document = "<!DOCTYPE html><html><head><title>Terms</title><style>p { margin: 0 }</style></head>"
                                 "<body><h1>The agreement</h1>\n<p>First   &amp;\n last.</p><p>Second</p></body></html>";
    struct sCase
    {
        const char* key;
        cHashedContentDialog* dialog;
    } cases[] = {
        {"EULAHash", dialogOn(new cEULADialog(), "agreement.html", document)},
        {"WhatsNewHash", dialogOn(new cWhatsNewDialog(), "news.html", document)},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.key);
        tPointer<cHashedContentDialog> dialog(c.dialog);
        auto* eula = dynamic_cast<cEULADialog*>(dialog.get());
        if (eula != nullptr)
            eula->setPDFPath(zebIO::cUNCPath(zebCore::cStringBase(folder + "terms.pdf")));
        std::string shown;
        bool onScreen = false;
        const bool answer = hashedContentTest::whileModal(
            [&] { return dialog->getDisplayable()->get(); },
            [&] {
                EXPECT_EQ(dialog->getHTMLPane(), nullptr) << "a pane that can only say why it shows nothing";
                if (zebUI::cTextView* text = dialog->getTextView()) {
                    shown = text->getText()->toStdString();
                    const zebUI::cNativeComponent* peer = text->getNativeComponent();
                    onScreen = peer != nullptr && peer->getNativeView() && peer->getNativeView()->window() != nullptr;
                }
                if (eula != nullptr) {
                    EXPECT_TRUE(eula->savePDFTo(zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(folder + "saved.pdf")))));
                }
                hashedContentTest::keyInModalWindow("\r");
            },
            [&] { return dialog->showIfChanged(); });
        settle();
        EXPECT_TRUE(answer);
        EXPECT_EQ(shown, "The agreement\n\nFirst & last.\n\nSecond");
        EXPECT_TRUE(onScreen) << "the text view is not in the dialog's window";
        tPointer<cString> digest(cHashedContentDialog::getContentHash(*dialog->getContentPath()));
        EXPECT_EQ(stored(c.key), digest->toStdString());
        if (eula != nullptr) {
            EXPECT_EQ(readDocument(folder + "saved.pdf"), "%PDF-1.5 the terms");
        }
    }
    zebPlatform::WebEngine::setCurrent(nullptr);
}

// A document whose elements nest deeper than the reader's tree goes is shown whole, the deep
// part as flat text with its blocks apart; as nothing of it is left out, no note says it was cut
// (one follows only a text the reader could not take in whole).
TEST_F(HashedContentDialogTest, ADocumentNestedDeeperThanTheReaderGoesIsShownWholeWithoutANote)
{
    auto engine = std::make_shared<zebPlatform::ModelWebEngine>();
    engine->setShowsPages(false);
    zebPlatform::WebEngine::setCurrent(engine);
    std::string deep = "<p>Terms</p>";
    for (int i = 0; i < 300; ++i)
        deep += "<div>";
    deep += "nested too deep<p>and apart";
    tPointer<cEULADialog> dialog(dialogOn(new cEULADialog(), "agreement.html", deep));
    std::string shown = "none";
    hashedContentTest::whileModal(
        [&] { return dialog->getDisplayable()->get(); },
        [&] {
            if (zebUI::cTextView* text = dialog->getTextView())
                shown = text->getText()->toStdString();
            pressCancel(dialog);
        },
        [&] { return dialog->showIfChanged(); });
    settle();
    EXPECT_EQ(shown, "Terms\n\nnested too deep\n\nand apart");
    EXPECT_NE(localizedText(shellTexts::DOCUMENT_CUT).toStdString(), std::to_string(shellTexts::DOCUMENT_CUT));
    zebPlatform::WebEngine::setCurrent(nullptr);
}

// Where the pane ends up showing nothing of the document, its load failed or the web engine's
// process ended while the dialog was up, the document's text takes the pane's place, and that
// is what Return confirms. A link of the document that fails leaves the document shown.
TEST_F(HashedContentDialogTest, APaneThatCannotShowTheDocumentGivesWayToItsText)
{
    enum class eLoss
    {
        LOAD_FAILED,
        PROCESS_ENDED,
        LINK_FAILED,
    };
    struct sCase
    {
        const char* name;
        const char* key;
        eLoss loss;
        bool textShown;
        // The file replaced by another document while the dialog is up.
        bool replaced = false;
    } cases[] = {
        {"the agreement's load failed", "EULAHash", eLoss::LOAD_FAILED, true},
        {"What's New's load failed", "WhatsNewHash", eLoss::LOAD_FAILED, true},
        {"the agreement's web process ended", "EULAHash", eLoss::PROCESS_ENDED, true},
        {"What's New's web process ended", "WhatsNewHash", eLoss::PROCESS_ENDED, true},
        {"a link of the agreement failed", "EULAHash", eLoss::LINK_FAILED, false},
        // The text shown is that of the bytes whose digest is stored: those read when asked.
        {"the agreement replaced, then its load failed", "EULAHash", eLoss::LOAD_FAILED, true, true},
        {"What's New replaced, then its web process ended", "WhatsNewHash", eLoss::PROCESS_ENDED, true, true},
    };
    const std::string document = "<h1>Terms</h1><p>It&rsquo;s &copy; Halvane&trade;</p>";
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        zebUtilities::cPreferences::getApplicationPreferences()->setObject(cString(c.key), nullptr);
        auto engine = std::make_shared<zebPlatform::ModelWebEngine>();
        zebPlatform::WebEngine::setCurrent(engine);
        tPointer<cHashedContentDialog> dialog(
            std::string(c.key) == "EULAHash" ? dialogOn<cHashedContentDialog>(new cEULADialog(), "agreement.html", document)
                                             : dialogOn<cHashedContentDialog>(new cWhatsNewDialog(), "news.html", document));
        const std::string address = dialog->getContentPath()->toURIString().toStdString();
        const std::string path = dialog->getContentPath()->toFileSystemPath();
        tPointer<cString> digest(cHashedContentDialog::getContentHash(*dialog->getContentPath()));
        if (c.loss != eLoss::LOAD_FAILED)
            engine->setPage(address, {document});
        std::string shown = "none";
        bool paneKept = false;
        bool onScreen = false;
        const bool answer = hashedContentTest::whileModal(
            [&] { return dialog->getHTMLPane() != nullptr && dialog->getDisplayable()->get(); },
            [&] {
                zebUI::cNativeHTMLPane* peer = dialog->getHTMLPane()->getNativeHTMLPane();
                auto* view = dynamic_cast<zebPlatform::ModelWebView*>(peer != nullptr ? peer->getWebView() : nullptr);
                ASSERT_NE(view, nullptr);
                ASSERT_TRUE(view->hasPendingLoad()) << "the document was not asked for";
                if (c.replaced)
                    write(path, "<p>Other terms</p>");
                EXPECT_EQ(view->finishLoad(), c.loss != eLoss::LOAD_FAILED);
                if (c.loss == eLoss::PROCESS_ENDED) {
                    settle();
                    EXPECT_NE(dialog->getHTMLPane(), nullptr) << "the document was shown";
                    view->endWebProcess();
                } else if (c.loss == eLoss::LINK_FAILED) {
                    view->navigateFromScript(address + ".missing.html");
                    EXPECT_FALSE(view->finishLoad());
                }
                // The pane gives way once the engine's call has returned: a posted call.
                if (c.textShown)
                    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return dialog->getTextView() != nullptr; },
                                                                      std::chrono::seconds(20)))
                        << "waited 20 s in vain for the text view to take the pane's place";
                else
                    settle();
                paneKept = dialog->getHTMLPane() != nullptr;
                if (zebUI::cTextView* text = dialog->getTextView()) {
                    shown = text->getText()->toStdString();
                    const zebUI::cNativeComponent* textPeer = text->getNativeComponent();
                    onScreen = textPeer != nullptr && textPeer->getNativeView() &&
                               textPeer->getNativeView()->window() != nullptr;
                }
                hashedContentTest::keyInModalWindow("\r");
            },
            [&] { return dialog->showIfChanged(); });
        settle();
        EXPECT_TRUE(answer);
        EXPECT_EQ(paneKept, !c.textShown);
        EXPECT_EQ(shown, c.textShown ? "Terms\n\nIt\u2019s \u00A9 Halvane\u2122" : "none");
        EXPECT_EQ(onScreen, c.textShown) << "the text view is not in the dialog's window";
        ASSERT_NE(digest, nullptr);
        EXPECT_EQ(stored(c.key), digest->toStdString());
        zebPlatform::WebEngine::setCurrent(nullptr);
    }
}
