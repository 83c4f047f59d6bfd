/*
 * Exercises cBuffer, a sized run of elements that either owns its memory or wraps memory given to
 * it, and cCastBuffer, which shows a byte buffer as elements of another type. The tests fill small
 * buffers, read them back through bounds-checked access and probe the edges: indexes out of range,
 * null memory, empty ranges and refused resizes. Objects made with new are not deleted here; they
 * are left to the memory manager, whose pool the fixture drains after each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cBuffer.h"
#include "Core/Collections/cCastBuffer.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"

using namespace zebCore;

namespace {

// Draining the pool after each test keeps one test's heap objects from piling up into the next.
// Raw pointers made in a test body are used only before that point.
class BufferTest : public ::testing::Test
{
protected:
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

// Reads through getAt instead of the raw data, so the bounds check is exercised too. A buffer of
// size 0 gives an empty vector.
template <class T>
std::vector<T> elementsOf(const cBuffer<T>& buffer)
{
    std::vector<T> values;
    for (int i = 0; i < buffer.getSize(); ++i)
        values.push_back(buffer.getAt(i));
    return values;
}

// Element i holds i * 10, so size 4 gives 0, 10, 20, 30 and a shifted or lost element shows at
// once. Element 0 looks the same as a cleared one.
cBuffer<int>* makeCounting(int size)
{
    auto* buffer = new cBuffer<int>(size);
    for (int i = 0; i < size; ++i)
        buffer->getData()[i] = i * 10;
    return buffer;
}

// Leaves memory of the given size full of a pattern in the allocator's free lists, so
// that a later allocation of that size that is not cleared would show it.
void dirtyFreedMemory(std::size_t bytes)
{
    void* block = std::malloc(bytes);
    std::memset(block, 0xAB, bytes);
    std::free(block);
}

} // namespace

TEST_F(BufferTest, OwningBufferStartsZeroed)
{
    // The size matches the buffer made next, so that the allocator is likely to hand back the
    // dirtied block. Without this, fresh memory could be zero by chance and hide a missing clear.
    dirtyFreedMemory(64 * sizeof(int));
    cBuffer<int> buffer(64);
    EXPECT_EQ(buffer.getSize(), 64);
    EXPECT_NE(buffer.getBlock(), nullptr);
    EXPECT_EQ(buffer.getBlock(), buffer.getData());
    EXPECT_EQ(elementsOf(buffer), std::vector<int>(64, 0));

    // The constructor takes a negative size as 0, whereas setSize refuses one.
    cBuffer<int> negative(-3);
    EXPECT_EQ(negative.getSize(), 0);

    // The factory passes no size, so the buffer starts empty. It still owns its memory and can
    // grow, as setSize(2) shows.
    auto* created = dynamic_cast<cBuffer<float>*>(cBuffer<float>::ZEB_CLASS->createInstance());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getSize(), 0);
    EXPECT_TRUE(created->setSize(2));
}

TEST_F(BufferTest, CopiedMemoryIsIndependentWrappedMemoryShowsThrough)
{
    float memory[4] = {1.5f, 2.5f, 3.5f, 4.5f};
    // The last argument chooses between copying the memory (true) and wrapping it (false). A
    // wrapping buffer answers null from getBlock because it owns no block, while getData still
    // points at the caller's array.
    cBuffer<float> copy(memory, 4, true);
    cBuffer<float> wrap(memory, 4, false);
    EXPECT_NE(copy.getData(), memory);
    EXPECT_NE(copy.getBlock(), nullptr);
    EXPECT_EQ(wrap.getData(), memory);
    EXPECT_EQ(wrap.getBlock(), nullptr);

    memory[1] = 9.0f;
    // The copy keeps the 2.5 it took when it was built; the wrapper reads the 9.0 written to the
    // array since.
    EXPECT_EQ(copy.getAt(1), 2.5f);
    EXPECT_EQ(wrap.getAt(1), 9.0f);
    wrap.getData()[2] = 7.0f;
    EXPECT_EQ(memory[2], 7.0f);

    // Memory the buffer does not own cannot be reallocated, so the resize is refused and both size
    // and pointer stay as they were.
    EXPECT_FALSE(wrap.setSize(8));
    EXPECT_EQ(wrap.getSize(), 4);
    EXPECT_EQ(wrap.getData(), memory);

    // Copying from null is not an error: the buffer gets the size asked for, filled with zeros.
    cBuffer<float> copyOfNothing(nullptr, 3, true);
    EXPECT_EQ(elementsOf(copyOfNothing), std::vector<float>(3, 0.0f));
}

TEST_F(BufferTest, SetSizeKeepsContentsAndZeroesNewElements)
{
    cBuffer<int>* buffer = makeCounting(4);
    // Dirties a block of the grown size, so elements 4 to 31 read as zero only if setSize clears
    // what it adds.
    dirtyFreedMemory(32 * sizeof(int));
    ASSERT_TRUE(buffer->setSize(32));
    EXPECT_EQ(buffer->getSize(), 32);
    // Growing may move the memory, so the data pointer has to follow the new block.
    EXPECT_EQ(buffer->getBlock(), buffer->getData());
    std::vector<int> expected(32, 0);
    expected[1] = 10;
    expected[2] = 20;
    expected[3] = 30;
    EXPECT_EQ(elementsOf(*buffer), expected);

    ASSERT_TRUE(buffer->setSize(2));
    EXPECT_EQ(elementsOf(*buffer), (std::vector<int>{0, 10}));
    // Shrinking to 0 must leave a non-null data pointer, and growing again to 3 must give zeros;
    // the earlier 10 at index 1 must not come back.
    ASSERT_TRUE(buffer->setSize(0));
    EXPECT_EQ(buffer->getSize(), 0);
    EXPECT_NE(buffer->getData(), nullptr);
    ASSERT_TRUE(buffer->setSize(3));
    EXPECT_EQ(elementsOf(*buffer), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(buffer->setSize(-1));
    EXPECT_EQ(buffer->getSize(), 3);
}

TEST_F(BufferTest, GetAtAnswersZeroOutsideTheBuffer)
{
    cBuffer<int>* buffer = makeCounting(3);
    EXPECT_EQ(buffer->getAt(2), 20);
    EXPECT_EQ(buffer->getAt(3), 0);
    EXPECT_EQ(buffer->getAt(-1), 0);
    // For pointer elements the zero answered outside the range is a null pointer.
    cBuffer<int*> pointers(2);
    volatile int runTimeIndex = 5; // as buffers are used: not known to the compiler
    const int beyond = runTimeIndex;
    EXPECT_EQ(pointers.getAt(beyond), nullptr);
    // Index 0 lies within the size of 4 passed in, so a bounds check against that size would not
    // be enough: null memory must be caught as well.
    cBuffer<int> wrappingNothing(nullptr, 4, false);
    EXPECT_EQ(wrappingNothing.getAt(0), 0);
}

TEST_F(BufferTest, SubBufferCopiesARangeAndNeverReadsOutside)
{
    cBuffer<int>* buffer = makeCounting(10);
    // Both bounds are inclusive, so 2 to 4 gives three elements. The result is a copy and does not
    // point into the original's memory.
    cBuffer<int>* middle = buffer->subBuffer(2, 4);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(elementsOf(*middle), (std::vector<int>{20, 30, 40}));
    EXPECT_NE(middle->getData(), buffer->getData() + 2);
    EXPECT_EQ(middle->getRetainCount(), 1);

    // With one argument the range runs to the last element: 7 to 9 here.
    EXPECT_EQ(elementsOf(*buffer->subBuffer(7)), (std::vector<int>{70, 80, 90}));
    EXPECT_EQ(elementsOf(*buffer->subBuffer(9, 9)), (std::vector<int>{90}));
    // An end one before the start, or a start equal to the size, is a valid empty range. It
    // answers a buffer of size 0, not null as for a range that reaches outside.
    EXPECT_EQ(buffer->subBuffer(5, 4)->getSize(), 0);
    EXPECT_EQ(buffer->subBuffer(10)->getSize(), 0);

    // Ranges that reach outside the buffer give nothing.
    EXPECT_EQ(buffer->subBuffer(8, 10), nullptr);
    EXPECT_EQ(buffer->subBuffer(-1, 3), nullptr);
    EXPECT_EQ(buffer->subBuffer(-5), nullptr);
    // The range 0 to 1 fits the given size, but there is nothing to copy from, so the answer is
    // null.
    cBuffer<int> wrappingNothing(nullptr, 4, false);
    EXPECT_EQ(wrappingNothing.subBuffer(0, 1), nullptr);
}

TEST_F(BufferTest, Equality)
{
    int a[3] = {1, 2, 3};
    int b[3] = {1, 2, 3};
    int c[3] = {1, 2, 4};
    // Equality looks at size and elements, not at who owns the memory: first wraps and same
    // copies. The shorter buffer shares first's memory, so only its size of 2 tells them apart.
    cBuffer<int> first(a, 3, false);
    cBuffer<int> same(b, 3, true);
    cBuffer<int> different(c, 3, false);
    cBuffer<int> shorter(a, 2, false);
    cBuffer<int> nothing(nullptr, 3, false);
    cBuffer<int> alsoNothing(nullptr, 3, false);

    EXPECT_TRUE(first.equalsBuffer(&same));
    EXPECT_TRUE(first.equalsObject(&same));
    EXPECT_TRUE(first.equalsObject(&first));
    EXPECT_FALSE(first.equalsBuffer(&different));
    EXPECT_FALSE(first.equalsBuffer(&shorter));
    EXPECT_FALSE(shorter.equalsBuffer(&first));
    // A buffer on null memory equals nothing, not even another one like it with the same size. Two
    // owning buffers of size 0, compared below, are equal.
    EXPECT_FALSE(first.equalsBuffer(&nothing));
    EXPECT_FALSE(nothing.equalsBuffer(&alsoNothing));
    EXPECT_FALSE(nothing.equalsBuffer(nullptr));
    EXPECT_TRUE(cBuffer<int>(0).equalsBuffer(new cBuffer<int>(0)));

    // The bytes are the same as in first, but equalsObject also demands the same element type.
    cBuffer<unsigned int> otherType(reinterpret_cast<unsigned int*>(a), 3, false);
    EXPECT_FALSE(first.equalsObject(&otherType));
    EXPECT_FALSE(first.equalsObject(nullptr));
}

TEST_F(BufferTest, AssignTakesSizeAndElements)
{
    cBuffer<int>* source = makeCounting(5);
    cBuffer<int>* target = makeCounting(2);
    EXPECT_EQ(target->assign(source), target);
    EXPECT_EQ(elementsOf(*target), (std::vector<int>{0, 10, 20, 30, 40}));
    EXPECT_NE(target->getData(), source->getData());
    // Assigning a buffer to itself or assigning null changes nothing. The size stays at the 5
    // taken from source.
    EXPECT_EQ(target->assign(target), target);
    EXPECT_EQ(target->assign(nullptr), target);
    EXPECT_EQ(target->getSize(), 5);
}

TEST_F(BufferTest, AssignToAWrappingBufferCopiesOnlyWhatBothHold)
{
    // Guard elements around the wrapped memory must survive any assignment.
    std::array<int, 6> memory = {-1, 1, 1, 1, 1, -1};
    // Starts at index 1 and spans four elements, leaving the -1 at each end just outside the
    // buffer.
    cBuffer<int> wrap(memory.data() + 1, 4, false);
    wrap.assign(makeCounting(6)); // larger: the wrapped memory cannot grow
    EXPECT_EQ(memory, (std::array<int, 6>{-1, 0, 10, 20, 30, -1}));
    wrap.assign(makeCounting(2)); // smaller: only its two elements are read
    // The source's 0 and 10 match what is already there. The 20 and 30 that follow show that
    // nothing past the shorter source was written.
    EXPECT_EQ(memory, (std::array<int, 6>{-1, 0, 10, 20, 30, -1}));
    EXPECT_EQ(wrap.getSize(), 4);
}

TEST_F(BufferTest, ComparisonWithACollection)
{
    auto* list = new cArrayList<cString*>(0);
    auto* one = new cString("one");
    auto* two = new cString("two");
    list->add(one);
    list->add(two);

    cBuffer<cString*> buffer(2);
    buffer.getData()[0] = one;
    buffer.getData()[1] = two;
    EXPECT_TRUE(buffer.equalsCollection(list));
    EXPECT_FALSE(buffer.differsFromCollection(list));

    // The sizes still match, but index 1 now differs from the list.
    buffer.getData()[1] = one;
    EXPECT_FALSE(buffer.equalsCollection(list));
    EXPECT_TRUE(buffer.differsFromCollection(list));

    cBuffer<cString*> longer(3);
    EXPECT_FALSE(longer.equalsCollection(list));
    EXPECT_FALSE(buffer.equalsCollection(nullptr));
}

// --- the cast view ----------------------------------------------------------------------------

TEST_F(BufferTest, CastViewCountsWholeUnitsOfTheSourceBytes)
{
    unsigned char bytes[5] = {0x34, 0x12, 0x78, 0x56, 0x9A};
    auto* source = new cBuffer<unsigned char>(bytes, 5, true);
    // The view retains its source, which brings the count from 1 to 2.
    cCastBuffer<unsigned short, unsigned char> view(source);
    EXPECT_EQ(source->getRetainCount(), 2);

    EXPECT_EQ(view.getSize(), 2); // the odd last byte is not a unit
    EXPECT_EQ(view.getData(), reinterpret_cast<unsigned short*>(source->getData()));
    EXPECT_EQ(view.getBlock(), reinterpret_cast<unsigned short*>(source->getBlock()));
    // The expected units are built with memcpy so that they follow the machine's byte order. On a
    // little-endian machine they are 0x1234 and 0x5678.
    unsigned short first = 0, second = 0;
    std::memcpy(&first, bytes, 2);
    std::memcpy(&second, bytes + 2, 2);
    EXPECT_EQ(view.getAt(0), first);
    EXPECT_EQ(view.getAt(1), second);
    EXPECT_EQ(view.getAt(2), 0);
    EXPECT_EQ(view.getAt(-1), 0);

    // Writing through the view changes the source in place.
    view.getData()[0] = 0x0102;
    unsigned short written = 0;
    std::memcpy(&written, source->getData(), 2);
    EXPECT_EQ(written, 0x0102);
}

TEST_F(BufferTest, CastViewsCompareOnlyTheirOwnUnits)
{
    // Three source bytes are one unit; what follows them in memory is not part of the view.
    unsigned char left[6] = {'a', 'b', 'c', 1, 2, 3};
    unsigned char right[6] = {'a', 'b', 'c', 4, 5, 6};
    // Both views have one unit, the bytes 'a' and 'b'. The differing bytes start after the three
    // source bytes, so a comparison that read too far would fail.
    cCastBuffer<unsigned short, unsigned char> leftView(new cBuffer<unsigned char>(left, 3, false));
    cCastBuffer<unsigned short, unsigned char> rightView(new cBuffer<unsigned char>(right, 3, false));
    EXPECT_EQ(leftView.getSize(), 1);
    EXPECT_TRUE(leftView.equalsBuffer(&rightView));
    EXPECT_TRUE(leftView.equalsObject(&rightView));

    unsigned short unit = 0;
    std::memcpy(&unit, left, 2);
    // A plain buffer holding the same unit must compare equal from either side, so both classes
    // have to agree on what equality means.
    cBuffer<unsigned short> plain(&unit, 1, false);
    EXPECT_TRUE(leftView.equalsBuffer(&plain));
    EXPECT_TRUE(plain.equalsBuffer(&leftView));
}

TEST_F(BufferTest, CastViewSubBuffersAndFixedSize)
{
    unsigned char bytes[8] = {1, 0, 2, 0, 3, 0, 4, 0};
    auto* source = new cBuffer<unsigned char>(bytes, 8, true);
    cCastBuffer<unsigned short, unsigned char> view(source);

    // Units 1 to 2 are bytes 2 to 5, so the new view's source holds 4 bytes. The result is itself
    // a cast view, though it is returned as a plain buffer.
    cBuffer<unsigned short>* middle = view.subBuffer(1, 2);
    ASSERT_NE(middle, nullptr);
    auto* middleView = dynamic_cast<cCastBuffer<unsigned short, unsigned char>*>(middle);
    ASSERT_NE(middleView, nullptr);
    EXPECT_EQ(middle->getSize(), 2);
    EXPECT_EQ(middleView->getSource()->getSize(), 4);
    EXPECT_EQ(middle->getAt(0), view.getAt(1));
    EXPECT_EQ(middle->getAt(1), view.getAt(2));
    EXPECT_EQ(view.subBuffer(3)->getSize(), 1);
    EXPECT_EQ(view.subBuffer(2, 1)->getSize(), 0);
    EXPECT_EQ(view.subBuffer(3, 4), nullptr);
    EXPECT_EQ(view.subBuffer(-1, 0), nullptr);

    // A view's size follows its source, so it cannot be resized. Assigning a buffer of 7 elements
    // answers the view and leaves it at 4 units.
    EXPECT_FALSE(view.setSize(10));
    EXPECT_EQ(view.getSize(), 4);
    cBuffer<unsigned short> other(7);
    EXPECT_EQ(view.assign(&other), &view);
    EXPECT_EQ(view.getSize(), 4);
    EXPECT_EQ(view.getAt(3), view.getData()[3]);
}

TEST_F(BufferTest, CastViewWithoutSource)
{
    cCastBuffer<unsigned short, unsigned char> view(nullptr);
    EXPECT_EQ(view.getSize(), 0);
    EXPECT_EQ(view.getData(), nullptr);
    EXPECT_EQ(view.getBlock(), nullptr);
    EXPECT_EQ(view.getAt(0), 0);
    EXPECT_EQ(view.subBuffer(0), nullptr);
    // Without a source even a range of one unit gives null, and the view is not equal to itself,
    // in line with the rule for null memory.
    EXPECT_EQ(view.subBuffer(0, 0), nullptr);
    EXPECT_FALSE(view.equalsBuffer(&view));
}

TEST_F(BufferTest, ClassesAreRegistered)
{
    const cClass* bytes = cBuffer<unsigned char>::ZEB_CLASS;
    ASSERT_NE(bytes, nullptr);
    EXPECT_TRUE(bytes->isInstantiable());
    EXPECT_TRUE(bytes->isKindOf(cObject::ZEB_CLASS));
    const cClass* cast = cCastBuffer<unsigned short, unsigned char>::ZEB_CLASS;
    ASSERT_NE(cast, nullptr);
    // A view cannot be created through its class, unlike a plain buffer. Its base is the buffer of
    // the type it shows, not that of its source.
    EXPECT_FALSE(cast->isInstantiable());
    EXPECT_TRUE(cast->isKindOf(cBuffer<unsigned short>::ZEB_CLASS));
    cCastBuffer<unsigned short, unsigned char> view(nullptr);
    EXPECT_EQ(view.getClass(), cast);
}
