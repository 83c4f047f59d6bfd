/*
 * Checks how structure states are saved as short texts and read back. A text is a run of
 * "structure,code;" entries, one text each for the left, right and unilateral side. Tests capture
 * a body's state model into a state, compare its three texts, and apply texts to a body to see
 * which objects end up shown or selected. The combined codes give a second view of the same texts,
 * with inheritance from parent structures resolved. The global allocator is replaced so that one
 * test can measure the largest block requested.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "Somadex/States/cAnatomicalStructureStateModelState.h"
#include "Somadex/support/AnatomyTestSupport.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

// The largest single block asked of the allocator since the last reset: hostile state texts
// must not make the state allocate by the ids they name.
namespace {
std::atomic<std::size_t> largestAllocation{0};
}

// Replaces the allocation function for the whole program this is linked into, so it runs for other
// tests too. The default array form forwards here, which means array storage is measured as well.
void* operator new(std::size_t size)
{
    std::size_t seen = largestAllocation.load(std::memory_order_relaxed);
    // A failed exchange reloads seen with the current maximum, so the loop ends either when this
    // size is stored or when another thread has recorded one at least as large.
    while (size > seen && !largestAllocation.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
    // malloc(0) may return null, which would be taken for exhausted memory; asking for one byte
    // avoids that.
    if (void* block = std::malloc(size != 0 ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

using tState = cAnatomicalStructureStateModelState;
constexpr int UNI = tLabel::UNILATERAL_SIDE;
constexpr int LEFT = tLabel::LEFT_SIDE;
constexpr int RIGHT = tLabel::RIGHT_SIDE;

//   1 body (unilateral)   2 arm (bilateral): 10, 11    3 hand: 12, 13    4 finger: 14, 15   7 nail (no labels)
//                         5 head (unilateral): 16
//   6 ribs (bilateral): 17 for both sides
sBody makeArm()
{
    return makeBody(
        objects({structure(1, false,
                           {structure(2, true, {structure(3, true, {structure(4, true, {structure(7, true)})})}),
                            structure(5, false)}),
                 structure(6, true)}),
        {label(10, 2, LEFT), label(11, 2, RIGHT), label(12, 3, LEFT), label(13, 3, RIGHT), label(14, 4, LEFT),
         label(15, 4, RIGHT), label(16, 5, UNI), label(17, 6, tLabel::BOTH_SIDES)});
}

std::string text(const zebCore::cString* text)
{
    return text != nullptr ? text->toStdString() : "null";
}

// "<left> / <right> / <unilateral>" of a state.
std::string texts(const tState* state)
{
    return text(state->getLeftStates()) + " / " + text(state->getRightStates()) + " / " +
           text(state->getUnilateralStates());
}

// The database has to be set before capturing: without one, captureFrom leaves the texts as they
// were. The caller takes ownership of the new state.
tState* captured(const sBody& body)
{
    auto* state = new tState();
    state->setAnatomicalStructureDatabase(body.structures.get());
    state->captureFrom(body.model.get());
    return state;
}

// A null argument leaves that side's text unset, which is different from setting a text that names
// no structure.
tState* stateOf(const char* left, const char* right, const char* unilateral)
{
    auto* state = new tState();
    if (left)
        state->setLeftStates(new zebCore::cString(left));
    if (right)
        state->setRightStates(new zebCore::cString(right));
    if (unilateral)
        state->setUnilateralStates(new zebCore::cString(unilateral));
    return state;
}

// The combined codes of structures 0 to 7.
std::string combined(tState* state)
{
    // The list is handed over to the caller, hence the owning pointer. to_string promotes the
    // signed char to int, so a code prints as a number and not as a character.
    tPointer<zebCore::cSimpleArrayList<signed char>> codes(state->getCombinedStates());
    if (!codes)
        return "null";
    std::string out;
    for (int id = 0; id <= 7; ++id)
        out += (id ? "," : "") + std::to_string(codes->get(id));
    return out;
}

class SavedStructureStateTest : public ::testing::Test
{
protected:
    cPoolTest pool;
    sBody body = makeArm();
};

} // namespace

TEST_F(SavedStructureStateTest, EverythingShownIsWrittenAtTheTopOnly)
{
    // Structures 3 and 4 match their parent and are left out. Structure 2 is written although body
    // 1 is shown, because a bilateral child of a unilateral structure inherits nothing on its
    // sides.
    body.states->setAllAdded(true);
    tPointer<tState> state(captured(body));
    EXPECT_EQ(texts(state.get()), "2,2;6,2; / 2,2;6,2; / 1,2;");
}

TEST_F(SavedStructureStateTest, DifferencesFromTheParentAreWrittenAndReadBack)
{
    body.states->setAllAdded(true);
    // The hand (3) is hidden under a shown arm, so it is written as 3,1. The finger (4) then
    // differs from the hand and needs 4,2, although it equals the arm. Selecting 11 turns the
    // arm's right entry into 2,4.
    body.states->setObjectsAdded(idList({12, 13}), false);
    body.states->setObjectsSelected(idList({11}), true, false);
    tPointer<tState> state(captured(body));
    EXPECT_EQ(texts(state.get()), "2,2;3,1;4,2;6,2; / 2,4;3,1;4,2;6,2; / 1,2;");

    // Read back into a body where everything is hidden: the same objects show, the nail
    // (nothing on any side, under a shown finger) carries 10 and stays without labels.
    sBody other = makeArm();
    tPointer<tState> read(stateOf(text(state->getLeftStates()).c_str(), text(state->getRightStates()).c_str(),
                                  text(state->getUnilateralStates()).c_str()));
    read->setAnatomicalStructureDatabase(other.structures.get());
    EXPECT_TRUE(read->applyTo(other.model.get()));
    for (int id = 10; id <= 17; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(other.states->isAdded(id), body.states->isAdded(id));
        EXPECT_EQ(other.states->isSelected(id), body.states->isSelected(id));
    }
    // The arm's left 2 and right 4 combine to 2. Head 5 inherits 2 from body 1, and nail 7
    // inherits 2 from finger 4; each adds the mark 8, giving 10.
    EXPECT_EQ(combined(read.get()), "0,2,2,1,2,10,2,10");
    tPointer<tState> again(captured(other));
    EXPECT_EQ(texts(again.get()), texts(state.get()));
}

TEST_F(SavedStructureStateTest, HiddenTopLevelStructuresAreNotWrittenAndNothingReadsAsHidden)
{
    // Only the left finger is shown. It differs from the hidden hand above it and is written,
    // while the hidden arm and body leave no entry.
    body.states->setObjectsAdded(idList({14}), true);
    tPointer<tState> state(captured(body));
    EXPECT_EQ(texts(state.get()), "4,2; / null / null");
    body.states->setAllAdded(true);
    tPointer<tState> empty(stateOf("", nullptr, nullptr));
    empty->setAnatomicalStructureDatabase(body.structures.get());
    EXPECT_TRUE(empty->applyTo(body.model.get()));
    for (int id = 10; id <= 17; ++id)
        EXPECT_FALSE(body.states->isAdded(id));
    EXPECT_EQ(combined(empty.get()), "0,8,8,8,8,8,8,8");
}

TEST_F(SavedStructureStateTest, MalformedPiecesReadAsTheirNumbers)
{
    struct sCase
    {
        const char* name;
        const char* unilateral;
        const char* combined;
    };
    // The expected codes run from structure 0 to 7. With "1,2", structure 1 gets 2 and its
    // unilateral child 5 inherits it as 2 + 8 = 10, while the bilateral ones stay at 8. With
    // "x,y;1,4z;" the first piece reads as 0,0 and the second as 1,4, so structure 5 becomes 4 + 8
    // = 12.
    const sCase cases[] = {
        {"no closing semicolon", "1,2", "0,2,8,8,8,10,8,8"},
        {"empty pieces", ";;1,2;;;", "0,2,8,8,8,10,8,8"},
        {"a piece without a comma names structure 0", "2;5,4", "0,8,8,8,8,4,8,8"},
        {"an empty number reads 0", "1,;", "0,8,8,8,8,8,8,8"},
        {"text that is no number", "x,y;1,4z;", "0,4,8,8,8,12,8,8"},
        {"the later entry wins", "1,1;1,2;", "0,2,8,8,8,10,8,8"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<tState> state(stateOf(nullptr, nullptr, c.unilateral));
        state->setAnatomicalStructureDatabase(body.structures.get());
        EXPECT_EQ(combined(state.get()), c.combined);
    }
}

TEST_F(SavedStructureStateTest, HostileIdsAreIgnoredWithoutAllocating)
{
    // The 39 characters repeated 2000 times make 78,000 bytes, so even a full copy of this text
    // stays far below the 1 MiB limit checked further down.
    std::string many;
    for (int i = 0; i < 2000; ++i)
        many += "2000000000,2;-7,2;99999,4;2147483647,1;";
    // These cover ids far past the body's structures, negative ids down to the smallest int, a
    // number too large for 64 bits, and a code that does not fit in a signed char.
    const char* hostile[] = {"2000000000,2;", "-1,2;", "-2147483648,2;", "99999999999999999999,2;", "65535,2;",
                             many.c_str(), ",,,;;,;2,,2;", "1,2;\xff\xfe;1,999999;"};
    for (const char* entries : hostile) {
        SCOPED_TRACE(std::string(entries).substr(0, 40));
        tPointer<tState> state(stateOf(entries, entries, entries));
        state->setAnatomicalStructureDatabase(body.structures.get());
        // Reset after the state and its texts are built, so that just the work of
        // getCombinedStates is measured.
        largestAllocation = 0;
        tPointer<zebCore::cSimpleArrayList<signed char>> codes(state->getCombinedStates());
        // The text is copied once for splitting; nothing grows with the ids it names.
        EXPECT_LT(largestAllocation.load(), std::size_t(1) << 20);
        ASSERT_TRUE(codes);
        EXPECT_LE(codes->size(), body.structures->getStructureIdLimit());
        EXPECT_TRUE(state->applyTo(body.model.get()));
    }
}

TEST_F(SavedStructureStateTest, TextsAndListsChangeOnlyWhereTheyShould)
{
    // Without a database nothing is written and nothing is combined.
    tPointer<tState> loose(stateOf("x", nullptr, nullptr));
    loose->captureFrom(body.model.get());
    EXPECT_EQ(texts(loose.get()), "x / null / null");
    EXPECT_EQ(loose->getCombinedStates(), nullptr);
    EXPECT_FALSE(loose->applyTo(nullptr));

    // A text set is read only when needed; null clears the side at once. A bilateral child of a
    // unilateral structure inherits nothing on its sides (8) and so follows its parent.
    tPointer<tState> state(stateOf(nullptr, nullptr, "1,2;"));
    state->setAnatomicalStructureDatabase(body.structures.get());
    EXPECT_EQ(combined(state.get()), "0,2,8,8,8,10,8,8");
    state->setUnilateralStates(nullptr);
    // The two unilateral structures, 1 and 5, fall to 0 once their side has no text; the bilateral
    // ones keep 8.
    EXPECT_EQ(combined(state.get()), "0,0,8,8,8,0,8,8");

    // Generic access goes to the texts.
    EXPECT_TRUE(state->setPropertyValue(tState::LEFT_STATES_PROPERTY, new zebCore::cString("6,2;")));
    EXPECT_EQ(text(dynamic_cast<zebCore::cString*>(state->getPropertyValue(tState::LEFT_STATES_PROPERTY))), "6,2;");
    // A value that is not a string is accepted and clears the text, so the call returns true and
    // the text reads null. A property the state does not have returns false.
    EXPECT_TRUE(state->setPropertyValue(tState::LEFT_STATES_PROPERTY, new zebCore::cNumber<int>(1)));
    EXPECT_EQ(state->getLeftStates(), nullptr);
    EXPECT_FALSE(state->setPropertyValue(cAnatomicalStructure::ID_PROPERTY, new zebCore::cString("1")));
}
