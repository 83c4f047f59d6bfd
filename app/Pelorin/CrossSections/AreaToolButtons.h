#pragma once

#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "UI/Application/cApplication.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Tools/cToolPanel.h"

namespace Pelorin {

// The buttons of the areas' tool panels: each named and drawn with the bundle's pictures
// "<name>Toggled" (checked and down) and "<name>Normal"; their popups open over the main
// window.
namespace areaToolButtons {

inline zebUI::cImageToggleButtonImageSet* imagesOf(const char* name)
{
    zebTypes::tPointer<zebCore::cString> toggled(new zebCore::cString(zebCore::cString(name) + zebCore::cString("Toggled")));
    zebTypes::tPointer<zebCore::cString> normal(new zebCore::cString(zebCore::cString(name) + zebCore::cString("Normal")));
    return new zebUI::cImageToggleButtonImageSet(toggled.get(), normal.get(), nullptr, toggled.get());
}

template <class T>
T* button(const zebCore::cString& name, const char* images)
{
    auto* entry = new T(name);
    entry->setImageSet(imagesOf(images));
    return entry;
}

// A tool panel with the areas' inset, background and outline.
inline zebUI::cToolPanel* newToolPanel()
{
    auto* panel = new zebUI::cToolPanel();
    const int inset[4] = {10, 4, 10, 4};
    panel->getInset()->setValues(inset, 4);
    panel->setBackgroundColor(new zebMath::cColor4<unsigned char>(202, 202, 202, 255));
    panel->setOutlineColor(new zebMath::cColor4<unsigned char>(133, 133, 133, 255));
    return panel;
}

inline zebUI::cWindow* mainWindow()
{
    zebUI::cApplication* application = zebUI::cApplication::getInstance();
    return application != nullptr ? application->getMainWindow() : nullptr;
}

} // namespace areaToolButtons

} // namespace Pelorin
