#include "Pelorin/Scripts/cScript.h"

#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Datasets/cUndoManager.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/States/cLessonState.h"

namespace Pelorin {

cScript::cScript()
    : mLessonStates(new zebCore::cArrayList<cLessonState*>(0))
    , mVersion(new zebCore::cVersion(zebCore::cString("5")))
    , mCompatibleVersion(new zebCore::cVersion(zebCore::cString("1")))
{
}

cScript::~cScript() = default;

bool cScript::setLessonStates(tLessonStates* states)
{
    if (states == nullptr)
        return false;
    if (states != mLessonStates.get())
        mLessonStates = states;
    return true;
}

bool cScript::setVersion(zebCore::cVersion* version)
{
    mVersion = version;
    return true;
}

bool cScript::setCompatibleVersion(zebCore::cVersion* version)
{
    mCompatibleVersion = version;
    return true;
}

cLessonState* cScript::findLessonState(const int& identifier) const
{
    for (int i = 0; i < mLessonStates->size(); ++i)
        if (cLessonState* state = mLessonStates->get(i); state != nullptr && state->getId() != nullptr &&
                                                          state->getId()->get() == identifier)
            return state;
    return nullptr;
}

cLessonState* cScript::addLessonState()
{
    int highest = -1;
    for (int i = 0; i < mLessonStates->size(); ++i)
        if (cLessonState* state = mLessonStates->get(i); state != nullptr && state->getId() != nullptr &&
                                                          state->getId()->get() > highest)
            highest = state->getId()->get();
    auto* state = new cLessonState(highest + 1);
    state->capture();
    mLessonStates->add(state);
    return state;
}

int cScript::applyLessonState(cLessonState* state)
{
    if (state == nullptr || mLessonStates->indexOf(state) < 0)
        return 0;
    cPelorin* application = cPelorin::getInstance();
    zebTypes::tPointer<cUndoManager> undo(application != nullptr ? application->getUndoManager() : nullptr);
    if (undo)
        undo->beginUndoGroup(new zebCore::cString(localizedText(141)), new zebCore::cString(localizedText(180)));
    const int result = state->apply();
    if (undo)
        undo->endUndoGroup();
    return result;
}

void cScript::updateLessonState(cLessonState* state)
{
    const int index = state != nullptr ? mLessonStates->indexOf(state) : -1;
    if (index < 0)
        return;
    zebTypes::tPointer<cLessonState> fresh(new cLessonState(state->getId() != nullptr ? state->getId()->get() : 0));
    fresh->capture();
    mLessonStates->set(index, fresh.get());
}

zebCore::cVersion* cScript::getCurrentVersion()
{
    static zebTypes::tPointer<zebCore::cVersion> current(new zebCore::cVersion(zebCore::cString("5")));
    return current.get();
}

zebCore::cObject* cScript::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == LESSON_STATES_PROPERTY)
        return dynamic_cast<zebCore::cObject*>(mLessonStates.get());
    if (property == VERSION_PROPERTY)
        return mVersion.get();
    if (property == COMPATIBLE_VERSION_PROPERTY)
        return mCompatibleVersion.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cScript::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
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
