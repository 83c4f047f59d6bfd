#pragma once

// Forward declarations of the classes in Platform/Gtk.

namespace zebPlatform {
class GLibRunLoopBackend;
class GtkChoosers;
class GtkPresenter;
struct GtkScreenRect;
struct GtkMonitorLayout;
class GtkScreenSpace;
class GtkTextInput;
class GtkWindowRequests;
} // namespace zebPlatform
