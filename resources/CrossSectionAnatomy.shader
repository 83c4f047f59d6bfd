// The cross section's slice (texture unit 0) with its highlight image (unit 1) laid over it at
// the highlight's own opacity: an OpenGL view's highlight pixels are already translucent,
// where the 2D view draws its opaque ones at half. Both are rectangle textures over the same
// pixels.
#extension GL_ARB_texture_rectangle : enable

uniform sampler2DRect anatomyTexture;
uniform sampler2DRect highlightTexture;

void main()
{
    vec4 anatomy = texture2DRect(anatomyTexture, gl_TexCoord[0].st);
    vec4 highlight = texture2DRect(highlightTexture, gl_TexCoord[1].st);
    float a = highlight.a;
    gl_FragColor = vec4(anatomy.rgb * (1.0 - a) + highlight.rgb * a, 1.0);
}
