/*
 * Translates between a view template and the visibility flags of the window's areas. The flag
 * constructor reduces the flags to one template and, where that template shows a single cross
 * section, to one section; the three getters derive flags again. Templates and sections are
 * compared by pointer, so a null or unfamiliar template matches no branch.
 */
#include "Pelorin/States/cViewState.h"

#include "Pelorin/Areas/cUIManager.h"

namespace Pelorin {

cViewState::cViewState()
    : cViewState(cViewTemplateType::FULL_VIEW)
{
}

cViewState::cViewState(const cViewTemplateType* view)
    : mView(view)
{
}

// The control flag and the number of cross sections pick the template. Control area with axial and
// sagittal counts 2, giving the classic template with the sagittal section, so axial reads back as
// hidden. No control area and no section counts 0, giving the cross-section template with the
// axial section, which then reads back as shown.
cViewState::cViewState(const bool& controlAreaVisible, const bool& dissectionAreaVisible, const bool& axialVisible,
                       const bool& coronalVisible, const bool& sagittalVisible)
{
    const int shown = (axialVisible ? 1 : 0) + (coronalVisible ? 1 : 0) + (sagittalVisible ? 1 : 0);
    if (controlAreaVisible)
        mView = shown == 3 ? cViewTemplateType::FULL_VIEW.get()
                           : (shown == 0 ? cViewTemplateType::THREE_D_VIEW.get() : cViewTemplateType::CLASSIC_VIEW.get());
    else
        mView = shown == 3 ? cViewTemplateType::ATLAS_VIEW.get() : cViewTemplateType::CROSS_SECTION_VIEW.get();
    // The other templates leave the section null, because their cross sections are all shown or
    // all hidden.
    if (mView.get() == cViewTemplateType::CLASSIC_VIEW.get() || mView.get() == cViewTemplateType::CROSS_SECTION_VIEW.get())
        mCrossSectionView = coronalVisible    ? cViewType::CORONAL_CROSS_SECTION_AREA_VIEW.get()
                            : sagittalVisible ? cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW.get()
                                              : cViewType::AXIAL_CROSS_SECTION_AREA_VIEW.get();
}

// Delegating first sets the full view, which stays when the manager is null or has no view state
// to give. Otherwise all four members are taken over as they are, so a null template replaces the
// full view.
cViewState::cViewState(const cUIManager* manager)
    : cViewState()
{
    if (manager == nullptr)
        return;
    zebTypes::tPointer<cViewState> shown(manager->getViewState());
    if (!shown)
        return;
    mView = shown->getView();
    mCrossSectionView = shown->getCrossSectionView();
    mTouchView = shown->getTouchView();
    mTouchExpandedView = shown->getTouchExpandedView();
}

cViewState::~cViewState() = default;

bool cViewState::getControlAreaVisible(bool& visible) const
{
    const cViewTemplateType* view = mView.get();
    if (view == cViewTemplateType::FULL_VIEW.get() || view == cViewTemplateType::CLASSIC_VIEW.get() ||
        view == cViewTemplateType::THREE_D_VIEW.get())
        visible = true;
    else if (view == cViewTemplateType::ATLAS_VIEW.get() || view == cViewTemplateType::CROSS_SECTION_VIEW.get())
        visible = false;
    else if (view == cViewTemplateType::TOUCH_VIEW.get())
        // A touch view without its layout shows what the full view shows.
        visible = mTouchView ? mTouchView->showsLesson() : true;
    else
        return false;
    return true;
}

bool cViewState::getDissectionAreaVisible(bool& visible) const
{
    const cViewTemplateType* view = mView.get();
    if (view == cViewTemplateType::TOUCH_VIEW.get()) {
        visible = mTouchView ? mTouchView->shows3D() : true;
        return true;
    }
    // These five templates all include the dissection area; only a touch layout can hide it.
    for (const cViewTemplateType* known : {cViewTemplateType::FULL_VIEW.get(), cViewTemplateType::ATLAS_VIEW.get(),
                                           cViewTemplateType::CLASSIC_VIEW.get(),
                                           cViewTemplateType::CROSS_SECTION_VIEW.get(),
                                           cViewTemplateType::THREE_D_VIEW.get()})
        if (view == known) {
            visible = true;
            return true;
        }
    return false;
}

// A classic or cross-section template with no section set matches none of the three, so all
// outputs become false while the method still answers true.
bool cViewState::getCrossSectionViewsVisible(bool& axial, bool& coronal, bool& sagittal) const
{
    const cViewTemplateType* view = mView.get();
    if (view == cViewTemplateType::FULL_VIEW.get() || view == cViewTemplateType::ATLAS_VIEW.get()) {
        axial = coronal = sagittal = true;
    } else if (view == cViewTemplateType::THREE_D_VIEW.get()) {
        axial = coronal = sagittal = false;
    } else if (view == cViewTemplateType::CLASSIC_VIEW.get() || view == cViewTemplateType::CROSS_SECTION_VIEW.get()) {
        const cViewType* shown = mCrossSectionView.get();
        axial = shown == cViewType::AXIAL_CROSS_SECTION_AREA_VIEW.get();
        coronal = shown == cViewType::CORONAL_CROSS_SECTION_AREA_VIEW.get();
        sagittal = shown == cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW.get();
    } else if (view == cViewTemplateType::TOUCH_VIEW.get()) {
        // A touch layout gives one answer for all three sections.
        axial = coronal = sagittal = mTouchView ? mTouchView->showsMPR() : true;
    } else {
        return false;
    }
    return true;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cViewState, ZEB_FACTORY(Pelorin::cViewState), zebCore::cObject)
ZEB_DEFINE_PROPERTY(Pelorin::cViewState, VIEW_PROPERTY, "view", Pelorin::cViewTemplateType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cViewState, CROSS_SECTION_VIEW_PROPERTY, "cross section view", Pelorin::cViewType,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cViewState, TOUCH_VIEW_PROPERTY, "touch view", Pelorin::cTouchViewTemplateType, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cViewState, TOUCH_EXPANDED_VIEW_PROPERTY, "touch expanded view", Pelorin::cViewType,
                    nullptr, nullptr)
