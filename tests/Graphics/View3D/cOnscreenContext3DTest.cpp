#include <gtest/gtest.h>

#include <utility>

#include "Graphics/View3D/cOnscreenContext3D.h"
#include "Graphics/support/SceneTestSupport.h"

using namespace zebGraphics;
using zebTypes::tPointer;

namespace {

class OnscreenContext3DTest : public sceneTest::cPoolTest
{
};

} // namespace

// The generic getter answers the two stereo values itself and leaves every other record to its
// base, the records of the base and the double-buffered and current-buffer records alike.
TEST_F(OnscreenContext3DTest, TheGenericGetterAnswersTheStereoValuesAndDefersTheRest)
{
    tPointer<cOnscreenContext3D> context(new cOnscreenContext3D(cOnscreenContext3DType::OPEN_GL.get(), nullptr));
    context->setBounds(new zebMath::cRectangle<int>(0, 0, 8, 8));
    const auto base = [&](const zebCore::cProperty* property) {
        return context->cContext3D::getPropertyValue(property);
    };
    const std::pair<const zebCore::cProperty*, zebCore::cObject*> answers[] = {
        {cOnscreenContext3D::STEREO_PROPERTY, context->getStereo()},
        {cOnscreenContext3D::STEREO_SUPPORTED_PROPERTY, context->getStereoSupported()},
        {cOnscreenContext3D::DOUBLE_BUFFERRED_PROPERTY, nullptr},
        {cOnscreenContext3D::CURRENT_BUFFER_PROPERTY, nullptr},
        {cContext3D::BOUNDS_PROPERTY, base(cContext3D::BOUNDS_PROPERTY)},
        {cContext3D::NATIVE_CONTEXT_3D, base(cContext3D::NATIVE_CONTEXT_3D)},
        {nullptr, nullptr},
    };
    for (const auto& [property, value] : answers)
        EXPECT_EQ(context->getPropertyValue(property), value) << (property ? property->getName().toStdString() : "null");
}
