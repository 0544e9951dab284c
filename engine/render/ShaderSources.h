#pragma once

// The renderer's shader bodies, kept to what GLSL 3.30 and GLSL ES 3.00 share; gl::LinkProgram
// puts the dialect's preamble (and any defines) in front of them.
namespace engine::shaders {

/// Meshes: per-instance model and normal matrices; an outline pass pushes the hull out.
extern const char* const kMeshVertex;
/// Balls as camera-facing polygons (per instance: world centre and radius).
extern const char* const kImpostorVertex;
/// Lit (LIT) or unlit shading of meshes and of balls (IMPOSTOR), with fog.
extern const char* const kMeshFragment;
/// Camera-facing triangles of trails, lines and particles.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
/// The sky gradient behind everything solid.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// One picture copied over the whole viewport (the kept sky).
extern const char* const kCopyVertex;
extern const char* const kCopyFragment;
/// UI quads in screen pixels, colour times texel.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
