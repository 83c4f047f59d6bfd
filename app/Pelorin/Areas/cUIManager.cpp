/*
 * Keeps one set of areas and hands it from one view template to the next. A new selection in the
 * template list reaches observablePropertyChanged through the published property
 * CURRENT_VIEW_TEMPLATE; there the zoom is remembered, the old template removed, the new one
 * applied and the zoom refitted, in that order, because the refit compares view sizes from before
 * and after the layout. Separately, the option with the selected cross-section index and the three
 * arrow-key toggles drive each other through change listeners, while a veto keeps the last toggle
 * on. Saved view states go through the same template selection.
 */
#include "Pelorin/Areas/cUIManager.h"

#include <algorithm>
#include <array>
#include <cfloat>

#include "Core/Events/cObservablePropertyStore.h"
#include "Math/Rectangles/cBoundedRectangle.h"
#include "Pelorin/Areas/cFixedViewTemplates.h"
#include "Pelorin/Areas/cTouchViewTemplate.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/States/cViewState.h"
#include "Utilities/Undo/cUndoManager.h"

namespace Pelorin {

namespace {

// The kinds of the three cross sections, in the order of the option SELECTED_CROSS_SECTION_INDEX
// (asked for at run time: the constants are made by another file's initialisers).
std::array<const cViewType*, 3> crossSectionKinds()
{
    // The position is the option's value: 0 is axial, 1 coronal, 2 sagittal. mToggles is filled in
    // the same order, so a reordering here would change which section an index selects.
    return {cViewType::AXIAL_CROSS_SECTION_AREA_VIEW.get(), cViewType::CORONAL_CROSS_SECTION_AREA_VIEW.get(),
            cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW.get()};
}

// One change as one undo step of the published undo manager (as it is when there is none).
template <class F>
void inUndoGroup(F&& change)
{
    auto* undo = zebCore::cObservablePropertyStore::getInstance()->getValueAs<zebUtilities::cUndoManager>(
        cObservedObjectType::UNDO_MANAGER);
    if (undo != nullptr)
        undo->beginUndoGroup(nullptr, nullptr);
    // The change runs whether or not a manager is published. Begin and end test the same pointer,
    // so they stay paired even if the change alters what the store publishes.
    change();
    if (undo != nullptr)
        undo->endUndoGroup();
}

// A change that the undo history does not record: the scale ranges follow the views' sizes,
// and a resize must leave no (empty) step behind.
template <class F>
void withoutUndoRecording(F&& change)
{
    auto* undo = zebCore::cObservablePropertyStore::getInstance()->getValueAs<zebUtilities::cUndoManager>(
        cObservedObjectType::UNDO_MANAGER);
    if (undo != nullptr)
        undo->suspendRecording();
    change();
    if (undo != nullptr)
        undo->resumeRecording();
}

} // namespace

// The order of the steps matters: the areas come first, because the template applied further down
// is given this manager and can ask it for them, and the list is filled before it is published as
// the source of the current template.
cUIManager::cUIManager(zebUI::cWindow* window)
    : mWindow(window)
    , mViewTemplates(new tTemplateList())
    , mAreas(new tAreaMap(100, 0.75f))
{
    mAreas->put(cViewType::CONTROL_AREA_VIEW, new cControlArea());
    mAreas->put(cViewType::DISSECTION_AREA_VIEW, new cDissectionArea());
    mAreas->put(cViewType::AXIAL_CROSS_SECTION_AREA_VIEW, new cCrossSectionArea(zebImaging::cVolumeBrowserType::AXIAL));
    mAreas->put(cViewType::CORONAL_CROSS_SECTION_AREA_VIEW,
                new cCrossSectionArea(zebImaging::cVolumeBrowserType::CORONAL));
    mAreas->put(cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW,
                new cCrossSectionArea(zebImaging::cVolumeBrowserType::SAGITTAL));

    // The first template added is selected.
    if (cFeatures::getInstance()->getFeature(cFeatureType::TABLE_LAYOUT)->get()) {
        // TOUCH_VIEW_ALL leads the list and is therefore the layout the window starts with.
        for (const cTouchViewTemplateType* layout :
             {cTouchViewTemplateType::TOUCH_VIEW_ALL.get(), cTouchViewTemplateType::TOUCH_VIEW_MPR_3D.get(),
              cTouchViewTemplateType::TOUCH_VIEW_3D_LESSON.get(), cTouchViewTemplateType::TOUCH_VIEW_MPR_LESSON.get(),
              cTouchViewTemplateType::TOUCH_VIEW_3D.get(), cTouchViewTemplateType::TOUCH_VIEW_MPR.get(),
              cTouchViewTemplateType::TOUCH_VIEW_LESSON.get()})
            mViewTemplates->add(new cTouchViewTemplate(window, layout));
    } else {
        // The full template leads the list and is therefore the one the window starts with.
        mViewTemplates->add(new cFullViewTemplate(window));
        mViewTemplates->add(new cAtlasViewTemplate(window));
        mViewTemplates->add(new cClassicViewTemplate(window));
        mViewTemplates->add(new cCrossSectionViewTemplate(window));
        mViewTemplates->add(new c3DViewTemplate(window));
    }

    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    store->addSource(cObservedObjectType::CURRENT_VIEW_TEMPLATE, mViewTemplates, tTemplateList::SELECTED_OBJECT_PROPERTY);
    store->addObservablePropertyListener(cObservedObjectType::CURRENT_VIEW_TEMPLATE, this, false);
    // The first template was selected before this object listened, so its layout is started by
    // hand. The null event means that there is no old template to take out.
    observablePropertyChanged(cObservedObjectType::CURRENT_VIEW_TEMPLATE, nullptr);

    mSelectedIndex = selectedCrossSectionIndex();
    if (mSelectedIndex)
        mSelectedIndex->addPropertyChangeListener(this);
    // Done before this object listens to the toggles, so the change reaches neither propertyChange
    // nor vetoableChange. It gives the group the one toggle that is on, which the veto then
    // preserves.
    if (zebCore::cBoolean* axial = toggleOf(cViewType::AXIAL_CROSS_SECTION_AREA_VIEW))
        axial->set(true);
    for (const cViewType* kind : crossSectionKinds()) {
        zebCore::cBoolean* toggle = toggleOf(kind);
        // A null toggle keeps its slot, so that a position in mToggles stays equal to the
        // section's index in the option. Leaving it out would shift the ones after it.
        mToggles.emplace_back(toggle);
        if (toggle == nullptr)
            continue;
        toggle->addPropertyChangeListener(this);
        toggle->addVetoableChangeListener(this);
    }

    // A cross section cuts slices only while its view is actually shown.
    for (cCrossSectionArea* area : crossSectionAreas())
        area->getController()->getVolumeDatasetBrowser()->setEnabled(area->getView()->getEffectiveVisible());
}

cUIManager::~cUIManager()
{
    // The listener goes before the property, so that removing the property cannot come back here
    // as a template change while the areas are being let go.
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    store->removeObservablePropertyListener(cObservedObjectType::CURRENT_VIEW_TEMPLATE, this);
    store->remove(cObservedObjectType::CURRENT_VIEW_TEMPLATE);
    if (mSelectedIndex)
        mSelectedIndex->removePropertyChangeListener(this);
    // These are the toggles kept by the constructor, not a new look-up, so exactly the objects
    // that were listened to are released.
    for (const zebTypes::tPointer<zebCore::cBoolean>& toggle : mToggles)
        if (toggle) {
            toggle->removePropertyChangeListener(this);
            toggle->removeVetoableChangeListener(this);
        }
    mSceneGraphViews = nullptr;
    mAreas = nullptr;
    mViewTemplates = nullptr;
    mWindow = nullptr;
}

zebCore::cObject* cUIManager::getArea(const cViewType* type) const
{
    // A null kind is answered here and never becomes a key of the map.
    return type != nullptr ? mAreas->get(type) : nullptr;
}

cControlArea* cUIManager::getControlArea() const
{
    return dynamic_cast<cControlArea*>(getArea(cViewType::CONTROL_AREA_VIEW));
}

cDissectionArea* cUIManager::getDissectionArea() const
{
    return dynamic_cast<cDissectionArea*>(getArea(cViewType::DISSECTION_AREA_VIEW));
}

cCrossSectionArea* cUIManager::getCrossSectionArea(const cViewType* type) const
{
    return dynamic_cast<cCrossSectionArea*>(getArea(type));
}

cCrossSectionArea* cUIManager::getAxialCrossSectionArea() const
{
    return getCrossSectionArea(cViewType::AXIAL_CROSS_SECTION_AREA_VIEW);
}

cCrossSectionArea* cUIManager::getCoronalCrossSectionArea() const
{
    return getCrossSectionArea(cViewType::CORONAL_CROSS_SECTION_AREA_VIEW);
}

cCrossSectionArea* cUIManager::getSagittalCrossSectionArea() const
{
    return getCrossSectionArea(cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW);
}

cCrossSectionArea* cUIManager::getObliqueCrossSectionArea() const
{
    // The callers in this class test for null: the oblique section stays out of the scene-graph
    // list and the zoomed areas, and getViewState goes on to the three other sections.
    return nullptr;
}

const cViewType* cUIManager::getViewType(const zebCore::cObject* area) const
{
    // Without this test a null area would match the first kind that has no area, since the look-up
    // gives null for it as well.
    if (area == nullptr)
        return nullptr;
    const auto* kinds = cViewType::getValues();
    for (int i = 0; i < kinds->getCount(); ++i)
        if (const cViewType* kind = kinds->get(i); kind != nullptr && mAreas->get(kind) == area)
            return kind;
    return nullptr;
}

cUIManager::tSceneGraphViews* cUIManager::getSceneGraphViews()
{
    // The areas are put into the map only by the constructor, so the list cannot go out of date
    // once it is made.
    if (mSceneGraphViews)
        return mSceneGraphViews.get();
    mSceneGraphViews = new tSceneGraphViews(0);
    if (cDissectionArea* dissection = getDissectionArea())
        mSceneGraphViews->add(dissection);
    for (cCrossSectionArea* area : {getAxialCrossSectionArea(), getCoronalCrossSectionArea(),
                                    getSagittalCrossSectionArea(), getObliqueCrossSectionArea()})
        if (area != nullptr)
            mSceneGraphViews->add(area);
    return mSceneGraphViews.get();
}

bool cUIManager::isGLGraphicsSupported()
{
    return cDissectionArea::isGLGraphicsSupported() && cCrossSectionArea::isGLGraphicsSupported();
}

cViewTemplate* cUIManager::getViewTemplate(const cViewTemplateType* type) const
{
    if (type == nullptr)
        return nullptr;
    for (int i = 0; i < mViewTemplates->size(); ++i)
        if (cViewTemplate* candidate = mViewTemplates->get(i); candidate != nullptr && candidate->getType() == type)
            return candidate;
    return nullptr;
}

void cUIManager::setViewTemplate(const cViewTemplateType* type)
{
    // Only the selection changes here; the layout work follows in observablePropertyChanged when
    // the list reports it.
    if (cViewTemplate* chosen = getViewTemplate(type))
        mViewTemplates->setSelectedObject(chosen);
}

void cUIManager::reapplyViewTemplate()
{
    cViewTemplate* current = mViewTemplates->getSelectedObject();
    if (current == nullptr)
        return;
    // The selection stays the same, so no change of CURRENT_VIEW_TEMPLATE would do this work; the
    // steps of observablePropertyChanged are repeated for one template. The scales are remembered
    // before the removal, while the views still have their old sizes.
    beginUpdate();
    rememberScales();
    current->remove(this);
    current->apply(this);
    refitScales();
    endUpdate();
}

void cUIManager::repaintViews(zebUI::cComponent* except)
{
    if (cViewTemplate* current = mViewTemplates->getSelectedObject())
        current->repaintViews(except);
}

void cUIManager::showLessonView()
{
    const cViewTemplate* current = mViewTemplates->getSelectedObject();
    if (current != nullptr && (current->getType() == cViewTemplateType::ATLAS_VIEW.get() ||
                               current->getType() == cViewTemplateType::CROSS_SECTION_VIEW.get()))
        setViewTemplate(cViewTemplateType::FULL_VIEW);
    if (cControlArea* control = getControlArea())
        control->showLessonView();
}

void cUIManager::beginUpdate()
{
    // Only the step from 0 to 1 touches the window. When setViewState selects a template, the
    // depth goes 1, 2, 1, 0 and the updates are held just once.
    if (mUpdateDepth++ == 0)
        mWindow->disableScreenUpdates();
}

void cUIManager::endUpdate()
{
    // An end without a begin is ignored. A negative depth would make the next begin miss the step
    // from 0 and leave the updates on.
    if (mUpdateDepth <= 0)
        return;
    if (--mUpdateDepth == 0)
        mWindow->enableScreenUpdates();
}

void cUIManager::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event)
{
    if (key != cObservedObjectType::CURRENT_VIEW_TEMPLATE.get())
        return;
    beginUpdate();
    // The old template has to come from the event, because the list already has the new one
    // selected.
    if (event != nullptr)
        if (auto* old = dynamic_cast<cViewTemplate*>(event->getOldValue())) {
            rememberScales();
            old->remove(this);
        }
    if (cViewTemplate* current = mViewTemplates->getSelectedObject()) {
        // The refit needs the view sizes of the new layout, so it can only follow the apply.
        current->apply(this);
        refitScales();
    }
    endUpdate();
}

void cUIManager::rememberScales()
{
    if (cDissectionArea* dissection = getDissectionArea())
        dissection->rememberViewScale();
    for (cArea* area : zoomedCrossSectionAreas())
        area->rememberViewScale();
}

float cUIManager::refittedScale(cArea* area, const float& missing)
{
    const zebUI::cComponent* view = area != nullptr ? area->getViewComponent() : nullptr;
    const zebMath::cDimension2<int>* before = area != nullptr ? area->getRememberedViewSize() : nullptr;
    if (view == nullptr || before == nullptr)
        return missing;
    // Side divided by scale is the part of the image that was visible, and the smaller quotient
    // keeps all of it in view. For scale 2 in a view of 800 x 600 that part is 400 x 300; in a
    // view of 1200 x 600 the candidates are 3 and 2, so the result is 2.
    const float scale = area->getRememberedScale();
    const float w0 = float(before->x);
    const float h0 = float(before->y);
    if (scale <= 0 || w0 <= 0 || h0 <= 0)
        return 0;
    const zebMath::cDimension2<int>* now = view->getBounds()->getSize();
    return std::min(float(now->x) / (w0 / scale), float(now->y) / (h0 / scale));
}

void cUIManager::refitScales()
{
    cDissectionArea* dissection = getDissectionArea();
    // A missing dissection area gives 0 here, so the test for a positive scale also guards the
    // pointer used after it.
    const float dissectionScale = refittedScale(dissection, 0);
    // A refit that changes nothing leaves no (empty) step in the history.
    if (dissectionScale > 0 && dissectionScale != dissection->getScaleModel()->getValue()->get())
        inUndoGroup([&] { dissection->getScaleModel()->setAdjustedValue(dissectionScale); });

    // The cross sections share one scale, so the smallest refit wins: 1.5, 2 and 1.2 give 1.2, and
    // no section loses part of what it showed. A missing section counts as FLT_MAX and so does not
    // take part.
    float crossSectionScale = FLT_MAX;
    for (const cViewType* kind : {cViewType::AXIAL_CROSS_SECTION_AREA_VIEW.get(),
                                  cViewType::CORONAL_CROSS_SECTION_AREA_VIEW.get(),
                                  cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW.get(),
                                  cViewType::OBLIQUE_CROSS_SECTION_AREA_VIEW.get()})
        crossSectionScale = std::min(crossSectionScale, refittedScale(getCrossSectionArea(kind), FLT_MAX));
    // A section that reports 0 pulls the minimum to 0, which leaves the shared scale as it is;
    // FLT_MAX means that no section had a remembered size.
    if (crossSectionScale <= 0 || crossSectionScale >= FLT_MAX)
        return;
    zebCore::cNumber<float>* shared = cOptions::getInstance()->getNumberOption(cOptionType::CROSS_SECTION_SCALE);
    if (shared != nullptr && shared->get() != crossSectionScale)
        inUndoGroup([&] { shared->set(crossSectionScale); });
}

bool cUIManager::scaleRange(cArea* area, float& minimum, float& maximum)
{
    zebUI::cComponent* view = area != nullptr ? area->getViewComponent() : nullptr;
    if (view == nullptr || !view->getEffectiveVisible()->get())
        return false;
    // The image is needed for both limits, and the checks on it and on the sides come before
    // either output is written, so callers keep their own values on failure.
    const zebMath::cDimension2<int>* image = area->getImageDimensions();
    if (image == nullptr)
        return false;
    const zebMath::cDimension2<int>* size = view->getBounds()->getSize();
    const int width = size->x;
    const int height = size->y;
    if (width == 0 || height == 0 || image->x == 0 || image->y == 0)
        return false;
    const zebMath::cTuple2<float> factors = area->getImageScale();
    // Integer halves; a side of one pixel counts as its own half rather than dividing by 0.
    const int halfWidth = std::max(image->x / 2, 1);
    const int halfHeight = std::max(image->y / 2, 1);
    // The minimum takes the tighter side, the maximum the looser one. With factors of 1, a view of
    // 800 x 600 and an image of 400 x 400, the minimum is min(2, 1.5) = 1.5 and the maximum is
    // max(800 / 200, 600 / 200) = 4.
    minimum = std::min(float(width) / float(image->x) * factors.x, float(height) / float(image->y) * factors.y);
    maximum = std::max(float(width) / float(halfWidth) * factors.x, float(height) / float(halfHeight) * factors.y);
    return true;
}

void cUIManager::fitDissectionScaleRange()
{
    cDissectionArea* dissection = getDissectionArea();
    float minimum = 0;
    float maximum = 0;
    // With the view hidden or no image present, the model keeps the limits it had.
    if (!scaleRange(dissection, minimum, maximum))
        return;
    zebUtilities::cBoundedRangeModel<float>* model = dissection->getScaleModel();
    withoutUndoRecording([&] {
        model->getMinimum()->set(minimum);
        model->getMaximum()->set(maximum);
    });
}

void cUIManager::fitCrossSectionScaleRange()
{
    float lower = 0;
    float upper = 0;
    // The largest minimum and the largest maximum are collected: ranges of 0.5 to 2 and 0.8 to 3
    // give 0.8 to 3. An area without a range is skipped and does not pull the result down.
    for (cArea* area : zoomedCrossSectionAreas()) {
        float minimum = 0;
        float maximum = 0;
        if (!scaleRange(area, minimum, maximum))
            continue;
        lower = std::max(lower, minimum);
        upper = std::max(upper, maximum);
    }
    // The cap keeps scale 1 from falling below the lower limit when small images give a minimum
    // such as 1.5. If no area had a range, both values are still 0 and the options stay untouched.
    lower = std::min(lower, 1.0f);
    if (lower <= 0 || upper <= 0)
        return;
    const cOptions* options = cOptions::getInstance();
    zebCore::cNumber<float>* low = options->getNumberOption(cOptionType::CROSS_SECTION_MIN_SCALE);
    zebCore::cNumber<float>* high = options->getNumberOption(cOptionType::CROSS_SECTION_MAX_SCALE);
    withoutUndoRecording([&] {
        if (low != nullptr)
            low->set(lower);
        if (high != nullptr)
            high->set(upper);
    });
}

cViewState* cUIManager::getViewState() const
{
    // The state is made even when no template is selected; it then carries a null type and nothing
    // else is filled in.
    const cViewTemplate* current = mViewTemplates->getSelectedObject();
    auto* state = new cViewState(current != nullptr ? current->getType() : nullptr);
    if (current == nullptr)
        return state;
    const cViewTemplateType* type = current->getType();
    if (type == cViewTemplateType::CLASSIC_VIEW.get() || type == cViewTemplateType::CROSS_SECTION_VIEW.get()) {
        auto shown = [](const cCrossSectionArea* area) {
            return area != nullptr && area->getView()->getEffectiveVisible()->get();
        };
        if (shown(getObliqueCrossSectionArea())) {
            state->setCrossSectionView(cViewType::OBLIQUE_CROSS_SECTION_AREA_VIEW);
        } else {
            // The first section shown is recorded, in the order axial, coronal, sagittal: with
            // axial and sagittal both visible, the state names axial.
            for (const cViewType* kind : crossSectionKinds())
                if (shown(getCrossSectionArea(kind))) {
                    state->setCrossSectionView(kind);
                    break;
                }
        }
    } else if (const auto* touch = dynamic_cast<const cTouchViewTemplate*>(current)) {
        state->setTouchView(touch->getTouchViewTemplateType());
        // The expanded area is stored as its kind, not as a pointer, so that setViewState can find
        // the area again with getCrossSectionArea.
        if (cTouchViewTemplate::isExpanded())
            state->setTouchExpandedView(getViewType(cTouchViewTemplate::getExpandedArea()));
    }
    return state;
}

bool cUIManager::setViewState(const cViewState* state)
{
    // Selecting the template and changing the expansion can each lay out the window; the outer
    // bracket joins them into one screen update.
    beginUpdate();
    if (state != nullptr && state->getView() == cViewTemplateType::TOUCH_VIEW.get()) {
        cTouchViewTemplate* found = nullptr;
        // The search goes by layout, because getViewTemplate compares only the general kind and
        // would stop at the first touch template.
        for (int i = 0; i < mViewTemplates->size() && found == nullptr; ++i) {
            auto* touch = dynamic_cast<cTouchViewTemplate*>(mViewTemplates->get(i));
            if (touch != nullptr && touch->getTouchViewTemplateType() == state->getTouchView())
                found = touch;
        }
        if (found != nullptr) {
            // The template is selected before the expansion changes, since a changed expansion
            // lays out whichever template is current.
            mViewTemplates->setSelectedObject(found);
            if (const cViewType* expanded = state->getTouchExpandedView()) {
                const cCrossSectionArea* area = getCrossSectionArea(expanded);
                found->expand(area != nullptr ? area->getView() : nullptr);
            } else if (cTouchViewTemplate::isExpanded()) {
                // The expansion is shared by the touch templates and outlives a template change,
                // so a state without one has to clear it explicitly.
                found->collapse(nullptr);
            }
        }
    } else if (state != nullptr) {
        setViewTemplate(state->getView());
    }
    endUpdate();
    return true;
}

std::vector<cCrossSectionArea*> cUIManager::crossSectionAreas() const
{
    std::vector<cCrossSectionArea*> areas;
    for (const cViewType* kind : crossSectionKinds())
        if (cCrossSectionArea* area = getCrossSectionArea(kind))
            areas.push_back(area);
    return areas;
}

std::vector<cArea*> cUIManager::zoomedCrossSectionAreas() const
{
    std::vector<cArea*> areas;
    for (cCrossSectionArea* area : crossSectionAreas())
        areas.push_back(area);
    if (cCrossSectionArea* oblique = getObliqueCrossSectionArea())
        areas.push_back(oblique);
    return areas;
}

zebCore::cBoolean* cUIManager::toggleOf(const cViewType* type) const
{
    const cCrossSectionArea* area = getCrossSectionArea(type);
    return area != nullptr ? area->getArrowKeysEnabled() : nullptr;
}

int cUIManager::toggleIndex(const zebCore::cEventProducer* source) const
{
    // The event's source is compared by identity, and empty slots are skipped so that a null
    // source cannot match one.
    for (std::size_t i = 0; i < mToggles.size(); ++i)
        if (mToggles[i] && static_cast<const zebCore::cEventProducer*>(mToggles[i].get()) == source)
            return int(i);
    return -1;
}

zebCore::cNumber<int>* cUIManager::selectedCrossSectionIndex() const
{
    const cOptions* options = cOptions::getInstance();
    return options != nullptr ? options->getIntegerOption(cOptionType::SELECTED_CROSS_SECTION_INDEX) : nullptr;
}

void cUIManager::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    if (mSelectedIndex && event->getSource() == static_cast<zebCore::cEventProducer*>(mSelectedIndex.get())) {
        const int selected = mSelectedIndex->get();
        // An index outside 0 to 2 leaves the toggles alone; without this test it would read past
        // the three kinds.
        if (selected < 0 || selected > 2)
            return;
        // The toggle that goes on first, so that the veto never stops the ones that go off.
        if (zebCore::cBoolean* on = toggleOf(crossSectionKinds()[selected]))
            on->set(true);
        // Going from 0 to 2 first switches sagittal on, which calls back here and sets the index
        // to the 2 it already has, then switches axial and coronal off. The round trip relies on
        // setting an equal value not starting another change.
        for (int i = 0; i < 3; ++i)
            if (i != selected)
                if (zebCore::cBoolean* off = toggleOf(crossSectionKinds()[i]))
                    off->set(false);
        return;
    }
    const int index = toggleIndex(event->getSource());
    // Only a toggle that went on moves the index. Toggles going off are mostly the echo of the
    // loop above, and following them would select a section that was just left.
    if (index < 0 || !mToggles[std::size_t(index)]->get())
        return;
    // This hands over to the branch for the index: coronal going on sets the index to 1, and that
    // change switches the two others off.
    if (mSelectedIndex)
        mSelectedIndex->set(index);
}

bool cUIManager::vetoableChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return false;
    const int index = toggleIndex(event->getSource());
    const auto* proposed = dynamic_cast<const zebCore::cBoolean*>(event->getNewValue());
    // Only switching off one of the group's toggles can be refused; switching on, an unknown
    // source and a new value that is not a boolean pass.
    if (index < 0 || proposed == nullptr || proposed->get())
        return false;
    // One other toggle that is on is enough to allow the change. With axial alone on, switching it
    // off returns true, which refuses it; once coronal is on as well, the same change passes.
    for (std::size_t i = 0; i < mToggles.size(); ++i)
        if (int(i) != index && mToggles[i] && mToggles[i]->get())
            return false;
    return true;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cUIManager, ZEB_NO_FACTORY, zebCore::cObject, zebCore::cPropertyChangeListener,
                 zebCore::cVetoableChangeListener)
