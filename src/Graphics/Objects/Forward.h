#pragma once

// Forward declarations of the classes in Graphics/Objects.

namespace zebGeometry {
class cLine;
class cTextureCoordinatesList;
class cVertexList;
} // namespace zebGeometry

namespace zebGraphics {
class cAxis;
class cCube;
class cCubeListener;
class cDescriptorGraphicsObject;
class cDescriptorGraphicsObjectType;
class cFaceType;
class cGraphicsObject;
class cLightingRendererControl;
class cMaterial;
class cRendererControl;
class cSphere;
class cTransformGraphicsObject;
} // namespace zebGraphics
