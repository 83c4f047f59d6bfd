#pragma once

#include <cstdint>

#include "Core/Collections/cSelectionList.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cComboBox;

// Follows one combo box: as a selection-list listener it follows the combo box's current
// selection list (its own bits switch the list and selection callbacks), and its bit 0 the
// replacement of the string formatter. A replaced selection list is followed from then on;
// only a follower's own hook hears of it.
class cComboBoxListener : public virtual zebCore::cEventListener,
                          public zebCore::cSelectionListListener<zebCore::cObject*>,
                          public cListenerAdaptor<cComboBoxListener, cComboBox>
{
public:
    ZEB_DECLARE_CLASS(cComboBoxListener)
    class cComboBoxListenerChangeListener;
    using Adaptor = cListenerAdaptor<cComboBoxListener, cComboBox>;
    enum : std::uint32_t
    {
        STRING_FORMATTER = 1u << 0,
    };

    cComboBoxListener();
    ~cComboBoxListener() override;

    cComboBox* getComboBox() const { return Adaptor::getObserved(); }
    void setComboBox(cComboBox* comboBox);

    ZEB_LISTENER_FLAG(StringFormatter, STRING_FORMATTER)

    virtual void stringFormatterChanged(zebCore::cPropertyChangeEvent* event) {}

protected:
    // The combo box replaced its selection list, which is followed from now on.
    virtual void selectionListReplaced(zebCore::cPropertyChangeEvent* event) {}

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
