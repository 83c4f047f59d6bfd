#pragma once

#include "Core/Objects/cEnumeration.h"
#include "UI/Dialogs/cUserOptionType.h"

namespace zebUI {

// Which buttons an option pane shows. The values cross the channel between the two programs;
// they do not follow the order of creation.
class cOptionType : public zebCore::cEnumeration<cOptionType>
{
public:
    ZEB_DECLARE_CLASS(cOptionType)

    static tConstant YES_OPTION;
    static tConstant YES_NO_OPTION;
    static tConstant YES_NO_CANCEL_OPTION;
    static tConstant OK_OPTION;
    static tConstant OK_CANCEL_OPTION;
    static tConstant OK_CANCEL_HAVEDISK_OPTION;
    static tConstant OK_IGNORE_OPTION;
    static tConstant RETRY_CANCEL_OPTION;
    static tConstant RETRY_CANCEL_HAVEDISK_OPTION;

    cOptionType(const zebCore::cStringBase& name, const int& value);

    int getValue() const { return mValue; }
    // The constant with that value, or null.
    static const cOptionType* getForValue(const int& value);

private:
    int mValue;
};

// Which alert style (and icon) an option pane shows.
class cOptionPaneMessageType : public zebCore::cEnumeration<cOptionPaneMessageType>
{
public:
    ZEB_DECLARE_CLASS(cOptionPaneMessageType)

    static tConstant PLAIN_MESSAGE;
    static tConstant ERROR_MESSAGE;
    static tConstant INFORMATION_MESSAGE;
    static tConstant WARNING_MESSAGE;
    static tConstant QUESTION_MESSAGE;

    cOptionPaneMessageType(const zebCore::cStringBase& name, const int& value);

    int getValue() const { return mValue; }
    static const cOptionPaneMessageType* getForValue(const int& value);

private:
    int mValue;
};

} // namespace zebUI
