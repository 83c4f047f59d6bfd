#pragma once

#include "Core/Collections/cList.h"
#include "Core/Collections/cTree.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cStringFormatter.h"
#include "Core/Values/cBoolean.h"
#include "UI/Component/cComponent.h"
#include "UI/Lists/cColorModel.h"
#include "UI/Lists/cSelectionType.h"

namespace zebUI {

// A tree of objects shown as an outline of one text column: each node's text by an optional
// formatter, each row's colour by an optional colour model, one node or several selected. The
// pane holds only its settings; its peer shows them, reports the user's selection through the
// has-selection flag and answers the selected nodes.
class cTreePane : public cComponent
{
public:
    ZEB_DECLARE_CLASS(cTreePane)
    static const zebCore::cProperty* TREE_PROPERTY;
    static const zebCore::cProperty* COLOR_MODEL_PROPERTY;
    static const zebCore::cProperty* SELECTION_TYPE_PROPERTY;
    static const zebCore::cProperty* DISPLAY_ROOT_PROPERTY;
    static const zebCore::cProperty* STRING_FORMATTER_PROPERTY;

    using tTree = zebCore::cTree<zebCore::cObject*>;
    using tNodes = zebCore::cList<zebCore::cEventProducer*>;

    // No tree, colour model or formatter, several nodes selectable, display root true, nothing
    // selected; the peer is made and installed.
    cTreePane();
    ~cTreePane() override;

    tTree* getTree() const { return mTree.get(); }
    cColorModel* getColorModel() const { return mColorModel.get(); }
    const cSelectionType* getSelectionType() const { return mSelectionType.get(); }
    zebCore::cBoolean* getDisplayRoot() const { return mDisplayRoot.get(); }
    zebCore::cStringFormatter* getStringFormatter() const { return mStringFormatter.get(); }
    // True exactly while a row is selected; every change of the selection changes it at least
    // once.
    zebCore::cBoolean* getHasSelection() const { return mHasSelection.get(); }

    // Null accepted.
    bool setTree(tTree* tree);
    bool setColorModel(cColorModel* colorModel);
    bool setStringFormatter(zebCore::cStringFormatter* formatter);
    // Null refused (false, nothing changes).
    bool setSelectionType(const cSelectionType* type);
    bool setDisplayRoot(zebCore::cBoolean* displayRoot);

    // The elements of the selected rows, in row order: a list of the peer's, refilled on every
    // call (read it at once).
    tNodes* getSelectedNodes();
    void refresh();
    void collapseAll();
    void expandTopLevel();

private:
    zebTypes::tPointer<tTree> mTree;
    zebTypes::tPointer<cColorModel> mColorModel;
    zebTypes::tPointer<const cSelectionType> mSelectionType;
    zebTypes::tPointer<zebCore::cBoolean> mDisplayRoot;
    zebTypes::tPointer<zebCore::cStringFormatter> mStringFormatter;
    zebTypes::tPointer<zebCore::cBoolean> mHasSelection;
};

} // namespace zebUI
