#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cHashMap.h"
#include "Core/Collections/cSelectionList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Objects/cSceneGraphView.h"
#include "Pelorin/Areas/cArea.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cViewTemplate.h"
#include "Pelorin/Areas/cViewType.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "UI/Windows/cWindow.h"

namespace Pelorin {

class cViewState;

// The owner of what the main window shows: its five areas, made once and kept by kind, and the
// list of view templates that arrange them. When the list's selection changes (the toolbar's
// chooser, a saved state, the lesson code) it takes the old template out of the window and lays
// the new one out inside one screen-update bracket, and refits the views' zoom so that each
// keeps showing the same part of its image. It keeps exactly one cross section selected for
// the arrow keys, fits the zoom ranges of the views, and takes and applies the view part of
// saved states.
//
// Made on the start-up thread with the main window (the features, the options and, before the
// first change of a zoom, the undo manager are published by then); used on the main thread
// afterwards. No lock of its own.
class cUIManager : public virtual zebCore::cObject,
                   public zebCore::cPropertyChangeListener,
                   public zebCore::cVetoableChangeListener,
                   public zebCore::cObservablePropertyListener
{
public:
    ZEB_DECLARE_CLASS(cUIManager)

    using tAreaMap = zebCore::cHashMap<const cViewType*, zebCore::cObject*>;
    using tTemplateList = zebCore::cSelectionList<cViewTemplate*>;
    using tSceneGraphViews = zebCore::cArrayList<zebGraphics::cSceneGraphView*>;

    // The areas, the templates (the seven touch layouts with TABLE_LAYOUT, else the five fixed
    // ones), the first template laid out, the arrow-key group (axial on) and each slice browser
    // cutting only while its view is shown.
    explicit cUIManager(zebUI::cWindow* window);
    ~cUIManager() override;

    zebUI::cWindow* getWindow() const { return mWindow.get(); }

    // The area of that kind, or null.
    zebCore::cObject* getArea(const cViewType* type) const;
    cControlArea* getControlArea() const;
    cDissectionArea* getDissectionArea() const;
    // Null also for an area of another class.
    cCrossSectionArea* getCrossSectionArea(const cViewType* type) const;
    cCrossSectionArea* getAxialCrossSectionArea() const;
    cCrossSectionArea* getCoronalCrossSectionArea() const;
    cCrossSectionArea* getSagittalCrossSectionArea() const;
    // Always null: no oblique area is made.
    cCrossSectionArea* getObliqueCrossSectionArea() const;
    // The kind under which exactly that object is kept, or null.
    const cViewType* getViewType(const zebCore::cObject* area) const;
    // The dissection area, then the axial, coronal, sagittal and oblique areas that exist; made
    // on the first call and the same list afterwards.
    tSceneGraphViews* getSceneGraphViews();
    // Whether both the dissection and the cross-section areas can draw with OpenGL.
    static bool isGLGraphicsSupported();

    tTemplateList* getViewTemplates() const { return mViewTemplates.get(); }
    // The first template of that kind, or null.
    cViewTemplate* getViewTemplate(const cViewTemplateType* type) const;
    // Selects the first template of that kind; a null kind, a kind without template and the
    // current one change nothing.
    void setViewTemplate(const cViewTemplateType* type);
    // Lays the current template out again (remove, then apply), the zoom refitted.
    void reapplyViewTemplate();
    // The current template redraws the views it keeps linked, but the one given.
    void repaintViews(zebUI::cComponent* except);
    // Brings the control area's lesson view to the front, first switching to the full template
    // from a template without control area (atlas, cross-section).
    void showLessonView();

    // A bracket around layout changes: the outermost begin holds the window's screen updates
    // until its next display pass, the outermost end lets them go again.
    void beginUpdate();
    void endUpdate();
    int getUpdateDepth() const { return mUpdateDepth; }

    // The dissection area's zoom limits from its view and image, in one undo step.
    void fitDissectionScaleRange();
    // The shared zoom limits of the cross-section views (CROSS_SECTION_MIN_SCALE, at most 1, and
    // CROSS_SECTION_MAX_SCALE), from the areas that are shown and have an image, in one undo step.
    void fitCrossSectionScaleRange();

    // A new view state of the current template (for classic and cross-section the cross section
    // shown, for a touch template its layout and expanded cross section).
    cViewState* getViewState() const;
    // Switches to the template the state names and restores its expansion; true.
    bool setViewState(const cViewState* state);

    // The arrow-key group: the option SELECTED_CROSS_SECTION_INDEX and the three toggles follow
    // each other.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    // Refuses to switch off the only toggle that is on.
    bool vetoableChange(zebCore::cPropertyChangeEvent* event) override;
    // CURRENT_VIEW_TEMPLATE: the old template out, the selected one in.
    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;

    // The zoom an area's view gets after a layout change: the remembered scale times the
    // smaller growth of the view's sides since it was remembered; 0 when the remembered scale or
    // a remembered side is not positive; `missing` for a null area, or one without view or
    // remembered size.
    static float refittedScale(cArea* area, const float& missing);
    // The zoom range of an area: from the zoom at which its whole image fits its view to the
    // zoom at which half of the image fills it. False (nothing written) when the area is null,
    // its view not shown, it has no image, or a side of view or image is 0.
    static bool scaleRange(cArea* area, float& minimum, float& maximum);

private:
    cUIManager(const cUIManager&) = delete;
    cUIManager& operator=(const cUIManager&) = delete;

    void rememberScales();
    void refitScales();
    std::vector<cCrossSectionArea*> crossSectionAreas() const;
    std::vector<cArea*> zoomedCrossSectionAreas() const;
    // The arrow-keys toggle of each of the axial, coronal and sagittal areas that exists.
    int toggleIndex(const zebCore::cEventProducer* source) const;
    zebCore::cBoolean* toggleOf(const cViewType* type) const;
    zebCore::cNumber<int>* selectedCrossSectionIndex() const;

    zebTypes::tPointer<zebUI::cWindow> mWindow;
    zebTypes::tPointer<tTemplateList> mViewTemplates;
    zebTypes::tPointer<tAreaMap> mAreas;
    int mUpdateDepth = 0;
    zebTypes::tPointer<tSceneGraphViews> mSceneGraphViews;
    // What the arrow-key group listens to, let go of at the end.
    zebTypes::tPointer<zebCore::cNumber<int>> mSelectedIndex;
    std::vector<zebTypes::tPointer<zebCore::cBoolean>> mToggles;
};

} // namespace Pelorin
