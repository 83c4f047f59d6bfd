#pragma once

#include "demobody/Shapes.h"

#include <string>
#include <vector>

// The additional models of the bundle: the models file, which offers a built-in sphere and an
// arrow read from a model file beside it. The model reader takes the material library of a
// model file by the file's own name, so the three files lie together at the bundle's top.
namespace demobody {

extern const char* const kModelsFileName;
extern const char* const kArrowModelFileName;
extern const char* const kArrowMaterialFileName;

// The models file: root "Models", version 2.0.
std::string modelsXml();
// A pointer arrow 100 mm long, its tip at the model's origin, pointing along +z (down the
// body, whose up is -z), so that a placed arrow points at its position from above. Flat
// faces, a normal each.
std::string arrowObj();
std::string arrowMtl();

// A dataset's rotation model: the body's outline as one light-weight mesh, which the 3D view
// draws lit in place of the pre-rendered pictures while the user turns the body. Its files lie
// in the dataset folder, the material library beside the model under the model's own name.
extern const char* const kBodyModelFileName;
extern const char* const kBodyMaterialFileName;
extern const char* const kBodyModelIdentifier;

// The outline's ellipsoids and capsules, each a closed mesh of `segments` vertices around (at
// least 8, a multiple of 4), cut as the volume's box (0 to `box` in millimetres) cuts the body
// (a vertex outside it moves onto its face), and moved by `toWorld` from the body's
// millimetres into the world frame of the scene's camera. Smooth: every vertex carries its
// shape's normal. Throws for a shape of another kind.
std::string bodyObj(const std::vector<Shape>& outline, Vec3 box, Vec3 toWorld, int segments);
// The skin's tissue colour, as the pre-rendered pictures shade it.
std::string bodyMtl();

} // namespace demobody
