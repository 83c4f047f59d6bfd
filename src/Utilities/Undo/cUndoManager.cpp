#include "Utilities/Undo/cUndoManager.h"

#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Core/Text/cString.h"
#include "Utilities/Undo/cGroupUndoable.h"
#include "Utilities/Undo/cUndoable.h"
#include "Utilities/Undo/cUndoableNames.h"
#include "Utilities/Undo/cUndoableEventProducer.h"

namespace zebUtilities {

namespace {

// Publishes a name through the held string's own setter, so its listeners hear of it.
void publishName(zebCore::cString* published, const zebCore::cString* name)
{
    if (published != nullptr && name != nullptr)
        published->set(*name);
}

// An undoable's own name, or the default when it has none (a group opened without names): the
// menu item that shows it is never left without a text.
const zebCore::cString* nameOr(const zebCore::cString* name, const zebCore::cString* fallback)
{
    return name != nullptr && !name->isEmpty() ? name : fallback;
}

} // namespace

cUndoManager::cUndoManager(zebCore::cString* defaultUndoName, zebCore::cString* defaultRedoName)
    : mMaxSize(new zebCore::cNumber<int>(DEFAULT_MAX_SIZE))
    , mCanRedo(new zebCore::cBoolean(false))
    , mCanUndo(new zebCore::cBoolean(false))
    , mRedoPresentationName(copyPresentationName(defaultRedoName))
    , mUndoPresentationName(copyPresentationName(defaultUndoName))
    , mDefaultRedoName(defaultRedoName != nullptr ? defaultRedoName : new zebCore::cString())
    , mDefaultUndoName(defaultUndoName != nullptr ? defaultUndoName : new zebCore::cString())
    , mUndoables(0)
{
}

cUndoManager::~cUndoManager() = default;

void cUndoManager::undoableEventHappened(const cUndoableEvent* event)
{
    if (mIgnoring || event == nullptr)
        return;
    cUndoable* undoable = event->getUndoable();
    // An event without a change would leave a hole in the history that has no size.
    if (undoable == nullptr)
        return;
    if (mGroupDepth > 0 && mOpenGroup) {
        mOpenGroup->getUndoables()->add(undoable);
        return;
    }
    zebTypes::tPointer<cUndoable> held(undoable);
    while (mPosition < mUndoables.size())
        removeUndoableAt(mPosition);
    mSizeTotal += undoable->getSize();
    mUndoables.add(undoable);
    ++mPosition;
    trim();
    refresh();
}

zebCore::cObject* cUndoManager::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == CAN_REDO_PROPERTY)
        return mCanRedo.get();
    if (property == CAN_UNDO_PROPERTY)
        return mCanUndo.get();
    if (property == REDO_PRESENTATION_NAME)
        return mRedoPresentationName.get();
    if (property == UNDO_PRESENTATION_NAME)
        return mUndoPresentationName.get();
    if (property == MAX_SIZE_PROPERTY)
        return mMaxSize.get();
    return zebCore::cEventProducer::getPropertyValue(property);
}

bool cUndoManager::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == CAN_REDO_PROPERTY)
        return setCanRedo(dynamic_cast<zebCore::cBoolean*>(value));
    if (property == CAN_UNDO_PROPERTY)
        return setCanUndo(dynamic_cast<zebCore::cBoolean*>(value));
    if (property == REDO_PRESENTATION_NAME)
        return setRedoPresentationName(dynamic_cast<zebCore::cString*>(value));
    if (property == UNDO_PRESENTATION_NAME)
        return setUndoPresentationName(dynamic_cast<zebCore::cString*>(value));
    if (property == MAX_SIZE_PROPERTY)
        return setMaxSize(dynamic_cast<zebCore::cNumber<int>*>(value));
    return zebCore::cEventProducer::setPropertyValue(property, value);
}

bool cUndoManager::resumeRecording()
{
    --mSuspensionCount;
    if (mSuspensionCount != 0)
        return false;
    mIgnoring = false;
    return true;
}

void cUndoManager::suspendRecording()
{
    const int before = mSuspensionCount++;
    if (before >= 0)
        mIgnoring = true;
}

void cUndoManager::actionPerformed(const zebUI::cActionEvent* event)
{
    if (event != nullptr)
        performActionCommand(event->getActionCommand());
}

void cUndoManager::performActionCommand(const zebCore::cString* actionCommand)
{
    if (actionCommand == nullptr)
        return;
    if (actionCommand->equals(zebCore::cString("Redo")))
        redo();
    else if (actionCommand->equals(zebCore::cString("Undo")))
        undo();
}

void cUndoManager::undo()
{
    const int i = mPosition;
    if (i <= 0 || i > mUndoables.size())
        return;
    zebTypes::tPointer<cUndoable> undoable(mUndoables.get(i - 1));
    if (!undoable)
        return;
    mPosition = i - 1;
    suspendRecording();
    undoable->undo();
    resumeRecording();
    refresh();
}

void cUndoManager::redo()
{
    const int i = mPosition;
    if (i < 0 || i >= mUndoables.size())
        return;
    zebTypes::tPointer<cUndoable> undoable(mUndoables.get(i));
    if (!undoable)
        return;
    mPosition = i + 1;
    suspendRecording();
    undoable->redo();
    resumeRecording();
    refresh();
}

void cUndoManager::beginUndoGroup(zebCore::cString* undoName, zebCore::cString* redoName)
{
    if (mIgnoring)
        return;
    if (mGroupDepth++ == 0)
        mOpenGroup = new cGroupUndoable(undoName, redoName);
}

void cUndoManager::endUndoGroup()
{
    if (mGroupDepth <= 0)
        return;
    if (--mGroupDepth > 0 || !mOpenGroup)
        return;
    auto* event = new cUndoableEvent(this, mOpenGroup.get());
    undoableEventHappened(event);
    mOpenGroup = nullptr;
}

bool cUndoManager::setCanUndo(zebCore::cBoolean* value)
{
    return setNonNullObjectProperty(this, CAN_UNDO_PROPERTY, mCanUndo, value);
}

bool cUndoManager::setCanRedo(zebCore::cBoolean* value)
{
    return setNonNullObjectProperty(this, CAN_REDO_PROPERTY, mCanRedo, value);
}

bool cUndoManager::setUndoPresentationName(zebCore::cString* value)
{
    return setNonNullObjectProperty(this, UNDO_PRESENTATION_NAME, mUndoPresentationName, value);
}

bool cUndoManager::setRedoPresentationName(zebCore::cString* value)
{
    return setNonNullObjectProperty(this, REDO_PRESENTATION_NAME, mRedoPresentationName, value);
}

bool cUndoManager::setMaxSize(zebCore::cNumber<int>* value)
{
    if (!setNonNullObjectProperty(this, MAX_SIZE_PROPERTY, mMaxSize, value))
        return false;
    trim();
    return true;
}

void cUndoManager::discardAllUndoables()
{
    mSizeTotal = 0;
    mUndoables.clear();
    mPosition = 0;
    mCanRedo->set(false);
    publishName(mRedoPresentationName.get(), mDefaultRedoName.get());
    mCanUndo->set(false);
    publishName(mUndoPresentationName.get(), mDefaultUndoName.get());
}

void cUndoManager::removeLastUndoable()
{
    const int count = mUndoables.size();
    if (count == 0)
        return;
    if (mPosition == count)
        --mPosition;
    removeUndoableAt(count - 1);
    refresh();
}

void cUndoManager::removeUndoablesOf(cUndoableEventProducer* producer)
{
    for (int i = mUndoables.size() - 1; i >= 0; --i) {
        const cUndoable* undoable = mUndoables.get(i);
        if (undoable == nullptr || undoable->getProducer() != producer)
            continue;
        if (i < mPosition)
            --mPosition;
        removeUndoableAt(i);
    }
    refresh();
}

void cUndoManager::removeUndoableAt(int index)
{
    if (const cUndoable* undoable = mUndoables.get(index))
        mSizeTotal -= undoable->getSize();
    mUndoables.removeAt(index);
}

void cUndoManager::trim()
{
    bool trimmed = false;
    while (mSizeTotal > mMaxSize->get() && mPosition > 0) {
        removeUndoableAt(0);
        --mPosition;
        trimmed = true;
    }
    if (trimmed)
        refresh();
}

void cUndoManager::refresh()
{
    const int count = mUndoables.size();
    mCanRedo->set(mPosition < count);
    {
        const cUndoable* next = mPosition < count ? mUndoables.get(mPosition) : nullptr;
        zebTypes::tPointer<zebCore::cString> name(next != nullptr ? next->getRedoPresentationName() : nullptr);
        publishName(mRedoPresentationName.get(), nameOr(name.get(), mDefaultRedoName.get()));
    }
    mCanUndo->set(mPosition > 0);
    {
        const cUndoable* last = mPosition > 0 ? mUndoables.get(mPosition - 1) : nullptr;
        zebTypes::tPointer<zebCore::cString> name(last != nullptr ? last->getUndoPresentationName() : nullptr);
        publishName(mUndoPresentationName.get(), nameOr(name.get(), mDefaultUndoName.get()));
    }
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cUndoManager, ZEB_NO_FACTORY, zebUtilities::cUndoableEventListener,
                 zebUI::cActionEventListener, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUtilities::cUndoManager, CAN_REDO_PROPERTY, "can redo", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUtilities::cUndoManager, CAN_UNDO_PROPERTY, "can undo", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUtilities::cUndoManager, REDO_PRESENTATION_NAME, "redo presentation name", zebCore::cString,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUtilities::cUndoManager, UNDO_PRESENTATION_NAME, "undo presentation name", zebCore::cString,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUtilities::cUndoManager, MAX_SIZE_PROPERTY, "max size property", zebCore::cNumber<int>,
                    nullptr, nullptr)
