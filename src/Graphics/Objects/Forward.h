/*
 * Lets a header mention these classes by pointer or reference without including their definitions;
 * code that creates one, calls its methods or derives from it needs the full header.
 */
#pragma once

// Forward declarations of the classes in Graphics/Objects.

namespace zebGeometry {
class cIndexList;
class cLine;
class cNormalsList;
class cTextureCoordinatesList;
class cVertexList;
} // namespace zebGeometry

namespace zebGraphics {
class cAxis;
class cBillboard;
class cCameraBillboard;
class cBoundedPlaneDisplay;
class cBoundedPlaneHighlighter;
class cCube;
class cCubeListener;
class cDescriptorGraphicsObject;
class cDescriptorGraphicsObjectType;
class cFaceType;
class cGraphicsObject;
class cLightingRendererControl;
class cMaterial;
class cRendererControl;
class cSceneGraphView;
class cSphere;
class cTransformGraphicsObject;
} // namespace zebGraphics
