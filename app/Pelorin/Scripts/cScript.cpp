/*
 * Keeps the recorded states of a lesson in one list and finds, adds, applies and replaces them
 * there. A new state gets its number from a scan of the list before it joins it. Applying and
 * re-recording both look the state up with indexOf first, so an object outside the list changes
 * nothing. Generic property access at the end goes through the same setters as direct calls.
 */
#include "Pelorin/Scripts/cScript.h"

#include "Core/Events/cEventProducer.h"
#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Datasets/cUndoManager.h"
#include "Pelorin/Shell/cPelorin.h"

namespace Pelorin {

namespace {

cUndoManager* scriptUndoManager()
{
    cPelorin* application = cPelorin::getInstance();
    return application != nullptr ? application->getUndoManager() : nullptr;
}

} // namespace

// The list exists from here on and its setter refuses null, which is why the other methods use
// mLessonStates without a test. The two versions may become null.
cScript::cScript()
    : mLessonStates(new zebCore::cArrayList<cLessonState*>(0))
    , mVersion(new zebCore::cVersion(zebCore::cStringBase("5")))
    , mCompatibleVersion(new zebCore::cVersion(zebCore::cStringBase("1")))
{
}

cScript::~cScript() = default;

bool cScript::setLessonStates(tLessonStates* states)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, LESSON_STATES_PROPERTY, mLessonStates, states);
}

bool cScript::setVersion(zebCore::cVersion* version)
{
    return zebCore::cEventProducer::setObjectProperty(this, VERSION_PROPERTY, mVersion, version);
}

bool cScript::setCompatibleVersion(zebCore::cVersion* version)
{
    return zebCore::cEventProducer::setObjectProperty(this, COMPATIBLE_VERSION_PROPERTY, mCompatibleVersion, version);
}

cLessonState* cScript::findLessonState(const int& id) const
{
    // Empty slots and states without a number are passed over.
    for (int i = 0; i < mLessonStates->size(); ++i)
        if (cLessonState* state = mLessonStates->get(i))
            if (state->getId() != nullptr && state->getId()->get() == id)
                return state;
    return nullptr;
}

int cScript::getNextLessonStateId() const
{
    // Starting at -1 makes an empty list give 0. Numbers 0, 4 and 2 give 5: gaps are not filled,
    // and numbers below 0 have no effect.
    int highest = -1;
    for (int i = 0; i < mLessonStates->size(); ++i)
        if (const cLessonState* state = mLessonStates->get(i))
            if (state->getId() != nullptr && state->getId()->get() > highest)
                highest = state->getId()->get();
    return highest + 1;
}

cLessonState* cScript::addLessonState()
{
    auto* state = new cLessonState(getNextLessonStateId());
    state->capture();
    mLessonStates->add(state);
    return state;
}

int cScript::applyLessonState(cLessonState* state)
{
    if (state == nullptr || mLessonStates->indexOf(state) < 0)
        return 0;
    // Looked up once, so the group is begun and ended on the same manager. Without a manager the
    // state is still applied, just outside a group.
    zebTypes::tPointer<cUndoManager> undo(scriptUndoManager());
    if (undo)
        undo->beginUndoGroup(zebCore::cNativeLocalization::getLocalizedString(141),
                             zebCore::cNativeLocalization::getLocalizedString(180));
    const int applied = state->apply();
    if (undo)
        undo->endUndoGroup();
    return applied;
}

void cScript::updateLessonState(cLessonState* state)
{
    const int index = state != nullptr ? mLessonStates->indexOf(state) : -1;
    if (index < 0)
        return;
    // A new object takes the place, so the one passed in keeps its old recording and leaves that
    // place; callers should fetch the state again by its number.
    auto* recorded = new cLessonState();
    // The number is copied into an object of its own, so the old and new state do not share one.
    recorded->setId(state->getId() != nullptr ? new zebCore::cNumber<int>(*state->getId()) : nullptr);
    recorded->capture();
    mLessonStates->set(index, recorded);
}

zebCore::cVersion* cScript::getCurrentVersion()
{
    static const zebTypes::tPointer<zebCore::cVersion> current(new zebCore::cVersion(zebCore::cStringBase("5")));
    return current.get();
}

zebCore::cObject* cScript::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == LESSON_STATES_PROPERTY)
        return mLessonStates.get();
    if (property == VERSION_PROPERTY)
        return mVersion.get();
    if (property == COMPATIBLE_VERSION_PROPERTY)
        return mCompatibleVersion.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cScript::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value of another type becomes null in the cast, which the list setter refuses.
    if (property == LESSON_STATES_PROPERTY)
        return setLessonStates(dynamic_cast<tLessonStates*>(value));
    if (property == VERSION_PROPERTY)
        return setVersion(dynamic_cast<zebCore::cVersion*>(value));
    if (property == COMPATIBLE_VERSION_PROPERTY)
        return setCompatibleVersion(dynamic_cast<zebCore::cVersion*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cScript, ZEB_FACTORY(Pelorin::cScript), zebCore::cObject)
ZEB_DEFINE_PROPERTY(Pelorin::cScript, LESSON_STATES_PROPERTY, "lesson states", zebCore::cList<Pelorin::cLessonState*>,
                    &typeid(zebCore::cArrayList<Pelorin::cLessonState*>), nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cScript, VERSION_PROPERTY, "version", zebCore::cVersion, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cScript, COMPATIBLE_VERSION_PROPERTY, "compatible version", zebCore::cVersion, nullptr,
                    nullptr)
