#include "UI/Lists/Trees/cTreePane.h"

#include "UI/Lists/Trees/cNativeTreePane.h"

namespace zebUI {

cTreePane::cTreePane()
    : cComponent(false)
    , mSelectionType(cSelectionType::MULTIPLE_INTERVAL.get())
    , mDisplayRoot(new zebCore::cBoolean(true))
    , mHasSelection(new zebCore::cBoolean(false))
{
    setNativeComponent(new cNativeTreePane(this));
}

cTreePane::~cTreePane()
{
    mHasSelection = nullptr;
    mStringFormatter = nullptr;
    mDisplayRoot = nullptr;
    mSelectionType = nullptr;
    mColorModel = nullptr;
    mTree = nullptr;
}

bool cTreePane::setTree(tTree* tree)
{
    return setObjectProperty(this, TREE_PROPERTY, mTree, tree);
}

bool cTreePane::setColorModel(cColorModel* colorModel)
{
    return setObjectProperty(this, COLOR_MODEL_PROPERTY, mColorModel, colorModel);
}

bool cTreePane::setStringFormatter(zebCore::cStringFormatter* formatter)
{
    return setObjectProperty(this, STRING_FORMATTER_PROPERTY, mStringFormatter, formatter);
}

bool cTreePane::setSelectionType(const cSelectionType* type)
{
    return setNonNullObjectProperty(this, SELECTION_TYPE_PROPERTY, mSelectionType, type);
}

bool cTreePane::setDisplayRoot(zebCore::cBoolean* displayRoot)
{
    return setNonNullObjectProperty(this, DISPLAY_ROOT_PROPERTY, mDisplayRoot, displayRoot);
}

cTreePane::tNodes* cTreePane::getSelectedNodes()
{
    auto* peer = dynamic_cast<cNativeTreePane*>(getNativeComponent());
    return peer != nullptr ? peer->getSelectedNodes() : nullptr;
}

void cTreePane::refresh()
{
    if (cNativeComponent* peer = getNativeComponent())
        peer->repaint();
}

void cTreePane::collapseAll()
{
    if (auto* peer = dynamic_cast<cNativeTreePane*>(getNativeComponent()))
        peer->collapseAll();
}

void cTreePane::expandTopLevel()
{
    if (auto* peer = dynamic_cast<cNativeTreePane*>(getNativeComponent()))
        peer->expandTopLevel();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTreePane, ZEB_FACTORY(zebUI::cTreePane), zebUI::cComponent)
ZEB_DEFINE_PROPERTY(zebUI::cTreePane, TREE_PROPERTY, "tree", zebCore::cTree<zebCore::cObject*>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTreePane, COLOR_MODEL_PROPERTY, "color model", zebUI::cColorModel, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTreePane, SELECTION_TYPE_PROPERTY, "selection type", zebUI::cSelectionType, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTreePane, DISPLAY_ROOT_PROPERTY, "display root", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTreePane, STRING_FORMATTER_PROPERTY, "string formatter", zebCore::cStringFormatter,
                    nullptr, nullptr)
