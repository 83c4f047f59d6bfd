// The rendered angle on the anatomy billboard: its colour (unit 1) with the highlight (unit 2)
// laid over it at the highlight's own opacity (an OpenGL view's highlight pixels are already
// translucent), and its pre-rendered depth (unit 3, an unsigned 32-bit value in four bytes,
// least significant first) written as the fragment's depth, so that depth peeling composites
// the picture with the planes and models in front of or behind it. Pixels that show no
// structure are left out.
#extension GL_ARB_texture_rectangle : enable

$DepthPeel_UniformDefines$
uniform sampler2DRect anatomyTexture;
uniform sampler2DRect highlightTexture;
uniform sampler2DRect depthTexture;

float unpackDepth(vec4 texel)
{
    vec4 bytes = floor(texel * 255.0 + 0.5);
    return dot(bytes, vec4(1.0, 256.0, 65536.0, 16777216.0)) / 4294967296.0;
}

void main()
{
    vec4 color = texture2DRect(anatomyTexture, gl_TexCoord[1].st);
    if (color.a == 0.0)
        discard;
    float depth = unpackDepth(texture2DRect(depthTexture, gl_TexCoord[3].st));
    $DepthPeel_DepthTest$
    vec4 highlight = texture2DRect(highlightTexture, gl_TexCoord[2].st);
    float a = highlight.a;
    gl_FragColor = vec4(color.rgb * (1.0 - a) + highlight.rgb * a, 1.0);
    gl_FragDepth = depth;
}
