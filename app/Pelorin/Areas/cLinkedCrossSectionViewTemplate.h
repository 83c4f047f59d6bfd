#pragma once

#include "Core/Events/cEventListener.h"
#include "Pelorin/Areas/cViewTemplate.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"

namespace Pelorin {

// A template that shows the axial, coronal and sagittal cross sections side by side: while it
// is applied each cross-section view shows, as coloured guide lines, where the other two slice
// planes cut it (blue for the axial, green for the coronal, red for the sagittal plane), and the
// lines follow the other views' slice ranges, also when a browser replaces its range for a new
// dataset. The link runs from the browsers to the lines only.
class cLinkedCrossSectionViewTemplate : public cViewTemplate
{
public:
    ZEB_DECLARE_CLASS(cLinkedCrossSectionViewTemplate)

    // Hears the three browsers replace their ranges; owned by its template.
    class cLinkedCrossSectionViewTemplateChangeListener : public zebCore::cPropertyChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cLinkedCrossSectionViewTemplateChangeListener)
        explicit cLinkedCrossSectionViewTemplateChangeListener(cLinkedCrossSectionViewTemplate* owner);
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    private:
        cLinkedCrossSectionViewTemplate* mOwner;
    };

    // The bits of setGuideLines: the browsers whose lines are bound again.
    static constexpr int AXIAL = 1;
    static constexpr int CORONAL = 2;
    static constexpr int SAGITTAL = 4;

    cLinkedCrossSectionViewTemplate(const cViewTemplateType* type, zebUI::cWindow* window);
    ~cLinkedCrossSectionViewTemplate() override;

    // Follows the three browsers and binds every guide line.
    bool apply(cUIManager* manager) override;
    // Follows nothing more and clears every guide line.
    bool remove(cUIManager* manager) override;
    // The axial, sagittal and coronal views, in this order, but the one given.
    void repaintViews(zebUI::cComponent* except) override;
    // Takes the UI manager's three cross-section areas, once.
    bool setUp(cUIManager* manager) override;

    // Binds the two guide lines that follow each browser of the bits to its current range.
    void setGuideLines(const int& browsers);
    // Every guide line of the three views follows nothing.
    void clearGuideLines();
    // The same for three given areas (any may be null): the templates that show one cross
    // section at a time set the lines once and clear them themselves.
    static void setGuideLines(cCrossSectionArea* axial, cCrossSectionArea* coronal, cCrossSectionArea* sagittal,
                              const int& browsers);
    static void clearGuideLines(cCrossSectionArea* axial, cCrossSectionArea* coronal, cCrossSectionArea* sagittal);

    cCrossSectionArea* getAxialArea() const { return mAxialArea.get(); }
    cCrossSectionArea* getCoronalArea() const { return mCoronalArea.get(); }
    cCrossSectionArea* getSagittalArea() const { return mSagittalArea.get(); }

private:
    void rangeReplaced(const zebCore::cEventProducer* browser);

    zebTypes::tPointer<cCrossSectionArea> mAxialArea;
    zebTypes::tPointer<cCrossSectionArea> mCoronalArea;
    zebTypes::tPointer<cCrossSectionArea> mSagittalArea;
    zebTypes::tPointer<cLinkedCrossSectionViewTemplateChangeListener> mChangeListener;
};

} // namespace Pelorin
