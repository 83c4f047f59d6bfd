/*
 * Builds the index panel: a list pane over a filtered view of the structure list's entries, with a
 * strip of buttons below it. Commands arrive in actionPerformed, which hands them to the shared
 * command handler together with a callback to performRenderingAction; that passes the selected
 * rows on to the list model. One selection controller, fed by the size of the pane's selection,
 * serves both the buttons and the condition that enables the structure commands.
 */
#include "Pelorin/Identification/cAnatomicalStructureIdentifiableObjectDatabaseView.h"

#include "Pelorin/Identification/IdentificationActions.h"
#include "Pelorin/Identification/cRenderingAction.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cRowLayoutManager.h"
#include "UI/Lists/cSelectionType.h"

namespace Pelorin {

using tView = cAnatomicalStructureIdentifiableObjectDatabaseView;

// The filtered list is built on the object list of mList, so mList has to exist first. Members are
// initialised in the order of their declaration in the class, not of this list, so mList must stay
// declared before mFilteredList.
tView::cAnatomicalStructureIdentifiableObjectDatabaseView()
    : mList(new cAnatomicalStructureIdentifiableObjectDatabaseList(true, false))
    , mName(new zebCore::cString())
    , mFilteredList(new zebUtilities::cFilteredList<zebCore::cObject*>(mList->getObjectList()))
{
    // Filtered only while shown: one rebuild brings it up to date when it shows again.
    mFilteredList->setEnabled(getVisible());
    setLayoutManager(new zebUI::cBorderLayoutManager(8));
    mListPane = new zebUI::cListPane();
    mListPane->setList(mFilteredList);
    mListPane->setSelectionType(zebUI::cSelectionType::MULTIPLE_INTERVAL.get());
    mListPane->setStringFormatter(mList->getStringFormatter());
    mListPane->setColorModel(mList->getColorModel());
    mListPane->setConstraint(zebUI::cBorderLayoutLocation::CENTER.get());
    getComponents()->add(mListPane.get());
    // Needs the pane, whose selection size it follows, and must itself exist before the buttons
    // and the enabling condition, which take it as an argument.
    mSelection = new zebUtilities::cBooleanSizeController<int>(mListPane->getSelectedList()->getSize());

    zebTypes::tPointer<zebUI::cPanel> buttons(new zebUI::cPanel());
    buttons->setLayoutManager(new zebUI::cBorderLayoutManager(6));
    zebTypes::tPointer<zebUI::cPanel> row(new zebUI::cPanel());
    row->setLayoutManager(new zebUI::cRowLayoutManager(6));
    mButtons[0] = identificationActions::addButton(row, 277, "Add", 289, mSelection);
    mButtons[1] = identificationActions::addButton(row, 278, "Remove", 290, mSelection);
    mButtons[2] = identificationActions::addButton(row, 281, "Add & Highlight", 291, mSelection);
    row->setConstraint(zebUI::cBorderLayoutLocation::CENTER.get());
    buttons->getComponents()->add(row.get());
    mPlayButton = identificationActions::addPlayButton(
        buttons, "Play Sound AnatomicalStructureIdentifiableObjectDatabaseView", mSelection);
    buttons->setConstraint(zebUI::cBorderLayoutLocation::SOUTH.get());
    getComponents()->add(buttons.get());

    mEnabling = identificationActions::createEnablingCondition(this, mSelection);
    identificationActions::listenFor(this, {"Add", "Remove", "Highlight", "De-Highlight", "Add & Highlight"}, mEnabling);
    // Registered without the condition, since finding needs no selected row.
    identificationActions::listenFor(this, {"Find"}, nullptr);
}

// Lets go of the users before what they use: the buttons, then the filtered list and the pane, and
// mList last, because the rows, the formatter and the colour model came from it.
tView::~cAnatomicalStructureIdentifiableObjectDatabaseView()
{
    mPlayButton = nullptr;
    for (auto& button : mButtons)
        button = nullptr;
    mFilteredList = nullptr;
    mSelection = nullptr;
    mListPane = nullptr;
    mFindTextField = nullptr;
    mFilter = nullptr;
    mName = nullptr;
    mList = nullptr;
}

zebCore::cStringBase tView::toString() const
{
    // setName refuses null, so the name is missing only once the destructor has released it.
    return mName ? zebCore::cStringBase(*mName) : zebCore::cStringBase();
}

bool tView::setName(zebCore::cString* name)
{
    if (name == nullptr)
        return false;
    mName = name;
    return true;
}

bool tView::setFilter(zebUtilities::cObjectFilter* filter)
{
    mFilter = filter;
    // The filter gets the pane's formatter before it is installed, so its first pass already
    // compares the texts the rows show. A null filter skips this step and is installed as no
    // filter.
    if (mFilter)
        mFilter->setStringFormatter(mListPane->getStringFormatter());
    mFilteredList->setFilter(mFilter);
    return true;
}

bool tView::setFindTextField(zebUI::cTextField* field)
{
    mFindTextField = field;
    return true;
}

zebUI::cButton* tView::getButton(const int& index) const
{
    // 0 is "Add", 1 is "Remove", 2 is "Add & Highlight"; another index, such as -1 or 3, gives
    // null.
    return index >= 0 && index < 3 ? mButtons[index].get() : nullptr;
}

zebSomadex::cAnatomicalStructureIdentifiableObject* tView::getSelectedIdentifiableObject() const
{
    return identificationActions::firstSelectedIdentifiableObject(mListPane);
}

void tView::performRenderingAction(const int& type)
{
    // The action runs on what copySelection returns, not on the pane's own selected list; a null
    // result ends the call with nothing done.
    zebTypes::tPointer<zebCore::cList<zebCore::cObject*>> chosen(identificationActions::copySelection(mListPane));
    if (chosen)
        mList->performRenderingAction(type, chosen);
}

void tView::actionPerformed(const zebUI::cActionEvent* event)
{
    identificationActions::handleViewCommand(this, event, [this](int type) { performRenderingAction(type); },
                                             mFindTextField);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cAnatomicalStructureIdentifiableObjectDatabaseView,
                 ZEB_FACTORY(Pelorin::cAnatomicalStructureIdentifiableObjectDatabaseView), zebUI::cPanel,
                 zebUI::cActionEventListener)
