#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace demobody {

// Writes the whole file, making its folders; throws with the path when the system refuses.
void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
void writeFile(const std::filesystem::path& path, const std::string& text);

std::vector<std::uint8_t> readFile(const std::filesystem::path& path);

// Every regular file below a folder, as relative paths with "/" separators, sorted.
std::vector<std::string> listFiles(const std::filesystem::path& folder);

} // namespace demobody
