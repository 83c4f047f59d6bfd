#pragma once

// Forward declarations of the classes in Platform/Gtk.

namespace zebPlatform {
class GLibRunLoopBackend;
class GtkChoosers;
class GtkPresenter;
class GtkTextInput;
} // namespace zebPlatform
