// Reads arbitrary bytes as the three texts of a saved structure state (left, right and
// unilateral, separated by line feeds) against the synthetic body, as lesson scripts, shared
// views and favourites hand them in: combines them, applies them to a structure state model
// (with and without a group controller) and to the structures' enabled flags, and writes the
// state back out.
#include <cstddef>
#include <cstdint>

#include "AnatomyFuzzSupport.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Somadex/States/cAnatomicalStructureGroupController.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"
#include "Somadex/States/cAnatomicalStructureStateModelState.h"

using namespace anatomyFuzz;

namespace {

// The next text: bytes up to a line feed, as UTF-8 or (with wide) as UTF-16 units.
zebCore::cString* nextText(const std::uint8_t*& data, std::size_t& size, bool wide)
{
    std::size_t n = 0;
    while (n < size && data[n] != '\n')
        ++n;
    zebCore::cString* text = nullptr;
    if (wide) {
        std::vector<unsigned short> units;
        for (std::size_t i = 0; i + 1 < n; i += 2)
            units.push_back(static_cast<unsigned short>(data[i] | (data[i + 1] << 8)));
        units.push_back(0);
        text = new zebCore::cString(units.data());
    } else {
        text = new zebCore::cString(reinterpret_cast<const char*>(data), 0, static_cast<int>(n));
    }
    const std::size_t used = n < size ? n + 1 : n;
    data += used;
    size -= used;
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > (1 << 16))
        return 0;
    zebCore::cMemoryManager::getInstance();
    zebCore::cPoolScope scope;
    const std::uint8_t mode = data[0];
    ++data;
    --size;
    cAnatomicalStructureDatabase* structures = syntheticStructures();
    cAnatomicalStructureIdentifiableObjectDatabase* labels = syntheticLabels();

    zebTypes::tPointer<cIdentifiableObjectStateModel<int>> states(new cIdentifiableObjectStateModel<int>());
    for (int id = 0; id <= 43; ++id)
        if (labels->getIdentifiableObject(id) != nullptr)
            states->registerObject(id, true);
    zebTypes::tPointer<cAnatomicalStructureStateModel> model(new cAnatomicalStructureStateModel());
    model->setIdentifiableObjectStateModel(states.get());
    model->setAnatomicalStructureDatabase(structures);
    model->setAnatomicalStructureIdentifiableObjectDatabase(labels);
    zebTypes::tPointer<cAnatomicalStructureGroupController> groups;
    if (mode & 2) {
        // The vertebrae disabled and grouped under the column.
        structures->getAnatomicalStructure(113)->setEnabled(false, true);
        groups = new cAnatomicalStructureGroupController();
        groups->setAnatomicalStructureStateModel(model.get());
        groups->setAnatomicalStructureIdentifiableObjectDatabase(labels);
        groups->setGroupContainer(structures);
        model->setAnatomicalStructureGroupController(groups.get());
    }

    zebTypes::tPointer<cAnatomicalStructureStateModelState> state(new cAnatomicalStructureStateModelState());
    const bool wide = mode & 1;
    state->setLeftStates(nextText(data, size, wide));
    state->setRightStates(nextText(data, size, wide));
    state->setUnilateralStates(nextText(data, size, wide));
    state->setAnatomicalStructureDatabase(structures);
    zebTypes::tPointer<zebCore::cSimpleArrayList<signed char>> combined(state->getCombinedStates());
    state->applyTo(model.get());
    state->captureFrom(model.get());
    structures->setAnatomicalStructuresEnabled(state.get(), (mode & 4) != 0);
    // The model and its group controller hold each other.
    model->setAnatomicalStructureGroupController(nullptr);
    restore(structures);
    return 0;
}
