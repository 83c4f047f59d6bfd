#pragma once

#include <cstddef>

#include "Utilities/Actions/cActionEvent.h"

namespace Pelorin::actionCommands {

// Adds the listener to the application's action store for each command (exact matches only), or
// with add false takes it out again; nothing without an application.
void registerCommands(zebUI::cActionEventListener* listener, const char* const* commands, const std::size_t& count,
                      const bool& add);

template <std::size_t N>
void registerCommands(zebUI::cActionEventListener* listener, const char* const (&commands)[N], const bool& add)
{
    registerCommands(listener, commands, N, add);
}

} // namespace Pelorin::actionCommands
