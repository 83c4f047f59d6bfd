/*
 * Shows one scene list in a pane above a row of command buttons, and turns commands into rendering
 * actions on the selected rows. The constructor puts a filtered list over the scene list, and one
 * shared selection flag feeds the buttons and the menu enabling. A command enters through
 * actionPerformed, which hands performRenderingAction to a shared handler as a callback, and the
 * selected rows then go to the scene list.
 */
#include "Pelorin/Identification/cSceneStatusView.h"

#include "Pelorin/Identification/IdentificationActions.h"
#include "Pelorin/Identification/cRenderingAction.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cRowLayoutManager.h"
#include "UI/Lists/cSelectionType.h"

namespace Pelorin {

namespace {

// Indexed by 1 for the removed mode and 0 otherwise. The texts must match those given to the
// buttons in the constructor, since the same commands are listened for by name.
const char* const kModeCommands[2][2] = {{"Remove", "De-Highlight"}, {"Add", "Add & Highlight"}};

} // namespace

// Members are initialised in declaration order, so mList exists before mFilteredList reads its
// rows.
cSceneStatusView::cSceneStatusView(const int& mode)
    : mList(new cSceneStatusList(mode))
    , mName(new zebCore::cString())
    , mFilteredList(new zebUtilities::cFilteredList<zebCore::cObject*>(mList->getList()))
{
    setLayoutManager(new zebUI::cBorderLayoutManager(4));
    mListPane = new zebUI::cListPane();
    mListPane->setStringFormatter(mList->getStringFormatter());
    mListPane->setList(mFilteredList);
    mListPane->setSelectionType(zebUI::cSelectionType::MULTIPLE_INTERVAL.get());
    mListPane->setConstraint(zebUI::cBorderLayoutLocation::CENTER.get());
    getComponents()->add(mListPane.get());
    // Built from the pane's selected list, so it must follow the pane and precede the buttons that
    // receive it.
    mSelection = new zebUtilities::cBooleanSizeController<int>(mListPane->getSelectedList()->getSize());

    zebTypes::tPointer<zebUI::cPanel> buttons(new zebUI::cPanel());
    buttons->setLayoutManager(new zebUI::cBorderLayoutManager(4));
    zebTypes::tPointer<zebUI::cPanel> row(new zebUI::cPanel());
    row->setLayoutManager(new zebUI::cRowLayoutManager(4));
    if (mode == cSceneStatusList::REMOVED_MODE) {
        mFirstButton = identificationActions::addButton(row, 277, "Add", 289, mSelection);
        mSecondButton = identificationActions::addButton(row, 281, "Add & Highlight", 291, mSelection);
    } else {
        mFirstButton = identificationActions::addButton(row, 280, "De-Highlight", 673, mSelection);
        mSecondButton = identificationActions::addButton(row, 278, "Remove", 290, mSelection);
    }
    row->setConstraint(zebUI::cBorderLayoutLocation::CENTER.get());
    buttons->getComponents()->add(row.get());
    mPlayButton = identificationActions::addPlayButton(buttons, "Play Sound SceneStatusView", mSelection);
    buttons->setConstraint(zebUI::cBorderLayoutLocation::SOUTH.get());
    getComponents()->add(buttons.get());

    mEnabling = identificationActions::createEnablingCondition(this, mSelection);
    const int which = mode == cSceneStatusList::REMOVED_MODE ? 1 : 0;
    identificationActions::listenFor(this, {kModeCommands[which][0], kModeCommands[which][1]}, mEnabling);
    // "Find" gets no enabling condition, unlike the two structure commands above.
    identificationActions::listenFor(this, {"Find"}, nullptr);
}

cSceneStatusView::~cSceneStatusView()
{
    // The filtered list is released before mList, whose rows it was built over.
    mPlayButton = nullptr;
    mSecondButton = nullptr;
    mFirstButton = nullptr;
    mFilteredList = nullptr;
    mSelection = nullptr;
    mListPane = nullptr;
    mFindTextField = nullptr;
    mFilter = nullptr;
    mName = nullptr;
    mList = nullptr;
}

zebCore::cStringBase cSceneStatusView::toString() const
{
    return mName ? zebCore::cStringBase(*mName) : zebCore::cStringBase();
}

bool cSceneStatusView::setName(zebCore::cString* name)
{
    // Compares pointers, not text: a different string object with equal text is still accepted and
    // returns true. Null is refused, so the present name stays.
    if (name == nullptr || name == mName.get())
        return false;
    mName = name;
    return true;
}

bool cSceneStatusView::setFilter(zebUtilities::cObjectFilter* filter)
{
    mFilter = filter;
    mFilteredList->setFilter(mFilter);
    return true;
}

bool cSceneStatusView::setFindTextField(zebUI::cTextField* field)
{
    mFindTextField = field;
    return true;
}

zebSomadex::cAnatomicalStructureIdentifiableObject* cSceneStatusView::getSelectedIdentifiableObject() const
{
    return identificationActions::firstSelectedIdentifiableObject(mListPane);
}

void cSceneStatusView::performRenderingAction(const int& type)
{
    // Works on a copy of the selection, so the action does not walk the pane's own selected list
    // while it runs.
    zebTypes::tPointer<zebCore::cList<zebCore::cObject*>> chosen(identificationActions::copySelection(mListPane));
    if (chosen)
        mList->performRenderingAction(type, chosen);
}

void cSceneStatusView::actionPerformed(const zebUI::cActionEvent* event)
{
    identificationActions::handleViewCommand(this, event, [this](int type) { performRenderingAction(type); },
                                             mFindTextField);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cSceneStatusView, ZEB_NO_FACTORY, zebUI::cPanel, zebUI::cActionEventListener)
