#pragma once

#include <string>

namespace artwork {

// The template pictures of the main window's thumbnails, one per view template and touch
// layout ("fullThumbnailTemplate", "touchThumbnailTemplate-mpr_3d", and "..._expanded" for the
// layouts with cross sections), 160 by 100 points, each with its view-rectangle file of the same
// name (".json"): where the dissection view and the axial, coronal and sagittal views stand in
// the picture, in points from its lower left corner. A view a layout does not show has no
// member; a cross section shown alone (classic, cross-section, expanded) gives all three the
// same place, since only the one shown is drawn into it.
constexpr int THUMBNAIL_WIDTH = 160;
constexpr int THUMBNAIL_HEIGHT = 100;

// Writes every picture at both scales and every view-rectangle file into the folder; false
// when a file cannot be written.
bool renderThumbnails(const std::string& folder);

} // namespace artwork
