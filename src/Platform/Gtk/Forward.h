#pragma once

// Forward declarations of the classes in Platform/Gtk.

namespace zebPlatform {
class GLibRunLoopBackend;
class GtkChoosers;
class GtkPresenter;
class GtkTextInput;
struct GtkScreenRect;
struct GtkMonitorLayout;
class GtkScreenSpace;
} // namespace zebPlatform
