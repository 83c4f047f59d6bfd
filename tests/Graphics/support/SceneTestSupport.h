#pragma once

// Shared helpers of the scene-graph and drawer tests.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Geometry/cBoundingBox.h"
#include "Graphics/Objects/cGraphicsObject.h"
#include "Graphics/SceneGraph/cSceneNode.h"

namespace sceneTest {

using tBox = std::array<float, 6>; // minimum x, y, z, maximum x, y, z

inline tBox boxOf(const zebGeometry::cBoundingBox* box)
{
    const zebMath::cPoint3<float>* lo = box->getMinimumPoint();
    const zebMath::cPoint3<float>* hi = box->getMaximumPoint();
    return {lo->x, lo->y, lo->z, hi->x, hi->y, hi->z};
}

inline void setBox(zebGeometry::cBoundingBox* box, const tBox& b)
{
    box->getMinimumPoint()->setValues(b.data(), 3);
    box->getMaximumPoint()->setValues(b.data() + 3, 3);
}

// A plain element with a box of its own and a tag; it has no drawer.
class cItem : public zebGraphics::cGraphicsObject
{
public:
    explicit cItem(int tag = 0, const tBox& box = {0, 0, 0, 0, 0, 0})
        : zebGraphics::cGraphicsObject(true, nullptr, false, zebCore::cString(std::to_string(tag)))
        , mTag(tag)
    {
        setBox(getBoundingBox(), box);
    }
    cItem(const cItem& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , zebGraphics::cGraphicsObject(other)
        , mTag(other.mTag)
    {
    }
    zebGraphics::cGraphicsObject* clone() const override { return new cItem(*this); }
    int mTag;
};

// Each test starts and ends with a recycled pool.
class cPoolTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

inline int tagOf(const zebGraphics::cSceneNode* node)
{
    const auto* item = node != nullptr ? dynamic_cast<const cItem*>(node->getElement()) : nullptr;
    return item != nullptr ? item->mTag : -1;
}

// The tags of a node's children in order.
inline std::vector<int> childTags(const zebGraphics::cSceneNode* node)
{
    std::vector<int> tags;
    if (const zebCore::cList<zebGraphics::cSceneNode*>* children = node->peekChildren())
        for (int i = 0; i < children->size(); ++i)
            tags.push_back(tagOf(children->get(i)));
    return tags;
}

} // namespace sceneTest
