/*
 * Builds four documents from texts held here and writes them below one folder, stopping at the
 * first that fails. The agreement's paragraphs feed both an HTML page and a PDF, so the two carry
 * the same wording. HTML goes through a shared frame that escapes the title but takes the body as
 * finished markup, which leaves each builder to escape its own plain text. The PDF is laid out by
 * hand with Cairo: paragraphs are broken by measured width and placed line by line, with page
 * breaks where the sheet is full.
 */
#include "artwork/Documents.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace artwork {

namespace {

// The base of both agreement file names. It holds a dot of its own, so the extensions are appended
// to the string: replace_extension would take all that follows that dot for an old extension and
// cut it off.
const char* const AGREEMENT_NAME = "Halvane Labs, Inc. End User License Agreement";
const char* const AGREEMENT_TITLE = "Pelorin End User License Agreement";

// The agreement's paragraphs, plain text; the HTML page and the PDF both show them in order.
const std::vector<std::string>& agreementParagraphs()
{
    // Built on the first call and kept, so the returned reference stays good while both writers
    // loop over it. Entries are plain text: markup put here would show up literally in both
    // outputs.
    static const std::vector<std::string> paragraphs = {
        "Please read this agreement before you use Pelorin. By choosing Agree you accept it; if you "
        "do not accept it, choose Disagree and the program ends.",
        "1. What you may do. You may install Pelorin on computers you use and run it to study the "
        "body it shows, to make and keep lessons, favourites and pictures of its views, and to share "
        "views with others.",
        "2. What the body is. The body that comes with this copy of Pelorin is synthetic: a few "
        "simple shapes given made-up names, colours and sounds. It exists to exercise the program. "
        "It is not anatomy and must not be used to learn, teach or decide anything about a real body.",
        "3. No warranty. Pelorin is provided as it is, without warranty of any kind. Halvane Labs, "
        "Inc. is not liable for any damage that comes from using it or from being unable to use it, "
        "as far as the law allows.",
        "4. Your files. Lessons, favourites, preferences and pictures you make stay on your computer "
        "in your own folders. The program sends a view to the sharing service only when you ask it "
        "to share that view.",
        "5. Other software. Pelorin uses libraries made by others under their own licences; the "
        "Acknowledgments page of the Help menu lists them.",
        "6. Changes. When this agreement changes, Pelorin asks you again before it starts.",
    };
    return paragraphs;
}

// Works in one pass over the input, so the ampersands it adds are not escaped again: "a<b & c"
// becomes "a&lt;b &amp; c". Bytes of multi-byte UTF-8 characters and apostrophes pass unchanged.
std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The body is inserted as it stands, so callers escape any plain text in it first; the title is
// escaped here and must come in plain, or it would be escaped twice.
std::string page(const std::string& title, const std::string& body)
{
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + escaped(title) +
           "</title>\n<style>body { font-family: sans-serif; font-size: 13px; line-height: 1.45; margin: 16px; }"
           " h1 { font-size: 18px; } li { margin-bottom: 4px; }</style>\n</head>\n<body>\n" +
           body + "</body>\n</html>\n";
}

bool writeText(const std::filesystem::path& path, const std::string& text)
{
    std::error_code error;
    // The error is not looked at here: if the folder is still missing, the stream below fails to
    // open and the result is false.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only then still counts in the result.
    out.close();
    return !out.fail();
}

// One paragraph broken into lines no wider than the width at the current font.
std::vector<std::string> wrapped(cairo_t* cr, const std::string& text, double width)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        // Words are added while the joined line still fits. The whole candidate is measured each
        // time, not a sum of word widths, so the spaces count too.
        std::size_t end = text.find(' ', at);
        // The last word has no space after it. Without this, end + 1 would wrap round to 0 and the
        // loop would start over for ever.
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(at, end - at);
        const std::string candidate = line.empty() ? word : line + " " + word;
        cairo_text_extents_t extents;
        cairo_text_extents(cr, candidate.c_str(), &extents);
        // A single word wider than the limit is kept whole on a line of its own; the check for an
        // empty line also keeps blank lines from being pushed before it.
        if (extents.x_advance > width && !line.empty()) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        at = end + 1;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// A4, 20 mm margins, the title and the paragraphs in DejaVu Sans.
bool writeAgreementPDF(const std::filesystem::path& path)
{
    // Cairo measures PDF pages in points, 72 to the inch, so 20 mm is about 56.7 and the text is
    // 595.276 - 2 * 56.7 = 481.876 wide.
    constexpr double PAGE_WIDTH = 595.276;
    constexpr double PAGE_HEIGHT = 841.89;
    constexpr double MARGIN = 56.7;
    constexpr double LINE = 15;
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), PAGE_WIDTH, PAGE_HEIGHT);
    // Cairo hands back an error surface rather than null, so it is the status that tells, and even
    // a failed surface is destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, AGREEMENT_TITLE);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_AUTHOR, "Halvane Labs, Inc.");
    // Fixed dates: every build writes the same bytes.
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "2026-01-01T00:00:00Z");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, "2026-01-01T00:00:00Z");
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    double y = MARGIN + 18;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 16);
    cairo_move_to(cr, MARGIN, y);
    cairo_show_text(cr, AGREEMENT_TITLE);
    y += 2 * LINE;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // The body font has to be set before the loop, because the wrapping measures with whatever
    // font the context holds.
    cairo_set_font_size(cr, 10.5);
    for (const std::string& paragraph : agreementParagraphs()) {
        for (const std::string& line : wrapped(cr, paragraph, PAGE_WIDTH - 2 * MARGIN)) {
            // y is the baseline of the line about to be drawn, and 785.19 is the lowest one
            // allowed. Checking before each line lets a paragraph run on to the next page, where
            // the first baseline is 71.7. The font and colour survive the page change.
            if (y > PAGE_HEIGHT - MARGIN) {
                cairo_show_page(cr);
                y = MARGIN + LINE;
            }
            cairo_move_to(cr, MARGIN, y);
            cairo_show_text(cr, line.c_str());
            y += LINE;
        }
        // Paragraphs end up 22.5 points apart, baseline to baseline, against 15 within one.
        y += LINE / 2;
    }
    // Emits the last page. A break above is followed at once by a line, so this page is not blank.
    cairo_show_page(cr);
    // Errors stick to a Cairo context, so one check covers all the drawing calls, but it must come
    // before the context is destroyed.
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    // Finishing writes out the rest of the file, so the surface's status is read after it and
    // before the surface is destroyed.
    cairo_surface_finish(surface);
    const bool written = drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

std::string agreementPage()
{
    std::string body = "<h1>" + escaped(AGREEMENT_TITLE) + "</h1>\n";
    for (const std::string& paragraph : agreementParagraphs())
        body += "<p>" + escaped(paragraph) + "</p>\n";
    return page(AGREEMENT_TITLE, body);
}

std::string whatsNewPage()
{
    // Ready markup, not escaped. The script fills in the version only where the page's host offers
    // the call; elsewhere the heading simply stays without a number.
    const std::string body =
        "<h1>What's new in Pelorin <span id=\"version\"></span></h1>\n"
        "<ul>\n"
        "<li>Pelorin runs on the Linux desktop, on screen and in its own windows.</li>\n"
        "<li>A synthetic demo body comes with the program, so everything can be tried at once.</li>\n"
        "<li>Three cross sections and a turnable 3D view, with highlighting, hiding and dissecting of "
        "structures, undo and redo.</li>\n"
        "<li>Lessons, favourites and shared views.</li>\n"
        "</ul>\n"
        "<p>This page is shown once after each change; choose OK to go on.</p>\n"
        "<script>\n"
        "if (window.PelorinAPI && PelorinAPI.getProductVersion)\n"
        "  document.getElementById('version').textContent = PelorinAPI.getProductVersion();\n"
        "</script>\n";
    return page("What's new in Pelorin", body);
}

std::string acknowledgmentsPage()
{
    struct Library
    {
        const char* name;
        const char* use;
    };
    const Library libraries[] = {
        {"zlib", "compressed archive entries"},
        {"libpng and libjpeg", "pictures"},
        {"OpenSSL", "digests, certificates and the encryption of archive entries"},
        {"Xerces-C, Xalan-C and XML-Security-C", "XML documents and their signatures"},
        {"libcurl and libproxy", "downloads"},
        {"Mesa, EGL and GLEW", "OpenGL drawing"},
        {"Cairo and Pango", "two-dimensional drawing and text"},
        {"GTK and WebKitGTK", "the windows on the desktop and the pages of lessons"},
        {"ICU", "sorting of names in every language"},
        {"nlohmann-json", "JSON texts"},
    };
    std::string body = "<h1>Acknowledgments</h1>\n<p>Pelorin is built with these libraries, each under its "
                       "own licence, with thanks to their authors.</p>\n<ul>\n";
    // Names and uses are plain text and are escaped here; only the tags around them are markup.
    for (const Library& library : libraries)
        body += "<li><b>" + escaped(library.name) + "</b>: " + escaped(library.use) + "</li>\n";
    body += "</ul>\n";
    return page("Acknowledgments", body);
}

} // namespace

bool writeDocuments(const std::string& folder)
{
    const std::filesystem::path root(folder);
    // The order matters: writing the HTML agreement creates the folder, which the PDF writer does
    // not do itself. Files written before a failure stay.
    return writeText(root / (std::string(AGREEMENT_NAME) + ".html"), agreementPage()) &&
           writeAgreementPDF(root / (std::string(AGREEMENT_NAME) + ".pdf")) &&
           writeText(root / "whats-new" / "index.html", whatsNewPage()) &&
           writeText(root / "Acknowledgments.html", acknowledgmentsPage());
}

} // namespace artwork
