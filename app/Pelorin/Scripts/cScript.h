#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cVersion.h"
#include "Pelorin/States/cLessonState.h"

namespace Pelorin {

// The states of one lesson, in the order of the script document, with the format version the
// document was written in and the oldest format version that can read it. The lesson view finds,
// applies, records and re-records the states its links name. Numbers the program gives are one
// more than the highest present; documents may repeat numbers, and a lookup then takes the
// first. A plain value. Main thread (state sharing builds its own scripts on its worker).
class cScript : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cScript)
    static const zebCore::cProperty* LESSON_STATES_PROPERTY;
    static const zebCore::cProperty* VERSION_PROPERTY;
    static const zebCore::cProperty* COMPATIBLE_VERSION_PROPERTY;

    using tLessonStates = zebCore::cList<cLessonState*>;

    // No states, version "5", compatible version "1".
    cScript();
    ~cScript() override;

    // The list itself.
    tLessonStates* getLessonStates() const { return mLessonStates.get(); }
    // Refuses null.
    bool setLessonStates(tLessonStates* states);
    zebCore::cVersion* getVersion() const { return mVersion.get(); }
    bool setVersion(zebCore::cVersion* version);
    zebCore::cVersion* getCompatibleVersion() const { return mCompatibleVersion.get(); }
    bool setCompatibleVersion(zebCore::cVersion* version);

    // The first state with that number, or null.
    cLessonState* findLessonState(const int& id) const;
    // A new state with the next number, recording what the application shows, appended.
    cLessonState* addLessonState();
    // The state's apply inside one undo group (texts 141 and 180); 0 for a state that is not
    // this very object of the list.
    int applyLessonState(cLessonState* state);
    // Records the view anew into a new state of the same number at the same place; nothing for
    // a state that is not in the list.
    void updateLessonState(cLessonState* state);
    // One more than the highest number present; 0 without numbers.
    int getNextLessonStateId() const;

    // The version the program writes, "5": one object for the run.
    static zebCore::cVersion* getCurrentVersion();

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cScript(const cScript&) = delete;
    cScript& operator=(const cScript&) = delete;

    zebTypes::tPointer<tLessonStates> mLessonStates;
    zebTypes::tPointer<zebCore::cVersion> mVersion;
    zebTypes::tPointer<zebCore::cVersion> mCompatibleVersion;
};

} // namespace Pelorin
