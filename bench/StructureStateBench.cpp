// Showing and hiding every structure of a 4000-structure database through the structure
// state model, against a plain loop that flips the same flags, in one run: compare
// BM_StructureStateModel_ShowHideAll with BM_PlainFlags_ShowHideAll. BM_IdentifierStates_ShowHideAll
// shows the share of the identifier-level model alone (no structure model listening).
//
// The database: 40 groups (unilateral, without labels) of 99 structures each, every other one
// bilateral with a left and a right label, the others unilateral with one label: 4000
// structures, 5960 labels.
#include <benchmark/benchmark.h>

#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/tPointer.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/Objects/cAnatomicalStructure.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"

namespace structureStateBenchFile {

using namespace zebSomadex;

namespace {

using tLabel = cAnatomicalStructureIdentifiableObject;
constexpr int GROUPS = 40;
// With its group, each block takes 100 structure ids, and 40 blocks make 4000. Of the 99 leaves 50
// are bilateral and 49 unilateral, giving 149 labels a group and 5960 in all.
constexpr int PER_GROUP = 99;

// The same database in two forms: the objects the state models work on, and a flat list of its
// labels for the plain loop. Both are filled together, so they describe the same structures.
struct sBody
{
    zebTypes::tPointer<cAnatomicalStructureDatabase> structures;
    zebTypes::tPointer<cAnatomicalStructureIdentifiableObjectDatabase> labels;
    // The labels of each leaf structure, for the plain loop: (structure id, side, label id).
    struct sLabel
    {
        int structure;
        int side;
        int id;
    };
    // In order of label id, so the entry at index k has id k + 1.
    std::vector<sLabel> flat;
    int structureCount = 0;
};

// Built on first use and shared read-only by the benchmarks. Call it before the timed loop, or the
// building is measured too.
const sBody& body()
{
    static const sBody made = [] {
        zebCore::cPoolScope scope;
        sBody b;
        b.structures = new cAnatomicalStructureDatabase();
        b.structures->setIdentifier(new zebCore::cString("bench.structures"));
        auto* top = new zebCore::cArrayList<cAnatomicalObject*>(0);
        auto* labels = new zebCore::cArrayList<tLabel*>(0);
        // Both counters start at 1, which is why the plain arrays below have one element more than
        // there are ids and leave index 0 unused.
        int nextStructure = 1;
        int nextLabel = 1;
        auto addLabel = [&](int structure, int side) {
            auto* label = new tLabel(nextLabel, structure);
            label->setSide(side);
            labels->add(label);
            // The id is advanced only here, after the label object has taken the same value, so
            // the object and its flat entry agree.
            b.flat.push_back({structure, side, nextLabel++});
        };
        for (int g = 0; g < GROUPS; ++g) {
            // The group takes its id before its children do: group 0 is 1 with leaves 2 to 100,
            // group 1 is 101. The plain loop computes group ids from this order, so a change here
            // must be made there too.
            auto* group = new cAnatomicalStructure(nextStructure++);
            group->setLaterality(new zebCore::cString("unilateral"));
            auto* children = new zebCore::cArrayList<cAnatomicalObject*>(0);
            for (int i = 0; i < PER_GROUP; ++i) {
                const int id = nextStructure++;
                // Even positions 0 to 98 are bilateral, which gives the 50 of 99.
                const bool bilateral = i % 2 == 0;
                auto* leaf = new cAnatomicalStructure(id);
                leaf->setLaterality(new zebCore::cString(bilateral ? "bilateral" : "unilateral"));
                children->add(leaf);
                if (bilateral) {
                    addLabel(id, tLabel::LEFT_SIDE);
                    addLabel(id, tLabel::RIGHT_SIDE);
                } else {
                    addLabel(id, tLabel::UNILATERAL_SIDE);
                }
            }
            group->setAnatomicalObjects(children);
            top->add(group);
        }
        // The counter stands one past the last id used: 4001 - 1 = 4000, groups included.
        b.structureCount = nextStructure - 1;
        b.structures->setAnatomicalObjects(top);
        b.labels = new cAnatomicalStructureIdentifiableObjectDatabase();
        b.labels->setAnatomicalStructureDatabase(b.structures.get());
        b.labels->setAnatomicalStructureIdentifiableObjects(labels);
        return b;
    }();
    return made;
}

// The list holds just the 40 groups; the leaves are reached through the groups' children.
zebCore::cList<cAnatomicalObject*>* everything()
{
    return body().structures->getAnatomicalObjects();
}

// Makes a new model with all 5960 label ids registered, so no benchmark starts from the state
// another one left. The caller takes the result into a tPointer.
cIdentifiableObjectStateModel<int>* newStates()
{
    auto* states = new cIdentifiableObjectStateModel<int>();
    for (const sBody::sLabel& label : body().flat)
        states->registerObject(label.id, true);
    return states;
}

void BM_StructureStateModel_ShowHideAll(benchmark::State& state)
{
    zebCore::cPoolScope scope;
    zebTypes::tPointer<cIdentifiableObjectStateModel<int>> states(newStates());
    zebTypes::tPointer<cAnatomicalStructureStateModel> model(new cAnatomicalStructureStateModel());
    model->setIdentifiableObjectStateModel(states.get());
    model->setAnatomicalStructureDatabase(body().structures.get());
    model->setAnatomicalStructureIdentifiableObjectDatabase(body().labels.get());
    for (auto _ : state) {
        // Opened and closed within the iteration, so the cost of closing it is part of the
        // measured time.
        zebCore::cPoolScope iteration;
        model->setStructuresAdded(everything(), true, tLabel::ALL_SIDES, false, false);
        // Hiding comes last, so every iteration after the first starts from the same hidden state
        // and both calls have changes to make.
        model->setStructuresAdded(everything(), false, tLabel::ALL_SIDES, false, false);
    }
    // Structure 1 is the first group, which has no label of its own, so this looks at a state
    // beyond the labels themselves. State 1 is the hidden one.
    if (model->getStructureState(1, tLabel::UNILATERAL_SIDE) != 1)
        state.SkipWithError("the structures are not hidden again");
    // One iteration handles each structure twice, shown and hidden: 8000 items.
    state.SetItemsProcessed(state.iterations() * 2 * body().structureCount);
}
BENCHMARK(BM_StructureStateModel_ShowHideAll)->Unit(benchmark::kMillisecond);

void BM_IdentifierStates_ShowHideAll(benchmark::State& state)
{
    zebCore::cPoolScope scope;
    zebTypes::tPointer<cIdentifiableObjectStateModel<int>> states(newStates());
    for (auto _ : state) {
        zebCore::cPoolScope iteration;
        states->setAllAdded(true);
        states->setAllAdded(false);
    }
    // Counted in structures although 5960 labels change in each pass, so that the rate can be set
    // beside those of the other two benchmarks.
    state.SetItemsProcessed(state.iterations() * 2 * body().structureCount);
}
BENCHMARK(BM_IdentifierStates_ShowHideAll)->Unit(benchmark::kMillisecond);

// The peer: the same flags in plain arrays, one code per label and one per structure and
// side, the groups following their children.
void BM_PlainFlags_ShowHideAll(benchmark::State& state)
{
    const sBody& b = body();
    std::vector<signed char> labels(b.flat.size() + 1, 1);
    // One array per side, indexed by sideOf: 0 for left, 1 for right, 2 for unilateral. Each spans
    // all structure ids, though a leaf uses only the sides it has labels for.
    std::vector<signed char> sides[3];
    for (auto& side : sides)
        side.assign(static_cast<std::size_t>(b.structureCount) + 1, 1);
    auto sideOf = [](int side) { return side == tLabel::LEFT_SIDE ? 0 : side == tLabel::RIGHT_SIDE ? 1 : 2; };
    auto flip = [&](signed char code) {
        for (const sBody::sLabel& label : b.flat) {
            labels[static_cast<std::size_t>(label.id)] = code;
            sides[sideOf(label.side)][static_cast<std::size_t>(label.structure)] = code;
        }
        // Groups have no entry in the flat list, so their ids are computed: 1, 101, up to 3901 for
        // g = 39. They are unilateral, hence side 2.
        for (int g = 0; g < GROUPS; ++g)
            sides[2][static_cast<std::size_t>(g * (PER_GROUP + 1) + 1)] = code;
        benchmark::DoNotOptimize(labels.data());
        benchmark::DoNotOptimize(sides[0].data());
    };
    for (auto _ : state) {
        // The arrays start at 1 and end each iteration at 1, so both flips change every flag they
        // write.
        flip(2);
        flip(1);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2 * b.structureCount);
}
// Reported in microseconds while the two model benchmarks use milliseconds; allow for the factor
// of 1000 when comparing times.
BENCHMARK(BM_PlainFlags_ShowHideAll)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace structureStateBenchFile
