#pragma once

#include "demobody/Body.h"
#include "demobody/Camera.h"

#include <cstdint>
#include <string>
#include <vector>

// The rendered scene: for every pixel of an angle, the layers of structures that its ray
// passes through, found by walking the label volume's cells, and the streams and thumbnail
// made of them.
namespace demobody {

// Camera of the scene, without the eye; each angle adds its own eye.
struct SceneCamera
{
    int width = 0, height = 0;
    float fieldOfView = 0;
    float nearPlane = 0, farPlane = 0;
    Vec3 target, up;
    Vec3 scale;       // the volume transform: scale, then translation
    Vec3 translation;
};

constexpr float kEyeDistance = 3000;

// The scene camera of a volume: the world origin at the volume's centre, up towards the head.
SceneCamera sceneCamera(const Grid& grid, int width, int height);
// The eye of an angle in whole degrees: 0 anterior, 90 the body's left, 180 posterior.
Vec3 eyeOf(int degrees);
Camera cameraOf(const SceneCamera& scene, int degrees);

struct AngleLayers
{
    int width = 0, height = 0;
    // One record per pixel, rows from the bottom; layer arrays hold the records' layers in turn.
    std::vector<std::int16_t> counts;
    std::vector<std::int16_t> ids;
    std::vector<std::uint16_t> colours; // packed 5-5-5, bit 0 clear
    std::vector<float> depths;          // window depth in (0, 1)
    std::vector<std::int16_t> slices;   // axial volume coordinate of the cell
    std::vector<std::uint8_t> firstColour; // layer 0's shaded RGB per pixel (black without layers)
    int maxLayers = 0;
};

AngleLayers castRays(const Body& body, const Volume& volume, const Camera& camera);

enum class StreamKind { Sample = 1, Depth = 2, Slice = 3 };

// How an angle's three streams are stored.
struct StreamFormat
{
    std::string suffix; // added to the file names: "000<suffix>.sample"
    bool bigEndian = false;
    int headerLength = 16; // 0 or 16
    bool floatDepth = false;
    bool trailingByte = false; // one stray byte at the end, which readers ignore
};

std::uint16_t depthWord(float depth);
std::vector<std::uint8_t> encodeStream(const AngleLayers& layers, StreamKind kind, const StreamFormat& format);

// The layer-0 colours at half size, top row first, as a PNG.
std::vector<std::uint8_t> thumbnail(const AngleLayers& layers);

} // namespace demobody
