#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Pelorin/Dissection/cPlaneView.h"
#include "Utilities/Actions/cActionEvent.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cCheckBox.h"
#include "UI/Controls/cLabel.h"
#include "UI/Controls/cRadioButton.h"
#include "UI/Controls/cSlider.h"
#include "UI/Layout/cComponentListener.h"
#include "UI/Windows/cPopupWindow.h"
#include "Utilities/Controllers/cStateExclusivityController.h"
#include "Utilities/Models/cBoundedRangeModel.h"

namespace Pelorin {

// The popup of the dissection area's planes button: one options row per plane of the plane
// manager, side by side (axial, coronal, sagittal, then the others as they came), a slider of
// the planes' opacity in whole percent above them and, on the 2D fallback of a machine that
// could draw with GL, an explanation with a button that switches GL graphics on instead of
// the slider. Its caption (the planes button's text) reads message 477 while fewer than two
// planes are listed, 461 otherwise. Main thread only.
class cPlanesPopup : public zebUI::cPopupWindow, public cPlaneView, public zebUI::cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cPlanesPopup)

    // One row: the plane's name and four exclusive display choices (hidden, outline, filled,
    // anatomy), with clip and clip-invert check boxes on the touch table, kept in step with
    // the plane's five flags both ways.
    class cPlanesPopupOptions : public zebUI::cPanel, public zebCore::cPropertyChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cPlanesPopupOptions)

        explicit cPlanesPopupOptions(const zebCore::cString& name);
        ~cPlanesPopupOptions() override;

        cPlane* getPlane() const { return mPlane.get(); }
        // Follows the plane (none: the choices are disabled and the plane let go of).
        void setPlane(cPlane* plane);

        zebUI::cLabel* getNameLabel() const { return mNameLabel.get(); }
        // 0 hidden, 1 outline, 2 filled, 3 anatomy.
        zebUI::cRadioButton* getChoice(const int& index) const;
        zebUI::cCheckBox* getClipBox() const { return mClipBox.get(); }
        zebUI::cCheckBox* getClipInvertBox() const { return mClipInvertBox.get(); }

        void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    private:
        void updateButtons();
        void updatePlane();
        void watchPlane(cPlane* plane, const bool& watch);

        zebTypes::tPointer<cPlane> mPlane;
        zebTypes::tPointer<zebCore::cBoolean> mPlaneSet;
        zebTypes::tPointer<zebUI::cLabel> mNameLabel;
        zebTypes::tPointer<zebUI::cRadioButton> mChoices[4];
        zebTypes::tPointer<zebUtilities::cStateExclusivityController> mExclusivity;
        zebTypes::tPointer<zebUI::cCheckBox> mClipBox;
        zebTypes::tPointer<zebUI::cCheckBox> mClipInvertBox;
        bool mUpdating = false;
    };

    cPlanesPopup();
    ~cPlanesPopup() override;

    zebUtilities::cBoundedRangeModel<float>* getOpacityModel() const { return mOpacityModel.get(); }
    // Binds the slider (in hundredths) and the value label to the model; the model must not
    // be null.
    bool setOpacityModel(zebUtilities::cBoundedRangeModel<float>* model);
    // One object for the popup's life; its text changes.
    zebCore::cString* getCaption() const { return mCaption.get(); }

    zebCore::cArrayList<cPlanesPopupOptions*>* getOptions() const { return mOptions.get(); }
    zebUI::cPanel* getOptionsPanel() const { return mOptionsPanel.get(); }
    zebUI::cLabel* getValueLabel() const { return mValueLabel.get(); }
    zebUI::cSlider* getSlider() const { return mSlider.get(); }
    zebUI::cButton* getEnableButton() const { return mEnableButton.get(); }
    zebUI::cPanel* getFallbackPanel() const { return mFallbackPanel.get(); }
    zebUI::cPanel* getSettingsPanel() const { return mSettingsPanel.get(); }

    // The row showing that plane, or none.
    cPlanesPopupOptions* findOptions(const cPlane* plane) const;
    // Where a new row for the plane goes: axial first, coronal at most second, sagittal at
    // most third, others at the end; -1 for none.
    int getOptionsIndex(const cPlane* plane) const;

    void planesChanged(zebCore::cListEvent<cPlane*>* event) override;
    void planeAdded(cPlane* plane) override;
    void planeRemoved(cPlane* plane) override;
    // Never vetoes; a popup about to show first gets a size of 0 by 0 (it sizes itself).
    bool vetoableVisibleChange(zebCore::cPropertyChangeEvent* event);
    // The enable button: hides the popup, tells the user, switches GL graphics on.
    void actionPerformed(const zebUI::cActionEvent* event) override;

private:
    // Follows the popup's visible boolean, replaced or not.
    class cVisibleListener : public zebUI::cComponentListener
    {
    public:
        explicit cVisibleListener(cPlanesPopup* popup);
        bool visibleVetoableChange(zebCore::cPropertyChangeEvent* event) override;

    private:
        cPlanesPopup* mPopup;
    };

    void updateOptionsPanel();

    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<float>> mOpacityModel;
    zebTypes::tPointer<zebCore::cString> mCaption;
    zebTypes::tPointer<zebUI::cLabel> mValueLabel;
    zebTypes::tPointer<zebUI::cLabel> mHintLabel;
    zebTypes::tPointer<zebUI::cSlider> mSlider;
    zebTypes::tPointer<zebCore::cArrayList<cPlanesPopupOptions*>> mOptions;
    zebTypes::tPointer<zebUI::cPanel> mOptionsPanel;
    zebTypes::tPointer<zebUI::cPanel> mSettingsPanel;
    zebTypes::tPointer<zebUI::cPanel> mFallbackPanel;
    zebTypes::tPointer<zebUI::cLabel> mFallbackTitleLabel;
    zebTypes::tPointer<zebUI::cLabel> mFallbackTextLabel;
    zebTypes::tPointer<zebUI::cButton> mEnableButton;
    zebTypes::tPointer<cVisibleListener> mVisibleListener;
};

} // namespace Pelorin
