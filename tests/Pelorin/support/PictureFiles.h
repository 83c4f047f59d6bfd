#pragma once

// Written pictures read back by the image libraries themselves (libpng, libjpeg), so a test
// does not read a file with the code that wrote it.

#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include <string>
#include <vector>

namespace pictureFiles {

// Pixels top row first, as the file holds them.
struct sPicture
{
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<unsigned char> pixels;

    std::vector<int> at(int x, int y) const
    {
        std::vector<int> out;
        for (int c = 0; c < channels; ++c)
            out.push_back(pixels[(static_cast<std::size_t>(y) * width + x) * channels + c]);
        return out;
    }
};

// The PNG file as libpng reads it, with its own channels (RGB or RGBA).
inline sPicture readPNG(const std::string& path)
{
    sPicture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return picture;
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.channels = alpha ? 4 : 3;
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr))
        picture.pixels.clear();
    return picture;
}

// The JPEG file as libjpeg reads it.
inline sPicture readJPEG(const std::string& path)
{
    sPicture picture;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return picture;
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    picture.channels = info.output_components;
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * picture.channels);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.pixels.data() + static_cast<std::size_t>(info.output_scanline) * picture.width * picture.channels;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return picture;
}

} // namespace pictureFiles
