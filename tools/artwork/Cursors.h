#pragma once

#include <string>
#include <vector>

#include "artwork/Drawing.h"

namespace artwork {

// A mouse cursor of the application's tools: the cursor type's name, its picture (drawn like
// every other picture of the bundle) and the picture's hot spot in points.
struct Cursor
{
    std::string name;
    Picture picture;
    int hotX;
    int hotY;
};

// Every cursor the tools look up by name.
std::vector<Cursor> cursors();

// "CustomCursors.xml": one definition per cursor, naming its picture and hot spot.
std::string customCursorsDocument();

// Writes "CustomCursors.xml" into the folder; false when it cannot be written.
bool writeCustomCursors(const std::string& folder);

} // namespace artwork
