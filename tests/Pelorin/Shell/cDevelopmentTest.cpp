// The developer menu's actions: registered for their four commands only with "-debug", the
// scene-graph window shown, hidden and shown again, the selected structures written as digits
// and blanks, the index page with its names escaped, the index's two alerts, the offset text
// read, and the filter of the scene-graph panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Math/Matrices/cComponentTransform.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Identification/cAnatomicalStructureIdentifiableObjectDatabaseView.h"
#include "Pelorin/Identification/cIndexView.h"
#include "Pelorin/Shell/cDevelopment.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "Utilities/Filters/cObjectFilter.h"

using namespace Pelorin;
using zebCore::cString;
using zebTypes::tPointer;

namespace developmentTest {

// Returns the whole file as one string. A file that cannot be opened gives an empty string rather
// than an error, so the tests that need to know whether a file exists ask the file system instead.
std::string readOutput(const std::string& path)
{
    // Binary mode keeps every byte as written, so the exact comparisons and the count of line ends
    // below hold.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using DevelopmentTest = pelorinTest::ApplicationFixture;

} // namespace developmentTest

using developmentTest::DevelopmentTest;
using developmentTest::readOutput;

TEST_F(DevelopmentTest, ItExistsAndListensOnlyWithTheDebugOption)
{
    ASSERT_EQ(run({"-debug"}), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    cDevelopment* development = application->getDevelopment();
    ASSERT_NE(development, nullptr);
    tPointer<zebUI::cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    for (const char* command : cDevelopment::COMMANDS) {
        tPointer<zebCore::cArrayList<zebUI::cActionEventListener*>> found(store->getActionEventListeners(cString(command)));
        // Stops the test here on a wrong count, since the next line takes element 0 of the list.
        ASSERT_EQ(found->size(), 1) << command;
        // The cast turns the pointer into its listener base, the type the store's list holds, so
        // both sides of the comparison have the same type.
        EXPECT_EQ(found->get(0), static_cast<zebUI::cActionEventListener*>(development));
    }
    // The scene-graph window: made once, then hidden and shown again.
    development->toggleSceneGraphView();
    // Kept to the end of the toggles: the same address after the third one shows that the window
    // was reused and not made again.
    zebUI::cFrame* window = development->getSceneGraphWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTitle()->toStdString(), "Scene Graphs");
    EXPECT_EQ(window->getBounds()->getSize()->x, 800);
    EXPECT_EQ(window->getBounds()->getSize()->y, 800);
    EXPECT_TRUE(window->getVisible()->get());
    development->toggleSceneGraphView();
    EXPECT_FALSE(window->getVisible()->get());
    development->toggleSceneGraphView();
    EXPECT_TRUE(window->getVisible()->get());
    EXPECT_EQ(development->getSceneGraphWindow(), window);
    // The inspection panel shows the views' scene graphs, the dissection view first.
    ASSERT_NE(development->getSceneGraphPanel(), nullptr);
    ASSERT_NE(development->getSceneGraphPanel()->getSceneGraphViews(), nullptr);
    // Compares addresses: the panel must hold the UI manager's own list of views, not one with
    // equal contents.
    EXPECT_EQ(development->getSceneGraphPanel()->getSceneGraphViews(), application->getUIManager()->getSceneGraphViews());
    EXPECT_NE(development->getSceneGraphPanel()->getFilter(), nullptr);
    // The toggles end with the window shown, so the test puts it away itself.
    window->getVisible()->set(false);
    window->getDisplayable()->set(false);
}

TEST_F(DevelopmentTest, TheSelectedStructuresAreWrittenAsDigitsEachFollowedByABlank)
{
    tPointer<cPelorinDataset> dataset(new cPelorinDataset());
    cPelorinDataset::tStateModel* model = dataset->getIdentifiableObjectStateModel();
    EXPECT_EQ(cDevelopment::selectedIdentifiers(model), "");
    EXPECT_EQ(cDevelopment::selectedIdentifiers(nullptr), "");
    tPointer<cPelorinDataset::tStateModel> states(new cPelorinDataset::tStateModel());
    // Identifiers 0 to 49 are registered, but only the three set as added below may appear in the
    // text; being registered is not enough.
    for (int id = 0; id < 50; ++id)
        states->registerObject(id, true);
    for (int id : {12, 40, 41})
        states->setObjectAdded(id, true);
    // The blank follows each number, the last one included, so the text ends in a blank.
    EXPECT_EQ(cDevelopment::selectedIdentifiers(states), "12 40 41 ");
}

TEST_F(DevelopmentTest, TheIndexPageEscapesTheNamesAndKeepsTheOrder)
{
    const std::vector<cDevelopment::tIndexEntry> entries = {
        {cString("Heart"), cString("12")},
        {cString("<script>alert(1)</script> & \"lobe\""), cString("40")},
    };
    // An ampersand in a name becomes &amp; exactly once, and the ampersands that the other escapes
    // bring in stay as they are: "<" gives &lt; and not &amp;lt;. The identifier follows the name
    // in parentheses.
    EXPECT_EQ(cDevelopment::indexPage(entries),
              "<html>\n<head>\n<title>Index</title>\n</head>\n<body>\n<h1>Index</h1>\n<ul>\n"
              "<li>Heart (12)</li>\n"
              "<li>&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;lobe&quot; (40)</li>\n"
              "</ul>\n</body>\n</html>\n");
}

TEST_F(DevelopmentTest, TheIndexIsWrittenAsTheIndexViewListsItOrItsAbsenceIsReported)
{
    ASSERT_EQ(run({"-debug"}), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    cDevelopment* development = application->getDevelopment();
    answers->clear();
    // The demo body's structures, as the index view lists them.
    const std::string page = folders->home() + "/index.html";
    // The answer is queued before the call because the file is asked for while outputIndex runs.
    answers->pushPanel({page});
    ASSERT_TRUE(development->outputIndex());
    const std::string written = readOutput(page);
    // A search backwards from position 0 can match only at the very start, so this tests the
    // beginning of the page.
    EXPECT_EQ(written.rfind("<html>\n<head>\n<title>Index</title>", 0), 0u);
    // The page's frame has ten line ends, seven up to the opening of the list and three from its
    // close, and each structure adds one. A page of two structures has 12, and 12 - 10 = 2.
    const std::size_t items = std::count(written.begin(), written.end(), '\n') - 10;
    EXPECT_GT(items, 3u) << written;
    EXPECT_NE(written.find(")</li>\n"), std::string::npos);

    // Without structures in the list there is nothing to write; without a UI manager no index.
    class cNone : public zebUtilities::cObjectFilter
    {
    public:
        // Refusing every object empties the index view's list while the dataset keeps its
        // structures.
        bool accept(zebCore::cObject*) const override { return false; }
    };
    cIndexView* index = application->getUIManager()->getControlArea()->getIndexView();
    index->getStructureDatabaseView()->setFilter(tPointer<cNone>(new cNone()).get());
    // Drops the record of the successful save, so the counts below cover the next call alone.
    answers->clear();
    EXPECT_FALSE(development->outputIndex());
    ASSERT_EQ(answers->shown().size(), 1u);
    EXPECT_EQ(answers->shown()[0].informativeText, "No structures to output");
    EXPECT_EQ(answers->shown()[0].messageText, "Pelorin");
    // The empty list is noticed before a file is asked for: the alert is shown and no panel opens.
    EXPECT_TRUE(answers->panels().empty());
    answers->clear();
    // This case comes last because the index view used above is reached through the UI manager.
    application->setUIManager(nullptr);
    EXPECT_FALSE(development->outputIndex());
    ASSERT_EQ(answers->shown().size(), 1u);
    EXPECT_EQ(answers->shown()[0].informativeText, "Cannot access index");
}

TEST_F(DevelopmentTest, TheCurrentAlphaStateIsWrittenForTheCurrentDataset)
{
    ASSERT_EQ(run({"-debug"}), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    cPelorinDataset* dataset = application->getDatasetManager()->getCurrentDataset();
    ASSERT_NE(dataset, nullptr);
    const std::string file = folders->home() + "/alpha.txt";
    answers->pushPanel({file});
    ASSERT_TRUE(application->getDevelopment()->outputCurrentAlphaState());
    // The form of the text is checked by the test of selectedIdentifiers; here the file must hold
    // exactly that text for the current dataset.
    EXPECT_EQ(readOutput(file), cDevelopment::selectedIdentifiers(dataset->getIdentifiableObjectStateModel()));
    // A cancelled save writes nothing.
    std::remove(file.c_str());
    answers->push(zebPlatform::KitAlertResponse::SECOND_BUTTON);
    EXPECT_FALSE(application->getDevelopment()->outputCurrentAlphaState());
    // The first save's file was removed above, so a file found here could come only from the
    // cancelled call.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DevelopmentTest, TheOffsetTextIsReadAsThreeIntegers)
{
    struct sCase
    {
        const char* text;
        int x, y, z;
    };
    // Each part is read on its own: in "( a, 9, b )" the unreadable parts become 0 and the 9 still
    // lands in y. A missing part is 0 too, as z is in "( 7, 8 )".
    const sCase cases[] = {
        {"( 1, -2, 3 )", 1, -2, 3},
        {"(4,5,6)", 4, 5, 6},
        {"( 7, 8 )", 7, 8, 0},
        {"( a, 9, b )", 0, 9, 0},
        {"", 0, 0, 0},
    };
    for (const sCase& c : cases) {
        // No case expects -1, so a value that parseOffset left unset would show up.
        int x = -1, y = -1, z = -1;
        cDevelopment::parseOffset(cString(c.text), x, y, z);
        EXPECT_EQ((std::vector<int>{x, y, z}), (std::vector<int>{c.x, c.y, c.z})) << c.text;
    }
}

TEST_F(DevelopmentTest, TheSceneGraphPanelOpensOnlyTheProgramsAndTheGraphicsValues)
{
    tPointer<cDevelopment::cPelorinSceneGraphViewFilter> filter(new cDevelopment::cPelorinSceneGraphViewFilter());
    tPointer<cPelorinDataset> program(new cPelorinDataset());
    tPointer<zebMath::cComponentTransform<float>> transform(new zebMath::cComponentTransform<float>());
    tPointer<cString> text(new cString("x"));
    EXPECT_TRUE(filter->accept(program));
    EXPECT_TRUE(filter->accept(transform));
    EXPECT_FALSE(filter->accept(text));
    // Null is refused like any other object that does not qualify, so a caller may pass it.
    EXPECT_FALSE(filter->accept(nullptr));
}
