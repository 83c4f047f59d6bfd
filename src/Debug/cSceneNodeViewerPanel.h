#pragma once

#include <set>

#include "Core/Events/cEventListener.h"
#include "Core/Objects/tPointer.h"
#include "IO/Files/cFile.h"
#include "UI/Component/cPanel.h"

namespace zebCore {
class cBoolean;
}
namespace zebGraphics {
class cSceneNode;
}
namespace zebImaging {
template <class T>
class cImage;
}
namespace zebUI {
class cHTMLPane;
}
namespace zebUtilities {
template <class T>
class cFilter;
}

namespace zebDebug {

// A developer panel that shows one scene node as an HTML page: a title naming the node and a
// nested list of its graphics object's properties, values that the filter accepts (all without
// a filter) expanded into their own lists, images written as PNG files beside the page. The page
// ("index.html" in "zeb_scene_node_viewer/" of this process's private temporary folder) is
// rewritten whenever the node, the filter or the show-null-properties flag changes; without a
// temporary folder the page and its images have no files, and their writes fail. Every text
// taken from the objects is escaped for HTML, and an object already being described further up
// is not expanded again (cycles end). Main thread only.
class cSceneNodeViewerPanel : public zebUI::cPanel, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cSceneNodeViewerPanel)

    cSceneNodeViewerPanel();
    // Deletes the page folder with everything in it.
    ~cSceneNodeViewerPanel() override;

    zebGraphics::cSceneNode* getSceneNode() const { return mSceneNode.get(); }
    bool setSceneNode(zebGraphics::cSceneNode* node);
    zebUtilities::cFilter<zebCore::cObject*>* getFilter() const { return mFilter.get(); }
    bool setFilter(zebUtilities::cFilter<zebCore::cObject*>* filter);
    zebCore::cBoolean* getShowNullProperties() const { return mShowNullProperties.get(); }
    // False for null.
    bool setShowNullProperties(zebCore::cBoolean* flag);

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    zebUI::cHTMLPane* getHTMLPane() const { return mHTMLPane.get(); }
    const zebIO::cFile& getPageFile() const { return mPageFile; }
    const zebIO::cFile& getPageFolder() const { return mPageFolder; }

    void writePage();
    zebCore::cString writeProperties(zebCore::cObject* object);
    zebCore::cString writeImageFile(zebImaging::cImage<unsigned char>* image);

    // Text for an HTML page: "&", "<", ">" and quotes as character references.
    static zebCore::cString escape(const zebCore::cString& text);

private:
    void createHTMLPane();
    // The file of that name in the page folder; one without a path when there is no folder.
    zebIO::cFile inPageFolder(const zebCore::cString& name) const;

    zebTypes::tPointer<zebGraphics::cSceneNode> mSceneNode;
    zebTypes::tPointer<zebUtilities::cFilter<zebCore::cObject*>> mFilter;
    zebTypes::tPointer<zebCore::cBoolean> mShowNullProperties;
    zebTypes::tPointer<zebUI::cHTMLPane> mHTMLPane;
    zebIO::cFile mPageFolder;
    zebIO::cFile mPageFile;
    // The objects being described on the current path.
    std::set<const zebCore::cObject*> mDescribing;
};

} // namespace zebDebug
