/*
 * Names the geometry and graphics drawer classes as incomplete types, which is enough to declare
 * pointers and references to them; code that derives from one, creates one or calls its members
 * needs the full class definition.
 */
#pragma once

// Forward declarations of the classes in Graphics/Drawers.

namespace zebGeometry {
class cGLIndexList;
class cGLLine;
class cGLNormalsList;
class cGLTextureCoordinatesList;
class cGLVertexList;
} // namespace zebGeometry

namespace zebGraphics {
class cGLBillboard;
class cGLCameraBillboard;
class cGLBoundedPlaneDisplay;
class cGLBoundedPlaneHighlighter;
class cGLCube;
class cGLDescriptorGraphicsObject;
class cGLErrorProducer;
class cGLGraphicsObject;
class cGLID;
class cGLReleasableID;
class cGLDisplayList;
class cGLLightingRendererControl;
class cGLMaterial;
class cGLRenderInformation;
class cGLRenderPass;
class cGLSphere;
class cGLTextureSet;
class cGLTextureManager;
class cGLTransformGraphicsObject;
} // namespace zebGraphics
