#pragma once

#include <string>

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

} // namespace demobody
