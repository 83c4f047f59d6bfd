/*
 * Checks the transforms that announce their changes: one that sets translation or scale through
 * properties, one that composes its matrix from position, orientation, centre, scale and scale
 * orientation, and one that multiplies a list of transforms. References are built in double as
 * row-major arrays and compared with the float results. In the component transform data flows both
 * ways: a changed component recomposes the matrix, and a matrix set from outside is taken apart
 * into components. Recorders count the events to show that one logical change is announced once,
 * and that transforms taken off a list are no longer followed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Math/Matrices/cComponentTransform.h"
#include "Math/Matrices/cConcatenatedTransform.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Matrices/cTransform.h"
#include "Math/Tuples/cVector.h"
#include "Math/support/EventRecorder.h"

using namespace zebMath;
using zebMathTest::cRecorder;

// Apart from the helpers of the test files compiled with this one.
namespace transformTestFile {
namespace {

// The tests create values and list entries with new and do not delete them. recyclePool on the
// shared memory manager runs before and after each test, also when an ASSERT has ended one early.
class TransformTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

using tDouble16 = std::array<double, 16>;

tDouble16 identity()
{
    tDouble16 m{};
    // The diagonal of a row-major 4x4 matrix lies at the multiples of 5.
    m[0] = m[5] = m[10] = m[15] = 1;
    return m;
}

// With column vectors, product(a, b) applies b first and a second. The result has to start at zero
// because the inner loop adds into it.
tDouble16 product(const tDouble16& a, const tDouble16& b)
{
    tDouble16 out{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int j = 0; j < 4; ++j)
                out[4 * r + c] += a[4 * r + j] * b[4 * j + c];
    return out;
}

tDouble16 translationD(double x, double y, double z)
{
    tDouble16 m = identity();
    // Indices 3, 7 and 11 are column 3, the place of the translation in row-major order.
    m[3] = x;
    m[7] = y;
    m[11] = z;
    return m;
}

tDouble16 scaleD(double x, double y, double z)
{
    tDouble16 m = identity();
    m[0] = x;
    m[5] = y;
    m[10] = z;
    return m;
}

// Rotation about a unit axis by Rodrigues' formula, in double.
tDouble16 rotationD(const std::array<double, 3>& axis, double angle)
{
    // The axis is normalised here, so cases may give it any nonzero length, such as {1, 2, 3}.
    const double n = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    const double x = axis[0] / n, y = axis[1] / n, z = axis[2] / n;
    const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    tDouble16 m = identity();
    // For the z axis and a quarter turn c = 0, s = 1 and t = 1, so m[1] = -1, m[4] = 1 and m[10] =
    // 1. That takes (1, 0, 0) to (0, 1, 0).
    m[0] = t * x * x + c;
    m[1] = t * x * y - s * z;
    m[2] = t * x * z + s * y;
    m[4] = t * x * y + s * z;
    m[5] = t * y * y + c;
    m[6] = t * y * z - s * x;
    m[8] = t * x * z - s * y;
    m[9] = t * y * z + s * x;
    m[10] = t * z * z + c;
    return m;
}

// Builds the quaternion for the rotation that rotationD gives as a matrix: half the angle, the
// vector part first and w last. Both have to agree on the sign of the angle, or the composition
// tests would compare opposite turns.
Quaternion<float> quaternion(const std::array<double, 3>& axis, double angle)
{
    const double n = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    const double s = std::sin(angle / 2) / n;
    return Quaternion<float>(float(axis[0] * s), float(axis[1] * s), float(axis[2] * s), float(std::cos(angle / 2)));
}

// Treats the point as a column vector with a fourth coordinate of 1 and leaves out row 3, so it
// fits affine matrices without a division by w. The float values are widened, and the sums run in
// double.
std::array<double, 3> apply(const Matrix4<float>& m, double x, double y, double z)
{
    return {m(0, 0) * x + m(0, 1) * y + m(0, 2) * z + m(0, 3), m(1, 0) * x + m(1, 1) * y + m(1, 2) * z + m(1, 3),
            m(2, 0) * x + m(2, 1) * y + m(2, 2) * z + m(2, 3)};
}

// The tolerance is absolute and applies to each value. Passing 0 demands exact equality.
void expectNear(const Matrix4<float>& actual, const tDouble16& expected, double tolerance)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.m[i], expected[i], tolerance) << "value " << i;
}

// The fixed tolerance of 1e-6 covers float rounding for the small coordinates used here, such as a
// quarter turn that leaves a tiny value in place of 0.
void expectPoint(const std::array<double, 3>& actual, double x, double y, double z)
{
    EXPECT_NEAR(actual[0], x, 1e-6);
    EXPECT_NEAR(actual[1], y, 1e-6);
    EXPECT_NEAR(actual[2], z, 1e-6);
}

Matrix4<float> toFloat(const tDouble16& m)
{
    Matrix4<float> out;
    for (int i = 0; i < 16; ++i)
        out.m[i] = float(m[i]);
    return out;
}

// The values as the float matrix holds them.
tDouble16 toFloat16(const tDouble16& m)
{
    tDouble16 out{};
    for (int i = 0; i < 16; ++i)
        out[i] = float(m[i]);
    return out;
}

void setQuaternion(cQuaternion<float>* target, const Quaternion<float>& q)
{
    // Passes the address of x as an array of four floats, which relies on x, y, z and w lying next
    // to each other in that order. Writing all four in one call also spares the owner from
    // composing with a half-written quaternion.
    target->setValues(&q.x, 4);
}

const std::array<double, 3> kZ = {0, 0, 1};

} // namespace

// --- cTransform --------------------------------------------------------------------------

TEST_F(TransformTest, DefaultTransformIsTheIdentityWithZeroTranslation)
{
    cTransform<float> transform;
    EXPECT_TRUE(transform.equalsObject(&cTransform<float>::ZEB_IDENTITY));
    auto* t = dynamic_cast<cTuple3<float>*>(transform.getPropertyValue(cTransform<float>::TRANSLATION_PROPERTY));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->toString().toStdString(), "( 0.000000, 0.000000, 0.000000 )");
    // The scale can be set through reflection but not read back, so asking for it answers null, as
    // does a null property.
    EXPECT_EQ(transform.getPropertyValue(cTransform<float>::SCALE_PROPERTY), nullptr);
    EXPECT_EQ(transform.getPropertyValue(nullptr), nullptr);
    EXPECT_EQ(cTransform<float>::TRANSLATION_PROPERTY->getName().toStdString(), "translation");
    EXPECT_EQ(cTransform<float>::SCALE_PROPERTY->getName().toStdString(), "scale");
}

TEST_F(TransformTest, TranslationReplacesColumnThreeAndKeepsTheRest)
{
    // A rotation about a slanted axis fills the whole upper-left block, so a write that reset the
    // block to the identity would be noticed.
    const Matrix4<float> rotation = toFloat(rotationD({1, 2, 3}, 0.8));
    cTransform<float> transform(rotation);
    cRecorder recorder;
    recorder.listenTo(&transform);
    // A point is accepted as a translation; the value need not be a vector.
    EXPECT_TRUE(transform.setPropertyValue(cTransform<float>::TRANSLATION_PROPERTY, new cPoint3<float>(1, 2, 3)));
    for (int i = 0; i < 16; ++i) {
        if (i == 3 || i == 7 || i == 11)
            continue;
        EXPECT_EQ(transform.m[i], rotation.m[i]);
    }
    EXPECT_EQ(transform.m[3], 1.0f);
    EXPECT_EQ(transform.m[7], 2.0f);
    EXPECT_EQ(transform.m[11], 3.0f);
    // Three values changed in one step, so listeners hear of one change, not three.
    EXPECT_EQ(recorder.count("property"), 1);
    auto* t = dynamic_cast<cTuple3<float>*>(transform.getPropertyValue(cTransform<float>::TRANSLATION_PROPERTY));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 1.0f);
    EXPECT_EQ(t->z, 3.0f);
}

TEST_F(TransformTest, ScaleReplacesTheWholeMatrix)
{
    // The start holds both a translation and a rotation, and the scale has to wipe out both. The
    // tolerance of 0 below checks that nothing of them is left.
    cTransform<float> transform(toFloat(product(translationD(4, 5, 6), rotationD(kZ, 0.3))));
    EXPECT_TRUE(transform.setPropertyValue(cTransform<float>::SCALE_PROPERTY, new cVector3<float>(2, 2, 2)));
    expectNear(transform.getMatrix(), scaleD(2, 2, 2), 0);
}

TEST_F(TransformTest, WrongValuesAreRefusedAndVetoesReported)
{
    struct sCase
    {
        const char* name;
        const zebCore::cProperty* property;
        zebCore::cObject* value;
    };
    // The translation wants three floats, so integers and a pair fail. The scale is stricter and
    // refuses even a point of three floats. The last row pairs a property of another class with a
    // value that would be valid as a scale, so the refusal must come from the property.
    const sCase cases[] = {
        {"null translation", cTransform<float>::TRANSLATION_PROPERTY, nullptr},
        {"translation of ints", cTransform<float>::TRANSLATION_PROPERTY, new cTuple3<int>(1, 2, 3)},
        {"translation of two", cTransform<float>::TRANSLATION_PROPERTY, new cTuple2<float>(1, 2)},
        {"null scale", cTransform<float>::SCALE_PROPERTY, nullptr},
        {"scale as a point", cTransform<float>::SCALE_PROPERTY, new cPoint3<float>(2, 2, 2)},
        {"scale as a number", cTransform<float>::SCALE_PROPERTY, new zebCore::cNumber<float>(2)},
        {"foreign property", cTuple3<float>::X_PROPERTY, new cVector3<float>(2, 2, 2)},
    };
    const Matrix4<float> start = toFloat(translationD(1, 1, 1));
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new transform for each row keeps an accepted value from spoiling the rows after it.
        cTransform<float> transform(start);
        EXPECT_FALSE(transform.setPropertyValue(c.property, c.value));
        EXPECT_EQ(transform.getMatrix(), start);
    }
    // A vetoed change is not reported as done.
    cTransform<float> transform(start);
    cRecorder recorder;
    recorder.listenTo(&transform);
    recorder.veto = true;
    // These values are of accepted kinds and differ from the stored matrix, so the veto is the
    // reason for the false answer.
    EXPECT_FALSE(transform.setPropertyValue(cTransform<float>::TRANSLATION_PROPERTY, new cTuple3<float>(7, 7, 7)));
    EXPECT_FALSE(transform.setPropertyValue(cTransform<float>::SCALE_PROPERTY, new cVector3<float>(3, 3, 3)));
    EXPECT_EQ(transform.getMatrix(), start);
}

TEST_F(TransformTest, CloneIsANewTransformWithTheSameValues)
{
    cTransform<float> transform(toFloat(rotationD({1, 0, 1}, 1.0)));
    cTransform<float>* copy = transform.clone();
    ASSERT_NE(copy, nullptr);
    // The copy has to be a separate object; equal values alone would also hold if clone returned
    // the transform itself.
    EXPECT_NE(copy, &transform);
    EXPECT_EQ(copy->getClass(), cTransform<float>::ZEB_CLASS);
    EXPECT_EQ(copy->getMatrix(), transform.getMatrix());
}

// --- cComponentTransform -----------------------------------------------------------------

TEST_F(TransformTest, ComponentTransformStartsAtTheIdentity)
{
    cComponentTransform<float> transform;
    EXPECT_EQ(transform.getMatrix(), Matrix4<float>());
    EXPECT_EQ(transform.getPosition()->toString().toStdString(), "( 0.000000, 0.000000, 0.000000 )");
    EXPECT_EQ(transform.getOrientation()->getQuaternion(), Quaternion<float>());
    EXPECT_EQ(transform.getScale()->toString().toStdString(), "( 1.000000, 1.000000, 1.000000 )");
    EXPECT_EQ(transform.getScaleOrientation()->getQuaternion(), Quaternion<float>());
    // The live components through reflection.
    using cCT = cComponentTransform<float>;
    // These compare addresses: reflection hands out the component in use, not a copy, so a change
    // made through it reaches the transform.
    EXPECT_EQ(transform.getPropertyValue(cCT::POSITION_PROPERTY), transform.getPosition());
    EXPECT_EQ(transform.getPropertyValue(cCT::ORIENTATION_PROPERTY), transform.getOrientation());
    EXPECT_EQ(transform.getPropertyValue(cCT::CENTER_PROPERTY), transform.getCenter());
    EXPECT_EQ(transform.getPropertyValue(cCT::SCALE_PROPERTY), transform.getScale());
    EXPECT_EQ(transform.getPropertyValue(cCT::SCALE_ORIENTATION_PROPERTY), transform.getScaleOrientation());
    // The inherited scale property and the component's own scale property are two different keys.
    // The inherited one still answers null here, while the other gives the live scale.
    EXPECT_EQ(transform.getPropertyValue(cTransform<float>::SCALE_PROPERTY), nullptr);
    EXPECT_NE(transform.getPropertyValue(cTransform<float>::TRANSLATION_PROPERTY), nullptr);
    // Reflection writes go to the transform's own properties only.
    EXPECT_FALSE(transform.setPropertyValue(cCT::POSITION_PROPERTY, new cPoint3<float>(1, 2, 3)));
}

TEST_F(TransformTest, PositionAloneIsATranslation)
{
    cComponentTransform<float> transform;
    cRecorder recorder;
    recorder.listenTo(&transform);
    const float p[3] = {1, 0, 0};
    // The component is changed, not the transform, which has to notice it and recompose its matrix
    // by itself.
    transform.getPosition()->setValues(p, 3);
    Matrix4<float> expected;
    expected.m[3] = 1;
    EXPECT_EQ(transform.getMatrix(), expected);
    // One change of the transform, for the whole matrix.
    EXPECT_EQ(recorder.count("property"), 1);
    // A null property stands for a change of the whole matrix, not of one named property.
    EXPECT_EQ(recorder.log.back().property, nullptr);
}

TEST_F(TransformTest, OrientationTurnsAboutTheCentre)
{
    cComponentTransform<float> transform;
    const float c[3] = {1, 0, 0};
    transform.getCenter()->setValues(c, 3);
    setQuaternion(transform.getOrientation(), quaternion(kZ, M_PI / 2));
    expectPoint(apply(transform.getMatrix(), 1, 0, 0), 1, 0, 0);
    // Relative to the centre (1, 0, 0) the point (2, 0, 0) is (1, 0, 0). The quarter turn makes it
    // (0, 1, 0), and adding the centre back gives (1, 1, 0). The centre itself, checked before,
    // stays in place.
    expectPoint(apply(transform.getMatrix(), 2, 0, 0), 1, 1, 0);
}

TEST_F(TransformTest, CompositionMatchesTheReferenceChain)
{
    // Angles are in radians and the axes need not be unit vectors, since both the tested and the
    // reference side normalise them.
    struct sCase
    {
        const char* name;
        std::array<double, 3> position;
        std::array<double, 3> axis;
        double angle;
        std::array<double, 3> center;
        std::array<double, 3> scale;
        std::array<double, 3> scaleAxis;
        double scaleAngle;
    };
    // Scaling by 2 about the centre (1, 2, 3) adds the translation c - 2c = (-1, -2, -3). Scaling
    // by 2 along an x axis turned by 45 degrees gives 1.5 on the first two diagonal places and 0.5
    // beside them. A wrong order of the factors shows up in rows like these, while the default row
    // could not tell.
    const sCase cases[] = {
        {"all default", {0, 0, 0}, {0, 0, 1}, 0, {0, 0, 0}, {1, 1, 1}, {0, 0, 1}, 0},
        {"scale only", {0, 0, 0}, {0, 0, 1}, 0, {0, 0, 0}, {2, 3, 4}, {0, 0, 1}, 0},
        {"scale about a centre", {0, 0, 0}, {0, 0, 1}, 0, {1, 2, 3}, {2, 2, 2}, {0, 0, 1}, 0},
        {"rotated scale frame", {0, 0, 0}, {0, 0, 1}, 0, {0, 0, 0}, {2, 1, 1}, {0, 0, 1}, M_PI / 4},
        {"everything", {1, -2, 3}, {1, 1, 0}, 0.7, {-1, 0.5, 2}, {0.5, 2, 3}, {0, 1, 1}, 1.3},
        {"half turn", {5, 6, 7}, {0, 1, 0}, M_PI, {0, 0, 0}, {1, 1, 1}, {0, 0, 1}, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cComponentTransform<float> transform;
        const float p[3] = {float(c.position[0]), float(c.position[1]), float(c.position[2])};
        const float ce[3] = {float(c.center[0]), float(c.center[1]), float(c.center[2])};
        const float s[3] = {float(c.scale[0]), float(c.scale[1]), float(c.scale[2])};
        // Each setter may recompose the matrix from a mix of new and default components. The
        // matrix is read after the last one, so the order of these calls does not matter.
        transform.getPosition()->setValues(p, 3);
        setQuaternion(transform.getOrientation(), quaternion(c.axis, c.angle));
        transform.getCenter()->setValues(ce, 3);
        transform.getScale()->setValues(s, 3);
        setQuaternion(transform.getScaleOrientation(), quaternion(c.scaleAxis, c.scaleAngle));

        // T(p) T(c) R(o) R(so) S(s) R(so)^-1 T(-c), built in double from axis and angle.
        const tDouble16 expected = product(
            translationD(c.position[0], c.position[1], c.position[2]),
            product(translationD(c.center[0], c.center[1], c.center[2]),
                    product(rotationD(c.axis, c.angle),
                            product(rotationD(c.scaleAxis, c.scaleAngle),
                                    product(scaleD(c.scale[0], c.scale[1], c.scale[2]),
                                            product(rotationD(c.scaleAxis, -c.scaleAngle),
                                                    translationD(-c.center[0], -c.center[1], -c.center[2])))))));
        // A tolerance of 1e-5 leaves room for the rounding that gathers over the chain of float
        // products.
        expectNear(transform.getMatrix(), expected, 1e-5);
    }
}

TEST_F(TransformTest, TranslationMatrixSetsPositionAndResetsCentreAndOrientation)
{
    cComponentTransform<float> transform;
    const float c[3] = {1, 1, 1};
    const float s[3] = {2, 2, 2};
    transform.getCenter()->setValues(c, 3);
    transform.getScale()->setValues(s, 3);
    // Centre and orientation are moved off their defaults first; otherwise a reset to the defaults
    // could not be seen.
    setQuaternion(transform.getOrientation(), quaternion({1, 0, 0}, 0.5));
    cRecorder positionRecorder;
    // The recorder is attached after the setup, so its count covers just the change made by
    // setMatrix.
    positionRecorder.listenTo(transform.getPosition());

    // A matrix shows the net translation but not how it splits into position and centre. The whole
    // of it therefore goes to the position, and the centre returns to zero.
    transform.setMatrix(toFloat(translationD(5, 6, 7)));
    EXPECT_EQ(transform.getPosition()->toString().toStdString(), "( 5.000000, 6.000000, 7.000000 )");
    EXPECT_EQ(transform.getCenter()->toString().toStdString(), "( 0.000000, 0.000000, 0.000000 )");
    EXPECT_EQ(transform.getOrientation()->getQuaternion(), Quaternion<float>(0, 0, 0, 1));
    // The scale stays at 2 although the new matrix has ones on its diagonal. Composing the
    // components now would give another matrix, so the equality below proves that no recomposition
    // followed.
    EXPECT_EQ(transform.getScale()->toString().toStdString(), "( 2.000000, 2.000000, 2.000000 )");
    // The decomposition does not write the matrix back.
    EXPECT_EQ(transform.getMatrix(), toFloat(translationD(5, 6, 7)));
    EXPECT_EQ(positionRecorder.count("property"), 1);
}

TEST_F(TransformTest, SetMatrixAndComponentsIsQuietForTheTransformOnly)
{
    cComponentTransform<float> transform;
    cRecorder transformRecorder;
    cRecorder positionRecorder;
    transformRecorder.listenTo(&transform);
    positionRecorder.listenTo(transform.getPosition());
    // The transform sends none of its events here, neither for the matrix nor while its components
    // are being updated. The position still announces its own change, so listeners of a component
    // stay informed.
    EXPECT_TRUE(transform.setMatrixAndComponents(toFloat(translationD(1, 2, 3))));
    EXPECT_TRUE(transformRecorder.log.empty());
    EXPECT_EQ(positionRecorder.count("property"), 1);
    EXPECT_EQ(transform.getPosition()->y, 2.0f);
}

// Rigid transforms (unit scale) come back from their components: compose, take the matrix
// apart in another transform, compose again. Tolerance 1e-5 per value.
TEST_F(TransformTest, RigidTransformsRoundTripThroughTheirComponents)
{
    std::mt19937 random(41);
    std::uniform_real_distribution<double> value(-3, 3);
    std::uniform_real_distribution<double> angle(-M_PI, M_PI);
    for (int n = 0; n < 50; ++n) {
        cComponentTransform<float> a;
        const float p[3] = {float(value(random)), float(value(random)), float(value(random))};
        const float c[3] = {float(value(random)), float(value(random)), float(value(random))};
        // Braced lists are evaluated from left to right, so the draws keep a fixed order. The axis
        // is normalised later in quaternion.
        const std::array<double, 3> axis = {value(random), value(random), value(random)};
        const std::array<double, 3> scaleAxis = {value(random), value(random), value(random)};
        a.getPosition()->setValues(p, 3);
        a.getCenter()->setValues(c, 3);
        setQuaternion(a.getOrientation(), quaternion(axis, angle(random)));
        // The scale orientation is random on purpose: with unit scale, R(so) and its inverse
        // cancel, so it must leave no trace in the matrix.
        setQuaternion(a.getScaleOrientation(), quaternion(scaleAxis, angle(random)));

        cComponentTransform<float> b;
        b.setMatrixAndComponents(a.getMatrix());
        // Position: where the origin goes, computed from a's components.
        const std::array<double, 3> origin = apply(a.getMatrix(), 0, 0, 0);
        // The origin lands at p + c - R c, which is in general not a's own position. With a centre
        // of zero, b has to hold this whole offset as its position.
        EXPECT_NEAR(b.getPosition()->x, origin[0], 1e-5);
        EXPECT_NEAR(b.getPosition()->y, origin[1], 1e-5);
        EXPECT_NEAR(b.getPosition()->z, origin[2], 1e-5);
        // Orientation: a's orientation, up to sign (the scale frame cancels at unit scale).
        const Quaternion<float> qa = a.getOrientation()->getQuaternion();
        const Quaternion<float> qb = b.getOrientation()->getQuaternion();
        // A quaternion and its negative describe the same rotation, so b may come back with either
        // sign. A negative dot product shows the opposite one and flips it before the components
        // are compared.
        const float sign = (qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w) < 0 ? -1.0f : 1.0f;
        EXPECT_NEAR(sign * qb.x, qa.x, 1e-5);
        EXPECT_NEAR(sign * qb.y, qa.y, 1e-5);
        EXPECT_NEAR(sign * qb.z, qa.z, 1e-5);
        EXPECT_NEAR(sign * qb.w, qa.w, 1e-5);
        // Composing b's components gives a's matrix back.
        const Matrix4<float> again = cComponentTransform<float>::compose(
            Vector3<float>(b.getPosition()->x, b.getPosition()->y, b.getPosition()->z), qb,
            Vector3<float>(b.getCenter()->x, b.getCenter()->y, b.getCenter()->z),
            Vector3<float>(b.getScale()->x, b.getScale()->y, b.getScale()->z), b.getScaleOrientation()->getQuaternion());
        // With b's centre at zero and its scale at one, the composition is just its position times
        // its rotation. It still has to reproduce a matrix that was made with another centre and a
        // scale orientation.
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(again.m[i], a.m[i], 1e-5) << "value " << i;
    }
}

TEST_F(TransformTest, ComponentCloneCopiesComponentsAndMatrix)
{
    cComponentTransform<float> transform;
    const float p[3] = {1, 2, 3};
    const float s[3] = {2, 1, 1};
    transform.getPosition()->setValues(p, 3);
    transform.getScale()->setValues(s, 3);
    setQuaternion(transform.getOrientation(), quaternion({0, 1, 0}, 0.4));
    auto* copy = dynamic_cast<cComponentTransform<float>*>(transform.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getMatrix(), transform.getMatrix());
    EXPECT_TRUE(copy->getPosition()->equalsTuple(transform.getPosition()));
    EXPECT_TRUE(copy->getScale()->equalsTuple(transform.getScale()));
    EXPECT_TRUE(copy->getOrientation()->equalsTuple(transform.getOrientation()));
    // The values are equal but the component objects must differ; a shared position would tie both
    // transforms together.
    EXPECT_NE(copy->getPosition(), transform.getPosition());
    // The copy lives on its own.
    const float q[3] = {0, 0, 0};
    // This also shows that the copy follows its own components: its m[3] drops to 0, while the
    // original's x keeps 1.
    copy->getPosition()->setValues(q, 3);
    EXPECT_EQ(transform.getPosition()->x, 1.0f);
    EXPECT_EQ(copy->m[3], 0.0f);
}

TEST_F(TransformTest, ScratchOfAComponentTransformIsOfItsOwnClass)
{
    cComponentTransform<float> transform;
    cRecorder recorder;
    recorder.listenTo(&transform);
    transform.setMatrix(toFloat(translationD(1, 0, 0)));
    ASSERT_EQ(recorder.count("property"), 1);
    // The object with the old values is of the class of the changed transform, not of a base
    // class, so listeners can cast it to the type they listen to.
    EXPECT_EQ(recorder.log.back().oldValue->getClass(), cComponentTransform<float>::ZEB_CLASS);
}

// --- cConcatenatedTransform --------------------------------------------------------------

TEST_F(TransformTest, ConcatenationAppliesTheLastTransformFirst)
{
    cConcatenatedTransform<float> concatenated;
    // An empty list gives the identity, the neutral start of the product.
    EXPECT_EQ(concatenated.getMatrix(), Matrix4<float>());
    concatenated.getTransforms()->add(new cTransform<float>(toFloat(translationD(1, 0, 0))));
    concatenated.getTransforms()->add(new cTransform<float>(toFloat(rotationD(kZ, M_PI / 2))));
    // The turn, added last, takes (1, 0, 0) to (0, 1, 0), and the shift then gives (1, 1, 0). The
    // opposite order would give (0, 2, 0).
    expectPoint(apply(concatenated.getMatrix(), 1, 0, 0), 1, 1, 0);
}

TEST_F(TransformTest, ConcatenationMatchesTheReferenceProduct)
{
    std::mt19937 random(43);
    std::uniform_real_distribution<double> value(-2, 2);
    cConcatenatedTransform<float> concatenated;
    tDouble16 expected = identity();
    for (int i = 0; i < 5; ++i) {
        const tDouble16 m = product(translationD(value(random), value(random), value(random)),
                                    rotationD({value(random), value(random), value(random)}, value(random)));
        concatenated.getTransforms()->add(new cTransform<float>(toFloat(m)));
        // The reference multiplies the values as rounded to float, the same ones the listed
        // transform holds. The difference left to compare is then the rounding of the products,
        // not that of the inputs.
        expected = product(expected, toFloat16(m));
        // Checked after each addition, so a failure shows the list length at which it began. The
        // tolerance is wider than for a single composition because translations and rounding grow
        // along the chain.
        expectNear(concatenated.getMatrix(), expected, 1e-4);
    }
}

TEST_F(TransformTest, ConcatenationFollowsTheListAndItsTransforms)
{
    cConcatenatedTransform<float> concatenated;
    cRecorder recorder;
    recorder.listenTo(&concatenated);
    // The pointers are kept so that the transforms can be changed while listed and again after
    // they have left the list.
    auto* move = new cTransform<float>(toFloat(translationD(1, 0, 0)));
    auto* turn = new cTransform<float>(toFloat(rotationD(kZ, M_PI / 2)));
    auto* lift = new cTransform<float>(toFloat(translationD(0, 0, 5)));
    auto* list = concatenated.getTransforms();
    list->add(move);
    list->add(turn);
    // Each of the two additions changed the product, so each is announced once.
    EXPECT_EQ(recorder.count("property"), 2);

    // A listed transform changes: one recomputation.
    move->setMatrix(toFloat(translationD(2, 0, 0)));
    EXPECT_EQ(recorder.count("property"), 3);
    // The turn gives (0, 1, 0), and the altered shift adds 2 in x.
    expectPoint(apply(concatenated.getMatrix(), 1, 0, 0), 2, 1, 0);

    // Insert at the front.
    list->insert(0, lift);
    // The first entry is applied last, so the lift adds 5 in z to the former result.
    expectPoint(apply(concatenated.getMatrix(), 1, 0, 0), 2, 1, 5);

    // Replace: the old transform is no longer followed.
    list->set(1, new cTransform<float>());
    // Entry 1 was the shift by 2. With an identity in its place, x falls back to 0, while the turn
    // and the lift still count.
    expectPoint(apply(concatenated.getMatrix(), 1, 0, 0), 0, 1, 5);
    const int before = recorder.count("property");
    move->setMatrix(toFloat(translationD(9, 9, 9)));
    EXPECT_EQ(recorder.count("property"), before);

    // Remove.
    list->removeAt(0);
    // The identity and the turn are left, so z returns to 0, and a later change of the removed
    // lift must not bring it back.
    expectPoint(apply(concatenated.getMatrix(), 1, 0, 0), 0, 1, 0);
    lift->setMatrix(toFloat(translationD(0, 0, 6)));
    expectPoint(apply(concatenated.getMatrix(), 1, 0, 0), 0, 1, 0);

    list->clear();
    // Clearing returns the product to the identity, as for a list that was empty from the start.
    EXPECT_EQ(concatenated.getMatrix(), Matrix4<float>());
    turn->setMatrix(toFloat(translationD(3, 3, 3)));
    EXPECT_EQ(concatenated.getMatrix(), Matrix4<float>());
}

TEST_F(TransformTest, ATransformListedTwiceStaysFollowedWhenOnePlaceGoes)
{
    cConcatenatedTransform<float> concatenated;
    auto* move = new cTransform<float>(toFloat(translationD(1, 0, 0)));
    concatenated.getTransforms()->add(move);
    // The same object fills two places and counts twice in the product, so the shift becomes 1 + 1
    // = 2.
    concatenated.getTransforms()->add(move);
    expectPoint(apply(concatenated.getMatrix(), 0, 0, 0), 2, 0, 0);
    concatenated.getTransforms()->removeAt(0);
    expectPoint(apply(concatenated.getMatrix(), 0, 0, 0), 1, 0, 0);
    // One place is left, so the change must still arrive. If removing the other place had ended
    // the following altogether, x would stay at 1 instead of becoming 4.
    move->setMatrix(toFloat(translationD(4, 0, 0)));
    expectPoint(apply(concatenated.getMatrix(), 0, 0, 0), 4, 0, 0);
}

TEST_F(TransformTest, SetMatrixFromAnotherConcatenationClonesItsList)
{
    cConcatenatedTransform<float> source;
    auto* move = new cTransform<float>(toFloat(translationD(1, 2, 3)));
    auto* component = new cComponentTransform<float>();
    const float s[3] = {2, 2, 2};
    component->getScale()->setValues(s, 3);
    source.getTransforms()->add(move);
    source.getTransforms()->add(component);

    cConcatenatedTransform<float> target;
    // The target starts with an entry of its own, so the size of 2 below shows that the list is
    // replaced, not extended.
    target.getTransforms()->add(new cTransform<float>(toFloat(rotationD(kZ, 1))));
    cRecorder recorder;
    recorder.listenTo(&target);
    EXPECT_TRUE(target.setMatrixFrom(&source));
    ASSERT_EQ(target.getTransforms()->size(), 2);
    EXPECT_NE(target.getTransforms()->get(0), move);
    EXPECT_EQ(target.getTransforms()->get(0)->getMatrix(), move->getMatrix());
    // The clones keep their own class, so a component transform stays one and keeps its
    // components.
    EXPECT_EQ(target.getTransforms()->get(1)->getClass(), cComponentTransform<float>::ZEB_CLASS);
    // The list lost one entry and gained two, but the single event checked next shows that the
    // matrix was not recomputed for each step.
    EXPECT_EQ(target.getMatrix(), source.getMatrix());
    // Recomputed once.
    EXPECT_EQ(recorder.count("property"), 1);
    // The clones are independent of the originals.
    move->setMatrix(Matrix4<float>());
    // The source follows its original shift to the identity, while the target keeps (1, 2, 3) in
    // its clone.
    EXPECT_NE(target.getMatrix(), source.getMatrix());
    // From itself: nothing changes.
    EXPECT_TRUE(target.setMatrixFrom(&target));
    // The list survives copying from itself; clearing it before cloning would have left nothing to
    // copy.
    EXPECT_EQ(target.getTransforms()->size(), 2);
}

TEST_F(TransformTest, SetMatrixFromAPlainMatrixKeepsTheList)
{
    cConcatenatedTransform<float> concatenated;
    concatenated.getTransforms()->add(new cTransform<float>(toFloat(translationD(1, 0, 0))));
    cMatrix4<float> plain(toFloat(translationD(0, 7, 0)));
    EXPECT_TRUE(concatenated.setMatrixFrom(&plain));
    // The plain values replace the product although the list still holds the shift (1, 0, 0).
    // After this call the matrix is therefore not the product of the listed transforms.
    EXPECT_EQ(concatenated.getMatrix(), plain.getMatrix());
    EXPECT_EQ(concatenated.getTransforms()->size(), 1);
    // A null source is refused with false, as for the plain matrix object.
    EXPECT_FALSE(concatenated.setMatrixFrom(nullptr));
}

}  // namespace transformTestFile
