// Bounding-box upkeep of a 10000-leaf scene graph against a plain recursive recomputation, in
// one run. The tree: a root, 10 groups, 100 subgroups, 1000 parents and 10000 leaves (11111
// nodes, every inner node has 10 children).
// - BM_SceneGraph_MoveOneLeaf: one leaf box changes; the scene nodes carry it up to the root
//   by themselves. Compare with BM_PlainTree_RecomputeAll, the recursive recomputation of every
//   box of the same tree that a plain tree needs after any change.
// - BM_SceneGraph_MoveAllLeaves: every leaf box changes, each change carried up at once.
//   Compare with BM_PlainTree_MoveAllLeavesThenRecompute: the same changes written into a
//   plain tree, then one recursive recomputation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Graphics/Objects/cGraphicsObject.h"
#include "Graphics/SceneGraph/cSceneNode.h"

namespace sceneGraphBenchFile {

namespace {

constexpr int kFanOut = 10;
constexpr int kLevels = 4; // below the root: 10 + 100 + 1000 + 10000 nodes

class cBox : public zebGraphics::cGraphicsObject
{
public:
    cBox()
        : zebGraphics::cGraphicsObject(true, nullptr, false, zebCore::cString())
    {
    }
    zebGraphics::cGraphicsObject* clone() const override { return new cBox(); }
};

struct sScene
{
    zebTypes::tPointer<zebGraphics::cSceneNode> root;
    std::vector<zebMath::cPoint3<float>*> leafMaxima;
};

void grow(zebGraphics::cSceneNode* node, int level, sScene& scene)
{
    for (int i = 0; i < kFanOut; ++i) {
        auto* box = new cBox();
        const float lo[3] = {static_cast<float>(i), 0, 0};
        const float hi[3] = {static_cast<float>(i) + 1, 1, 1};
        box->getBoundingBox()->getMinimumPoint()->setValues(lo, 3);
        box->getBoundingBox()->getMaximumPoint()->setValues(hi, 3);
        zebGraphics::cSceneNode* child = node->addChild(box);
        if (level + 1 < kLevels)
            grow(child, level + 1, scene);
        else
            scene.leafMaxima.push_back(box->getBoundingBox()->getMaximumPoint());
    }
}

sScene& scene()
{
    static sScene made = [] {
        sScene s;
        s.root = new zebGraphics::cSceneNode(new cBox());
        grow(s.root, 0, s);
        zebCore::cMemoryManager::getInstance()->recyclePool();
        return s;
    }();
    return made;
}

// The same tree as plain records.
struct sPlainNode
{
    float lo[3];
    float hi[3];
    std::vector<sPlainNode> children;
};

sPlainNode plainTree(int level)
{
    sPlainNode node{{0, 0, 0}, {1, 1, 1}, {}};
    if (level < kLevels)
        for (int i = 0; i < kFanOut; ++i) {
            node.children.push_back(plainTree(level + 1));
            node.children.back().lo[0] = static_cast<float>(i);
            node.children.back().hi[0] = static_cast<float>(i) + 1;
        }
    return node;
}

void recompute(sPlainNode& node)
{
    if (node.children.empty())
        return;
    for (sPlainNode& child : node.children)
        recompute(child);
    for (int c = 0; c < 3; ++c) {
        node.lo[c] = node.children[0].lo[c];
        node.hi[c] = node.children[0].hi[c];
        for (const sPlainNode& child : node.children) {
            node.lo[c] = std::min(node.lo[c], child.lo[c]);
            node.hi[c] = std::max(node.hi[c], child.hi[c]);
        }
    }
}

void leaves(sPlainNode& node, std::vector<sPlainNode*>& into)
{
    if (node.children.empty())
        into.push_back(&node);
    for (sPlainNode& child : node.children)
        leaves(child, into);
}

void BM_SceneGraph_MoveOneLeaf(benchmark::State& state)
{
    sScene& s = scene();
    zebMath::cPoint3<float>* leaf = s.leafMaxima[s.leafMaxima.size() / 2];
    float y = 1;
    int n = 0;
    for (auto _ : state) {
        y = y == 1 ? 2 : 1;
        leaf->setValue(1, y);
        if (++n % 1000 == 0)
            zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    benchmark::DoNotOptimize(s.root->getElement()->getBoundingBoxMaximum()->y);
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_SceneGraph_MoveOneLeaf);

void BM_PlainTree_RecomputeAll(benchmark::State& state)
{
    sPlainNode root = plainTree(0);
    std::vector<sPlainNode*> all;
    leaves(root, all);
    sPlainNode* leaf = all[all.size() / 2];
    for (auto _ : state) {
        leaf->hi[1] = leaf->hi[1] == 1 ? 2 : 1;
        recompute(root);
        benchmark::DoNotOptimize(root.hi[1]);
    }
}
BENCHMARK(BM_PlainTree_RecomputeAll);

void BM_SceneGraph_MoveAllLeaves(benchmark::State& state)
{
    sScene& s = scene();
    float y = 1;
    for (auto _ : state) {
        y = y == 1 ? 2 : 1;
        for (zebMath::cPoint3<float>* leaf : s.leafMaxima)
            leaf->setValue(1, y);
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    benchmark::DoNotOptimize(s.root->getElement()->getBoundingBoxMaximum()->y);
}
BENCHMARK(BM_SceneGraph_MoveAllLeaves)->Unit(benchmark::kMillisecond);

void BM_PlainTree_MoveAllLeavesThenRecompute(benchmark::State& state)
{
    sPlainNode root = plainTree(0);
    std::vector<sPlainNode*> all;
    leaves(root, all);
    float y = 1;
    for (auto _ : state) {
        y = y == 1 ? 2 : 1;
        for (sPlainNode* leaf : all)
            leaf->hi[1] = y;
        recompute(root);
        benchmark::DoNotOptimize(root.hi[1]);
    }
}
BENCHMARK(BM_PlainTree_MoveAllLeavesThenRecompute)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sceneGraphBenchFile
