// The skin on the surface billboard: its colour (unit 1) at the surface opacity, at its
// pre-rendered depth (unit 2, packed as the anatomy's). With the touch table's gestures the
// clip test removes the skin on the cut side of the clipping planes; it reads the fragment's
// window depth from `depth`.
#extension GL_ARB_texture_rectangle : enable

$DepthPeel_UniformDefines$
$ClippingPlane_UniformDefines$
uniform sampler2DRect surfaceTexture;
uniform sampler2DRect surfaceDepthTexture;
uniform float surfaceOpacity;

float unpackDepth(vec4 texel)
{
    vec4 bytes = floor(texel * 255.0 + 0.5);
    return dot(bytes, vec4(1.0, 256.0, 65536.0, 16777216.0)) / 4294967296.0;
}

void main()
{
    vec4 color = texture2DRect(surfaceTexture, gl_TexCoord[1].st);
    if (color.a == 0.0 || surfaceOpacity <= 0.0)
        discard;
    float depth = unpackDepth(texture2DRect(surfaceDepthTexture, gl_TexCoord[2].st));
    $DepthPeel_DepthTest$
    $ClippingPlane_ClipTest$
    gl_FragColor = vec4(color.rgb, surfaceOpacity);
    gl_FragDepth = depth;
}
