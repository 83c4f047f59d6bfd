#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cSelectionList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cStringFormatter.h"
#include "Debug/cResolvedSceneGraphView.h"
#include "UI/Component/cPanel.h"

namespace zebUI {
class cCheckBox;
class cComboBox;
class cSplitPane;
class cTreePane;
} // namespace zebUI
namespace zebUtilities {
template <class T>
class cFilter;
}

namespace zebDebug {

class cSceneNodeViewerPanel;

// A developer panel over the scene graphs of a list of scene-graph views: a combo box with one
// entry per scene graph of every view, the selected entry's scene graph as a tree of nodes, the
// node selected there in the scene-node viewer beside it, and a "Show Null Properties" check
// box bound to the viewer's flag. The list is taken as a snapshot. Main thread only.
class cSceneGraphViewPanel : public zebUI::cPanel,
                             public zebCore::cPropertyChangeListener,
                             public zebCore::cSelectionListListener<cResolvedSceneGraphView*>
{
public:
    ZEB_DECLARE_CLASS(cSceneGraphViewPanel)

    using tViews = zebCore::cArrayList<zebGraphics::cSceneGraphView*>;
    using tEntries = zebCore::cSelectionList<cResolvedSceneGraphView*>;

    // A node's text: the graphics object's name and descriptor type, then its text form.
    class cSceneNodeStringFormatter : public zebCore::cStringFormatter
    {
    public:
        ZEB_DECLARE_CLASS(cSceneNodeStringFormatter)
        zebCore::cString format(const zebCore::cObject* object) const override;
    };

    // An entry's text: the view's name for the scene graph, else the entry's text form.
    class cResolvedSceneGraphViewStringFormatter : public zebCore::cStringFormatter
    {
    public:
        ZEB_DECLARE_CLASS(cResolvedSceneGraphViewStringFormatter)
        zebCore::cString format(const zebCore::cObject* object) const override;
    };

    cSceneGraphViewPanel();
    ~cSceneGraphViewPanel() override;

    tViews* getSceneGraphViews() const { return mSceneGraphViews.get(); }
    bool setSceneGraphViews(tViews* views);
    zebUtilities::cFilter<zebCore::cObject*>* getFilter() const;
    bool setFilter(zebUtilities::cFilter<zebCore::cObject*>* filter);

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    void selectedObjectChanged(zebCore::cPropertyChangeEvent* event) override;

    tEntries* getEntries() const { return mSelectionList.get(); }
    zebUI::cComboBox* getComboBox() const { return mComboBox.get(); }
    zebUI::cTreePane* getTreePane() const { return mTreePane.get(); }
    zebUI::cCheckBox* getCheckBox() const { return mCheckBox.get(); }
    cSceneNodeViewerPanel* getViewer() const { return mViewer.get(); }

    void updateTree();
    static zebCore::cSelectionList<zebCore::cObject*>* createObjectSelectionList(tEntries* entries);

private:
    void initComponents();

    zebTypes::tPointer<tViews> mSceneGraphViews;
    zebTypes::tPointer<tEntries> mSelectionList;
    zebTypes::tPointer<zebUI::cSplitPane> mSplitPane;
    zebTypes::tPointer<zebUI::cTreePane> mTreePane;
    zebTypes::tPointer<zebUI::cComboBox> mComboBox;
    zebTypes::tPointer<zebUI::cCheckBox> mCheckBox;
    zebTypes::tPointer<cSceneNodeViewerPanel> mViewer;
};

} // namespace zebDebug
