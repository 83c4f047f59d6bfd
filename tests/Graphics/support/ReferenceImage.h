#pragma once

// Pictures compared with reference PNGs kept under tests/Graphics/references/ (or another
// area's folder). With ZEB_UPDATE_REFERENCES=1 in the environment the picture is written as
// the new reference instead (regenerate only on purpose, and look at the result before
// committing it).

#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace glTest {

// The references of the Graphics tests.
inline std::string referenceFolder()
{
    const std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/')) + "/../references";
}

inline std::string referencePath(const std::string& name, const std::string& folder = referenceFolder())
{
    return folder + "/" + name + ".png";
}

// RGBA rows from the bottom up (as GL reads them) to rows from the top down (as PNG keeps them).
inline std::vector<std::uint8_t> topDown(const std::vector<std::uint8_t>& bottomUp, int width, int height)
{
    std::vector<std::uint8_t> rows(bottomUp.size());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(height - 1 - y)),
                    stride, rows.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y)));
    return rows;
}

inline bool writePNG(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

// The bytes of a PNG file of the picture, made in memory (none when it cannot be encoded): a
// test that hands a picture to the code under test leaves no file behind.
inline std::string pngBytes(int width, int height, const std::vector<std::uint8_t>& rgba)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr) == 0)
        return std::string();
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr) == 0)
        return std::string();
    bytes.resize(size);
    return bytes;
}

inline bool readPNG(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        return false;
    image.format = PNG_FORMAT_RGBA;
    rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0)
        return false;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

// The picture (RGBA, top row first) matches the reference when at most `outliers` pixels
// differ by more than `tolerance` in red, green or blue (alpha is not compared: views are
// opaque). A mismatch leaves the picture as <name>-actual.png in the working folder.
inline ::testing::AssertionResult matchesReference(const std::string& name, int width, int height,
                                                   const std::vector<std::uint8_t>& rgba, int tolerance = 8,
                                                   int outliers = 0, const std::string& folder = referenceFolder())
{
    const std::string path = referencePath(name, folder);
    const char* update = std::getenv("ZEB_UPDATE_REFERENCES");
    if (update != nullptr && std::string(update) == "1") {
        if (!writePNG(path, width, height, rgba))
            return ::testing::AssertionFailure() << "could not write " << path;
        return ::testing::AssertionSuccess() << "wrote " << path;
    }
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> reference;
    if (!readPNG(path, w, h, reference))
        return ::testing::AssertionFailure() << "no reference " << path << " (ZEB_UPDATE_REFERENCES=1 makes it)";
    if (w != width || h != height)
        return ::testing::AssertionFailure() << "reference is " << w << "x" << h << ", picture " << width << "x" << height;
    int different = 0;
    int worst = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        int pixelWorst = 0;
        for (std::size_t c = 0; c < 3; ++c)
            pixelWorst = std::max(pixelWorst, std::abs(int(rgba[i + c]) - int(reference[i + c])));
        worst = std::max(worst, pixelWorst);
        different += pixelWorst > tolerance ? 1 : 0;
    }
    if (different <= outliers)
        return ::testing::AssertionSuccess();
    writePNG(name + "-actual.png", width, height, rgba);
    return ::testing::AssertionFailure() << different << " pixels differ by more than " << tolerance
                                         << " (worst " << worst << ") from " << path << "; the picture is in "
                                         << name << "-actual.png";
}

} // namespace glTest
