/*
 * Builds a tree pane with a row of buttons below it around a cAnatomicalObjectDatabaseList, and
 * turns commands into rendering actions on the selected rows. The tree pane's selection flag
 * enables the buttons and is also part of the condition given to listenFor. A command reaches
 * actionPerformed, is mapped to an action type by handleViewCommand, and ends in
 * performRenderingAction, which hands the selected nodes to the list.
 */
#include "Pelorin/Identification/cAnatomicalObjectDatabaseView.h"

#include "Core/Collections/cCastList.h"
#include "Pelorin/Identification/IdentificationActions.h"
#include "Pelorin/Identification/cRenderingAction.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cRowLayoutManager.h"
#include "UI/Lists/cSelectionType.h"

namespace Pelorin {

cAnatomicalObjectDatabaseView::cAnatomicalObjectDatabaseView()
    : mList(new cAnatomicalObjectDatabaseList())
{
    setLayoutManager(new zebUI::cBorderLayoutManager(8));
    mTreePane = new zebUI::cTreePane();
    mTreePane->setDisplayRoot(new zebCore::cBoolean(false));
    // The formatter belongs to the list, so the list has to exist before the pane is set up.
    mTreePane->setStringFormatter(mList->getStringFormatter());
    mTreePane->setSelectionType(zebUI::cSelectionType::MULTIPLE_INTERVAL.get());
    mTreePane->setConstraint(zebUI::cBorderLayoutLocation::CENTER.get());
    getComponents()->add(mTreePane.get());

    // One flag object is shared by all buttons and the enabling condition, so they follow the
    // selection together.
    zebCore::cBoolean* selection = mTreePane->getHasSelection();
    zebTypes::tPointer<zebUI::cPanel> buttons(new zebUI::cPanel());
    buttons->setLayoutManager(new zebUI::cBorderLayoutManager(8));
    zebTypes::tPointer<zebUI::cPanel> row(new zebUI::cPanel());
    row->setLayoutManager(new zebUI::cRowLayoutManager(8));
    // The first number is the message id of the text, the second that of the tool tip.
    mButtons[0] = identificationActions::addButton(row, 277, "Add", 289, selection);
    mButtons[1] = identificationActions::addButton(row, 278, "Remove", 290, selection);
    mButtons[2] = identificationActions::addButton(row, 281, "Add & Highlight", 291, selection);
    row->setConstraint(zebUI::cBorderLayoutLocation::CENTER.get());
    buttons->getComponents()->add(row.get());
    // This command is not among those passed to listenFor below; the button may be null, which
    // getPlayButton passes on.
    mPlayButton = identificationActions::addPlayButton(buttons, "Play Sound AnatomicalObjectDatabaseView", selection);
    buttons->setConstraint(zebUI::cBorderLayoutLocation::SOUTH.get());
    getComponents()->add(buttons.get());

    mEnabling = identificationActions::createEnablingCondition(this, selection);
    // "Highlight" and "De-Highlight" have no button here and come from other producers. Listening
    // starts last, when the tree pane and the list that a command needs are in place.
    identificationActions::listenFor(this, {"Add", "Remove", "Highlight", "De-Highlight", "Add & Highlight"}, mEnabling);
}

cAnatomicalObjectDatabaseView::~cAnatomicalObjectDatabaseView()
{
    mPlayButton = nullptr;
    // The pane goes before the list, whose formatter and colour model it was given.
    mTreePane = nullptr;
    mList = nullptr;
}

zebUI::cButton* cAnatomicalObjectDatabaseView::getButton(const int& index) const
{
    // 0 is "Add", 1 "Remove" and 2 "Add & Highlight"; -1 or 3 gives null.
    return index >= 0 && index < 3 ? mButtons[index].get() : nullptr;
}

bool cAnatomicalObjectDatabaseView::setAnatomicalObjectDatabase(zebSomadex::cAnatomicalObjectDatabase* database)
{
    // The list comes first, since both pane calls below fetch what it has just built. With a null
    // database it has no tree, and the pane gets null for tree and colours alike.
    mList->setAnatomicalObjectDatabase(database);
    // createTree makes a new wrapper at each call; the temporary pointer holds it until setTree
    // returns.
    mTreePane->setTree(zebTypes::tPointer<cAnatomicalObjectDatabaseList::tCastTree>(mList->createTree()).get());
    mTreePane->setColorModel(mList->getAnatomicalObjectDatabaseTree());
    return true;
}

zebSomadex::cAnatomicalObjectDatabase* cAnatomicalObjectDatabaseView::getAnatomicalObjectDatabase() const
{
    return mList->getAnatomicalObjectDatabase();
}

zebSomadex::cAnatomicalObjectDatabaseTree* cAnatomicalObjectDatabaseView::getAnatomicalObjectDatabaseTree() const
{
    return mList->getAnatomicalObjectDatabaseTree();
}

zebSomadex::cAnatomicalObject* cAnatomicalObjectDatabaseView::getSelectedAnatomicalObject() const
{
    zebUI::cTreePane::tNodes* nodes = mTreePane->getSelectedNodes();
    if (nodes == nullptr || nodes->size() < 1)
        return nullptr;
    // Only the first row is examined: if it is of another kind the result is null, even when a
    // later row would fit.
    return dynamic_cast<zebSomadex::cAnatomicalObject*>(nodes->get(0));
}

void cAnatomicalObjectDatabaseView::performRenderingAction(const int& type)
{
    zebTypes::tPointer<zebUI::cTreePane::tNodes> nodes(mTreePane->getSelectedNodes());
    if (!nodes)
        return;
    // The cast list presents the nodes as anatomical objects, the element type the list's action
    // expects.
    zebTypes::tPointer<zebCore::cCastList<zebSomadex::cAnatomicalObject*, zebCore::cEventProducer*>> objects(
        new zebCore::cCastList<zebSomadex::cAnatomicalObject*, zebCore::cEventProducer*>(nodes.get()));
    mList->performRenderingAction(type, objects);
}

void cAnatomicalObjectDatabaseView::actionPerformed(const zebUI::cActionEvent* event)
{
    // "Find" is no command of this view.
    identificationActions::handleViewCommand(this, event, [this](int type) { performRenderingAction(type); }, nullptr);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cAnatomicalObjectDatabaseView, ZEB_FACTORY(Pelorin::cAnatomicalObjectDatabaseView),
                 zebUI::cPanel, zebUI::cActionEventListener)
