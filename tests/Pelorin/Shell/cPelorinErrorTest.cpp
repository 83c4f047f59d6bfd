// Application errors and the error routing of the run method: the errors' texts and copies,
// the filter that lets only them through, and the path of any error to the console and of an
// application error on to an alert titled with the application's name; the lesson view's
// messages among them.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Application/cErrorType.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "Pelorin/support/LessonsTestSupport.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/Web/ModelWebEngine.h"
#include "UI/HTML/cHTMLPane.h"

using Pelorin::cPelorinError;
using Pelorin::cPelorinErrorFilter;
using zebCore::cErrorType;
using zebCore::cString;
using zebTypes::tPointer;

namespace pelorinErrorTest {

std::string localized(int id)
{
    return tPointer<cString>(zebCore::cNativeLocalization::getLocalizedString(id))->toStdString();
}

// An application error of a class of its own.
class cDatasetError : public cPelorinError
{
public:
    ZEB_DECLARE_CLASS(cDatasetError)
    cDatasetError()
        : cPelorinError(nullptr, cErrorType::ZEB_ERROR, cString("dataset"), cString())
    {
    }
};

// Makes and sends errors, as any part of the program does.
class cRaiser : public zebCore::cErrorProducer
{
public:
    void raise(zebCore::cError* error) { fireError(error, false); }
};

class ErrorRoutingTest : public pelorinTest::ApplicationFixture
{
protected:
    void TearDown() override
    {
        reset();
        zebPlatform::WebEngine::setCurrent(nullptr);
        ApplicationFixture::TearDown();
    }
    // The program run on the model web engine, and its lesson view (null without one).
    Pelorin::cLessonView* runWithLessonView()
    {
        zebPlatform::WebEngine::setCurrent(engine);
        if (run() != zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get() || application->getUIManager() == nullptr)
            return nullptr;
        return application->getUIManager()->getControlArea()->getLessonView();
    }
    std::shared_ptr<zebPlatform::ModelWebEngine> engine = std::make_shared<zebPlatform::ModelWebEngine>();
};

} // namespace pelorinErrorTest

ZEB_DEFINE_CLASS(pelorinErrorTest::cDatasetError, ZEB_NO_FACTORY, Pelorin::cPelorinError)

using pelorinErrorTest::ErrorRoutingTest;
using pelorinErrorTest::localized;

TEST(PelorinErrorTest, TextsComeFromTheMessageNumbersOrAreTakenAsGiven)
{
    tPointer<zebCore::cEventProducer> source(new zebCore::cEventProducer());
    tPointer<cPelorinError> numbered(new cPelorinError(source, cErrorType::ZEB_FATAL_ERROR, 424, 423));
    EXPECT_EQ(numbered->getMessage().toStdString(), localized(424));
    EXPECT_EQ(numbered->getDetails().toStdString(), localized(423));
    EXPECT_NE(localized(424), "424") << "the bundle has the text";
    EXPECT_EQ(numbered->getCode(), -1);
    EXPECT_EQ(numbered->getSource(), source.get());
    EXPECT_EQ(numbered->toString().toStdString(), localized(424));
    tPointer<cPelorinError> noDetails(new cPelorinError(source, cErrorType::ZEB_FATAL_ERROR, 392, -1));
    EXPECT_TRUE(noDetails->getDetails().isEmpty());
    tPointer<cPelorinError> texts(new cPelorinError(source, cErrorType::ZEB_ERROR, cString("Cannot access index"),
                                                    cString()));
    EXPECT_EQ(texts->getMessage().toStdString(), "Cannot access index");
    EXPECT_TRUE(texts->getDetails().isEmpty());
    EXPECT_EQ(texts->getCode(), -1);
    // Not made by name.
    EXPECT_FALSE(cPelorinError::ZEB_CLASS->isInstantiable());
}

TEST(PelorinErrorTest, ACloneIsAnApplicationErrorWithEveryValue)
{
    tPointer<cPelorinError> error(new cPelorinError(nullptr, cErrorType::ZEB_WARNING, cString("Older lesson"),
                                                    cString("Replace it?")));
    error->setCode(7);
    error->setHandled(true);
    tPointer<zebCore::cError> copy(error->clone());
    ASSERT_TRUE(copy->isInstanceOf(cPelorinError::ZEB_CLASS));
    EXPECT_EQ(copy->getType(), cErrorType::ZEB_WARNING.get());
    EXPECT_EQ(copy->getMessage().toStdString(), "Older lesson");
    EXPECT_EQ(copy->getDetails().toStdString(), "Replace it?");
    EXPECT_EQ(copy->getCode(), 7);
    EXPECT_TRUE(copy->isHandled());
}

TEST(PelorinErrorTest, OnlyApplicationErrorsAndTheirSubclassesPassTheFilter)
{
    tPointer<cPelorinErrorFilter> filter(new cPelorinErrorFilter());
    EXPECT_TRUE(filter->isActive());
    tPointer<zebCore::cError> plain(new zebCore::cError(nullptr, cErrorType::ZEB_FATAL_ERROR, cString("x"),
                                                        cString()));
    tPointer<zebCore::cError> application(new cPelorinError(nullptr, cErrorType::ZEB_INFORMATION, cString("y"),
                                                            cString()));
    tPointer<zebCore::cError> subclass(new pelorinErrorTest::cDatasetError());
    EXPECT_FALSE(filter->accept(plain));
    EXPECT_TRUE(filter->accept(application));
    EXPECT_TRUE(filter->accept(subclass));
    EXPECT_FALSE(filter->accept(nullptr));
    EXPECT_TRUE(cPelorinErrorFilter::ZEB_CLASS->isInstantiable());
}

TEST_F(ErrorRoutingTest, EveryErrorReachesTheConsoleAndOnlyApplicationErrorsAnAlert)
{
    ASSERT_EQ(run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    showMainWindow();
    console.clear();
    answers->clear();
    // A producer made after the run method reports to the chain by itself.
    tPointer<pelorinErrorTest::cRaiser> raiser(new pelorinErrorTest::cRaiser());
    struct sCase
    {
        zebCore::cError* error;
        bool alert;
        std::string headline;
        std::string body;
    };
    const sCase cases[] = {
        {new zebCore::cError(raiser, cErrorType::ZEB_FATAL_ERROR, cString("Internal"), cString()), false, "", ""},
        {new cPelorinError(raiser, cErrorType::ZEB_INFORMATION, cString("No structures to output"), cString()),
         true, "Pelorin", "No structures to output"},
        {new cPelorinError(raiser, cErrorType::ZEB_FATAL_ERROR, 424, 423), true, localized(423), localized(424)},
        {new cPelorinError(raiser, cErrorType::ZEB_ERROR, 392, -1), true, "Pelorin", localized(392)},
    };
    for (const sCase& c : cases) {
        console.clear();
        answers->clear();
        raiser->raise(c.error);
        ASSERT_EQ(console.size(), 1u) << c.error->getMessage().toStdString();
        EXPECT_EQ(console[0], c.error->getMessage().toStdString());
        ASSERT_EQ(answers->shown().size(), c.alert ? 1u : 0u) << c.error->getMessage().toStdString();
        if (c.alert) {
            EXPECT_EQ(answers->shown()[0].messageText, c.headline);
            EXPECT_EQ(answers->shown()[0].informativeText, c.body);
        }
    }
    // The application's own producer, made before the chain, reports to it as well.
    console.clear();
    application->fireError(cString("Of the application"));
    EXPECT_EQ(console, (std::vector<std::string>{"Of the application"}));
}

// What the lesson view tells (Copy Page Address's information, a link it refuses) reaches the
// user as an alert of the message's level, besides the console.
TEST_F(ErrorRoutingTest, TheLessonViewsMessagesReachTheUserAsAlertsOfTheirLevel)
{
    Pelorin::cLessonView* view = runWithLessonView();
    ASSERT_NE(view, nullptr);
    const std::string address = "https://lessons.example.org/a%20b.html";
    engine->setPage(address, {"<html><body>A</body></html>"});
    view->getHTMLPane()->loadURL(new zebIO::cURI(cString(address)));
    engine->settle();
    ASSERT_EQ(view->getCurrentURI().toString().toStdString(), address);
    const zebIO::cURI script(cString("javascript:alert(1)"));
    struct sCase
    {
        const char* what;
        std::function<void()> act;
        zebPlatform::KitAlertStyle style;
        std::string body;
    };
    const sCase cases[] = {
        {"Copy Page Address", [&] { view->copyCurrentAddress(); }, zebPlatform::KitAlertStyle::INFORMATIONAL,
         localized(365) + "\n\nhttps://lessons.example.org/a b.html"},
        {"a link that would run script", [&] { view->openLink(script); }, zebPlatform::KitAlertStyle::CRITICAL,
         Pelorin::cLessonView::getRefusal(script).toStdString()},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        console.clear();
        answers->clear();
        c.act();
        EXPECT_EQ(console, std::vector<std::string>{c.body});
        ASSERT_EQ(answers->shown().size(), 1u);
        EXPECT_EQ(answers->shown()[0].messageText, "Pelorin");
        EXPECT_EQ(answers->shown()[0].informativeText, c.body);
        EXPECT_EQ(answers->shown()[0].alertStyle, c.style);
    }
}

// A page made for a newer version of the program: its script, and the body that tells it from
// another such page.
std::string newerPage(const std::string& body)
{
    return "<html><head><script language=\"PLNScript\" type=\"text/PLNScript\">\n<!--\n<![CDATA[\n"
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PelorinScript>"
           "<String property=\"version\" value=\"9\"/><String property=\"compatible version\" value=\"9\"/>"
           "</PelorinScript>\n]]>\n//-->\n</script></head><body>" +
           body + "</body></html>";
}

// A page made for a newer version of the program, loaded again and again (as a page that
// reloads itself is, with its own query or place each time): the warning shows in one alert
// for the page, whatever its query, and reaches the console at every load; a page of another
// site has its own alert.
TEST_F(ErrorRoutingTest, APageMadeForANewerVersionWarnsInOneAlertAndOnTheConsoleAtEveryLoad)
{
    Pelorin::cLessonView* view = runWithLessonView();
    ASSERT_NE(view, nullptr);
    const std::string address = "https://lessons.example.org/newer.html";
    const std::string other = "https://other.example.org/other.html";
    const std::vector<std::string> loads = {address, address, address + "?1", address + "?2#part",
                                            "https://LESSONS.example.org/newer.html?3", other, other + "?4", address + "?5"};
    for (const std::string& load : loads) {
        const std::string served = load.substr(0, load.find('#'));
        engine->setPage(served, {newerPage(served.find("other") != std::string::npos ? "other" : "newer"), "UTF-8", {}});
    }
    console.clear();
    answers->clear();
    for (const std::string& load : loads) {
        view->getHTMLPane()->loadURL(new zebIO::cURI(cString(load)));
        engine->settle();
        ASSERT_EQ(view->getCurrentURI().toString().toStdString(), load);
    }
    EXPECT_EQ(console, std::vector<std::string>(loads.size(), localized(341)));
    ASSERT_EQ(answers->shown().size(), 2u);
    EXPECT_EQ(answers->shown()[0].informativeText, localized(341));
    EXPECT_EQ(answers->shown()[1].informativeText, localized(341));
    EXPECT_FALSE(view->getHasStates()->get());
}

// One page warns in one alert however its address is written: with path parameters or a path
// after its own (as a server may serve it), a letter escaped, a slash doubled, or, on a server
// that makes it anew at each load, its query or its path parameters; the pages of an installed
// lesson are the lesson's. Any other page is its site's (scheme, host and port): another page of
// a site warned already has no alert, a page of another site, port or scheme has one, as has
// another lesson's. A page that sends itself from site to site brings a few alerts, not one a
// load. The console hears every load.
TEST_F(ErrorRoutingTest, APageMadeForANewerVersionWarnsOnceHoweverItsAddressIsWritten)
{
    // An installed lesson (its page, and a second one) for each of two lessons.
    const std::filesystem::path manifest =
        tPointer<zebIO::cUNCPath>(Pelorin::cLessonManager::getDefaultManifestPath())->toFileSystemPath();
    lessonsTest::writeManifest(manifest, {lessonsTest::lesson("com.example.heart", "Heart"),
                                          lessonsTest::lesson("com.example.lungs", "Lungs")});
    const std::filesystem::path heart = manifest.parent_path() / "com" / "example" / "heart";
    const std::filesystem::path lungs = manifest.parent_path() / "com" / "example" / "lungs";
    lessonsTest::writeFile(heart / "index.html", newerPage("heart"));
    lessonsTest::writeFile(heart / "more" / "b.html", newerPage("heart b"));
    lessonsTest::writeFile(lungs / "index.html", newerPage("lungs"));
    Pelorin::cLessonView* view = runWithLessonView();
    ASSERT_NE(view, nullptr);

    const std::string site = "https://lessons.example.org/";
    const std::string heartPage = lessonsTest::fileURL(heart / "index.html");
    const std::string heartFolder = heartPage.substr(0, heartPage.size() - std::string("index.html").size());
    using tLoads = std::vector<std::pair<std::string, std::string>>; // address, document served there
    struct sCase
    {
        const char* name;
        tLoads loads;
        // The alerts shown; -1: some, fewer than the loads.
        int alerts;
    };
    tLoads spellings;
    for (const char* part : {";1", ";2", ";3", ";4", "/1", "/2", "/3", "/4"})
        spellings.emplace_back(site + "newer.html" + part, newerPage("newer"));
    spellings.emplace_back(site + "%6Eewer.html", newerPage("newer"));
    spellings.emplace_back("https://lessons.example.org//newer.html", newerPage("newer"));
    // A server that writes the time into the page, loaded again with its own path parameters.
    tLoads timed;
    for (int load = 1; load <= 20; ++load)
        timed.emplace_back("http://127.0.0.1:8080/clock.html;" + std::to_string(load),
                           newerPage("the time " + std::to_string(load)));
    tLoads hosts;
    for (int host = 1; host <= 20; ++host)
        hosts.emplace_back("https://h" + std::to_string(host) + ".example.net/newer.html",
                           newerPage("host " + std::to_string(host)));
    const sCase cases[] = {
        {"a page of a site, its address written in ten ways", spellings, 1},
        {"a page a server makes anew at each load, its query its own",
         {{"https://count.example.org/count.html?1", newerPage("count 1")},
          {"https://count.example.org/count.html?2", newerPage("count 2")},
          {"https://count.example.org/count.html?3", newerPage("count 3")}},
         1},
        {"a page a server makes anew at each load, its path parameters its own", timed, 1},
        {"other pages of a site warned already, its host in capitals, its own port written, a user named",
         {{site + "other.html", newerPage("other")},
          {"https://LESSONS.Example.ORG/third.html", newerPage("third")},
          {"https://lessons.example.org:443/fourth.html", newerPage("fourth")},
          {"https://reader@lessons.example.org/fifth.html", newerPage("fifth")}},
         0},
        {"the site on another port", {{"https://lessons.example.org:8443/newer.html", newerPage("newer")}}, 1},
        {"the site by another scheme", {{"http://lessons.example.org/newer.html", newerPage("newer")}}, 1},
        {"the pages of an installed lesson, however their addresses are written",
         {{heartPage, newerPage("heart")},
          {heartFolder + "%69ndex.html", newerPage("heart")},
          {heartFolder + "more//b.html", newerPage("heart b")},
          {heartFolder + "more/b.html;1", newerPage("heart b")}},
         1},
        {"another lesson's page", {{lessonsTest::fileURL(lungs / "index.html"), newerPage("lungs")}}, 1},
        {"a page that sends itself from site to site", hosts, -1},
    };
    for (const sCase& c : cases)
        for (const auto& [address, document] : c.loads)
            engine->setPage(address, {document, "UTF-8", {}});
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        console.clear();
        answers->clear();
        for (const auto& [address, document] : c.loads) {
            view->getHTMLPane()->loadURL(new zebIO::cURI(cString(address)));
            engine->settle();
            ASSERT_EQ(view->getCurrentURI().toString().toStdString(), address);
        }
        EXPECT_EQ(console, std::vector<std::string>(c.loads.size(), localized(341)));
        if (c.alerts >= 0) {
            EXPECT_EQ(answers->shown().size(), std::size_t(c.alerts));
        } else {
            EXPECT_GE(answers->shown().size(), 1u);
            EXPECT_LT(answers->shown().size(), c.loads.size() / 2);
        }
        for (const zebPlatform::KitAlert& alert : answers->shown())
            EXPECT_EQ(alert.informativeText, localized(341));
    }
}
