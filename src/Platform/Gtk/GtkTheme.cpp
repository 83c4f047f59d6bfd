/*
 * Builds a KitTheme from the current GTK theme and keeps it until a watched setting changes.
 * readGtkTheme looks up named colours, samples drawn pixels for the button's face and border, and
 * takes the font from the settings; what the theme lacks comes from the standard theme or from
 * colours already read. GtkPresenter::theme fills the cache when it is empty, while themeChanged
 * empties it and posts a redraw of every window, so the next call reads the theme afresh.
 */
#include "Platform/Gtk/GtkTheme.h"

#include <gtk/gtk.h>

#include <cmath>
#include <memory>

#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"

namespace zebPlatform {

namespace {

KitColor kitColor(const GdkRGBA& c)
{
    return {c.red, c.green, c.blue, c.alpha};
}

// A named colour of the theme, or the fallback when the theme has no such name.
KitColor named(GtkStyleContext* context, const char* name, const KitColor& fallback)
{
    GdkRGBA c;
    return gtk_style_context_lookup_color(context, name, &c) ? kitColor(c) : fallback;
}

// What a widget's style draws at one point of a small sample: its background in the middle,
// or its frame at the left edge. Themes draw faces as images and gradients, which the colour
// queries do not answer, so the theme is asked to draw.
KitColor sampled(GtkWidget* widget, GtkStateFlags state, bool frame, const KitColor& fallback)
{
    constexpr int W = 40, H = 24;
    GtkStyleContext* context = gtk_widget_get_style_context(widget);
    // The state is changed only between save and restore, so the widget's own context is left as
    // it was.
    gtk_style_context_save(context);
    gtk_style_context_set_state(context, state);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(surface);
    gtk_render_background(context, cr, 0, 0, W, H);
    // The frame goes over the background, so a translucent border is sampled as it looks on the
    // face.
    if (frame)
        gtk_render_frame(context, cr, 0, 0, W, H);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int x = frame ? 0 : W / 2;
    // An ARGB32 pixel is one 32-bit word in the machine's byte order, so reading it whole puts
    // alpha in the top byte everywhere. It is read before the surface, which owns the data, is
    // destroyed.
    const std::uint32_t v = *reinterpret_cast<const std::uint32_t*>(data + (H / 2) * stride + x * 4);
    cairo_surface_destroy(surface);
    gtk_style_context_restore(context);
    const double a = (v >> 24) / 255.0;
    // A fully transparent pixel has no colour to recover, and the division below would be by zero.
    if (a <= 0)
        return fallback;
    // Cairo stores colours multiplied by alpha, and the division undoes that: red 64 at alpha 128
    // gives (64 / 255) / (128 / 255) = 0.5. The result is made opaque.
    return {((v >> 16) & 0xff) / 255.0 / a, ((v >> 8) & 0xff) / 255.0 / a, (v & 0xff) / 255.0 / a, 1};
}

KitFont fontOf(const char* name, const KitFont& fallback)
{
    if (name == nullptr)
        return fallback;
    PangoFontDescription* d = pango_font_description_from_string(name);
    KitFont font = fallback;
    if (const char* family = pango_font_description_get_family(d))
        font.family = family;
    const int size = pango_font_description_get_size(d);
    // A size of 0 means that the name gives none, and the fallback's size stays.
    if (size > 0) {
        // Used when there is no screen or its resolution is not set. At 96, "Sans 12" gives 12 *
        // 96 / 72 = 16; an absolute size is already in device units and only loses the PANGO_SCALE
        // factor.
        double resolution = 96;
        if (GdkScreen* screen = gdk_screen_get_default())
            if (gdk_screen_get_resolution(screen) > 0)
                resolution = gdk_screen_get_resolution(screen);
        // The kit measures in points of the screen: 1/72 inch at the screen's resolution.
        font.size = pango_font_description_get_size_is_absolute(d) ? double(size) / PANGO_SCALE
                                                                   : double(size) / PANGO_SCALE * resolution / 72.0;
    }
    pango_font_description_free(d);
    return font;
}

// The theme read last, and whether the settings are watched.
std::unique_ptr<KitTheme>& cached()
{
    static std::unique_ptr<KitTheme> theme;
    return theme;
}

void themeChanged(GObject*, GParamSpec*, gpointer)
{
    // Emptied at once, so that the redraw posted below already reads the new settings.
    cached().reset();
    // Every window draws again in the new look.
    RunLoop::main().post([] {
        for (KitWindow* window : KitApplication::shared().windows())
            window->display();
    });
}

} // namespace

KitTheme readGtkTheme()
{
    const KitTheme& standard = KitTheme::standard();
    // Starting from a copy leaves a usable value in any field that is not set below.
    KitTheme t = standard;
    // Theme rules match a widget by its place in the widget tree, so the samples are put into a
    // window, which is never shown.
    GtkWidget* window = gtk_offscreen_window_new();
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    GtkWidget* button = gtk_button_new_with_label("x");
    GtkWidget* entry = gtk_entry_new();
    gtk_container_add(GTK_CONTAINER(window), box);
    gtk_container_add(GTK_CONTAINER(box), button);
    gtk_container_add(GTK_CONTAINER(box), entry);
    GtkStyleContext* context = gtk_widget_get_style_context(window);

    t.windowBackground = named(context, "theme_bg_color", standard.windowBackground);
    t.viewBackground = named(context, "theme_base_color", standard.viewBackground);
    t.text = named(context, "theme_fg_color", standard.text);
    // The order matters from here on: the fallbacks mix t.text and t.windowBackground, which must
    // already hold the theme's values.
    t.disabledText = named(context, "insensitive_fg_color", KitTheme::mix(t.text, t.windowBackground, 0.5));
    t.secondaryText = KitTheme::mix(t.text, t.windowBackground, 0.35);
    t.selectionBackground = named(context, "theme_selected_bg_color", standard.selectionBackground);
    t.selectionText = named(context, "theme_selected_fg_color", standard.selectionText);
    t.unfocusedSelectionBackground =
        named(context, "theme_unfocused_selected_bg_color", KitTheme::mix(t.selectionBackground, t.windowBackground, 0.6));
    t.unfocusedSelectionText = named(context, "theme_unfocused_selected_fg_color", t.text);
    t.accent = t.selectionBackground;
    t.accentText = t.selectionText;
    // A button that draws no background lets the window show through, so the window's colour
    // stands for its face.
    t.controlFace = sampled(button, GTK_STATE_FLAG_NORMAL, false, t.windowBackground);
    // The sample is drawn even when the theme names "borders", as arguments are evaluated before
    // the call.
    t.controlBorder = named(context, "borders", sampled(button, GTK_STATE_FLAG_NORMAL, true, standard.controlBorder));
    t.separator = named(context, "borders", t.controlBorder);
    t.focusRing = {t.accent.red, t.accent.green, t.accent.blue, 0.6};
    t.toolTipBackground = named(context, "tooltip_background_color", standard.toolTipBackground);
    t.toolTipText = named(context, "tooltip_foreground_color", standard.toolTipText);

    // g_object_get hands over a copy of the string, to be freed here; it may stay null, which
    // fontOf answers with the fallback.
    gchar* fontName = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-font-name", &fontName, nullptr);
    t.uiFont = fontOf(fontName, standard.uiFont);
    g_free(fontName);
    t.monospaceFont = standard.monospaceFont;
    t.monospaceFont.size = t.uiFont.size;

    // Destroying the window destroys the box and the widgets in it. The colours were copied out
    // before.
    gtk_widget_destroy(window);
    return t;
}

const KitTheme& GtkPresenter::theme() const
{
    // Shared by all presenters: the handlers carry no presenter and are connected once for the
    // life of the program.
    static bool watching = false;
    if (!watching) {
        watching = true;
        GtkSettings* settings = gtk_settings_get_default();
        g_signal_connect(settings, "notify::gtk-theme-name", G_CALLBACK(themeChanged), nullptr);
        g_signal_connect(settings, "notify::gtk-font-name", G_CALLBACK(themeChanged), nullptr);
        g_signal_connect(settings, "notify::gtk-application-prefer-dark-theme", G_CALLBACK(themeChanged), nullptr);
    }
    if (!cached())
        cached() = std::make_unique<KitTheme>(readGtkTheme());
    // The reference is good only until a watched setting changes, when themeChanged frees the
    // theme, so callers should not keep it across runs of the main loop.
    return *cached();
}

} // namespace zebPlatform
