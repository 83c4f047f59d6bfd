// The scene-graph inspection panels: the node viewer's page (title, property lists, null entries
// by the flag, images as numbered files, texts escaped, cycles ended, no files without a
// temporary folder) and the view panel's entries, texts, tree and shared flag.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Debug/cSceneGraphViewPanel.h"
#include "Debug/cSceneNodeViewerPanel.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cGraphicsObject.h"
#include "Graphics/Objects/cSceneGraphView.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Graphics/SceneGraph/cSceneNode.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "IO/Locations/cLocationType.h"
#include "IO/Locations/cSystemLocation.h"
#include "UI/Controls/cCheckBox.h"
#include "UI/Controls/cComboBox.h"
#include "UI/Lists/Trees/cTreePane.h"
#include "UI/support/UiTestSupport.h"
#include "Utilities/Filters/cFilter.h"

using zebCore::cString;
using zebTypes::tPointer;

namespace sceneGraphPanelsTest {

namespace fs = std::filesystem;

// Reads in binary so that the page's bytes are compared unchanged. A file that cannot be opened
// reads as empty text.
std::string read(const zebIO::cFile& file)
{
    std::ifstream in(file.toFileSystemPath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An object with two properties: a partner (cycles through two objects) and an image.
class cLinked : public zebGraphics::cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cLinked)
    static const zebCore::cProperty* PARTNER_PROPERTY;
    static const zebCore::cProperty* PICTURE_PROPERTY;

    // Only the name varies between tests; it goes to the base class, whose text forms and "name"
    // entry the tests look for.
    explicit cLinked(const std::string& name)
        : zebGraphics::cGraphicsObject(true, nullptr, false, cString(name))
    {
    }
    zebGraphics::cGraphicsObject* clone() const override { return nullptr; }
    // Properties are told apart by the address of their static descriptor, not by their text.
    // Whatever is not one of the two here, the name included, is left to the base class.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        if (property == PARTNER_PROPERTY)
            return partner;
        if (property == PICTURE_PROPERTY)
            return picture.get();
        return zebGraphics::cGraphicsObject::getPropertyValue(property);
    }
    // A plain pointer holding no reference, so two objects naming each other do not own each
    // other. The test that links a pair clears both links before it ends.
    zebCore::cObject* partner = nullptr;
    // Held, unlike the partner. Empty until a test assigns it, which makes it the null entry of
    // the page.
    tPointer<zebImaging::cImage<unsigned char>> picture;
};

// An RGBA image of the given size. The model makes the buffer itself, so the two agree on its
// length; no pixel values are set here.
zebImaging::cImage<unsigned char>* picture(int width, int height)
{
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
        zebMath::cDimension2<int>(width, height), zebImaging::cColorSpace::RGBA_COLOR_SPACE.get());
    return new zebImaging::cImage<unsigned char>(model, model->createDataBuffer());
}

// Rejects strings: they are written as text.
class cNoStrings : public zebUtilities::cFilter<zebCore::cObject*>
{
public:
    // A null element passes too, since the cast of null is null; only an actual string is turned
    // away.
    bool accept(zebCore::cObject* element) const override { return dynamic_cast<cString*>(element) == nullptr; }
};

// A view with named scene graphs.
class cViews : public zebGraphics::cSceneGraphView
{
public:
    // Builds one graph per name, each a root over a descriptor object with a single child:
    // "Second" gets a child named "Second child".
    explicit cViews(std::vector<std::string> names)
        : mNames(std::move(names))
    {
        // Reads mNames, not the parameter, which has been moved from by now. Graph i belongs to
        // name i, and the getters rely on that pairing.
        for (std::size_t i = 0; i < mNames.size(); ++i) {
            graphs.push_back(new zebGraphics::cSceneGraph());
            auto* root = new zebGraphics::cSceneNode(new zebGraphics::cDescriptorGraphicsObject(nullptr));
            root->addChild(new cLinked(mNames[i] + " child"));
            graphs.back()->setRoot(root);
        }
    }
    int getSceneGraphCount() const override { return static_cast<int>(mNames.size()); }
    cString getSceneGraphName(const int& index) const override { return cString(mNames[static_cast<std::size_t>(index)]); }
    // The index is not checked and must lie between 0 and the count less one. The view keeps its
    // own hold on the graph it hands out.
    zebGraphics::cSceneGraph* getSceneGraph(const int& index) const override { return graphs[static_cast<std::size_t>(index)].get(); }
    std::vector<tPointer<zebGraphics::cSceneGraph>> graphs;

private:
    std::vector<std::string> mNames;
};

class SceneGraphPanelsTest : public uiTest::KitFixture
{
};

// No temporary folder answered while it lives: the process's own renamed aside, and a system
// temporary folder in which none can be made; the working folder an empty one of its own. All
// put back at its end.
struct sNoTemporaryFolder
{
    // The state to be put back is saved before each change, and failures are gathered in an error
    // code instead of thrown. The test asserts afterwards that the set-up took effect.
    sNoTemporaryFolder()
    {
        const tPointer<zebIO::cUNCPath> temporary(
            zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::TEMP_DIRECTORY));
        std::error_code error;
        if (temporary) {
            // For a path ending in a slash, parent_path only drops the slash: "/tmp/a/" gives
            // "/tmp/a".
            made = fs::path(temporary->toFileSystemPath()).parent_path();
            fs::rename(made, made.string() + "-aside", error);
        }
        // mkdtemp writes the final name over the X's in place, so it needs a string of its own to
        // change. On failure the working path stays empty.
        std::string pattern = (fs::path(::testing::TempDir()) / "zeb-viewer-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            working = pattern;
        savedWorking = fs::current_path(error);
        fs::current_path(working, error);
        // Copied before setenv, which may overwrite the text getenv points to. The optional keeps
        // an unset variable apart from an empty one.
        if (const char* given = std::getenv("TMPDIR"))
            savedTemporary = given;
        ::setenv("TMPDIR", "/proc", 1);
    }
    // Leaves the working folder before removing it, then restores the environment and the renamed
    // folder. Errors are ignored, as a destructor must not throw.
    ~sNoTemporaryFolder()
    {
        std::error_code ignored;
        fs::current_path(savedWorking, ignored);
        fs::remove_all(working, ignored);
        if (savedTemporary)
            ::setenv("TMPDIR", savedTemporary->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        // An empty path means no folder was answered at the start, so there is nothing to rename
        // back.
        if (!made.empty())
            fs::rename(made.string() + "-aside", made, ignored);
    }

    fs::path made;
    std::optional<std::string> savedTemporary;
    fs::path savedWorking;
    fs::path working;
};

} // namespace sceneGraphPanelsTest

// Defines the static descriptors that getPropertyValue compares against.
ZEB_DEFINE_CLASS(sceneGraphPanelsTest::cLinked, ZEB_NO_FACTORY, zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(sceneGraphPanelsTest::cLinked, PARTNER_PROPERTY, "partner", zebGraphics::cGraphicsObject, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(sceneGraphPanelsTest::cLinked, PICTURE_PROPERTY, "picture", zebCore::cObject, nullptr, nullptr)

using namespace sceneGraphPanelsTest;

TEST_F(SceneGraphPanelsTest, TheViewerWritesItsPageForNoNodeAndForANode)
{
    // Declared outside the block so that it outlives the viewer and can be looked up once the
    // viewer is gone.
    zebIO::cFile folder;
    {
        const tPointer<zebDebug::cSceneNodeViewerPanel> viewer(new zebDebug::cSceneNodeViewerPanel());
        folder = viewer->getPageFolder();
        // The page exists as soon as the viewer is made, before any node is set.
        EXPECT_EQ(read(viewer->getPageFile()), "<html>\n<body>\n<p>No Node Selected</p>\n</body>\n</html>");
        // The markup characters must come out escaped, while the accented letter stays as it is.
        auto* first = new cLinked("Heart <b>&</b> é");
        auto* second = new cLinked("Second");
        // Each is the other's partner, so following the property without a stop would never end.
        first->partner = second;
        second->partner = first;
        const tPointer<zebGraphics::cSceneNode> node(new zebGraphics::cSceneNode(first));
        EXPECT_TRUE(viewer->setSceneNode(node.get()));
        const std::string page = read(viewer->getPageFile());
        // A backward search from position 0 can only match at the very start, so this checks how
        // the page begins.
        EXPECT_EQ(page.rfind("<html>\n<body>\n<h1>Heart &lt;b&gt;&amp;&lt;/b&gt; é (", 0), 0u) << page;
        EXPECT_NE(page.find("<h2>Properties</h2>\n<ul>\n"), std::string::npos);
        EXPECT_NE(page.find("<li>partner</br>\n<ul>"), std::string::npos);
        // The cycle ends at the first object, named again.
        EXPECT_NE(page.find("(above)</code></pre>"), std::string::npos);
        // No picture is assigned yet, and null entries are shown until the flag is cleared.
        EXPECT_NE(page.find("<li>picture</br>\n<pre><code>NULL</code></pre></li></br>\n"), std::string::npos);
        EXPECT_EQ(page.find("<b>"), std::string::npos);
        // Without null entries, and with strings as text.
        viewer->getShowNullProperties()->set(false);
        // Changing the flag rewrites the page by itself; the node is not set again. The same holds
        // for the filter below.
        EXPECT_EQ(read(viewer->getPageFile()).find("<li>picture"), std::string::npos);
        viewer->setFilter(new cNoStrings());
        EXPECT_NE(read(viewer->getPageFile()).find("<li>name</br>\n<pre><code>Second</code></pre>\n</li></br>\n"),
                  std::string::npos);
        // Two images on one page, and two more when it is written again.
        first->picture = picture(2, 2);
        second->picture = picture(3, 1);
        // The pictures were assigned straight to the fields, which announces nothing, so the same
        // node is set again to have the page rewritten.
        viewer->setSceneNode(node.get());
        std::string again = read(viewer->getPageFile());
        int images = 0;
        for (std::size_t at = again.find("<img style"); at != std::string::npos; at = again.find("<img style", at + 1))
            ++images;
        // One image for each object: the repeated first object at the end of the cycle adds none.
        EXPECT_EQ(images, 2);
        viewer->setSceneNode(node.get());
        int files = 0;
        for (const auto& entry : fs::directory_iterator(folder.toFileSystemPath()))
            files += entry.path().extension() == ".png" ? 1 : 0;
        // Two writings with two images each make 4 files: the second takes new names and leaves
        // the earlier files in place.
        EXPECT_EQ(files, 4);
        EXPECT_TRUE(viewer->setSceneNode(nullptr));
        EXPECT_NE(read(viewer->getPageFile()).find("No Node Selected"), std::string::npos);
        // A null flag is refused, whereas a null node is accepted and brings back the empty page.
        EXPECT_FALSE(viewer->setShowNullProperties(nullptr));
        first->partner = nullptr;
        second->partner = nullptr;
    }
    // Releases what the pool still holds, so that the viewer is gone before its folder is expected
    // to be.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_FALSE(folder.exists());
}

// Without a temporary folder the page and its images have no files, as a temporary file has
// none then: nothing is written, in the working folder least of all.
TEST_F(SceneGraphPanelsTest, WithoutATemporaryFolderTheViewerWritesNoFile)
{
    // Declared first and so destroyed last: the viewer's whole life and the listing below fall
    // within it.
    const sNoTemporaryFolder none;
    // Stops here if no folder was made, since listing an empty path would throw. The destructor
    // still restores everything on this early return.
    ASSERT_FALSE(none.working.empty());
    ASSERT_EQ(tPointer<zebIO::cUNCPath>(zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::TEMP_DIRECTORY)).get(),
              nullptr)
        << "a temporary folder was still answered";
    {
        const tPointer<zebDebug::cSceneNodeViewerPanel> viewer(new zebDebug::cSceneNodeViewerPanel());
        auto* shown = new cLinked("Heart");
        // With an image to write, the page is not the only file the viewer might create.
        shown->picture = picture(2, 2);
        const tPointer<zebGraphics::cSceneNode> node(new zebGraphics::cSceneNode(shown));
        EXPECT_TRUE(viewer->setSceneNode(node.get()));
        EXPECT_EQ(viewer->getPageFile().toFileSystemPath(), "");
    }
    // Recycled before the listing, so that anything written while the viewer goes away is counted
    // as well.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    std::vector<std::string> written;
    // A file name with no folder before it would resolve against the working folder, so a stray
    // file would turn up here.
    for (const auto& entry : fs::directory_iterator(none.working))
        written.push_back(entry.path().filename().string());
    EXPECT_TRUE(written.empty()) << "written in the working folder: " << ::testing::PrintToString(written);
}

TEST_F(SceneGraphPanelsTest, TheViewPanelListsEveryGraphOfEveryView)
{
    const tPointer<zebDebug::cSceneGraphViewPanel> panel(new zebDebug::cSceneGraphViewPanel());
    // Null views are accepted and leave the panel with no entries and no tree.
    EXPECT_TRUE(panel->setSceneGraphViews(nullptr));
    EXPECT_EQ(panel->getEntries()->size(), 0);
    EXPECT_EQ(panel->getTreePane()->getTree(), nullptr);

    // Differing graph counts show whether indexes restart with each view, and the empty name tries
    // the formatter's fallback.
    const tPointer<cViews> one(new cViews({"Dissection Area"})), three(new cViews({"", "Second", "Third"}));
    const tPointer<zebDebug::cSceneGraphViewPanel::tViews> views(new zebDebug::cSceneGraphViewPanel::tViews(0));
    views->add(one.get());
    views->add(three.get());
    panel->setSceneGraphViews(views.get());
    ASSERT_EQ(panel->getEntries()->size(), 4);
    std::vector<int> indexes;
    for (int i = 0; i < 4; ++i)
        indexes.push_back(panel->getEntries()->get(i)->getIndex());
    // An entry's index counts within its own view: 0 for the only graph of the first, then 0, 1, 2
    // for the second.
    EXPECT_EQ(indexes, (std::vector<int>{0, 0, 1, 2}));
    // The first entry is selected without any choice being made, which is why a tree is already
    // there below.
    EXPECT_EQ(panel->getEntries()->getSelectedIndex()->get(), 0);
    const zebDebug::cSceneGraphViewPanel::cResolvedSceneGraphViewStringFormatter names;
    EXPECT_EQ(names.format(panel->getEntries()->get(0)).toStdString(), "Dissection Area");
    // A graph without a name is listed under the entry's class name.
    EXPECT_EQ(names.format(panel->getEntries()->get(1)).toStdString(), "cResolvedSceneGraphView");
    ASSERT_NE(panel->getTreePane()->getTree(), nullptr);

    // Choosing the third entry in the combo box shows its graph.
    panel->getComboBox()->getSelectionList()->getSelectedIndex()->set(2);
    // The combo box and the entries share their selection: position 2 is the graph "Second", index
    // 1 in its view.
    EXPECT_EQ(panel->getEntries()->getSelectedObject(), panel->getEntries()->get(2));
    auto* shown = dynamic_cast<zebCore::cTree<zebCore::cObject*>*>(panel->getTreePane()->getTree());
    ASSERT_NE(shown, nullptr);

    // A node's text: its name, the descriptor type, then its text form.
    const zebDebug::cSceneGraphViewPanel::cSceneNodeStringFormatter nodes;
    const tPointer<zebGraphics::cSceneNode> plain(new zebGraphics::cSceneNode(new cLinked("")));
    // With an empty name nothing is put in front, and the text form stands alone.
    EXPECT_EQ(nodes.format(plain.get()).toStdString(), plain->toString().toStdString());
    const tPointer<zebGraphics::cSceneNode> named(new zebGraphics::cSceneNode(new cLinked("Heart")));
    EXPECT_EQ(nodes.format(named.get()).toStdString().rfind("Heart (", 0), 0u);

    // The check box and the viewer share one flag.
    EXPECT_EQ(panel->getCheckBox()->getToggleState(), panel->getViewer()->getShowNullProperties());
    EXPECT_TRUE(panel->getCheckBox()->getToggleState()->get());
    panel->setFilter(new cNoStrings());
    EXPECT_NE(panel->getFilter(), nullptr);
}
