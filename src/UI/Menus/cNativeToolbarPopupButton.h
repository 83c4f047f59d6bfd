#pragma once

#include <memory>

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "UI/Menus/cNativeToolbarItem.h"
#include "UI/Menus/cToolbarPopupButtonListener.h"

namespace zebPlatform {
class KitToolbarPopUpButton;
}

namespace zebUI {

class cMacSelectedIndexActionEventProducerTarget;
class cToolbarPopupButton;

// The peer of a toolbar popup button: a kit pop-up button in the item whose menu lists the
// choices (after a no-selection entry and a separator when the model has a no-selection title,
// after an empty face when it pulls down). Between the model's selected index and the menu
// stands the native index, the position of the current choice's item in the menu: the user's
// choice writes it, the peer turns it into the model's index and fires the chosen button's
// action; a change of the model's index selects its item. The menu is made again whenever the
// choices change, so that each item always stands for the choice it shows.
class cNativeToolbarPopupButton : public cNativeToolbarItem,
                                  public cToolbarPopupButtonListener,
                                  public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cNativeToolbarPopupButton)
    static constexpr int PULL_DOWN_WIDTH_MARGIN = 16;
    static constexpr int PULL_DOWN_LARGE_ICON_HEIGHT = 23;
    static constexpr int PULL_DOWN_HEIGHT = 28;

    explicit cNativeToolbarPopupButton(cToolbarPopupButton* popup);
    ~cNativeToolbarPopupButton() override;

    const std::shared_ptr<zebPlatform::KitToolbarPopUpButton>& getPopUpButton() const { return mPopUpButton; }
    zebCore::cNumber<int>* getNativeIndex() const { return mNativeIndex.get(); }
    // Between the model's index and the menu's.
    int toNativeIndex(int modelIndex) const;
    int toModelIndex(int nativeIndex) const;

    void enabledChanged(zebCore::cPropertyChangeEvent* event) override {}
    void selectedIndexChanged(zebCore::cPropertyChangeEvent* event) override;
    void buttonEnabledChanged(const int& index, zebCore::cPropertyChangeEvent* event) override;
    void buttonTextChanged(const int& index, zebCore::cPropertyChangeEvent* event) override;
    void buttonsChanged() override;
    // The native index changed: the user chose.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

protected:
    std::shared_ptr<zebPlatform::KitToolbarItem> createToolbarItem(const zebCore::cString* identifier) override;

private:
    cToolbarButton* choiceAt(int index) const;
    // Fills the pop-up button's menu with the model's choices and selects the current one.
    void fillMenu();
    // Moves the on mark of a pull-down from the old choice's item to the current one's, and
    // shows the current choice's small image on the face.
    void updatePullDownState(int oldModelIndex);
    // Sets the native index without taking it for a choice.
    void setNativeIndexQuietly(int nativeIndex);

    std::shared_ptr<zebPlatform::KitToolbarPopUpButton> mPopUpButton;
    zebTypes::tPointer<zebCore::cNumber<int>> mNativeIndex;
    std::shared_ptr<cMacSelectedIndexActionEventProducerTarget> mTarget;
};

} // namespace zebUI
