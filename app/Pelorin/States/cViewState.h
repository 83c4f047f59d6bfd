#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Areas/cTouchViewTemplateType.h"
#include "Pelorin/Areas/cViewTemplateType.h"
#include "Pelorin/Areas/cViewType.h"

namespace Pelorin {

class cUIManager;

// Which view of the main window a saved state shows: the view template, the one cross section
// of the classic and cross-section templates, and the touch layout with its expanded cross
// section. The UI manager takes one from the window and switches the window to the one a state
// names. Script documents keep a view only as five area flags (control, dissection, axial,
// coronal, sagittal), so it converts to and from them; the conversions are not inverse for
// every input (two cross sections shown come back as one). Main thread.
class cViewState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cViewState)
    static const zebCore::cProperty* VIEW_PROPERTY;
    static const zebCore::cProperty* CROSS_SECTION_VIEW_PROPERTY;
    static const zebCore::cProperty* TOUCH_VIEW_PROPERTY;
    static const zebCore::cProperty* TOUCH_EXPANDED_VIEW_PROPERTY;

    // FULL_VIEW, the rest unset.
    cViewState();
    // That view (null allowed), the rest unset.
    explicit cViewState(const cViewTemplateType* view);
    // The view of the area flags: with the control area, full (all three cross sections), 3D
    // (none) or classic; without it, atlas (all three) or cross-section. Classic and
    // cross-section show the coronal, else the sagittal, else the axial cross section.
    cViewState(const bool& controlAreaVisible, const bool& dissectionAreaVisible, const bool& axialVisible,
               const bool& coronalVisible, const bool& sagittalVisible);
    // The view the main window shows now; the full view without a manager.
    explicit cViewState(const cUIManager* manager);
    ~cViewState() override;

    // Unset members answer null; a setter stores null as well.
    const cViewTemplateType* getView() const { return mView.get(); }
    void setView(const cViewTemplateType* view) { mView = view; }
    const cViewType* getCrossSectionView() const { return mCrossSectionView.get(); }
    void setCrossSectionView(const cViewType* view) { mCrossSectionView = view; }
    const cTouchViewTemplateType* getTouchView() const { return mTouchView.get(); }
    void setTouchView(const cTouchViewTemplateType* view) { mTouchView = view; }
    const cViewType* getTouchExpandedView() const { return mTouchExpandedView.get(); }
    void setTouchExpandedView(const cViewType* view) { mTouchExpandedView = view; }

    // The area flags derived back; each answers false, leaving its outputs alone, for a view
    // that is null or none of the six templates.
    bool getControlAreaVisible(bool& visible) const;
    bool getDissectionAreaVisible(bool& visible) const;
    bool getCrossSectionViewsVisible(bool& axial, bool& coronal, bool& sagittal) const;

private:
    cViewState(const cViewState&) = delete;
    cViewState& operator=(const cViewState&) = delete;

    zebTypes::tPointer<const cViewTemplateType> mView;
    zebTypes::tPointer<const cViewType> mCrossSectionView;
    zebTypes::tPointer<const cTouchViewTemplateType> mTouchView;
    zebTypes::tPointer<const cViewType> mTouchExpandedView;
};

} // namespace Pelorin
