#pragma once

// GL feedback mode for the drawer tests whose behaviour is the order of what they emit:
// the primitives a drawing produces, each vertex with its window position, colour and the
// texture coordinates of unit 0.

#include <GL/glew.h>

#include <array>
#include <functional>
#include <vector>

namespace glTest {

struct sFeedbackVertex
{
    std::array<float, 3> window; // x, y from the bottom left, depth
    std::array<float, 4> colour;
    std::array<float, 4> texture;
};

struct sPrimitive
{
    GLenum token; // GL_POINT_TOKEN, GL_LINE_TOKEN (GL_LINE_RESET_TOKEN counts as one), GL_POLYGON_TOKEN
    std::vector<sFeedbackVertex> vertices;
};

inline std::vector<sPrimitive> feedback(const std::function<void()>& draw)
{
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    std::vector<sPrimitive> primitives;
    GLint i = 0;
    auto vertex = [&] {
        sFeedbackVertex v{};
        for (int k = 0; k < 3; ++k)
            v.window[static_cast<std::size_t>(k)] = buffer[static_cast<std::size_t>(i++)];
        for (int k = 0; k < 4; ++k)
            v.colour[static_cast<std::size_t>(k)] = buffer[static_cast<std::size_t>(i++)];
        for (int k = 0; k < 4; ++k)
            v.texture[static_cast<std::size_t>(k)] = buffer[static_cast<std::size_t>(i++)];
        return v;
    };
    while (i < used) {
        const auto token = static_cast<GLenum>(buffer[static_cast<std::size_t>(i++)]);
        sPrimitive p{token, {}};
        int count = 0;
        switch (token) {
        case GL_POINT_TOKEN:
        case GL_BITMAP_TOKEN:
        case GL_DRAW_PIXEL_TOKEN:
        case GL_COPY_PIXEL_TOKEN:
            count = 1;
            break;
        case GL_LINE_TOKEN:
        case GL_LINE_RESET_TOKEN:
            p.token = GL_LINE_TOKEN;
            count = 2;
            break;
        case GL_POLYGON_TOKEN:
            count = static_cast<int>(buffer[static_cast<std::size_t>(i++)]);
            break;
        case GL_PASS_THROUGH_TOKEN:
            ++i;
            continue;
        default:
            return primitives; // not a token: stop reading
        }
        for (int k = 0; k < count; ++k)
            p.vertices.push_back(vertex());
        primitives.push_back(p);
    }
    return primitives;
}

} // namespace glTest
