#pragma once

#include <vector>

#include "artwork/Drawing.h"

namespace artwork {

// Every named picture of the bundle, in the order they are drawn. Adding one is one entry of
// the table in Pictures.cpp, with its glyph.
std::vector<Picture> pictures();

} // namespace artwork
