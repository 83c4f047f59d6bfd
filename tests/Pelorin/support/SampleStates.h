/*
 * Builds one complete lesson state in memory, from fixed literals and the caller's id, without
 * reading a file or touching the application. Each nested part is filled first and then handed to
 * its parent's setter, and the finished tree is returned through its root. Apart from the id
 * itself, only the dissection angle varies between calls.
 */
#pragma once

// Saved states filled with known values, for the state tests, the script fuzz seeds and the
// script benchmark (no test framework needed).

#include "Core/Collections/cArrayList.h"
#include "Pelorin/States/cLessonState.h"

namespace stateTest {

// A lesson state with every part set to known values (view: classic, coronal).
inline Pelorin::cLessonState* sampleLessonState(int id)
{
    auto* state = new Pelorin::cLessonState(id);
    // StateFixture's dataset has the same identifier but version 2.0, so the two references differ
    // in version alone.
    state->setDatasetReference(
        new zebImaging::cDatasetReference(zebCore::cStringBase("net.halvane.plm"), zebCore::cVersion("2.1")));
    auto* dissection = new Pelorin::cDissectionAreaState();
    // The angle follows the id: id 3 gives 93, so states made with different ids also differ in
    // content.
    dissection->setAngle(new zebCore::cNumber<int>(90 + id));
    auto* scene = new Pelorin::cRenderedSceneViewState();
    // Fractions such as 0.5, 0.25 and 1.5 are exact in binary, so a float comparison needs no
    // tolerance for them.
    scene->setImageScale(new zebCore::cNumber<float>(0.5f));
    scene->setSurfaceOpacity(new zebCore::cNumber<float>(0.25f));
    scene->setImageLocation(new zebMath::cPoint2<int>(10, -20));
    scene->setComponentSize(new zebMath::cDimension2<int>(505, 625));
    dissection->setRenderedSceneViewState(scene);
    state->setDissectionAreaState(dissection);
    auto* crossSection = new Pelorin::cCrossSectionAreaState();
    crossSection->setOffsetZ(new zebCore::cNumber<int>(35));
    auto* volume = new Pelorin::cVolumeDatasetViewState();
    // Scale, location and size all differ from the scene's above, so values swapped between the
    // two views would show.
    volume->setImageScale(new zebCore::cNumber<float>(1.5f));
    volume->setImageLocation(new zebMath::cPoint2<int>(12, 30));
    volume->setComponentSize(new zebMath::cDimension2<int>(400, 300));
    crossSection->setVolumeDatasetViewState(volume);
    state->setCrossSectionAreaState(crossSection);
    auto* structures = new zebSomadex::cAnatomicalStructureStateModelState();
    structures->setLeftStates(new zebCore::cString("101,2;"));
    structures->setUnilateralStates(new zebCore::cString("102,4;"));
    state->setAnatomicalStructureStateModelState(structures);
    auto* planes = new Pelorin::cPlanesState();
    auto* list = new zebCore::cArrayList<Pelorin::cPlaneState*>(0);
    auto* axial = new Pelorin::cPlaneState();
    axial->setPlaneType(zebImaging::cVolumeBrowserType::AXIAL.get());
    axial->setPlaneState(Pelorin::cPlaneState::FILLED);
    list->add(axial);
    // A second plane with another type and another state, so the list's order matters to a
    // comparison.
    auto* clipping = new Pelorin::cPlaneState();
    clipping->setPlaneType(zebImaging::cVolumeBrowserType::OBLIQUE.get());
    clipping->setPlaneState(Pelorin::cPlaneState::CLIP_INVERT);
    list->add(clipping);
    planes->setPlaneStates(list);
    state->setPlanesState(planes);
    auto* view = new Pelorin::cViewState(Pelorin::cViewTemplateType::CLASSIC_VIEW.get());
    view->setCrossSectionView(Pelorin::cViewType::CORONAL_CROSS_SECTION_AREA_VIEW.get());
    state->setViewState(view);
    return state;
}

} // namespace stateTest
