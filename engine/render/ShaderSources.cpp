/*
 * Supplies the GLSL for the 3D, sky, copy and UI passes, one string per stage. A vertex stage
 * hands its outputs to the fragment stage by name, so an output and its matching input have to
 * change together. kMeshFragment pairs with kMeshVertex, or with kImpostorVertex when IMPOSTOR is
 * defined. Attribute locations are fixed in the text and have to match the vertex arrays set up in
 * C++, as UiRenderer does for kUiVertex, while uniforms such as u_screen are looked up by name.
 * The sky and copy stages read no attributes, since gl_VertexID alone gives their corners.
 */
#include "engine/render/ShaderSources.h"

namespace engine::shaders {

// Lights and fog are worked out per pixel: software renderers shade vertices on one thread and
// pixels on all of them, and the balls' highlights stay round.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 4) in mat4 a_model;       // per instance
layout(location = 8) in vec3 a_normalMat0;  // per instance: the columns of the normal matrix
layout(location = 9) in vec3 a_normalMat1;
layout(location = 10) in vec3 a_normalMat2;
uniform mat4 u_viewProj;
uniform float u_outline;   // outline width in pixels; 0 for the surface itself
uniform vec2 u_viewport;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(a_normalMat0, a_normalMat1, a_normalMat2) * a_normal;
    v_uv = a_uv;
    vec4 clip = u_viewProj * world;
    if (u_outline > 0.0) {
        // Push the hull out along the screen-space normal by a fixed number of pixels.
        vec2 n = (u_viewProj * vec4(v_normal, 0.0)).xy;
        float len = length(n);
        if (len > 1e-5) clip.xy += n / len * u_outline * 2.0 / u_viewport * clip.w;
    }
    gl_Position = clip;
}
)";

// A ball drawn as one camera-facing square: the square, in the plane through the centre across
// the view, just covers the ball's outline; each pixel then finds where its view ray meets the
// ball. A square shades a quarter more pixels than the ball needs, but a software renderer shades
// blocks of pixels once per triangle that touches them, and the two triangles of a square touch
// fewer blocks twice than the six of an octagon (a ball costs about a tenth less).
// Perspective and orthographic views alike.
const char* const kImpostorVertex = R"(
layout(location = 0) in vec2 a_corner;  // around the unit circle
layout(location = 4) in vec4 a_sphere;  // per instance: world centre, radius
uniform mat4 u_viewProj;
uniform vec3 u_cameraPos;
uniform vec3 u_cameraForward;
uniform vec3 u_cameraUp;
uniform float u_ortho;
out vec3 v_quad;
flat out vec4 v_sphere;
void main() {
    vec3 c = a_sphere.xyz;
    float r = a_sphere.w;
    vec3 f = u_cameraForward;
    float half_ = r;
    if (u_ortho < 0.5) {
        vec3 toC = c - u_cameraPos;
        float d = length(toC);
        f = toC / d;
        // The cone of view rays that touch the ball, cut by the quad's plane.
        half_ = r * d / sqrt(max(d * d - r * r, 1e-6));
    }
    vec3 side = cross(u_cameraUp, f);
    if (dot(side, side) < 1e-8) side = cross(vec3(1.0, 0.0, 0.0), f);
    side = normalize(side);
    vec3 up = cross(f, side);
    vec3 p = c + (side * a_corner.x + up * a_corner.y) * half_;
    v_quad = p;
    v_sphere = a_sphere;
    gl_Position = u_viewProj * vec4(p, 1.0);
}
)";

// With IMPOSTOR the square is only a carrier: h is the discriminant of the ray and ball equation,
// and the root -b - sqrt(h) is the near hit. Its depth replaces that of the flat square, so depth
// tests see the round surface. In orthographic views the ray starts two radii back, which puts the
// near hit ahead of it. A point light fades with the square of the range left: at half its range r
// is 0.5 and fall is 0.25. The step() factor drops highlights on surfaces turned away from the
// light, where diffuse is 0.
const char* const kMeshFragment = R"(
#ifdef IMPOSTOR
in vec3 v_quad;
flat in vec4 v_sphere;
uniform mat4 u_viewProj;
uniform vec3 u_cameraForward;
uniform float u_ortho;
#else
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
#endif
uniform vec4 u_color;
uniform sampler2D u_tex;
uniform float u_useTex;
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec4 u_lightPos[4];   // w = 0: xyz is the direction light travels; w = 1: a position
uniform vec4 u_lightColor[4]; // rgb times intensity; w = range of a point light
uniform vec4 u_fog;           // rgb, density (0: none)
uniform vec3 u_cameraPos;
uniform float u_pattern;  // SurfacePattern: 0 none, 1 stripes, 2 dots, 3 wedges, 4 band, 5 checker,
                          // 6 swirl
uniform vec4 u_patternColor;
uniform float u_gloss;  // highlight strength, 0 to 1
layout(location = 0) out vec4 o_color;
const float kPi = 3.14159265;
// Soft 0/1 of v > 0 (a fixed blend: a ball is a few dozen pixels across, and screen slopes are
// not defined after the ball's discard).
float Edge(float v) { return smoothstep(-0.025, 0.025, v); }
// Where the pattern colour covers the surface of unit world normal n. The camera looks along +z,
// so the side facing it has n.z < 0.
float PatternMask(vec3 n) {
    float latitude = asin(clamp(n.y, -1.0, 1.0)) / kPi + 0.5;  // 0 bottom to 1 top
    float around = atan(n.x, n.y) / (2.0 * kPi) + 0.5;       // turn about the view axis
    if (u_pattern < 1.5) return Edge(0.25 - abs(fract(latitude * 3.5) - 0.5));
    if (u_pattern < 2.5) {
        // A dot facing the camera and six around it.
        float best = dot(n, vec3(0.0, 0.0, -1.0));
        for (int i = 0; i < 6; ++i) {
            float a = float(i) * kPi / 3.0 + kPi / 6.0;
            best = max(best, dot(n, normalize(vec3(cos(a) * 0.82, sin(a) * 0.82, -0.58))));
        }
        return Edge(best - 0.93);
    }
    if (u_pattern < 3.5) return Edge(0.25 - abs(fract(around * 3.0) - 0.5));
    if (u_pattern < 4.5) return Edge(0.2 - abs(n.y + 0.05));
    if (u_pattern < 5.5) {
        float across = atan(n.x, -n.z) / kPi;
        return Edge(0.25 - abs(fract(floor(across * 4.0) * 0.5 + floor(latitude * 4.0) * 0.5) -
                               0.5));
    }
    return Edge(0.25 - abs(fract(around * 2.0 + length(n.xy) * 1.6) - 0.5));
}
void main() {
    vec4 base = u_color;
#ifdef IMPOSTOR
    // Where this pixel's view ray meets the ball; pixels that miss it are not part of it.
    vec3 dir = u_ortho > 0.5 ? u_cameraForward : normalize(v_quad - u_cameraPos);
    vec3 origin = u_ortho > 0.5 ? v_quad - dir * (2.0 * v_sphere.w) : u_cameraPos;
    vec3 oc = origin - v_sphere.xyz;
    float b = dot(oc, dir);
    float h = b * b - (dot(oc, oc) - v_sphere.w * v_sphere.w);
    if (h < 0.0) discard;
    vec3 world = origin + dir * (-b - sqrt(h));
    vec3 normal = (world - v_sphere.xyz) / v_sphere.w;
    vec4 clip = u_viewProj * vec4(world, 1.0);
    gl_FragDepth = clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0);
#else
    vec3 world = v_world;
    vec3 normal = v_normal;
    if (u_useTex > 0.5) base *= texture(u_tex, v_uv);
#endif
#ifdef IMPOSTOR
    vec3 n = normal;  // already of unit length
#else
    vec3 n = normalize(normal);
#endif
    if (u_pattern > 0.5) base.rgb = mix(base.rgb, u_patternColor.rgb, PatternMask(n));
    vec3 rgb = base.rgb;
#ifdef LIT
    vec3 toEye = normalize(u_cameraPos - world);
    vec3 light = u_ambient;
    vec3 shine = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= u_lightCount) break;
        // One path for both kinds (pixels run both sides of a branch on a software renderer):
        // towards a point light, or against a directional light's travel.
        vec4 pos = u_lightPos[i];
        vec3 d = pos.w < 0.5 ? -pos.xyz : pos.xyz - world;
        float dist = max(length(d), 1e-4);
        vec3 l = d / dist;
        float r = clamp(1.0 - dist / max(u_lightColor[i].w, 1e-4), 0.0, 1.0);
        float fall = pos.w < 0.5 ? 1.0 : r * r;
        float diffuse = max(dot(n, l), 0.0);
        light += u_lightColor[i].rgb * diffuse * fall;
        vec3 h = normalize(l + toEye);
        float s = max(dot(n, h), 0.0);
        s *= s;  // s^32 by squaring, cheaper than pow()
        s *= s;
        s *= s;
        s *= s;
        s *= s;
        shine += u_lightColor[i].rgb * (s * 0.5 * u_gloss * fall * step(1e-4, diffuse));
    }
    rgb = rgb * light + shine;
#endif
    if (u_fog.w > 0.0) {
        float d = length(u_cameraPos - world) * u_fog.w;
        rgb = mix(u_fog.rgb, rgb, clamp(exp(-d * d), 0.0, 1.0));
    }
    o_color = vec4(rgb, base.a);
}
)";

// There is no model matrix here: a_position goes straight into u_viewProj and v_world, so the
// vertices have to be in world space already. v_world is passed on because the fragment stage
// measures the fog distance from it. Location 1 is left unused, so a vertex array for this stage
// feeds 0, 2 and 3.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProj;
out vec4 v_color;
out vec2 v_uv;
out vec3 v_world;
void main() {
    v_color = a_color;
    v_uv = a_uv;
    v_world = a_position;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

// The tests at 0.5 and 1.5 pick a mode from a float uniform without relying on exact equality. For
// the soft dot, p runs from -1 to 1 across the quad and alpha falls as 1 minus the squared
// distance: 0.75 of it is left halfway to the edge, and the clamp makes the corners 0 rather than
// negative. The discard threshold of 0.002 is about half a step of an 8-bit channel. Fog changes
// the colour but not the alpha: at density 0.02 and distance 50, d is 1 and about 37 percent of
// the own colour remains.
const char* const kSpriteFragment = R"(
in vec4 v_color;
in vec2 v_uv;
in vec3 v_world;
uniform sampler2D u_tex;
uniform float u_useTex;  // 0: solid ribbon, 1: the texture, 2: a soft round dot
uniform vec4 u_fog;
uniform vec3 u_cameraPos;
layout(location = 0) out vec4 o_color;
void main() {
    vec4 c = v_color;
    if (u_useTex > 1.5) {
        vec2 p = v_uv * 2.0 - 1.0;
        c.a *= clamp(1.0 - dot(p, p), 0.0, 1.0);
    } else if (u_useTex > 0.5) {
        c *= texture(u_tex, v_uv);
    }
    if (c.a <= 0.002) discard;
    if (u_fog.w > 0.0) {
        float d = length(u_cameraPos - v_world) * u_fog.w;
        c.rgb = mix(u_fog.rgb, c.rgb, clamp(exp(-d * d), 0.0, 1.0));
    }
    o_color = c;
}
)";

// The view ray through a pixel is an affine function of its screen position, so the ray is
// interpolated from the corners and each pixel only normalises it.
const char* const kSkyVertex = R"(
uniform mat4 u_invViewProj;
out vec3 v_ray;
void main() {
    // One triangle that covers the screen, from the vertex number alone.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 a = u_invViewProj * vec4(p, -1.0, 1.0);
    vec4 b = u_invViewProj * vec4(p, 1.0, 1.0);
    v_ray = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The interpolated ray has no fixed length, so it is normalised before its y can serve as the sine
// of the elevation. The square root makes the colour change fastest near the horizon: y = 0.04 is
// already 0.2 of the way to u_top, and y = 0.25 is halfway. Below the horizon y is negated first,
// because the square root of a negative number is undefined. Both halves start from u_horizon at y
// = 0, so they meet without a seam.
const char* const kSkyFragment = R"(
in vec3 v_ray;
uniform vec4 u_top;
uniform vec4 u_horizon;
uniform vec4 u_bottom;
layout(location = 0) out vec4 o_color;
void main() {
    float y = normalize(v_ray).y;
    vec4 c = y >= 0.0 ? mix(u_horizon, u_top, sqrt(y)) : mix(u_horizon, u_bottom, sqrt(-y));
    o_color = vec4(c.rgb, 1.0);
}
)";

// A picture as large as the viewport, copied onto it texel for pixel.
const char* const kCopyVertex = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The triangle's corners have v_uv 0 or 2, but the part inside the viewport covers just 0 to 1, so
// the picture fills it once. Alpha is passed on as stored, not forced to 1 as in the sky.
const char* const kCopyFragment = R"(
in vec2 v_uv;
uniform sampler2D u_tex;
layout(location = 0) out vec4 o_color;
void main() { o_color = texture(u_tex, v_uv); }
)";

// Pixel positions with the origin at the bottom-left corner; colour times texel, straight alpha.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position * 2.0 / u_screen - 1.0, 0.0, 1.0);
}
)";

// The product stays in straight alpha: a texel alpha of 0.5 under a vertex alpha of 0.5 gives
// 0.25, and the colour is not multiplied by it here. UiRenderer::Draw sets GL_SRC_ALPHA blending
// to do that step, so premultiplying in this shader would darken soft edges. A white opaque texel
// leaves the vertex colour unchanged.
const char* const kUiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_tex;
layout(location = 0) out vec4 o_color;
void main() {
    o_color = texture(u_tex, v_uv) * v_color;
}
)";

}  // namespace engine::shaders
