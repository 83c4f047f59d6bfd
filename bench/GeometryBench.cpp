// Geometry of the scene model, each against a plain counterpart in the same run.
//
// Bounding boxes through transform nodes: a tree of 2000 transform nodes five levels deep (a
// root, 6 groups, 36 subgroups, 216 parents and 1741 leaves), each node placed by a turn and
// a shift. A leaf's local box is its content; every box travels up through the transforms
// by the nodes' own listeners.
// - BM_TransformTree_MoveOneLeaf: one leaf box changes and is carried up to the root.
//   Compare with BM_PlainTransformTree_RecomputeAll: plain records (matrix, local and
//   carried box) recomputed recursively, as a plain tree needs after any change.
// - BM_TransformTree_TurnOneGroup: one group's transform changes.
// - BM_TransformTree_MoveAllLeaves: every leaf box changes, each carried up at once. Compare
//   with BM_PlainTransformTree_MoveAllLeavesThenRecompute.
//
// Per call:
// - BM_Plane_BoxIntersectionPolygon: a slanted plane through a box's centre (six points,
//   ordered). Compare with BM_Plain_BoxIntersectionPolygon: a plain double-precision cut of
//   the twelve edges sorted by atan2 about the centroid.
// - BM_BoundedPlaneHit_FindNearestEdge: the nearest side of a plane rectangle to a pick ray.
//   Compare with BM_Plain_NearestSide: the same four sides mapped with a plain matrix and
//   measured by clamped closest points in double precision.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Geometry/cBoundedPlaneHit.h"
#include "Geometry/cOrientedPlane.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Graphics/SceneGraph/cSceneNode.h"
#include "Math/Matrices/Quaternion.h"

namespace geometryBenchFile {

namespace {

// Children per node at each level; the last level holds the remaining nodes up to 2000.
constexpr int kFanOut[3] = {6, 6, 6};
constexpr int kNodes = 2000;

zebMath::Matrix4<float> placement(int index)
{
    const float angle = 0.1f * static_cast<float>(index % 13);
    zebMath::Matrix4<float> m =
        zebMath::Quaternion<float>::getRotationMatrix4(zebMath::Quaternion<float>(0, 0, std::sin(angle / 2), std::cos(angle / 2)));
    m(0, 3) = static_cast<float>(index % 7);
    m(1, 3) = static_cast<float>(index % 5);
    return m;
}

// How many children each node of the last inner level gets, so that the tree has kNodes.
std::vector<int> leafCounts()
{
    const int parents = kFanOut[0] * kFanOut[1] * kFanOut[2];
    const int inner = 1 + kFanOut[0] + kFanOut[0] * kFanOut[1] + parents;
    const int leaves = kNodes - inner;
    std::vector<int> counts(static_cast<std::size_t>(parents), leaves / parents);
    for (int i = 0; i < leaves % parents; ++i)
        ++counts[static_cast<std::size_t>(i)];
    return counts;
}

struct sScene
{
    zebTypes::tPointer<zebGraphics::cSceneNode> root;
    std::vector<zebMath::cPoint3<float>*> leafMaxima;
    std::vector<zebMath::cComponentTransform<float>*> groups;
};

void grow(zebGraphics::cSceneNode* node, int level, int& index, std::vector<int>& counts, std::size_t& parent,
          sScene& scene)
{
    const int children = level < 3 ? kFanOut[level] : counts[parent++];
    for (int i = 0; i < children; ++i) {
        auto* transform = new zebGraphics::cTransformGraphicsObject();
        transform->getComponentTransform()->setMatrix(placement(++index));
        zebGraphics::cSceneNode* child = node->addChild(transform);
        if (level == 0)
            scene.groups.push_back(transform->getComponentTransform());
        if (level < 3) {
            grow(child, level + 1, index, counts, parent, scene);
        } else {
            const float lo[3] = {0, 0, 0};
            const float hi[3] = {1, 1, 1};
            transform->getLocalBoundingBox()->getMinimumPoint()->setValues(lo, 3);
            transform->getLocalBoundingBox()->getMaximumPoint()->setValues(hi, 3);
            scene.leafMaxima.push_back(transform->getLocalBoundingBox()->getMaximumPoint());
        }
    }
}

sScene& scene()
{
    static sScene made = [] {
        sScene s;
        s.root = new zebGraphics::cSceneNode(new zebGraphics::cTransformGraphicsObject());
        int index = 0;
        std::vector<int> counts = leafCounts();
        std::size_t parent = 0;
        grow(s.root, 0, index, counts, parent, s);
        zebCore::cMemoryManager::getInstance()->recyclePool();
        return s;
    }();
    return made;
}

// The same tree as plain records.
struct sPlainNode
{
    zebMath::Matrix4<float> m;
    float lo[3];
    float hi[3];      // the local box
    float outLo[3];
    float outHi[3];   // the local box carried through m
    std::vector<sPlainNode> children;
};

void plainGrow(sPlainNode& node, int level, int& index, std::vector<int>& counts, std::size_t& parent)
{
    const int children = level < 3 ? kFanOut[level] : counts[parent++];
    for (int i = 0; i < children; ++i) {
        sPlainNode child{placement(++index), {0, 0, 0}, {1, 1, 1}, {}, {}, {}};
        if (level < 3)
            plainGrow(child, level + 1, index, counts, parent);
        node.children.push_back(std::move(child));
    }
}

// Arvo's transform of an axis-aligned box.
void carry(sPlainNode& node)
{
    const float* m = node.m.m;
    for (int r = 0; r < 3; ++r) {
        float lo = m[4 * r + 3];
        float hi = lo;
        for (int a = 0; a < 3; ++a) {
            const float e0 = m[4 * r + a] * node.lo[a];
            const float e1 = m[4 * r + a] * node.hi[a];
            lo += std::min(e0, e1);
            hi += std::max(e0, e1);
        }
        node.outLo[r] = lo;
        node.outHi[r] = hi;
    }
}

void recompute(sPlainNode& node)
{
    if (!node.children.empty()) {
        for (sPlainNode& child : node.children)
            recompute(child);
        for (int c = 0; c < 3; ++c) {
            node.lo[c] = node.children[0].outLo[c];
            node.hi[c] = node.children[0].outHi[c];
            for (const sPlainNode& child : node.children) {
                node.lo[c] = std::min(node.lo[c], child.outLo[c]);
                node.hi[c] = std::max(node.hi[c], child.outHi[c]);
            }
        }
    }
    carry(node);
}

void leaves(sPlainNode& node, std::vector<sPlainNode*>& into)
{
    if (node.children.empty())
        into.push_back(&node);
    for (sPlainNode& child : node.children)
        leaves(child, into);
}

sPlainNode plainTree()
{
    sPlainNode root{zebMath::Matrix4<float>(), {0, 0, 0}, {0, 0, 0}, {}, {}, {}};
    int index = 0;
    std::vector<int> counts = leafCounts();
    std::size_t parent = 0;
    plainGrow(root, 0, index, counts, parent);
    recompute(root);
    return root;
}

void BM_TransformTree_MoveOneLeaf(benchmark::State& state)
{
    sScene& s = scene();
    zebMath::cPoint3<float>* leaf = s.leafMaxima[s.leafMaxima.size() / 2];
    float y = 1;
    int n = 0;
    for (auto _ : state) {
        y = y == 1 ? 40 : 1; // far enough to move the root's box
        leaf->setValue(1, y);
        if (++n % 1000 == 0)
            zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    benchmark::DoNotOptimize(s.root->getElement()->getBoundingBoxMaximum()->y);
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_TransformTree_MoveOneLeaf);

void BM_TransformTree_TurnOneGroup(benchmark::State& state)
{
    sScene& s = scene();
    zebMath::cComponentTransform<float>* group = s.groups[2];
    const zebMath::Matrix4<float> a = placement(3);
    const zebMath::Matrix4<float> b = placement(8);
    bool flip = false;
    int n = 0;
    for (auto _ : state) {
        flip = !flip;
        group->setMatrix(flip ? b : a);
        if (++n % 1000 == 0)
            zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    benchmark::DoNotOptimize(s.root->getElement()->getBoundingBoxMaximum()->y);
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_TransformTree_TurnOneGroup);

void BM_PlainTransformTree_RecomputeAll(benchmark::State& state)
{
    sPlainNode root = plainTree();
    std::vector<sPlainNode*> all;
    leaves(root, all);
    sPlainNode* leaf = all[all.size() / 2];
    for (auto _ : state) {
        leaf->hi[1] = leaf->hi[1] == 1 ? 40 : 1;
        recompute(root);
        benchmark::DoNotOptimize(root.outHi[1]);
    }
}
BENCHMARK(BM_PlainTransformTree_RecomputeAll);

void BM_TransformTree_MoveAllLeaves(benchmark::State& state)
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
BENCHMARK(BM_TransformTree_MoveAllLeaves)->Unit(benchmark::kMillisecond);

void BM_PlainTransformTree_MoveAllLeavesThenRecompute(benchmark::State& state)
{
    sPlainNode root = plainTree();
    std::vector<sPlainNode*> all;
    leaves(root, all);
    float y = 1;
    for (auto _ : state) {
        y = y == 1 ? 2 : 1;
        for (sPlainNode* leaf : all)
            leaf->hi[1] = y;
        recompute(root);
        benchmark::DoNotOptimize(root.outHi[1]);
    }
}
BENCHMARK(BM_PlainTransformTree_MoveAllLeavesThenRecompute)->Unit(benchmark::kMillisecond);

// A plane through the centre of the unit box with the normal (1, 1, 1): a hexagon.
zebTypes::tPointer<zebGeometry::cOrientedPlane> slantedPlane()
{
    zebTypes::tPointer<zebGeometry::cOrientedPlane> plane(new zebGeometry::cOrientedPlane());
    const float angle = std::acos(1.0f / std::sqrt(3.0f));
    plane->getChildTransform()->getOrientation()->setQuaternion(
        zebGeometry::cOrientedPlane::axisAngle(angle, -1.0f, 1.0f, 0.0f));
    const float centre[3] = {0.5f, 0.5f, 0.5f};
    plane->getChildTransform()->getPosition()->setValues(centre, 3);
    return plane;
}

void BM_Plane_BoxIntersectionPolygon(benchmark::State& state)
{
    zebTypes::tPointer<zebGeometry::cOrientedPlane> plane = slantedPlane();
    zebTypes::tPointer<zebGeometry::cBoundingBox> box(new zebGeometry::cBoundingBox(0, 0, 0, 1, 1, 1));
    zebMath::Vector2<float> points[6];
    int count = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plane->getBoxIntersectionPolygon(box, points, count));
        benchmark::DoNotOptimize(points[0].x);
    }
    if (count != 6)
        state.SkipWithError("not a hexagon");
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_Plane_BoxIntersectionPolygon);

// The usual way: every edge in double precision against the plane n.p = d, the crossings
// sorted by angle about their centroid.
void BM_Plain_BoxIntersectionPolygon(benchmark::State& state)
{
    const double n[3] = {1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0)};
    const double d = 1.5 / std::sqrt(3.0);
    // In-plane axes.
    const double u[3] = {1 / std::sqrt(2.0), -1 / std::sqrt(2.0), 0};
    const double v[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
    static constexpr int kEdges[12][2] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {0, 2}, {1, 3},
                                          {4, 6}, {5, 7}, {0, 1}, {2, 3}, {4, 5}, {6, 7}};
    struct sPoint
    {
        double x, y, angle;
    };
    const double lo[3] = {0, 0, 0};
    const double hi[3] = {1, 1, 1};
    int count = 0;
    for (auto _ : state) {
        sPoint points[6];
        count = 0;
        double corners[8][3];
        double side[8];
        for (int i = 0; i < 8; ++i) {
            corners[i][0] = (i & 4) ? hi[0] : lo[0];
            corners[i][1] = (i & 2) ? hi[1] : lo[1];
            corners[i][2] = (i & 1) ? hi[2] : lo[2];
            side[i] = n[0] * corners[i][0] + n[1] * corners[i][1] + n[2] * corners[i][2] - d;
        }
        for (const auto& e : kEdges) {
            const double a = side[e[0]];
            const double b = side[e[1]];
            if (a * b >= 0 || count == 6)
                continue;
            const double t = a / (a - b);
            double p[3];
            for (int k = 0; k < 3; ++k)
                p[k] = corners[e[0]][k] + t * (corners[e[1]][k] - corners[e[0]][k]) - n[k] * d;
            points[count++] = {p[0] * u[0] + p[1] * u[1] + p[2] * u[2], p[0] * v[0] + p[1] * v[1] + p[2] * v[2], 0};
        }
        double cx = 0;
        double cy = 0;
        for (int i = 0; i < count; ++i) {
            cx += points[i].x;
            cy += points[i].y;
        }
        cx /= count;
        cy /= count;
        for (int i = 0; i < count; ++i)
            points[i].angle = std::atan2(points[i].y - cy, points[i].x - cx);
        // At most six points (counted above), which g++ 12 does not see in the sort's larger-array paths.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
        std::sort(points, points + count, [](const sPoint& a, const sPoint& b) { return a.angle < b.angle; });
#pragma GCC diagnostic pop
        benchmark::DoNotOptimize(points[0].x);
    }
    if (count != 6)
        state.SkipWithError("not a hexagon");
}
BENCHMARK(BM_Plain_BoxIntersectionPolygon);

// A 4 x 2 plane rectangle seen through a device transform, and a pick ray near the middle of
// its lower side.
zebMath::Matrix4<float> deviceMatrix()
{
    zebMath::Matrix4<float> m;
    m(0, 0) = 0.5f;
    m(1, 1) = 0.5f;
    m(0, 3) = -1.0f;
    m(1, 3) = -0.5f;
    m(3, 2) = 0.01f; // a little perspective, so that the divide is taken
    return m;
}

void BM_BoundedPlaneHit_FindNearestEdge(benchmark::State& state)
{
    zebTypes::tPointer<zebGeometry::cBoundedPlaneHit> hit(new zebGeometry::cBoundedPlaneHit());
    hit->setBoundingBox(new zebGeometry::cBoundingBox(0, 0, 0, 4, 2, 0));
    zebMath::Matrix4<float> inverse = deviceMatrix();
    inverse.invert();
    hit->setDeviceTransform(new zebMath::cTransform<float>(deviceMatrix()));
    hit->setInverseDeviceTransform(new zebMath::cTransform<float>(inverse));
    hit->setRay(new zebGeometry::cRay(new zebMath::cPoint3<float>(0.01f, -0.505f, -1),
                                      new zebMath::cPoint3<float>(0.01f, -0.505f, 1)));
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hit->findNearestEdge(0.0002f));
        if (++n % 1000 == 0)
            zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    if (hit->getEdgeIndex() != 0)
        state.SkipWithError("the lower side was not found");
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_BoundedPlaneHit_FindNearestEdge);

// The same sides mapped with a plain matrix; the closest points of ray and side by the
// textbook clamped solution in double precision.
void BM_Plain_NearestSide(benchmark::State& state)
{
    const zebMath::Matrix4<float> m = deviceMatrix();
    const double sides[4][2][3] = {{{0, 0, 0}, {4, 0, 0}}, {{0, 2, 0}, {4, 2, 0}}, {{0, 0, 0}, {0, 2, 0}},
                                   {{4, 0, 0}, {4, 2, 0}}};
    const double p0[3] = {0.01, -0.505, -1};
    const double p1[3] = {0.01, -0.505, 1};
    int found = -1;
    for (auto _ : state) {
        double best = 1e300;
        found = -1;
        for (int i = 0; i < 4; ++i) {
            double q[2][3];
            for (int e = 0; e < 2; ++e) {
                const double* s = sides[i][e];
                double out[4];
                for (int r = 0; r < 4; ++r)
                    out[r] = m(r, 0) * s[0] + m(r, 1) * s[1] + m(r, 2) * s[2] + m(r, 3);
                for (int k = 0; k < 3; ++k)
                    q[e][k] = out[k] / out[3];
            }
            double d1[3], d2[3], r[3];
            for (int k = 0; k < 3; ++k) {
                d1[k] = p1[k] - p0[k];
                d2[k] = q[1][k] - q[0][k];
                r[k] = p0[k] - q[0][k];
            }
            const double a = d1[0] * d1[0] + d1[1] * d1[1] + d1[2] * d1[2];
            const double e = d2[0] * d2[0] + d2[1] * d2[1] + d2[2] * d2[2];
            const double f = d2[0] * r[0] + d2[1] * r[1] + d2[2] * r[2];
            const double c = d1[0] * r[0] + d1[1] * r[1] + d1[2] * r[2];
            const double b = d1[0] * d2[0] + d1[1] * d2[1] + d1[2] * d2[2];
            const double denominator = a * e - b * b;
            double s = denominator != 0 ? std::clamp((b * f - c * e) / denominator, 0.0, 1.0) : 0.0;
            double t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
            double distance = 0;
            for (int k = 0; k < 3; ++k) {
                const double delta = (p0[k] + d1[k] * s) - (q[0][k] + d2[k] * t);
                distance += delta * delta;
            }
            if (distance < best) {
                best = distance;
                found = i;
            }
        }
        benchmark::DoNotOptimize(best);
    }
    if (found != 0)
        state.SkipWithError("the lower side was not found");
}
BENCHMARK(BM_Plain_NearestSide);

} // namespace
} // namespace geometryBenchFile
