#pragma once

#include <string>
#include <vector>

#include "artwork/Drawing.h"

namespace artwork {

// Every named picture of the bundle, in the order they are drawn. Adding one is one entry of
// the table in Pictures.cpp, with its glyph.
std::vector<Picture> pictures();

// Writes "SymbolicPictures.txt" into the folder: the names of the symbolic pictures, one a line
// (the kit recolours those alone in a dark theme); false when it cannot be written.
bool writeSymbolicPictures(const std::vector<Picture>& all, const std::string& folder);

} // namespace artwork
