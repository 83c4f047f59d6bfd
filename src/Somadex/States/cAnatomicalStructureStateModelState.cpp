/*
 * Converts the code lists of a structure state model to texts and back, walking the database's
 * structure tree in both directions. A capture copies the model's lists into mCodes and prints
 * them at once, while setting a text only raises mTextsChanged; the parse waits until applyTo or
 * getCombinedStates needs the codes. Both walks hand a parent's codes down to its children, which
 * is why printing can leave out what parsing fills in again. Neither walk runs without a database.
 */
#include "Somadex/States/cAnatomicalStructureStateModelState.h"

#include <algorithm>

#include "Core/Text/cStringTokenizer.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/Objects/cAnatomicalStructure.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"

namespace zebSomadex {

namespace {

using tCodes = std::vector<signed char>;

// The structure must not be null. A missing id becomes -1, which codeAt and rawAt read as 0 and
// which the range check in parseStructure keeps out of the lists.
int stateIdOf(const cAnatomicalStructure* structure)
{
    const zebCore::cNumber<int>* id = structure->getId();
    return id != nullptr ? id->get() : -1;
}

// The code at id without the inherited mark; 0 outside the list.
signed char codeAt(const tCodes& codes, int id)
{
    if (id < 0 || id >= static_cast<int>(codes.size()))
        return 0;
    // 10, an inherited 2, reads as 2 here, so in printStructure a child that merely inherits
    // equals its parent and gets no entry.
    return static_cast<signed char>(codes[static_cast<std::size_t>(id)] & ~cAnatomicalStructureStateModelState::INHERITED);
}

// Keeps the mark, unlike codeAt: getCombinedStates has to tell 8 from 0.
signed char rawAt(const tCodes& codes, int id)
{
    return id >= 0 && id < static_cast<int>(codes.size()) ? codes[static_cast<std::size_t>(id)] : 0;
}

void store(tCodes& codes, int id, signed char code)
{
    // The id must not be negative, as the cast would turn -1 into a huge index; both callers check
    // the range first.
    const auto at = static_cast<std::size_t>(id);
    // Grows the list just far enough and fills the gap with 0, which reads as no entry: storing 4
    // at id 3 of an empty list gives 0, 0, 0, 4.
    if (at >= codes.size())
        codes.resize(at + 1, 0);
    codes[at] = code;
}

// Whether a structure's code differs from its parent's enough to be written: under a hidden
// or empty parent only shown and highlighted ones, under a shown one everything but nothing.
bool isWorthWriting(int code, int parent)
{
    // Under parent 2, codes 1 and 4 are both written; under parent 0, code 1 is not. Code 0 is not
    // written under any parent. Both arguments are expected without the inherited mark.
    return code != parent && ((parent <= 1 && code >= 2) || (code >= 1 && parent >= 2));
}

void appendEntry(zebCore::cString* text, int id, int code)
{
    text->append(id);
    text->append(",");
    text->append(code);
    text->append(";");
}

} // namespace

cAnatomicalStructureStateModelState::cAnatomicalStructureStateModelState() = default;

cAnatomicalStructureStateModelState::~cAnatomicalStructureStateModelState() = default;

bool cAnatomicalStructureStateModelState::setText(eSide side, zebCore::cString* text)
{
    mTexts[side] = text;
    // A null text leaves mTextsChanged alone, so that a re-read still pending for another side is
    // not lost.
    if (text != nullptr)
        mTextsChanged = true;
    else
        mCodes[side].clear();
    return true;
}

bool cAnatomicalStructureStateModelState::setAnatomicalStructureDatabase(cAnatomicalStructureDatabase* database)
{
    mStructureDatabase = database;
    return true;
}

int cAnatomicalStructureStateModelState::idLimit() const
{
    // A limit of 0 puts every id out of range, so without a database no entry is accepted.
    return mStructureDatabase ? mStructureDatabase->getStructureIdLimit() : 0;
}

void cAnatomicalStructureStateModelState::captureFrom(cAnatomicalStructureStateModel* model)
{
    // With a null model the codes already held are kept, and the texts are printed again from
    // them.
    if (model != nullptr) {
        // Indexed by eSide, whose values 0 to 2 the loop below runs through, so the order has to
        // match mCodes.
        zebTypes::tPointer<zebCore::cSimpleArrayList<signed char>> lists[3] = {
            new zebCore::cSimpleArrayList<signed char>(0), new zebCore::cSimpleArrayList<signed char>(0),
            new zebCore::cSimpleArrayList<signed char>(0)};
        model->copyStateLists(lists[LEFT].get(), lists[RIGHT].get(), lists[UNILATERAL].get());
        for (int side = 0; side < 3; ++side) {
            mCodes[side].clear();
            for (auto it = lists[side]->begin(); it.isValid(); it.next())
                mCodes[side].push_back(it.current());
        }
    }
    printStates();
}

bool cAnatomicalStructureStateModelState::applyTo(cAnatomicalStructureStateModel* model)
{
    if (model == nullptr)
        return false;
    // Must come before the lists are built: until the parse, mCodes does not reflect the texts set
    // last.
    if (mTextsChanged)
        parseStates();
    zebTypes::tPointer<zebCore::cSimpleArrayList<signed char>> lists[3];
    for (int side = 0; side < 3; ++side) {
        lists[side] = new zebCore::cSimpleArrayList<signed char>(static_cast<int>(mCodes[side].size()));
        for (signed char code : mCodes[side])
            lists[side]->add(code);
    }
    return model->applyStateLists(lists[LEFT].get(), lists[RIGHT].get(), lists[UNILATERAL].get());
}

zebCore::cSimpleArrayList<signed char>* cAnatomicalStructureStateModelState::getCombinedStates()
{
    if (!mStructureDatabase)
        return nullptr;
    if (mTextsChanged)
        parseStates();
    // The lists may differ in length after a capture; an id beyond the end of a shorter one counts
    // as 0 there.
    const std::size_t n = std::max({mCodes[LEFT].size(), mCodes[RIGHT].size(), mCodes[UNILATERAL].size()});
    auto* combined = new zebCore::cSimpleArrayList<signed char>(static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const int id = static_cast<int>(i);
        const signed char l = rawAt(mCodes[LEFT], id);
        const signed char r = rawAt(mCodes[RIGHT], id);
        // Two plain codes give the lower one: 2 and 4 make 2. Once either side carries the mark,
        // the left code is taken unless it is exactly 8, so 10 and 1 make 10, while 8 and 2 make
        // 2.
        signed char v = l < INHERITED && r < INHERITED ? std::min(l, r) : (l != INHERITED ? l : r);
        // After a parse, a unilateral structure has 0 on both sides, so its unilateral code wins;
        // a bilateral one has 0 here and keeps v.
        if (id < static_cast<int>(mCodes[UNILATERAL].size()) && mCodes[UNILATERAL][i] > v)
            v = mCodes[UNILATERAL][i];
        combined->add(v);
    }
    return combined;
}

// ------------------------------------------------------------------------------ texts to codes

void cAnatomicalStructureStateModelState::parseStates()
{
    // Clearing precedes the database check, so without a database the lists end up empty while
    // mTextsChanged stays set for a later attempt.
    for (tCodes& codes : mCodes)
        codes.clear();
    if (!mStructureDatabase)
        return;
    tCodes a;
    tCodes b;
    // The unilateral text goes first and into both lists, so that the side texts can override it.
    // With "7,2;" as unilateral and "7,4;" as left text, a holds 4 and b holds 2 for id 7.
    parseStateText(mTexts[UNILATERAL].get(), &a, &b);
    parseStateText(mTexts[LEFT].get(), &a, nullptr);
    parseStateText(mTexts[RIGHT].get(), &b, nullptr);
    const cAnatomicalStructureDatabase::tObjects* top = mStructureDatabase->getAnatomicalObjects();
    if (top == nullptr)
        return;
    for (int i = 0; i < top->size(); ++i)
        if (cAnatomicalStructure* structure = kindOf<cAnatomicalStructure>(top->get(i))) {
            // A top structure has no parent, hence the zeros: without an entry of its own it gets
            // 0 | 8 = 8.
            parseStructure(structure, 0, 0, 0, a, b);
            // Lowered only after a structure has been walked; while the tree has none, the texts
            // stay pending.
            mTextsChanged = false;
        }
}

void cAnatomicalStructureStateModelState::parseStateText(const zebCore::cString* text, tCodes* first,
                                                         tCodes* second) const
{
    if (text == nullptr)
        return;
    // An id no structure of the database can have names nothing: it is skipped, so that a
    // text cannot make the lists grow beyond the database.
    const int limit = idLimit();
    zebTypes::tPointer<zebCore::cStringTokenizer> pieces(
        new zebCore::cStringTokenizer(*text, zebCore::cString(";"), false));
    while (pieces->hasMoreTokens()) {
        const zebCore::cString piece = pieces->nextToken();
        const int comma = piece.indexOf(static_cast<unsigned short>(','));
        // A piece without a comma is read as a bare code for id 0.
        const int id = comma < 0 ? 0 : zebCore::cString::toNumber<int>(piece.substring(0, comma - 1), false);
        const int code = zebCore::cString::toNumber<int>(comma < 0 ? piece : piece.substring(comma + 1), false);
        if (id < 0 || id >= limit)
            continue;
        // A later entry for the same id replaces an earlier one.
        store(*first, id, static_cast<signed char>(code));
        if (second != nullptr)
            store(*second, id, static_cast<signed char>(code));
    }
}

void cAnatomicalStructureStateModelState::parseStructure(cAnatomicalStructure* structure, signed char parentLeft,
                                                         signed char parentRight, signed char parentUnilateral,
                                                         const tCodes& a, const tCodes& b)
{
    const int id = stateIdOf(structure);
    // List a serves the left side of a bilateral structure and also the single code of a
    // unilateral one; b is read for the right side only.
    const signed char own = rawAt(a, id);
    signed char left = 0;
    signed char right = 0;
    signed char unilateral = 0;
    if (structure->isBilateral()) {
        // An entry of 1 or more wins; otherwise the parent's code is marked. Under a parent with 2
        // this gives 2 | 8 = 10, and a grandchild without an entry stays at 10, since setting the
        // mark twice changes nothing.
        left = own >= 1 ? own : static_cast<signed char>(parentLeft | INHERITED);
        const signed char ownRight = rawAt(b, id);
        right = ownRight >= 1 ? ownRight : static_cast<signed char>(parentRight | INHERITED);
    } else {
        unilateral = own >= 1 ? own : static_cast<signed char>(parentUnilateral | INHERITED);
    }
    // All three lists are stored at the same id and so keep equal lengths; a side that does not
    // apply to the structure holds 0.
    if (id >= 0 && id < idLimit()) {
        store(mCodes[LEFT], id, left);
        store(mCodes[RIGHT], id, right);
        store(mCodes[UNILATERAL], id, unilateral);
    }
    // Children are visited even if this id was out of range. The kind that does not apply passes 0
    // down, so a bilateral child without an entry under a unilateral parent gets 8, whatever the
    // parent's code.
    if (cAnatomicalStructure::tStructures* children = structure->getAnatomicalStructures())
        for (int i = 0; i < children->size(); ++i)
            if (cAnatomicalStructure* child = children->get(i))
                parseStructure(child, left, right, unilateral, a, b);
}

// ------------------------------------------------------------------------------ codes to texts

void cAnatomicalStructureStateModelState::printStates()
{
    if (!mStructureDatabase)
        return;
    // Every side needs a string for the walk to append to. Assigning mTexts directly, not through
    // setText, avoids raising mTextsChanged for texts that were just made from the codes.
    for (auto& text : mTexts)
        text = new zebCore::cString();
    zebCore::cString* texts[3] = {mTexts[LEFT].get(), mTexts[RIGHT].get(), mTexts[UNILATERAL].get()};
    if (const cAnatomicalStructureDatabase::tObjects* top = mStructureDatabase->getAnatomicalObjects())
        for (int i = 0; i < top->size(); ++i)
            if (cAnatomicalStructure* structure = kindOf<cAnatomicalStructure>(top->get(i)))
                printStructure(structure, 0, 0, 0, texts);
    // Runs after the whole walk, because the getters answer null for a side without entries.
    for (auto& text : mTexts)
        if (text->isEmpty())
            text = nullptr;
}

// Appends a structure's entries before those of its children. For left codes 2 at id 5, 10 at its
// child 6 and 1 at its child 7, the left text becomes "5,2;7,1;": the 10 is read as 2 and equals
// the parent.
void cAnatomicalStructureStateModelState::printStructure(cAnatomicalStructure* structure, signed char parentLeft,
                                                         signed char parentRight, signed char parentUnilateral,
                                                         zebCore::cString* texts[3]) const
{
    const int id = stateIdOf(structure);
    const signed char left = codeAt(mCodes[LEFT], id);
    const signed char right = codeAt(mCodes[RIGHT], id);
    const signed char unilateral = codeAt(mCodes[UNILATERAL], id);
    // The kind that does not apply stays 0 for the children, matching what parseStructure passes
    // down; the two must change together, or omitted entries would be read back differently.
    signed char passed[3] = {0, 0, 0};
    if (structure->isBilateral()) {
        if (isWorthWriting(left, parentLeft))
            appendEntry(texts[LEFT], id, left);
        if (isWorthWriting(right, parentRight))
            appendEntry(texts[RIGHT], id, right);
        passed[LEFT] = left;
        passed[RIGHT] = right;
    } else {
        if (isWorthWriting(unilateral, parentUnilateral))
            appendEntry(texts[UNILATERAL], id, unilateral);
        passed[UNILATERAL] = unilateral;
    }
    if (cAnatomicalStructure::tStructures* children = structure->getAnatomicalStructures())
        for (int i = 0; i < children->size(); ++i)
            if (cAnatomicalStructure* child = children->get(i))
                printStructure(child, passed[LEFT], passed[RIGHT], passed[UNILATERAL], texts);
}

// ------------------------------------------------------------------------------ properties

zebCore::cObject* cAnatomicalStructureStateModelState::getPropertyValue(const zebCore::cProperty* property)
{
    // Properties are matched by identity, and anything but the three texts is left to cObject.
    if (property == LEFT_STATES_PROPERTY)
        return mTexts[LEFT].get();
    if (property == RIGHT_STATES_PROPERTY)
        return mTexts[RIGHT].get();
    if (property == UNILATERAL_STATES_PROPERTY)
        return mTexts[UNILATERAL].get();
    return cObject::getPropertyValue(property);
}

bool cAnatomicalStructureStateModelState::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value that is not a string becomes null in the cast and clears the side, just as null
    // does. The base class still receives the value as it was passed.
    auto* text = dynamic_cast<zebCore::cString*>(value);
    if (property == LEFT_STATES_PROPERTY)
        return setLeftStates(text);
    if (property == RIGHT_STATES_PROPERTY)
        return setRightStates(text);
    if (property == UNILATERAL_STATES_PROPERTY)
        return setUnilateralStates(text);
    return cObject::setPropertyValue(property, value);
}

} // namespace zebSomadex

// The factory relies on the public default constructor. The property constants defined below are
// the ones compared in getPropertyValue and setPropertyValue.
ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalStructureStateModelState,
                 ZEB_FACTORY(zebSomadex::cAnatomicalStructureStateModelState), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureStateModelState, LEFT_STATES_PROPERTY, "left states",
                    zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureStateModelState, RIGHT_STATES_PROPERTY, "right states",
                    zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructureStateModelState, UNILATERAL_STATES_PROPERTY, "unilateral states",
                    zebCore::cString, nullptr, nullptr)
