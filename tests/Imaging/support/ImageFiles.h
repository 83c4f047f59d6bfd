#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"

namespace imageFiles {

// A private folder for one test's files, removed with everything in it at the end.
class cTemporaryFolder
{
public:
    cTemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zebImagingXXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            mPath = pattern;
    }
    ~cTemporaryFolder()
    {
        std::error_code ignored;
        if (!mPath.empty())
            std::filesystem::remove_all(mPath, ignored);
    }
    cTemporaryFolder(const cTemporaryFolder&) = delete;
    cTemporaryFolder& operator=(const cTemporaryFolder&) = delete;

    std::string file(const std::string& name) const { return mPath + "/" + name; }
    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};

// Runs a program found on the PATH with the arguments, without a shell; its exit status, or
// -1 when it could not be started.
inline int run(const std::vector<std::string>& arguments)
{
    return zebTest::runProgram(arguments);
}

inline std::vector<unsigned char> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// A PAM file (the netpbm format ImageMagick reads losslessly) of 8-bit RGB or RGBA pixels.
inline bool writePAM(const std::string& path, int width, int height, int channels,
                     const std::vector<unsigned char>& pixels)
{
    std::string head = "P7\nWIDTH " + std::to_string(width) + "\nHEIGHT " + std::to_string(height) + "\nDEPTH " +
                       std::to_string(channels) + "\nMAXVAL 255\nTUPLTYPE " +
                       (channels == 4 ? "RGB_ALPHA" : channels == 3 ? "RGB" : channels == 2 ? "GRAYSCALE_ALPHA" : "GRAYSCALE") +
                       "\nENDHDR\n";
    std::vector<unsigned char> bytes(head.begin(), head.end());
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return writeFile(path, bytes);
}

} // namespace imageFiles
