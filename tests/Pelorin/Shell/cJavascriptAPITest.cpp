// "PelorinAPI": its eleven functions in their order, the product's answers (JSON members in
// key order), the installed lessons without a lesson manager's list, the OpenGL information,
// the stored information date (kept across a restart), calls with the wrong number of arguments,
// the note in verbose mode, and the pages it is offered to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Graphics/Rendering/cGLCapabilities.h"
#include "Pelorin/Shell/cJavascriptAPI.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cNativeHTMLPane.h"

using namespace Pelorin;
using zebCore::cString;
using zebTypes::tPointer;

namespace javascriptAPITest {

// Starts the whole application through the shared fixture, then puts questions to the script
// interface by function name and compares the answers as text. SetUp needs a successful run before
// the interface object is made, and TearDown lets that object go before the application. The tests
// reach the functions through call(), which builds the argument list, picks the way in and
// flattens the answer to a string. Tests that need a restart repeat the same order by hand: drop
// api, reset(), run() again, make a new api.
class JavascriptAPITest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        // A fatal failure here leaves SetUp at once, so api stays null and the test body is
        // skipped, while TearDown still runs.
        ASSERT_EQ(run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
        api = new cJavascriptAPI();
    }
    void TearDown() override
    {
        api = nullptr;
        ApplicationFixture::TearDown();
    }
    // The answer's text form, "null" for none.
    std::string call(const char* name, std::vector<zebCore::cObject*> arguments = {}, bool none = true)
    {
        // The list stays null when there are no arguments and none is left at true; passing false
        // gives an empty list instead, so both forms of "no arguments" can be sent.
        tPointer<zebCore::cArrayList<zebCore::cObject*>> list;
        if (!none || !arguments.empty()) {
            list = new zebCore::cArrayList<zebCore::cObject*>(0);
            for (zebCore::cObject* argument : arguments)
                list->add(argument);
        }
        // A known name goes through callFunction with the function found; an unknown one, such as
        // "launchMissiles", has no function object and goes through invoke by its name.
        zebUI::cJavascriptFunction* function = api->getFunction(cString(name));
        tPointer<zebCore::cObject> answer(function != nullptr ? api->callFunction(function, list) : api->invoke(cString(name), list));
        // A missing answer becomes "null" and an empty text stays "", so the cases below can tell
        // "no answer" from "an empty answer".
        return answer ? answer->toString().toStdString() : "null";
    }

    tPointer<cJavascriptAPI> api;
};

} // namespace javascriptAPITest

using javascriptAPITest::JavascriptAPITest;

TEST_F(JavascriptAPITest, ItIsPelorinAPIWithElevenFunctionsInOrder)
{
    EXPECT_EQ(api->getName().toStdString(), "PelorinAPI");
    std::vector<std::string> names;
    for (int i = 0; i < api->getFunctions()->size(); ++i)
        names.push_back(api->getFunctions()->get(i)->getName().toStdString());
    // Comparing the whole vectors checks number, names and order in one step; a function added,
    // removed or moved has to be changed here too.
    EXPECT_EQ(names, (std::vector<std::string>{"getProduct", "getProductIdentifier", "getProductName",
                                                "getProductVersion", "getInstalledLessons", "getInstalledLessonCount",
                                                "getInstalledLessonNameWithIndex", "goToInstalledLessonWithIndex",
                                                "getOpenGLInfo", "getOpenGLInfoDate", "setOpenGLInfoDate"}));
    EXPECT_TRUE(cJavascriptAPI::ZEB_CLASS->isInstantiable());
}

TEST_F(JavascriptAPITest, TheProductAndTheLessonsAreAnswered)
{
    // The version is read from the class and reused in the expected answers, so a new version
    // number needs no change here; just its form is fixed, three parts parted by two dots.
    const std::string version = cJavascriptAPI::getProductVersion().toStdString();
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
    struct sCase
    {
        const char* function;
        std::vector<zebCore::cObject*> arguments;
        std::string answer;
    };
    // The raw string ends right before the version, and the ordinary string after it closes the
    // quote and the object: with 1.2.3 the text ends in "version": "1.2.3"}. With no lessons
    // installed, -1 and 0 are both out of range and give an empty text, not "null", while the jump
    // to a lesson answers "false".
    const sCase cases[] = {
        {"getProduct", {}, R"({"identifier": "net.halvane.Pelorin-Pro", "name": "Pelorin", "version": ")" + version + "\"}"},
        {"getProductIdentifier", {}, "net.halvane.Pelorin-Pro"},
        {"getProductName", {}, "Pelorin"},
        {"getProductVersion", {}, version},
        // The lesson manager has no installed lessons.
        {"getInstalledLessons", {}, "[]"},
        {"getInstalledLessonCount", {}, "0"},
        {"getInstalledLessonNameWithIndex", {new zebCore::cNumber<int>(-1)}, ""},
        {"getInstalledLessonNameWithIndex", {new zebCore::cNumber<int>(0)}, ""},
        {"goToInstalledLessonWithIndex", {new zebCore::cNumber<int>(0)}, "false"},
        // Another number of arguments than the function takes, and unknown functions.
        {"getProduct", {new cString("x")}, "null"},
        {"getProductName", {new zebCore::cBoolean(true)}, "null"},
        {"getInstalledLessonNameWithIndex", {}, "null"},
        {"launchMissiles", {}, "null"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(call(c.function, c.arguments), c.answer) << c.function;
}

TEST_F(JavascriptAPITest, TheOpenGLInformationAndItsDateArePersisted)
{
    cOptions* options = cOptions::getInstance();
    // The run in SetUp must already have stored the capabilities, since getOpenGLInfo is answered
    // from this option; without them the member checks below would look into the text "null".
    ASSERT_NE(options->getGLCapabilitiesOption(cOptionType::GL_GRAPHICS_CAPABILITIES), nullptr);
    const std::string info = call("getOpenGLInfo");
    // The names are searched with their quotes and the values are left open, because those depend
    // on the machine the test runs on.
    for (const char* member : {"\"card memory\"", "\"detailed report\"", "\"renderer\"", "\"shading version\"", "\"version\""})
        EXPECT_NE(info.find(member), std::string::npos) << member;
    // The second pattern also fits the end of "shading version", and find gives the first hit, so
    // "card memory" has to stand before both version members.
    EXPECT_LT(info.find("card memory"), info.find("version\":"));
    // The option is read at the time of the call, so taking it away changes the answer at once,
    // with the same api object.
    options->setOption(cOptionType::GL_GRAPHICS_CAPABILITIES, nullptr);
    EXPECT_EQ(call("getOpenGLInfo"), "null");

    EXPECT_EQ(call("getOpenGLInfoDate"), "null");
    // The setter answers "null" whether it stores or refuses, so the getter after it is what shows
    // the result: two arguments are refused and the date stays unset.
    EXPECT_EQ(call("setOpenGLInfoDate", {new cString("2026-12-19"), new cString("extra")}), "null");
    EXPECT_EQ(call("getOpenGLInfoDate"), "null");
    EXPECT_EQ(call("setOpenGLInfoDate", {new cString("2026-12-19")}), "null");
    EXPECT_EQ(call("getOpenGLInfoDate"), "2026-12-19");
    // Not a text: the empty text is stored.
    EXPECT_EQ(call("setOpenGLInfoDate", {new zebCore::cNumber<int>(3)}), "null");
    EXPECT_EQ(call("getOpenGLInfoDate"), "");
    // The last value before the restart must not be empty, or an answer read back from the file
    // would look like the empty text stored just before.
    EXPECT_EQ(call("setOpenGLInfoDate", {new cString("again")}), "null");
    // After a restart the stored date is read from the file.
    api = nullptr;
    reset();
    // Without this the preferences still in memory could answer after the restart, and the test
    // would not show that the date reached the file.
    zebUtilities::cPreferences::forgetPreferences();
    ASSERT_EQ(run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    api = new cJavascriptAPI();
    EXPECT_EQ(call("getOpenGLInfoDate"), "again");
}

TEST_F(JavascriptAPITest, CallsAreNotedInVerboseModeOnly)
{
    // The run in SetUp may have written to the console already; clearing it leaves just what the
    // call writes.
    console.clear();
    call("getProductName");
    EXPECT_EQ(console, std::vector<std::string>{});
    api = nullptr;
    // Verbose mode is given as an argument to run(), so the application has to be taken down and
    // started again with it.
    reset();
    ASSERT_EQ(run({"-verbose"}), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    api = new cJavascriptAPI();
    console.clear();
    call("getProductName");
    // The note is the interface's name, a dot and the function's name; comparing the whole vector
    // also shows that one call writes one line.
    EXPECT_EQ(console, std::vector<std::string>{"Calling function PelorinAPI.getProductName"});
}

TEST_F(JavascriptAPITest, ItIsOfferedToTheProductsOwnHostOverHTTPSOnly)
{
    tPointer<zebUI::cHTMLPane> pane(new zebUI::cHTMLPane());
    // The peer is a plain pointer got from the pane, so the pane has to be held for as long as the
    // peer is asked.
    zebUI::cNativeHTMLPane* peer = pane->getNativeHTMLPane();
    ASSERT_NE(peer, nullptr);
    // The refused addresses below depart from this one in a single respect: the scheme, a longer
    // host that merely begins with the right one, and a different host. The second of them fails
    // if the host is compared by its beginning instead of as a whole.
    EXPECT_TRUE(peer->isTrustedPage("https://www.halvane.net/whats-new/", true));
    EXPECT_FALSE(peer->isTrustedPage("http://www.halvane.net/whats-new/", true));
    EXPECT_FALSE(peer->isTrustedPage("https://www.halvane.net.example.org/", true));
    EXPECT_FALSE(peer->isTrustedPage("https://example.org/", true));
    // The bundle's own pages are trusted.
    tPointer<cWhatsNewDialog> whatsNew(new cWhatsNewDialog());
    // The address is built from the dialog's own content path, so the check follows the page if it
    // is moved within the bundle.
    EXPECT_TRUE(peer->isTrustedPage(whatsNew->getContentPath()->toURIString().toStdString(), true));
}
