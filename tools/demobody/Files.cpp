/*
 * Writes and reads whole files and lists folders for the generator; both writeFile forms go
 * through write, which throws when the file cannot be written.
 */
#include "demobody/Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace demobody {

namespace {

void write(const fs::path& path, const char* data, std::size_t size)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, std::streamsize(size));
    // Closing before the test flushes the buffer, so an error that shows only then, such as a full
    // disk, is caught too.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    write(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void writeFile(const fs::path& path, const std::string& text) { write(path, text.data(), text.size()); }

std::vector<std::uint8_t> readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> listFiles(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            names.push_back(fs::relative(entry.path(), folder).generic_string());
    // Directory order is unspecified; sorting makes the list, and the manifest built from it, the
    // same on every run.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace demobody
