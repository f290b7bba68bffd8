/*
 * Holds the GLSL sources as strings and turns a vertex and fragment pair into a linked program.
 * Build puts the version line and the defines in front of both sources, so both stages see the
 * same variant and their inputs and outputs match. Colours leave the fragment stages premultiplied
 * by alpha; an output alpha scaled to 0 then lets the same blending add light instead of covering.
 * The attribute locations written in the sources have to agree with the Attribute enum and with
 * the instance layout the renderer binds.
 */
#include "engine/render/Shaders.h"

#include <vector>

#include <GLES3/gl3.h>

namespace engine::Shaders
{

// Lighting is split so that the software rasteriser shades little per pixel: the soft diffuse, ambient, rim and
// emission change slowly over a surface and are worked out per vertex; only the highlight, which has to stay
// crisp, is worked out per pixel.
const char* const SurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iNormal0;
layout(location = 8) in vec4 iNormal1;
layout(location = 9) in vec4 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iEmission;
layout(location = 12) in vec4 iParams;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uCameraForward;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uHighlightColor;
uniform vec3 uSky;
uniform vec3 uGround;
// x: softness, y: highlight size, z: double sided
uniform vec3 uSurface;
uniform vec3 uRimColor;
// Lit by everything but the highlight; the texture still multiplies it.
out vec3 vLit;
// Added over it: rim and emission.
out vec3 vAdded;
out float vAlpha;
#if TEXTURED
out vec2 vUv;
#endif
#if HIGHLIGHT
out vec3 vNormal;
out vec3 vHalf;
out vec3 vHighlight;
#endif
void main()
{
    vec4 p = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(iModel0, p), dot(iModel1, p), dot(iModel2, p));
    gl_Position = uViewProjection * vec4(world, 1.0);
    vec4 base = aColor * iColor;
    vAlpha = base.a;
#if TEXTURED
    vUv = aUv;
#endif
#if LIT
    vec3 n = normalize(mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * aNormal);
    vec3 v = uCameraForward.w > 0.5 ? -uCameraForward.xyz : normalize(uCameraPosition - world);
    float metallic = iParams.x;
    float rim = iParams.y;
    float wrap = uSurface.x;
    float ndl = dot(n, uLightDirection);
    float diffuse = clamp((ndl + wrap) / (1.0 + wrap), 0.0, 1.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vLit = base.rgb * (ambient + uLightColor * diffuse) * (1.0 - 0.6 * metallic);
    // Faces seen from the back (double-sided cards) take the rim from their front.
    float fresnel = 1.0 - abs(dot(n, v));
    vAdded = uRimColor * (fresnel * fresnel * fresnel * rim) * (0.4 + 0.6 * diffuse) + iEmission.rgb;
#if HIGHLIGHT
    vNormal = n;
    vHalf = normalize(uLightDirection + v);
    vHighlight = mix(vec3(1.0), base.rgb, metallic) * uHighlightColor * (iEmission.w * clamp(ndl * 3.0 + 0.3, 0.0, 1.0));
#endif
#else
    vLit = base.rgb;
    vAdded = iEmission.rgb;
#endif
}
)";

// Takes the texel out of premultiplied form before lighting and multiplies by the final alpha at
// the end: a stored 0.25 at alpha 0.5 becomes 0.5, is shaded, and is halved again. The floor of
// 1/255 avoids dividing by zero where the texel is fully transparent. Rim, emission and highlight
// are added after the texture, so it does not tint them, but they still fade with alpha. HIGHLIGHT
// needs LIT as well, because SurfaceVertex writes the highlight's outputs only inside its LIT
// branch.
const char* const SurfaceFragment = R"(
precision highp float;
in vec3 vLit;
in vec3 vAdded;
in float vAlpha;
#if TEXTURED
in vec2 vUv;
uniform sampler2D uMap;
#endif
#if HIGHLIGHT
in vec3 vNormal;
in vec3 vHalf;
in vec3 vHighlight;
// x: double sided; y, z: where the highlight starts and where it is full, as cosines of the angle to its centre
uniform vec3 uHighlight;
#endif
// x: 1 makes the result opaque, y: alpha written (0 adds light)
uniform vec2 uBlend;
out vec4 fragColor;

void main()
{
    vec3 color = vLit;
    float alpha = vAlpha;
#if TEXTURED
    vec4 texel = texture(uMap, vUv);
    color *= texel.rgb / max(texel.a, 1.0 / 255.0);
    alpha *= texel.a;
#endif
    color += vAdded;
#if HIGHLIGHT
    vec3 n = normalize(vNormal);
    if (uHighlight.x > 0.5 && !gl_FrontFacing)
    {
        n = -n;
    }
    // A sweet-like highlight: a spot with a soft edge rather than a glow, so it reads as a shape.
    float specular = smoothstep(uHighlight.y, uHighlight.z, dot(n, normalize(vHalf)));
    color += vHighlight * specular;
#endif
    // Breaks the 8-bit steps of smooth gradients (sky, shading) into noise too fine to see.
    color += (fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5) / 255.0;
    alpha = mix(alpha, 1.0, uBlend.x);
    fragColor = vec4(color * alpha, alpha * uBlend.y);
}
)";

// Reads the model matrix and colour from the same locations as SurfaceVertex, leaving out the
// normal rows at 7 to 9, so instance data laid out for surfaces fits here too. iModel0 to iModel2
// are the rows of the matrix, hence the dot products. The untransformed x and z serve as the
// spot's coordinates, so the mesh should reach radius 1 in that plane for the fade to finish
// inside it.
const char* const BlobVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 10) in vec4 iColor;
uniform mat4 uViewProjection;
out vec2 vSpot;
out vec4 vColor;
void main()
{
    vec4 p = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(iModel0, p), dot(iModel1, p), dot(iModel2, p));
    vSpot = aPosition.xz;
    vColor = iColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Works on the squared radius, which saves a root: the edge fade from 0.55 starts at radius 0.74.
// At radius 0.5 the opacity factor is exp(-0.65), about 0.52. At radius 1 the exponential alone
// would still leave 0.07, a visible rim, and the smoothstep brings it to 0.
const char* const BlobFragment = R"(
precision highp float;
in vec2 vSpot;
in vec4 vColor;
out vec4 fragColor;
void main()
{
    float r2 = dot(vSpot, vSpot);
    float a = vColor.a * exp(-2.6 * r2) * (1.0 - smoothstep(0.55, 1.0, r2));
    fragColor = vec4(vColor.rgb * a, a);
}
)";

// Packs an instance into three vectors: centre and width, then height and three angles in radians,
// then colour. Locations 4 to 6 therefore mean something else here than in SurfaceVertex, and the
// two instance layouts cannot be swapped. Camera-facing quads use only the z angle: a quarter turn
// moves a corner on the camera's right axis to its up axis.
const char* const ParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 4) in vec4 iPositionWidth;
layout(location = 5) in vec4 iHeightRotation;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
// 1 for cards turned by their own rotation, 0 for camera-facing quads
uniform float uFree;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vec2 corner = aPosition.xy * vec2(iPositionWidth.w, iHeightRotation.x);
    vec3 r = iHeightRotation.yzw;
    vec3 offset;
    if (uFree > 0.5)
    {
        vec3 c = cos(r);
        vec3 s = sin(r);
        // z, then x, then y, as the engine's Euler angles turn.
        vec3 p = vec3(corner.x * c.z - corner.y * s.z, corner.x * s.z + corner.y * c.z, 0.0);
        p = vec3(p.x, p.y * c.x - p.z * s.x, p.y * s.x + p.z * c.x);
        offset = vec3(p.x * c.y + p.z * s.y, p.y, -p.x * s.y + p.z * c.y);
    }
    else
    {
        float c = cos(r.z);
        float s = sin(r.z);
        vec2 turned = vec2(corner.x * c - corner.y * s, corner.x * s + corner.y * c);
        offset = uCameraRight * turned.x + uCameraUp * turned.y;
    }
    vUv = aUv;
    vColor = iColor;
    gl_Position = uViewProjection * vec4(iPositionWidth.xyz + offset, 1.0);
}
)";

const char* const ParticleFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform float uFree;
// alpha written: 1 covers, 0 adds light
uniform float uAlphaOut;
#if TEXTURED
uniform sampler2D uMap;
#endif
out vec4 fragColor;
void main()
{
#if TEXTURED
    vec4 texel = texture(uMap, vUv);
    vec4 color = texel * vec4(vColor.rgb * vColor.a, vColor.a);
#else
    vec2 d = vUv * 2.0 - 1.0;
    float shape = uFree > 0.5 ? 1.0 : 1.0 - smoothstep(0.2, 1.0, length(d));
    float a = vColor.a * shape;
    vec4 color = vec4(vColor.rgb * a, a);
#endif
    fragColor = vec4(color.rgb, color.a * uAlphaOut);
}
)";

// Maps pixels with the origin at the top left to clip space, flipping y: on an 800 x 600 screen
// (0, 0) goes to (-1, 1) and (800, 600) to (1, -1). Vertex colours come in with straight alpha and
// are premultiplied here, before interpolation.
const char* const UiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Both factors are premultiplied, so their plain product is too; multiplying by alpha again would
// darken soft edges.
const char* const UiFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMap;
out vec4 fragColor;
void main()
{
    fragColor = texture(uMap, vUv) * vColor;
}
)";

// The corners are (-1, -1), (3, -1) and (-1, 3), whose long side just passes through (1, 1). They
// come from gl_VertexID alone, so a draw of three vertices needs no vertex buffer.
const char* const CompositeVertex = R"(
void main()
{
    // One triangle that covers the screen.
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Fetches the texel at the fragment's own pixel without filtering or scaling, so the picture has
// to cover the target pixel for pixel. Strength 0 returns the picture unchanged. The grey weights
// add up to 1, so at strength 1 white becomes 0.45 grey, and pure red becomes about (0.18, 0.11,
// 0.11), keeping a trace of its hue.
const char* const CompositeFragment = R"(
precision highp float;
uniform sampler2D uPicture;
uniform float uStrength;
out vec4 fragColor;
void main()
{
    vec4 color = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
    float grey = dot(color.rgb, vec3(0.3, 0.59, 0.11));
    vec3 dull = mix(color.rgb, vec3(grey), 0.85) * 0.45;
    fragColor = vec4(mix(color.rgb, dull, uStrength), color.a);
}
)";

namespace
{

// Returns 0 with the driver's log in `error`, and has then already deleted the shader, so a caller
// has nothing to free. On success `error` is left as it was.
unsigned Compile(GLenum type, const std::string& source, std::string& error)
{
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // A driver may report a log length of 0; the one zeroed byte still makes log.data() a
        // valid empty string.
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

unsigned Build(const char* vertex, const char* fragment, std::string_view defines, std::string& error)
{
    // The version line has to come first in the source, so the defines follow it. GLSL ES does not
    // treat an unknown name in #if as 0, so a switch that is off should be passed as "#define LIT
    // 0" rather than left out.
    const std::string header = "#version 300 es\n" + std::string(defines);
    const GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex, error);
    if (!vs)
    {
        return 0;
    }
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment, error);
    if (!fs)
    {
        // The vertex shader already exists at this point and nothing else holds it.
        glDeleteShader(vs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it together with the program. From here
    // on the program is the one name to look after, also when linking has failed.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program, length, nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

} // namespace engine::Shaders
