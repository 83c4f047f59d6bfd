// On screen: a colour chooser shows the desktop's colour dialog with the chooser's palette and
// its current colour; a swatch of the palette clicked through XTest and confirmed with Return
// becomes the current colour, Escape leaves it as it was.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cmath>
#include <string>
#include <vector>

#include "Core/Collections/cArrayListMap.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Gtk/support/WindowManagerRequests.h"
#include "Platform/Kit/KitColorPanel.h"
#include "UI/Dialogs/cColorChooser.h"
#include "UI/Dialogs/cNativeColorChooser.h"

using namespace zebUI;
using zebMath::cColor4;
using zebTypes::tPointer;

namespace {

// The colour dialog on screen, or null.
GtkWidget* shownColorDialog()
{
    return gtkTest::shownToplevel(GTK_TYPE_COLOR_CHOOSER_DIALOG);
}

bool sameColor(const GdkRGBA& a, const std::vector<float>& b)
{
    return std::abs(a.red - b[0]) < 1e-3 && std::abs(a.green - b[1]) < 1e-3 && std::abs(a.blue - b[2]) < 1e-3 &&
           std::abs(a.alpha - b[3]) < 1e-3;
}

// The palette's one colour.
const std::vector<float> BONE{0.75f, 0.5f, 0.25f, 1};

class GtkColorChooserSmoke : public gtkTest::cOnScreenInputSuite
{
protected:
    void SetUp() override
    {
        cOnScreenInputSuite::SetUp();
        if (HasFatalFailure())
            return;
        chooser = new cColorChooser();
        auto* colors = new zebCore::cArrayListMap<zebCore::cString*, cColor4<float>*>(0);
        colors->put(new zebCore::cString("bone"), new cColor4<float>(BONE[0], BONE[1], BONE[2], BONE[3]));
        chooser->setAvailableColors(colors);
        current = new cColor4<float>(0.2f, 0.4f, 0.6f, 1);
        chooser->setCurrentColor(current.get());
    }
    void TearDown() override
    {
        if (GtkWidget* dialog = shownColorDialog())
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
        chooser = nullptr;
        current = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        zebPlatform::KitColorPanel::releaseSharedColorPanel();
        cOnScreenInputSuite::TearDown();
    }

    // Shows the chooser and waits for its dialog on screen with the keyboard focus, given as a
    // click on it gives it.
    GtkWidget* showDialog()
    {
        chooser->show();
        GtkWidget* dialog = nullptr;
        const bool shown =
            onScreen->pump([&] { return (dialog = shownColorDialog()) != nullptr && gtkTest::viewable(display, dialog); });
        if (!shown)
            return nullptr;
        gtkTest::askToFocus(display, gdk_x11_window_get_xid(gtk_widget_get_window(dialog)));
        onScreen->pump([&] { return gtk_window_is_active(GTK_WINDOW(dialog)) != FALSE; });
        return dialog;
    }

    // Clicks the palette's swatch (the chooser's palette leads the dialog's swatches) and waits
    // until the dialog shows its colour.
    bool pickPaletteColour(GtkWidget* dialog)
    {
        const std::vector<GtkWidget*> swatches = gtkTest::shownWidgets(
            dialog, [](GtkWidget* w) { return std::string(G_OBJECT_TYPE_NAME(w)) == "GtkColorSwatch"; });
        if (swatches.empty())
            return false;
        gtkTest::clickWidget(display, swatches.front());
        return onScreen->pump([&] {
            GdkRGBA picked{};
            gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &picked);
            return sameColor(picked, BONE);
        });
    }

    std::vector<float> currentValues() const
    {
        const float* v = current->getValues();
        return {v[0], v[1], v[2], v[3]};
    }

    tPointer<cColorChooser> chooser;
    tPointer<cColor4<float>> current;
};

} // namespace

TEST_F(GtkColorChooserSmoke, APaletteSwatchClickedAndConfirmedBecomesTheCurrentColour)
{
    GtkWidget* dialog = showDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(gtk_window_is_active(GTK_WINDOW(dialog)));
    // It opens at the current colour.
    GdkRGBA shown{};
    gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &shown);
    EXPECT_TRUE(sameColor(shown, {0.2f, 0.4f, 0.6f, 1})) << gdk_rgba_to_string(&shown);
    EXPECT_TRUE(pickPaletteColour(dialog));
    // Picked, not chosen yet: the model keeps its colour until the dialog is confirmed.
    EXPECT_EQ(currentValues(), (std::vector<float>{0.2f, 0.4f, 0.6f, 1}));
    gtkTest::chord(display, {XK_Return});
    EXPECT_TRUE(onScreen->pump([&] { return shownColorDialog() == nullptr; }));
    EXPECT_EQ(currentValues(), BONE);
    EXPECT_TRUE(chooser->getNativeColorChooser()->getClosed()->get());
}

TEST_F(GtkColorChooserSmoke, EscapeClosesTheDialogAndLeavesTheColour)
{
    GtkWidget* dialog = showDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(gtk_window_is_active(GTK_WINDOW(dialog)));
    // Another colour picked, then given up.
    EXPECT_TRUE(pickPaletteColour(dialog));
    gtkTest::chord(display, {XK_Escape});
    EXPECT_TRUE(onScreen->pump([&] { return shownColorDialog() == nullptr; }));
    EXPECT_EQ(currentValues(), (std::vector<float>{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_TRUE(chooser->getNativeColorChooser()->getClosed()->get());
}
