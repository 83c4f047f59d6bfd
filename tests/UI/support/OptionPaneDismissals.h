#pragma once

// What Escape and an option pane's close button answer, for each option type (none too): Cancel
// where the type has it, the only button of a one-button type, and nothing (null) otherwise,
// never "no" or "ignore", to which their callers give a meaning of their own. The headless and
// the on-screen tests check the same table.

#include <vector>

#include "UI/Dialogs/cOptionType.h"
#include "UI/Dialogs/cUserOptionType.h"

namespace optionPaneTest {

struct sDismissal
{
    const zebUI::cOptionType* type;
    const zebUI::cUserOptionType* answer;
};

inline std::vector<sDismissal> dismissals()
{
    using U = zebUI::cUserOptionType;
    using T = zebUI::cOptionType;
    return {
        {T::YES_OPTION.get(), U::YES.get()},
        {T::YES_NO_OPTION.get(), nullptr},
        {T::YES_NO_CANCEL_OPTION.get(), U::CANCEL.get()},
        {T::OK_OPTION.get(), U::OK.get()},
        {T::OK_CANCEL_OPTION.get(), U::CANCEL.get()},
        {T::OK_CANCEL_HAVEDISK_OPTION.get(), U::CANCEL.get()},
        {T::OK_IGNORE_OPTION.get(), nullptr},
        {T::RETRY_CANCEL_OPTION.get(), U::CANCEL.get()},
        {T::RETRY_CANCEL_HAVEDISK_OPTION.get(), U::CANCEL.get()},
        {nullptr, nullptr},
    };
}

} // namespace optionPaneTest
