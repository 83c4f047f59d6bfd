/*
 * Draws small pictures of window layouts and writes beside each a JSON file saying where its views
 * stand. The table in thumbnails() describes each layout as places in fractions, and rectOf turns
 * a place into whole points. writePicture and writeRects both go through rectOf, so the drawn
 * areas and the written rectangles agree. renderThumbnails walks the table and writes two PNG
 * files and one JSON file per entry, stopping at the first failure.
 */
#include "artwork/Thumbnails.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace artwork {

namespace {

// What an area shows. The role decides both its look in drawPlace and its members in writeRects; a
// new one needs a case in writeRects, and without one in drawPlace it is drawn as a cross section.
enum class Role
{
    CONTROL,
    DISSECTION,
    AXIAL,
    CORONAL,
    SAGITTAL,
    // The one cross section a layout shows, whichever it is.
    CROSS_SECTION,
};

// A place in fractions of the picture's inside (x, y, width, height; y down).
struct Place
{
    Role role;
    double x;
    double y;
    double width;
    double height;
};

// One layout: the name becomes the base of its file names, and dark picks the background that
// shows in the margins and gaps.
struct Thumbnail
{
    std::string name;
    bool dark;
    std::vector<Place> places;
};

// Whole points, y down.
struct Rect
{
    int x;
    int y;
    int width;
    int height;
};

constexpr int MARGIN = 3;
constexpr int GAP = 3;

// Adding one GAP to the inside lets every place give up a GAP at its right and bottom, so the last
// one still ends at the margin. Across, the span is 160 - 6 + 3 = 157: the left half runs from 3
// to 3 + 79 - 3 = 79, the right half from 82 to 157. Edges are rounded rather than sizes, so
// neighbours sharing a fraction stay exactly GAP apart, though their widths may differ by a point
// (76 and 75 here).
Rect rectOf(const Place& place)
{
    const double width = THUMBNAIL_WIDTH - 2 * MARGIN + GAP;
    const double height = THUMBNAIL_HEIGHT - 2 * MARGIN + GAP;
    const int x0 = MARGIN + int(std::lround(place.x * width));
    const int y0 = MARGIN + int(std::lround(place.y * height));
    const int x1 = MARGIN + int(std::lround((place.x + place.width) * width)) - GAP;
    const int y1 = MARGIN + int(std::lround((place.y + place.height) * height)) - GAP;
    return {x0, y0, x1 - x0, y1 - y0};
}

constexpr double THIRD = 1.0 / 3;

// The three cross sections stacked (axial, sagittal, coronal from the top) in a column.
std::vector<Place> stacked(double x, double width)
{
    return {{Role::AXIAL, x, 0, width, THIRD}, {Role::SAGITTAL, x, THIRD, width, THIRD},
            {Role::CORONAL, x, 2 * THIRD, width, THIRD}};
}

// Takes the first list by value, as it is extended and returned; the order of both lists is kept.
std::vector<Place> joined(std::vector<Place> a, const std::vector<Place>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The places of an entry tile the whole unit square without overlapping. An entry has either
// CROSS_SECTION or single cross sections, never both: writeRects turns CROSS_SECTION into all
// three names, so mixing them would repeat a member in the JSON.
std::vector<Thumbnail> thumbnails()
{
    const std::string fixed = "ThumbnailTemplate";
    const std::string touch = "touchThumbnailTemplate-";
    return {
        {"full" + fixed,
         false,
         {{Role::CONTROL, 0, 0, 0.5, 0.6},
          {Role::DISSECTION, 0.5, 0, 0.5, 0.6},
          {Role::AXIAL, 0, 0.6, THIRD, 0.4},
          {Role::SAGITTAL, THIRD, 0.6, THIRD, 0.4},
          {Role::CORONAL, 2 * THIRD, 0.6, THIRD, 0.4}}},
        {"atlas" + fixed,
         false,
         {{Role::DISSECTION, 0, 0, 0.5, 0.5},
          {Role::SAGITTAL, 0, 0.5, 0.5, 0.5},
          {Role::AXIAL, 0.5, 0, 0.5, 0.5},
          {Role::CORONAL, 0.5, 0.5, 0.5, 0.5}}},
        {"classic" + fixed,
         false,
         {{Role::CONTROL, 0, 0, 0.5, 0.5}, {Role::CROSS_SECTION, 0, 0.5, 0.5, 0.5}, {Role::DISSECTION, 0.5, 0, 0.5, 1}}},
        {"crossSection" + fixed, false, {{Role::CROSS_SECTION, 0, 0, 0.7, 1}, {Role::DISSECTION, 0.7, 0, 0.3, 1}}},
        {"3d" + fixed, false, {{Role::CONTROL, 0, 0, 0.5, 1}, {Role::DISSECTION, 0.5, 0, 0.5, 1}}},
        {touch + "all", true,
         joined(stacked(0, THIRD), {{Role::DISSECTION, THIRD, 0, THIRD, 1}, {Role::CONTROL, 2 * THIRD, 0, THIRD, 1}})},
        {touch + "all_expanded",
         true,
         {{Role::CROSS_SECTION, 0, 0, THIRD, 1},
          {Role::DISSECTION, THIRD, 0, THIRD, 1},
          {Role::CONTROL, 2 * THIRD, 0, THIRD, 1}}},
        {touch + "mpr_3d", true, joined(stacked(0, 0.33), {{Role::DISSECTION, 0.33, 0, 0.67, 1}})},
        {touch + "mpr_3d_expanded", true, {{Role::CROSS_SECTION, 0, 0, 0.67, 1}, {Role::DISSECTION, 0.67, 0, 0.33, 1}}},
        {touch + "3d_lesson", true, {{Role::DISSECTION, 0, 0, 0.5, 1}, {Role::CONTROL, 0.5, 0, 0.5, 1}}},
        {touch + "mpr_lesson", true, joined(stacked(0, 0.33), {{Role::CONTROL, 0.33, 0, 0.67, 1}})},
        {touch + "mpr_lesson_expanded", true, {{Role::CROSS_SECTION, 0, 0, 0.67, 1}, {Role::CONTROL, 0.67, 0, 0.33, 1}}},
        {touch + "3d", true, {{Role::DISSECTION, 0, 0, 1, 1}}},
        {touch + "mpr",
         true,
         {{Role::AXIAL, 0, 0, THIRD, 1}, {Role::SAGITTAL, THIRD, 0, THIRD, 1}, {Role::CORONAL, 2 * THIRD, 0, THIRD, 1}}},
        {touch + "mpr_expanded", true, {{Role::CROSS_SECTION, 0, 0, 1, 1}}},
        {touch + "lesson", true, {{Role::CONTROL, 0, 0, 1, 1}}},
    };
}

// Leaves the path empty, so the caller can start a new shape at once, but also leaves its colour
// set.
void fill(cairo_t* cr, const Rect& r, double red, double green, double blue)
{
    cairo_set_source_rgb(cr, red, green, blue);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_fill(cr);
}

// The look of each area: the control area a light panel with a row of tabs and lines of
// text, the dissection view a figure on dark blue, a cross section a slice on black.
void drawPlace(cairo_t* cr, const Rect& r, Role role)
{
    switch (role) {
    case Role::CONTROL:
        fill(cr, r, 0.93, 0.93, 0.92);
        fill(cr, {r.x + 2, r.y + 2, r.width - 4, 5}, 0.78, 0.80, 0.83);
        cairo_set_source_rgb(cr, 0.55, 0.56, 0.58);
        cairo_set_line_width(cr, 1);
        // Stops while a line still has room above the panel's lower edge. The half point centres
        // the 1-point line on a whole row of pixels, which keeps it sharp.
        for (int y = r.y + 12; y + 2 < r.y + r.height; y += 5) {
            cairo_move_to(cr, r.x + 4, y + 0.5);
            cairo_line_to(cr, r.x + r.width - 6, y + 0.5);
        }
        cairo_stroke(cr);
        break;
    case Role::DISSECTION: {
        fill(cr, r, 0.09, 0.12, 0.20);
        const double cx = r.x + r.width / 2.0;
        // Measured by the shorter side, so the figure fits narrow and flat areas alike: it reaches
        // 4.3 units above the centre (3.2 + 1.1) and 2 below, where at least 5 are free either
        // way.
        const double unit = std::min(r.width, r.height) / 10.0;
        cairo_set_source_rgb(cr, 0.80, 0.62, 0.52);
        cairo_arc(cr, cx, r.y + r.height / 2.0 - 3.2 * unit, 1.1 * unit, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_rectangle(cr, cx - 1.4 * unit, r.y + r.height / 2.0 - 2 * unit, 2.8 * unit, 4 * unit);
        cairo_fill(cr);
        break;
    }
    // All the cross-section roles look the same.
    default: {
        fill(cr, r, 0, 0, 0);
        cairo_set_source_rgb(cr, 0.56, 0.36, 0.30);
        cairo_save(cr);
        cairo_translate(cr, r.x + r.width / 2.0, r.y + r.height / 2.0);
        cairo_scale(cr, r.width * 0.32, r.height * 0.28);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The scale is undone before the two lines are stroked; otherwise it would stretch their
        // width too.
        cairo_restore(cr);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgb(cr, 0.9, 0.2, 0.2);
        cairo_move_to(cr, r.x + r.width * 0.55 + 0.5, r.y);
        cairo_line_to(cr, r.x + r.width * 0.55 + 0.5, r.y + r.height);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.2, 0.8, 0.3);
        cairo_move_to(cr, r.x, r.y + r.height * 0.45 + 0.5);
        cairo_line_to(cr, r.x + r.width, r.y + r.height * 0.45 + 0.5);
        cairo_stroke(cr);
        break;
    }
    }
}

// Places are laid out in points and the context does the scaling, so both files show the same
// layout and one JSON file serves them both.
bool writePicture(const Thumbnail& thumbnail, int scale, const std::string& path)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, THUMBNAIL_WIDTH * scale, THUMBNAIL_HEIGHT * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    if (thumbnail.dark)
        cairo_set_source_rgb(cr, 25 / 255.0, 25 / 255.0, 25 / 255.0);
    else
        cairo_set_source_rgb(cr, 0.85, 0.86, 0.87);
    cairo_paint(cr);
    for (const Place& place : thumbnail.places)
        drawPlace(cr, rectOf(place), place.role);
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

// The name goes in unescaped, so it must be plain text without quotes or backslashes. Example: a
// rectangle at y 3 from the top, 55 high, gets y 100 - 3 - 55 = 42.
std::string member(const char* name, const Rect& r)
{
    // From the lower left corner, as the pictures' points are counted.
    return std::string("\"") + name + "\":{\"x\":" + std::to_string(r.x) + ",\"y\":" +
           std::to_string(THUMBNAIL_HEIGHT - r.y - r.height) + ",\"width\":" + std::to_string(r.width) +
           ",\"height\":" + std::to_string(r.height) + "}";
}

// The control area has no member, so a layout showing nothing else gives an empty object.
bool writeRects(const Thumbnail& thumbnail, const std::string& path)
{
    std::vector<std::string> members;
    for (const Place& place : thumbnail.places) {
        const Rect r = rectOf(place);
        switch (place.role) {
        case Role::CONTROL:
            break;
        case Role::DISSECTION:
            members.push_back(member("dissection", r));
            break;
        case Role::AXIAL:
            members.push_back(member("axial", r));
            break;
        case Role::CORONAL:
            members.push_back(member("coronal", r));
            break;
        case Role::SAGITTAL:
            members.push_back(member("sagittal", r));
            break;
        case Role::CROSS_SECTION:
            // One area stands for whichever view is shown, so all three names get the same
            // rectangle.
            for (const char* name : {"axial", "coronal", "sagittal"})
                members.push_back(member(name, r));
            break;
        }
    }
    std::string text = "{";
    for (std::size_t i = 0; i < members.size(); ++i)
        text += (i > 0 ? "," : "") + members[i];
    text += "}\n";
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The file is closed even after a short write. Closing flushes the buffer and can itself fail,
    // so its result counts as well.
    return std::fclose(file) == 0 && written;
}

} // namespace

// The folder must exist already. Files written before a failure stay there.
bool renderThumbnails(const std::string& folder)
{
    for (const Thumbnail& thumbnail : thumbnails()) {
        const std::string base = folder + "/" + thumbnail.name;
        if (!writePicture(thumbnail, 1, base + ".png") || !writePicture(thumbnail, 2, base + "@2x.png") ||
            !writeRects(thumbnail, base + ".json"))
            return false;
    }
    return true;
}

} // namespace artwork
