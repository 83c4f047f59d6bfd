// pelorin-artwork: draws the bundle's named pictures into a folder.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "artwork/Cursors.h"
#include "artwork/Documents.h"
#include "artwork/Drawing.h"
#include "artwork/Icon.h"
#include "artwork/Pictures.h"
#include "artwork/Sheet.h"
#include "artwork/Splash.h"
#include "artwork/Thumbnails.h"

// Reads the arguments first, then does the work asked for. The exit code is 0 on success, 1 when
// something could not be made or written, and 2 when the command line is wrong. Errors go to
// stderr and end the run at once, leaving the files written so far in place.
int main(int argc, char** argv)
{
    std::string out;
    std::string sheet;
    std::string icons;
    for (int i = 1; i < argc; ++i) {
        // An option counts only with a value after it: a closing "--out" falls through to the
        // unknown-argument message. The next argument is taken as it is, whatever it looks like,
        // and a repeated option keeps its last value.
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc) {
            sheet = argv[++i];
        } else if (std::strcmp(argv[i], "--icons") == 0 && i + 1 < argc) {
            icons = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("pelorin-artwork [--icons <folder>] (with or without the rest)\n"
                        "Draws the application icon into an icon themes' folder (hicolor/<size>/apps).\n");
            std::printf("pelorin-artwork --out <folder> | --sheet <file.png>\n"
                        "Draws every named picture of the bundle, <name>.png and <name>@2x.png, the product\n"
                        "picture (About), the thumbnails' template pictures with their view-rectangle files (.json),\n"
                        "CustomCursors.xml, the definitions of the tools' cursors, SymbolicPictures.txt, the\n"
                        "names of the pictures a dark theme recolours, and the agreement (HTML and PDF),\n"
                        "what's-new and acknowledgments pages into the folder; or the named pictures, at both\n"
                        "scales and enlarged, onto one contact sheet.\n");
            return 0;
        } else {
            std::fprintf(stderr, "pelorin-artwork: unknown argument \"%s\" (try --help)\n", argv[i]);
            return 2;
        }
    }
    // An empty path stands for an option that was not given.
    if (!sheet.empty()) {
        if (!artwork::writeSheet(artwork::pictures(), sheet)) {
            std::fprintf(stderr, "pelorin-artwork: cannot write %s\n", sheet.c_str());
            return 1;
        }
        if (out.empty())
            return 0;
    }
    if (!icons.empty()) {
        if (!artwork::renderIcons(icons)) {
            std::fprintf(stderr, "pelorin-artwork: cannot write the application icon into %s\n", icons.c_str());
            return 1;
        }
        if (out.empty())
            return 0;
    }
    // Reached without a folder only when nothing else was asked for either, so this is a usage
    // error.
    if (out.empty()) {
        std::fprintf(stderr, "pelorin-artwork: --out <folder> or --sheet <file.png> is needed\n");
        return 2;
    }
    // Made before any writer runs, as the splash and thumbnail writers open their files in the
    // folder without creating it. Missing parent folders are made too, and a folder that already
    // exists is no error. With the error code passed in, a failure is reported here instead of
    // being thrown.
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "pelorin-artwork: cannot make %s: %s\n", out.c_str(), error.message().c_str());
        return 1;
    }
    // Counts the named pictures only, one for each entry of pictures().
    int written = 0;
    for (const artwork::Picture& picture : artwork::pictures()) {
        if (!artwork::render(picture, out)) {
            std::fprintf(stderr, "pelorin-artwork: cannot write %s into %s\n", picture.name.c_str(), out.c_str());
            return 1;
        }
        ++written;
    }
    if (!artwork::writeSymbolicPictures(artwork::pictures(), out)) {
        std::fprintf(stderr, "pelorin-artwork: cannot write SymbolicPictures.txt into %s\n", out.c_str());
        return 1;
    }
    if (!artwork::renderSplash(out)) {
        std::fprintf(stderr, "pelorin-artwork: cannot write the About picture into %s\n", out.c_str());
        return 1;
    }
    if (!artwork::renderThumbnails(out)) {
        std::fprintf(stderr, "pelorin-artwork: cannot write the thumbnails' templates into %s\n", out.c_str());
        return 1;
    }
    if (!artwork::writeCustomCursors(out)) {
        std::fprintf(stderr, "pelorin-artwork: cannot write CustomCursors.xml into %s\n", out.c_str());
        return 1;
    }
    if (!artwork::writeDocuments(out)) {
        std::fprintf(stderr, "pelorin-artwork: cannot write the agreement, what's-new and acknowledgments pages into %s\n",
                     out.c_str());
        return 1;
    }
    // Printed only once everything has been written. The About picture, the thumbnails and the
    // other files are not in the number.
    std::printf("pelorin-artwork: %d pictures\n", written);
    return 0;
}
