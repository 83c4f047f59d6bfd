#pragma once

// Forward declarations of the classes in UI/Lists.

namespace zebUI {
class cColorEvent;
class cColorEventListener;
class cColorModel;
} // namespace zebUI
