// A plane's cross-section image (unit 1) on the plane, at the plane's opacity.
#extension GL_ARB_texture_rectangle : enable

$DepthPeel_UniformDefines$
uniform sampler2DRect colorTexture;

void main()
{
    $DepthPeel_CurrentDepthVariable$
    $DepthPeel_DepthTest$
    vec4 color = texture2DRect(colorTexture, gl_TexCoord[1].st);
    gl_FragColor = vec4(color.rgb, gl_Color.a);
}
