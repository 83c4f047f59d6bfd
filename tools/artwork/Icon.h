#pragma once

#include <string>

namespace artwork {

// The application icon's name in the desktop's icon theme, as the desktop entries give it.
inline constexpr const char* ICON_NAME = "net.halvane.Pelorin";
// The sizes the icon is drawn at, in pixels.
inline constexpr int ICON_SIZES[] = {48, 128, 256};

// Writes the application icon, "hicolor/<size>x<size>/apps/<ICON_NAME>.png" at every size, into
// the folder (an icon themes' folder, "share/icons"); false when a file cannot be written.
bool renderIcons(const std::string& folder);

} // namespace artwork
