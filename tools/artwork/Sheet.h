#pragma once

#include <string>
#include <vector>

#include "artwork/Drawing.h"

namespace artwork {

// Draws every picture into one PNG for looking them over: a labelled cell each, with the
// picture at both scales as it is and enlarged so that its pixels show. False when the file
// cannot be written.
bool writeSheet(const std::vector<Picture>& pictures, const std::string& path);

} // namespace artwork
