#include "UI/Tools/cTool.h"

#include "Core/Events/cEvent.h"
#include "UI/Menus/cNativeKeyMap.h"

namespace zebUI {

cTool::cTool(const zebCore::cString& name, const cKeyType* shortcut)
    : mEnabled(new zebCore::cBoolean(false))
    , mSelected(new zebCore::cBoolean(false))
    , mName(name)
    , mShortcut(shortcut)
{
    mEnabled->addPropertyChangeListener(this);
    mSelected->addPropertyChangeListener(this);
}

cTool::~cTool() = default;

bool cTool::setShortcut(const cKeyType* shortcut)
{
    mShortcut = shortcut;
    return true;
}

zebCore::cString cTool::getDisplayText()
{
    zebCore::cString text(mName);
    if (mShortcut) {
        text.append(static_cast<unsigned short>('\t'));
        text.append(static_cast<unsigned short>(cNativeKeyMap::getKeyEquivalent(mShortcut.get())));
    }
    return text;
}

void cTool::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    const zebCore::cEventProducer* source = event->getSource();
    if (source == mEnabled.get()) {
        enabledChanged();
    } else if (source == mSelected.get()) {
        selectedChanged();
        mEnabled->set(mSelected->get());
    }
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTool, ZEB_NO_FACTORY, zebCore::cEventProducer)
