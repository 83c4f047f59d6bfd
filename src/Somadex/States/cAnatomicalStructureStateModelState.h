#pragma once

#include <vector>

#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"

namespace zebSomadex {

class cAnatomicalStructure;
class cAnatomicalStructureDatabase;
class cAnatomicalStructureStateModel;

// A saved structure state: which structures are hidden, shown and highlighted on each side,
// as three compact texts (left, right, unilateral) of "id,code;" entries keyed by structure id.
// A structure is written only where its state differs from its parent's; read back, a
// structure without an entry takes its parent's code with the inherited mark 8 added.
// The texts come from lessons, shared views and favourites: ids that no structure of the
// database can have are ignored.
class cAnatomicalStructureStateModelState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalStructureStateModelState)
    static const zebCore::cProperty* LEFT_STATES_PROPERTY;
    static const zebCore::cProperty* RIGHT_STATES_PROPERTY;
    static const zebCore::cProperty* UNILATERAL_STATES_PROPERTY;

    static constexpr signed char INHERITED = 8;

    cAnatomicalStructureStateModelState();
    cAnatomicalStructureStateModelState(const cAnatomicalStructureStateModelState&) = delete;
    cAnatomicalStructureStateModelState& operator=(const cAnatomicalStructureStateModelState&) = delete;
    ~cAnatomicalStructureStateModelState() override;

    // Null when the side has no entry.
    zebCore::cString* getLeftStates() const { return mTexts[LEFT].get(); }
    zebCore::cString* getRightStates() const { return mTexts[RIGHT].get(); }
    zebCore::cString* getUnilateralStates() const { return mTexts[UNILATERAL].get(); }
    // A text is read at the next apply or combination; null clears the side's codes at once.
    bool setLeftStates(zebCore::cString* text) { return setText(LEFT, text); }
    bool setRightStates(zebCore::cString* text) { return setText(RIGHT, text); }
    bool setUnilateralStates(zebCore::cString* text) { return setText(UNILATERAL, text); }

    cAnatomicalStructureDatabase* getAnatomicalStructureDatabase() const { return mStructureDatabase.get(); }
    bool setAnatomicalStructureDatabase(cAnatomicalStructureDatabase* database);

    // Takes the model's codes and writes the texts (left as they were without a database).
    void captureFrom(cAnatomicalStructureStateModel* model);
    // Reads changed texts, then applies the codes to the model; true when applied.
    bool applyTo(cAnatomicalStructureStateModel* model);
    // One code per structure id, the sides combined: below 1 names no structure, 8 defers to
    // the parent. Null without a database.
    zebCore::cSimpleArrayList<signed char>* getCombinedStates();

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    enum eSide { LEFT, RIGHT, UNILATERAL };
    using tCodes = std::vector<signed char>;

    bool setText(eSide side, zebCore::cString* text);
    void parseStates();
    void parseStateText(const zebCore::cString* text, tCodes* first, tCodes* second) const;
    void parseStructure(cAnatomicalStructure* structure, signed char parentLeft, signed char parentRight,
                        signed char parentUnilateral, const tCodes& a, const tCodes& b);
    void printStates();
    void printStructure(cAnatomicalStructure* structure, signed char parentLeft, signed char parentRight,
                        signed char parentUnilateral, zebCore::cString* texts[3]) const;
    // One past the largest id a structure can have here.
    int idLimit() const;

    tCodes mCodes[3];
    zebTypes::tPointer<zebCore::cString> mTexts[3];
    zebTypes::tPointer<cAnatomicalStructureDatabase> mStructureDatabase;
    bool mTextsChanged = false;
};

} // namespace zebSomadex
