#pragma once

#include <initializer_list>
#include <string>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Objects/tPointer.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"

namespace stateModelTest {

using tModel = zebSomadex::cIdentifiableObjectStateModel<int>;

// A new identifier list.
inline zebCore::cSimpleArrayList<int>* ids(std::initializer_list<int> values)
{
    auto* list = new zebCore::cSimpleArrayList<int>(0);
    for (int v : values)
        list->add(v);
    return list;
}

// One code per id 0 .. 9: "." unknown, "r" removed, "a" added, "s" selected.
inline std::string states(const tModel* model)
{
    std::string out;
    for (int id = 0; id <= 9; ++id)
        out += !model->isRegistered(id) ? '.' : model->isSelected(id) ? 's' : model->isAdded(id) ? 'a' : 'r';
    return out;
}

// The model both state-model suites start from: ids 1 to 9 registered, 1, 2 and 3 added,
// 2 selected (".asarrrrrr").
inline tModel* newStartingModel()
{
    auto* model = new tModel();
    for (int id = 1; id <= 9; ++id)
        model->registerObject(id, true);
    model->setObjectsAdded(ids({1, 2, 3}), true);
    model->setObjectsSelected(ids({2}), true, false);
    return model;
}

} // namespace stateModelTest
