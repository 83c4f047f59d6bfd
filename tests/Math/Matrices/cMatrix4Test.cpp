/*
 * Exercises the matrix objects: how a change is proposed, adjusted, vetoed and announced to
 * listeners, and how copying, comparison, text output and point transformation behave. The change
 * tests attach a cRecorder, set a new matrix and then compare the returned answer, the stored
 * values and the recorded events, because the three can differ. Where a test needs a matrix that
 * is easy to tell from the identity, it takes one from translation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Core/Text/cString.h"
#include "Math/Matrices/cMatrix3.h"
#include "Math/Matrices/cMatrix4.h"
#include "Math/Matrices/cTransform.h"
#include "Math/support/EventRecorder.h"

using namespace zebMath;
using zebCore::cModifiableChangeEvent;
using zebMathTest::cRecorder;

namespace {

// The memory manager is one shared instance, so recyclePool runs at both ends of each test. The
// test framework calls TearDown even when an ASSERT has ended the test early.
class Matrix4ObjectTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

// Starts from the default matrix, the identity, and fills column 3. In row-major storage these are
// the values m[3], m[7] and m[11].
Matrix4<float> translation(float x, float y, float z)
{
    Matrix4<float> m;
    m(0, 3) = x;
    m(1, 3) = y;
    m(2, 3) = z;
    return m;
}

} // namespace

TEST_F(Matrix4ObjectTest, DefaultIsIdentityAndClassIsRegistered)
{
    cMatrix4<float> matrix;
    EXPECT_EQ(matrix.getMatrix(), Matrix4<float>());
    EXPECT_EQ(cMatrix4<float>::ZEB_CLASS->getShortName().toStdString(), "cMatrix4<float>");
    EXPECT_TRUE(cMatrix4<float>::ZEB_CLASS->isKindOf(zebCore::cSerializableObject::ZEB_CLASS));
    // createInstance hands out a general object, so the cast both proves its class and gives
    // access to getMatrix. ASSERT stops the test before a null pointer would be used.
    auto* made = dynamic_cast<cMatrix4<float>*>(cMatrix4<float>::ZEB_CLASS->createInstance());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getMatrix(), Matrix4<float>());
}

TEST_F(Matrix4ObjectTest, SetMatrixWithoutListenersCopies)
{
    cMatrix4<float> matrix;
    EXPECT_TRUE(matrix.setMatrix(translation(1, 2, 3)));
    EXPECT_EQ(matrix.getMatrix(), translation(1, 2, 3));
    const float values[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    EXPECT_TRUE(matrix.setValues(values));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(matrix.m[i], values[i]);
    // Null input is refused with false and leaves the stored values alone, which is why m[15] is
    // still 16 at the end.
    EXPECT_FALSE(matrix.setValues(nullptr));
    EXPECT_FALSE(matrix.setMatrixFrom(nullptr));
    EXPECT_EQ(matrix.m[15], 16.0f);
}

TEST_F(Matrix4ObjectTest, SetMatrixFiresTheThreeEventsWithANullProperty)
{
    cTransform<float> transform;
    cRecorder recorder;
    recorder.listenTo(&transform);

    // Setting the values already held answers true without any event. True therefore means that
    // the matrix holds what was asked for, not that it changed.
    EXPECT_TRUE(transform.setMatrix(Matrix4<float>()));
    EXPECT_TRUE(recorder.log.empty());

    EXPECT_TRUE(transform.setMatrix(translation(4, 5, 6)));
    EXPECT_EQ(transform.getMatrix(), translation(4, 5, 6));
    // An ASSERT, because the checks below index log[0] and log[2]. The order matters too:
    // listeners may adjust the proposal, then veto it, and hear of the finished change last.
    ASSERT_EQ(recorder.kinds(), (std::vector<std::string>{"modifiable", "vetoable", "property"}));
    for (const auto& r : recorder.log)
        EXPECT_EQ(r.property, nullptr);
    // The modifiable event carries the live transform as its old value and the proposal as its new
    // one. The proposal's recorded text equals the transform's text after the change, since nobody
    // adjusted it.
    EXPECT_EQ(recorder.log[0].oldValue, &transform);
    EXPECT_EQ(recorder.log[0].newText, transform.toString().toStdString());
    // The scratch, of the transform's own class, ends up holding the old values.
    const auto* old = dynamic_cast<const cMatrix4<float>*>(recorder.log[2].oldValue);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->getClass(), cTransform<float>::ZEB_CLASS);
    EXPECT_EQ(old->getMatrix(), Matrix4<float>());
    // After the change the live transform is the new value, so the old values have to come from a
    // separate object.
    EXPECT_EQ(recorder.log[2].newValue, &transform);
}

TEST_F(Matrix4ObjectTest, VetoAndModifiableListenersDecide)
{
    struct sCase
    {
        const char* name;
        bool veto;
        // What the modifiable listener writes into the proposal (none: leave it).
        int modifyTo; // 0 none, 1 back to the current value, 2 another value
        bool answer;
        Matrix4<float> stored;
        int propertyChanges;
    };
    // The answer tells whether the matrix asked for was stored, not whether anything changed. In
    // the last row the listener swaps in (9, 9, 9): that matrix is stored and one property event
    // is sent, yet the answer is false.
    const sCase cases[] = {
        {"accepted", false, 0, true, translation(1, 1, 1), 1},
        {"vetoed", true, 0, false, Matrix4<float>(), 0},
        {"adjusted back", false, 1, false, Matrix4<float>(), 0},
        {"adjusted to another", false, 2, false, translation(9, 9, 9), 1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cMatrix4<float> matrix;
        cRecorder recorder;
        recorder.listenTo(&matrix);
        recorder.veto = c.veto;
        const int modifyTo = c.modifyTo;
        recorder.modify = [&matrix, modifyTo](cModifiableChangeEvent* event) {
            auto* proposed = dynamic_cast<cMatrix4<float>*>(event->getNewValue());
            const Matrix4<float> target = modifyTo == 1 ? matrix.getMatrix() : translation(9, 9, 9);
            // Once the proposal equals the target the listener answers false, so it reports an
            // adjustment just when it made one, even if it is asked again.
            if (modifyTo == 0 || proposed->getMatrix() == target)
                return false;
            proposed->setMatrix(target);
            return true;
        };
        EXPECT_EQ(matrix.setMatrix(translation(1, 1, 1)), c.answer);
        EXPECT_EQ(matrix.getMatrix(), c.stored);
        EXPECT_EQ(recorder.count("property"), c.propertyChanges);
    }
}

TEST_F(Matrix4ObjectTest, TextForm)
{
    cMatrix4<float> matrix;
    matrix.setMatrix(translation(1.5f, -2, 0.25f));
    // Each row ends with a line break, the last one included, and values have six decimals.
    EXPECT_EQ(matrix.toString().toStdString(),
              "[1.000000, 0.000000, 0.000000, 1.500000]\n"
              "[0.000000, 1.000000, 0.000000, -2.000000]\n"
              "[0.000000, 0.000000, 1.000000, 0.250000]\n"
              "[0.000000, 0.000000, 0.000000, 1.000000]\n");
    // The serialised form is empty and reading one changes nothing.
    EXPECT_TRUE(matrix.toSerializedString().isEmpty());
    matrix.fromSerializedString(zebCore::cString("[1, 2]"));
    EXPECT_EQ(matrix.getMatrix(), translation(1.5f, -2, 0.25f));
}

TEST_F(Matrix4ObjectTest, EqualsObjectComparesAllValues)
{
    cMatrix4<float> a;
    cTransform<float> b;
    // The two objects differ in class but hold equal values, and equality has to hold in both
    // directions.
    EXPECT_TRUE(a.equalsObject(&b));
    EXPECT_TRUE(b.equalsObject(&a));
    // The comparison has no tolerance, so a difference of 1e-6 in one value is enough to make the
    // matrices unequal.
    b.setMatrix(translation(0, 0, 1e-6f));
    EXPECT_FALSE(a.equalsObject(&b));
    zebCore::cNumber<float> number(1);
    EXPECT_FALSE(a.equalsObject(&number));
    EXPECT_TRUE(a.equalsObject(&a));
    EXPECT_FALSE(a.equalsObject(nullptr));
}

TEST_F(Matrix4ObjectTest, SetMatrixFromCopiesAnotherMatrixObservably)
{
    cMatrix4<float> source(translation(3, 2, 1));
    cMatrix4<float> target;
    cRecorder recorder;
    recorder.listenTo(&target);
    // The copy goes through the observed path: sixteen values are taken over, and listeners of the
    // target hear of one change.
    EXPECT_TRUE(target.setMatrixFrom(&source));
    EXPECT_EQ(target.getMatrix(), source.getMatrix());
    EXPECT_EQ(recorder.count("property"), 1);
}

TEST_F(Matrix4ObjectTest, CopiesTakeValuesNotListenersAndAssignmentIsObserved)
{
    cMatrix4<float> original(translation(1, 2, 3));
    cRecorder recorder;
    recorder.listenTo(&original);
    cMatrix4<float> copy(original);
    EXPECT_EQ(copy.getMatrix(), original.getMatrix());
    EXPECT_FALSE(copy.hasChangeListeners());
    // The recorder listens to original, so a change of the copy must leave its log empty.
    copy.setMatrix(Matrix4<float>());
    EXPECT_TRUE(recorder.log.empty());
    // Assignment changes the values but keeps the listeners of the left side, so the recorder
    // attached earlier hears of it once.
    original = copy;
    EXPECT_EQ(original.getMatrix(), Matrix4<float>());
    EXPECT_EQ(recorder.count("property"), 1);
}

TEST_F(Matrix4ObjectTest, Matrix3ObjectIsAValueWithAnIdentityConstant)
{
    EXPECT_EQ(cMatrix3<float>::ZEB_IDENTITY, Matrix3<float>());
    cMatrix3<float> a;
    EXPECT_TRUE(a.equalsObject(&cMatrix3<float>::ZEB_IDENTITY));
    a(1, 2) = 4;
    EXPECT_FALSE(a.equalsObject(&cMatrix3<float>::ZEB_IDENTITY));
    cMatrix4<float> other;
    // Both objects are identities, but a 3x3 matrix does not equal a 4x4 one.
    EXPECT_FALSE(cMatrix3<float>().equalsObject(&other));
    // Unlike cMatrix4, this class answers with its class name instead of its values.
    EXPECT_EQ(a.toString().toStdString(), "cMatrix3<float>");
    EXPECT_TRUE(a.toSerializedString().isEmpty());
}

TEST_F(Matrix4ObjectTest, TransformPointDividesOnlyWhenTheFourthRowIsNotTheIdentityRow)
{
    struct sCase
    {
        const char* name;
        float matrix[16];
        float point[3];
        float result[3];
    };
    // In the first row x = 2 * 1 + 1 = 3. In the second w is 2, so (4, 6, 8) becomes (2, 3, 4). In
    // the third w = 1 * 3 + 1 = 4, so (3, 4, 8) becomes (0.75, 1, 2). All the values are exact in
    // float, which allows comparison without a tolerance.
    const sCase cases[] = {
        {"affine", {2, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1}, {1, 1, 1}, {3, 3, 4}},
        {"w of 2", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2}, {4, 6, 8}, {2, 3, 4}},
        {"w from x", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1}, {3, 4, 8}, {0.75f, 1, 2}},
    };
    for (const sCase& c : cases) {
        cMatrix4<float> matrix;
        matrix.setValues(c.matrix);
        const Vector3<float> result = matrix.transformPoint(Vector3<float>(c.point[0], c.point[1], c.point[2]));
        EXPECT_EQ(result.x, c.result[0]) << c.name;
        EXPECT_EQ(result.y, c.result[1]) << c.name;
        EXPECT_EQ(result.z, c.result[2]) << c.name;
        // The object form has to agree with transformPoint. The tPointer holds the new point for
        // the rest of the loop body.
        zebTypes::tPointer<cPoint3<float>> point(matrix.createTransformedPoint(cPoint3<float>(c.point[0], c.point[1], c.point[2])));
        EXPECT_EQ(point->z, c.result[2]) << c.name;
    }
}
