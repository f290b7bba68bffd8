/*
 * Draws the loaded scenes and then the UI into one target, through a single state that all the
 * functions share. GatherScene reads the scenes into flat lists and returns a digest of them;
 * DrawGathered turns the lists into pixels, cameras with a render texture before those on the
 * screen; DrawUi comes last. A pass sorts its items, packs their instance data into one buffer and
 * issues instanced calls. With a grey-out the scene waits in two pictures until DrawUi or
 * ReadPixels puts them together. Initialise must succeed first, with the graphics context current.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Digest.h"
#include "engine/render/GreyOut.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shaders.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine
{
namespace
{

// Per-instance data of a surface, as the vertex shader reads it from attributes 4 to 12.
struct Instance
{
    // Rows of the object-to-world matrix.
    glm::vec4 Model[3];
    // Columns of the normal matrix (xyz).
    glm::vec4 Normal[3];
    glm::vec4 Color;
    // rgb: emission, w: gloss.
    glm::vec4 Emission;
    // x: metallic, y: rim.
    glm::vec4 Params;
};
// Nine vectors, 144 bytes in all. BindInstances gives each its own attribute, so a new member must
// be made of whole vec4s and the vertex shader must know of it.
constexpr int InstanceVectors = sizeof(Instance) / sizeof(glm::vec4);

// Three vectors, the count DrawParticles passes to BindInstances. The width sits in the w of the
// first, the height in the x of the second, with the rotation in radians behind it.
struct ParticleInstance
{
    glm::vec4 PositionWidth;
    glm::vec4 HeightRotation;
    glm::vec4 Color;
};

// A location stays -1 when the variant does not use that uniform. OpenGL ignores values set at -1,
// so UseSurface can set them all without asking which variant it has.
struct SurfaceProgram
{
    GLuint Id = 0;
    GLint ViewProjection = -1, CameraPosition = -1, CameraForward = -1, LightDirection = -1, LightColor = -1,
          HighlightColor = -1, Sky = -1, Ground = -1, Surface = -1, RimColor = -1, Highlight = -1, Blend = -1, Map = -1;
};

struct ParticleProgram
{
    GLuint Id = 0;
    GLint ViewProjection = -1, CameraRight = -1, CameraUp = -1, Free = -1, AlphaOut = -1, Map = -1;
};

// A renderer as this frame draws it.
struct Item
{
    // Plain pointers, kept alive by the renderer's shared ones: nothing may drop the mesh or the
    // material between GatherScene and DrawGathered.
    Mesh* Shape;
    Material* Look;
    uint32_t LayerBit;
    glm::vec3 Center;
    // Along the current camera's view, set by each pass.
    float Depth;
    Instance Data;
};

// Needs no mesh or material: all contact shadows are drawn with BlobQuad, so a pass draws them in
// one call.
struct ShadowItem
{
    uint32_t LayerBit;
    Instance Data;
};

struct ParticleItem
{
    ParticleRenderer* Renderer;
    uint32_t LayerBit;
    glm::vec3 Center;
};

struct View
{
    glm::mat4 ViewProjection;
    glm::vec3 Position;
    glm::vec3 Forward;
    glm::vec3 Right;
    glm::vec3 Up;
    bool Orthographic;
};

// One instanced draw: `count` instances of a mesh from `first` in the pass's instance array.
struct Batch
{
    Mesh* Shape;
    Material* Look;
    size_t First;
    size_t Count;
    // Depth of the nearest instance.
    float Near;
    // Some instance has gloss, so the highlight is worked out.
    bool Highlight;
};

// What a transparent step of a pass draws: a batch of surfaces or one particle renderer.
struct Step
{
    // Index counts into the pass's batches, or into state.ParticleItems when Particles is true.
    int Order;
    float Depth;
    size_t Index;
    bool Particles;
};

struct State
{
    // Set as the last act of Initialise; until then gathering, drawing and Shutdown return at
    // once.
    bool Ready = false;
    int Width = 0;
    int Height = 0;
    GLuint Target = 0;
    int Samples = 4;
    GLuint SceneFrameBuffer = 0, SceneColor = 0, SceneDepth = 0;

    // The grey-out's pictures, made when it is first used.
    GLuint OverlayFrameBuffer = 0, OverlayColor = 0;
    std::shared_ptr<Texture> Picture, Overlay;
    GLuint PictureFrameBuffer = 0, OverlayResolveFrameBuffer = 0;
    // The grey-out's two pictures are drawn but not yet in Target. FinishGreyOut clears this, so a
    // second call in the frame does nothing.
    bool GreyPending = false;
    float GreyStrength = 0;
    uint32_t KeepLayers = 0;

    // Indexed by lit + 2 textured + 4 highlight.
    std::array<SurfaceProgram, 8> Surfaces;
    GLuint Blob = 0;
    GLint BlobViewProjection = -1;
    std::array<ParticleProgram, 2> Particles;
    GLuint Ui = 0;
    GLint UiScreen = -1, UiMap = -1;
    GLuint Composite = 0;
    GLint CompositePicture = -1, CompositeStrength = -1;

    GLuint InstanceBuffer = 0;
    GLuint ParticleBuffer = 0;
    GLuint UiVertexArray = 0, UiVertexBuffer = 0, UiIndexBuffer = 0;
    GLuint EmptyVertexArray = 0;
    std::unique_ptr<Mesh> BlobQuad;
    std::unique_ptr<Mesh> ParticleQuad;
    std::shared_ptr<Texture> White;
    int DrawCalls = 0;

    // This frame's scene.
    std::vector<Camera*> Cameras;
    std::vector<Item> Items;
    std::vector<ShadowItem> Shadows;
    std::vector<ParticleItem> ParticleItems;
    glm::vec3 LightDirection{0};
    glm::vec3 LightColor{0};
    // The highlight is the light's own colour, white for a white light of any usual strength.
    glm::vec3 HighlightColor{0};
    glm::vec3 Sky{0};
    glm::vec3 Ground{0};

    // Scratch of a pass, kept to spare allocations.
    std::vector<size_t> Order;
    std::vector<Instance> Instances;
    std::vector<Batch> Batches;
    std::vector<Step> Steps;
    std::vector<ParticleInstance> ParticleData;
    // Whether the variant at that index has had this pass's camera and light values. Uniforms stay
    // with their program, so once a pass is enough.
    std::array<bool, 8> CameraSet{};
};

State state;
// Kept outside State, which Shutdown resets: the count must keep rising, or copies made in a
// former context would pass for current ones.
unsigned contextGeneration = 0;

// A transform scaled to nothing along an axis: whatever it places covers no pixel, so it is not drawn (a piece's
// cover waits at scale zero until the piece is hidden).
bool Collapsed(const glm::mat4& world)
{
    constexpr float tiny = 1e-12f;
    return glm::dot(glm::vec3(world[0]), glm::vec3(world[0])) < tiny ||
           glm::dot(glm::vec3(world[1]), glm::vec3(world[1])) < tiny ||
           glm::dot(glm::vec3(world[2]), glm::vec3(world[2])) < tiny;
}

// The placement of an instance; its normal matrix waits for CompleteInstance, as a frame that turns out equal
// to the last one drawn never needs it.
Instance MakeInstance(const glm::mat4& world)
{
    Instance instance{};
    for (int row = 0; row < 3; ++row)
    {
        // glm stores columns, so they are read across into rows, with the translation in w. An
        // object only moved 5 along x gets (1, 0, 0, 5) as its first row.
        instance.Model[row] = glm::vec4(world[0][row], world[1][row], world[2][row], world[3][row]);
    }
    return instance;
}

// Works from the rows of Model alone, so it can run late, and again with the same result. Gather
// has left out placements with an axis scaled to nothing, which have no inverse.
void CompleteInstance(Instance& instance)
{
    glm::mat3 world;
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            world[column][row] = instance.Model[row][column];
        }
    }
    // The inverse transpose keeps normals square to their faces under uneven scale: doubling x
    // gives 0.5 on x here, so the results are not unit length.
    const glm::mat3 normal = glm::transpose(glm::inverse(world));
    for (int column = 0; column < 3; ++column)
    {
        instance.Normal[column] = glm::vec4(normal[column], 0);
    }
}

glm::vec3 TransformPoint(const Instance& instance, const glm::vec3& point)
{
    const glm::vec4 p(point, 1);
    return {glm::dot(instance.Model[0], p), glm::dot(instance.Model[1], p), glm::dot(instance.Model[2], p)};
}

// Builds the shaders and looks up their uniforms, stopping at the first that fails, with `error`
// as Shaders::Build left it.
bool BuildPrograms(std::string& error)
{
    for (size_t variant = 0; variant < state.Surfaces.size(); ++variant)
    {
        // Bit 0 is lit, bit 1 textured, bit 2 highlight, the same sum that UseSurface makes:
        // variant 5 is lit with a highlight and no texture.
        const bool lit = variant & 1;
        const bool highlight = variant & 4;
        if (highlight && !lit)
        {
            // Variants 4 and 6 keep an Id of 0. UseSurface adds the 4 for lit materials alone, so
            // it never picks them.
            continue;
        }
        std::string defines = lit ? "#define LIT 1\n" : "#define LIT 0\n";
        defines += variant & 2 ? "#define TEXTURED 1\n" : "#define TEXTURED 0\n";
        defines += highlight ? "#define HIGHLIGHT 1\n" : "#define HIGHLIGHT 0\n";
        SurfaceProgram& program = state.Surfaces[variant];
        program.Id = Shaders::Build(Shaders::SurfaceVertex, Shaders::SurfaceFragment, defines, error);
        if (!program.Id)
        {
            return false;
        }
        const GLuint id = program.Id;
        program.ViewProjection = glGetUniformLocation(id, "uViewProjection");
        program.CameraPosition = glGetUniformLocation(id, "uCameraPosition");
        program.CameraForward = glGetUniformLocation(id, "uCameraForward");
        program.LightDirection = glGetUniformLocation(id, "uLightDirection");
        program.LightColor = glGetUniformLocation(id, "uLightColor");
        program.HighlightColor = glGetUniformLocation(id, "uHighlightColor");
        program.Sky = glGetUniformLocation(id, "uSky");
        program.Ground = glGetUniformLocation(id, "uGround");
        program.Surface = glGetUniformLocation(id, "uSurface");
        program.RimColor = glGetUniformLocation(id, "uRimColor");
        program.Highlight = glGetUniformLocation(id, "uHighlight");
        program.Blend = glGetUniformLocation(id, "uBlend");
        program.Map = glGetUniformLocation(id, "uMap");
    }
    state.Blob = Shaders::Build(Shaders::BlobVertex, Shaders::BlobFragment, "", error);
    if (!state.Blob)
    {
        return false;
    }
    state.BlobViewProjection = glGetUniformLocation(state.Blob, "uViewProjection");
    for (int textured = 0; textured < 2; ++textured)
    {
        ParticleProgram& program = state.Particles[static_cast<size_t>(textured)];
        program.Id = Shaders::Build(Shaders::ParticleVertex, Shaders::ParticleFragment,
                                    textured ? "#define TEXTURED 1\n" : "#define TEXTURED 0\n", error);
        if (!program.Id)
        {
            return false;
        }
        program.ViewProjection = glGetUniformLocation(program.Id, "uViewProjection");
        program.CameraRight = glGetUniformLocation(program.Id, "uCameraRight");
        program.CameraUp = glGetUniformLocation(program.Id, "uCameraUp");
        program.Free = glGetUniformLocation(program.Id, "uFree");
        program.AlphaOut = glGetUniformLocation(program.Id, "uAlphaOut");
        program.Map = glGetUniformLocation(program.Id, "uMap");
    }
    state.Ui = Shaders::Build(Shaders::UiVertex, Shaders::UiFragment, "", error);
    if (!state.Ui)
    {
        return false;
    }
    state.UiScreen = glGetUniformLocation(state.Ui, "uScreen");
    state.UiMap = glGetUniformLocation(state.Ui, "uMap");
    state.Composite = Shaders::Build(Shaders::CompositeVertex, Shaders::CompositeFragment, "", error);
    if (!state.Composite)
    {
        return false;
    }
    state.CompositePicture = glGetUniformLocation(state.Composite, "uPicture");
    state.CompositeStrength = glGetUniformLocation(state.Composite, "uStrength");
    return true;
}

// A screen-sized render buffer. A frame buffer is complete only if its attachments have equal
// sample counts, so scene colour, depth and overlay all come from here.
GLuint MultisampledBuffer(GLenum format)
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, state.Samples, format, state.Width, state.Height);
    return buffer;
}

// The new frame buffer stays bound on return, and the texture must be kept as long as it is drawn
// into.
GLuint FrameBufferOf(const Texture& texture)
{
    GLuint frameBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    return frameBuffer;
}

// Makes the grey-out's targets on first use; OverlayFrameBuffer doubles as the mark that they
// exist. The bound frame buffer changes, so the caller must bind its own afterwards.
void EnsureGreyOutTargets()
{
    if (state.OverlayFrameBuffer)
    {
        return;
    }
    state.OverlayColor = MultisampledBuffer(GL_RGBA8);
    glGenFramebuffers(1, &state.OverlayFrameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, state.OverlayFrameBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, state.OverlayColor);
    // The overlay shares the scene's depth, so what stands in front still hides the kept objects.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, state.SceneDepth);
    state.Picture = Texture::Blank(state.Width, state.Height);
    state.Overlay = Texture::Blank(state.Width, state.Height);
    state.PictureFrameBuffer = FrameBufferOf(*state.Picture);
    state.OverlayResolveFrameBuffer = FrameBufferOf(*state.Overlay);
}

// Copies colour only, merging the samples of a multisampled source. Such a copy needs equal
// rectangles on both sides. The scissor test would cut it, so callers turn that off first; both
// bindings are left changed.
void Resolve(GLuint from, GLuint to)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, state.Width, state.Height, 0, 0, state.Width, state.Height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

// Everything this frame draws, read once from the loaded scenes.
void Gather()
{
    state.Cameras.clear();
    state.Items.clear();
    state.Shadows.clear();
    state.ParticleItems.clear();
    state.GreyStrength = 0;
    state.KeepLayers = 0;
    const Light* light = nullptr;
    World::I().ForEachActiveComponent(
        [&](Component& component)
        {
            if (auto* renderer = As<MeshRenderer>(component))
            {
                // Passed over here, so that the passes may follow Shape and Look without a test.
                if (!renderer->Mesh || !renderer->Material || renderer->Mesh->Indices.empty())
                {
                    return;
                }
                const Material& look = *renderer->Material;
                const MaterialOverrides& overrides = renderer->Overrides;
                const glm::mat4& world = renderer->GetTransform().LocalToWorld();
                if (Collapsed(world))
                {
                    return;
                }
                // Centre and depth start at zero: DrawGathered sets the one, each pass the other.
                // The layer becomes a single bit, so layer 3 is 8, ready to test against a
                // camera's mask.
                Item item{
                    renderer->Mesh.get(), renderer->Material.get(), 1u << renderer->Object().Layer(), glm::vec3(0), 0,
                    MakeInstance(world)};
                item.Data.Color = overrides.Color.value_or(look.Color);
                item.Data.Emission =
                    glm::vec4(overrides.Emission.value_or(look.Emission), overrides.Gloss.value_or(look.Gloss));
                item.Data.Params =
                    glm::vec4(overrides.Metallic.value_or(look.Metallic), overrides.Rim.value_or(look.Rim), 0, 0);
                state.Items.push_back(item);
            }
            else if (auto* shadow = As<ContactShadow>(component))
            {
                // The radii scale the shadow along its own x and z; y stays 1, as a zero there
                // would count as collapsed.
                const glm::mat4 world =
                    glm::scale(shadow->GetTransform().LocalToWorld(), glm::vec3(shadow->Radius.x, 1, shadow->Radius.y));
                if (Collapsed(world))
                {
                    return;
                }
                ShadowItem item{1u << shadow->Object().Layer(), MakeInstance(world)};
                item.Data.Color = glm::vec4(shadow->Color, glm::clamp(shadow->Strength, 0.0f, 1.0f));
                state.Shadows.push_back(item);
            }
            else if (auto* particles = As<ParticleRenderer>(component))
            {
                if (particles->Source)
                {
                    particles->Sprites.clear();
                    Guarded("ParticleRenderer source", [&] { particles->Source(particles->Sprites); });
                }
                if (!particles->Sprites.empty())
                {
                    state.ParticleItems.push_back(
                        {particles, 1u << particles->Object().Layer(), particles->GetTransform().Position()});
                }
            }
            else if (auto* camera = As<Camera>(component))
            {
                state.Cameras.push_back(camera);
            }
            else if (auto* sun = As<Light>(component))
            {
                // The first light met is used and later ones are ignored.
                if (!light)
                {
                    light = sun;
                }
            }
            else if (auto* grey = As<GreyOut>(component))
            {
                // GreyStrength starts at 0, so a strength of 0 or less does not count. The layers
                // to keep come from the same component as the strength.
                if (grey->Strength > state.GreyStrength)
                {
                    state.GreyStrength = std::min(grey->Strength, 1.0f);
                    state.KeepLayers = grey->KeepLayers;
                }
            }
        });
    if (light)
    {
        state.LightDirection = -glm::normalize(light->GetTransform().Forward());
        state.LightColor = light->Color * light->Intensity;
        // Full colour from an intensity of 0.5 up; at 0.25 the highlight gets half of it.
        state.HighlightColor = light->Color * std::min(1.0f, 2 * light->Intensity);
        state.Sky = light->SkyAmbient;
        state.Ground = light->GroundAmbient;
    }
    else
    {
        state.LightDirection = glm::normalize(glm::vec3(-0.35f, 0.75f, -0.55f));
        const Light standard;
        state.LightColor = standard.Color * standard.Intensity;
        state.HighlightColor = standard.Color;
        state.Sky = standard.SkyAmbient;
        state.Ground = standard.GroundAmbient;
    }
    // Render textures first, then by depth; equal depths keep the scenes' order.
    std::stable_sort(state.Cameras.begin(), state.Cameras.end(),
                     [](const Camera* a, const Camera* b)
                     {
                         // Pictures must be ready before screen cameras draw surfaces that show
                         // them: a camera with a target and depth 5 still comes before a screen
                         // camera of depth 0.
                         if (bool(a->Target) != bool(b->Target))
                         {
                             return bool(a->Target);
                         }
                         return a->Depth < b->Depth;
                     });
}

// Everything that Gather read and the passes turn into pixels. What is derived from it (normal matrices, centres,
// depths, the batches) is left out, and so is the cameras' DrawnCount, which counts drawing rather than causing it.
uint64_t SceneDigest()
{
    Digest digest;
    // Nothing drawn in a former context is left in a new one, so the digest takes in the context
    // as well as the scene.
    digest.Add(contextGeneration);
    digest.Add(glm::ivec2(state.Width, state.Height));
    for (const Camera* camera : state.Cameras)
    {
        digest.Add(camera->GetTransform().LocalToWorld());
        digest.Add(camera->Orthographic);
        digest.Add(camera->FieldOfView);
        digest.Add(camera->OrthographicSize);
        digest.Add(camera->NearClip);
        digest.Add(camera->FarClip);
        digest.Add(camera->Clear);
        digest.Add(camera->Background);
        digest.Add(camera->Depth);
        digest.Add(camera->CullingMask);
        digest.Add(camera->Viewport);
        digest.Add(camera->Target.get());
        digest.Add(camera->Target && camera->Target->ColorTexture() ? camera->Target->ColorTexture()->Version() : 0);
    }
    for (const Item& item : state.Items)
    {
        // A material value that changes the picture must be added here too; without it, a frame in
        // which only that value changed would have the same digest as the one before.
        const Material& look = *item.Look;
        digest.Add(item.Shape);
        digest.Add(item.Shape->Version());
        digest.Add(item.Look);
        digest.Add(look.Shade);
        digest.Add(look.Blend);
        digest.Add(look.Map ? look.Map->Version() : 0);
        digest.Add(look.HighlightSize);
        digest.Add(look.Softness);
        digest.Add(look.RimColor);
        digest.Add(look.DoubleSided);
        digest.Add(look.Order);
        digest.Add(item.LayerBit);
        digest.Add(item.Data.Model);
        digest.Add(item.Data.Color);
        digest.Add(item.Data.Emission);
        digest.Add(item.Data.Params);
    }
    for (const ShadowItem& shadow : state.Shadows)
    {
        digest.Add(shadow.LayerBit);
        digest.Add(shadow.Data.Model);
        digest.Add(shadow.Data.Color);
    }
    for (const ParticleItem& item : state.ParticleItems)
    {
        const ParticleRenderer& renderer = *item.Renderer;
        digest.Add(item.LayerBit);
        digest.Add(item.Center);
        digest.Add(renderer.Facing);
        digest.Add(renderer.Additive);
        digest.Add(renderer.Map ? renderer.Map->Version() : 0);
        // Taken as raw bytes, twelve floats without gaps. A member that left padding would bring
        // in meaningless bytes and could make equal frames look different.
        digest.AddBytes(renderer.Sprites.data(), renderer.Sprites.size() * sizeof(ParticleSprite));
    }
    digest.Add(state.LightDirection);
    digest.Add(state.LightColor);
    digest.Add(state.HighlightColor);
    digest.Add(state.Sky);
    digest.Add(state.Ground);
    digest.Add(state.GreyStrength);
    digest.Add(state.KeepLayers);
    return digest.Value();
}

// Turning the picture over also reverses the winding of its triangles, so Begin3D must get the
// same `flipped`.
View MakeView(const Camera& camera, bool flipped)
{
    const Transform& transform = camera.GetTransform();
    glm::mat4 projection = camera.ProjectionMatrix();
    if (flipped)
    {
        // Textures keep their top row first, so a picture drawn for the UI is drawn upside down.
        projection = glm::scale(glm::mat4(1), glm::vec3(1, -1, 1)) * projection;
    }
    return {projection * camera.ViewMatrix(),
            transform.Position(),
            transform.Forward(),
            transform.Right(),
            transform.Up(),
            camera.Orthographic};
}

// Points the mesh's instance attributes at `buffer`, starting `offset` bytes in. The pointers are
// stored in the mesh's vertex array, which several batches may share, so they are set anew before
// each draw. They also choose the first instance: a surface batch starting at instance 3 has
// offset 3 * 144 = 432.
void BindInstances(Mesh& mesh, GLuint buffer, size_t offset, int vectors, GLsizei stride)
{
    mesh.Bind();
    // An attribute pointer takes the array buffer bound at that moment, so this must come after
    // Mesh::Bind, which may bind another.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (int i = 0; i < vectors; ++i)
    {
        const GLuint location = Shaders::Instance + static_cast<GLuint>(i);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset + static_cast<size_t>(i) * sizeof(glm::vec4)));
        glVertexAttribDivisor(location, 1);
    }
}

// Sets program, uniforms, texture, culling and blending for a material. `current` is the program
// in use, or 0 when the caller wants it bound again. Camera and light values are sent only the
// first time a variant is used in a pass, the material's every time.
void UseSurface(const Material& look, bool highlight, const View& view, GLuint& current)
{
    const bool lit = look.Shade == Shading::Lit;
    const size_t variant = (lit ? 1 : 0) + (look.Map ? 2 : 0) + (lit && highlight ? 4 : 0);
    const SurfaceProgram& program = state.Surfaces[variant];
    if (current != program.Id)
    {
        glUseProgram(program.Id);
        current = program.Id;
    }
    if (!state.CameraSet[variant])
    {
        state.CameraSet[variant] = true;
        glUniformMatrix4fv(program.ViewProjection, 1, GL_FALSE, &view.ViewProjection[0][0]);
        glUniform3fv(program.CameraPosition, 1, &view.Position[0]);
        glUniform4f(program.CameraForward, view.Forward.x, view.Forward.y, view.Forward.z,
                    view.Orthographic ? 1.0f : 0.0f);
        glUniform3fv(program.LightDirection, 1, &state.LightDirection[0]);
        glUniform3fv(program.LightColor, 1, &state.LightColor[0]);
        glUniform3fv(program.HighlightColor, 1, &state.HighlightColor[0]);
        glUniform3fv(program.Sky, 1, &state.Sky[0]);
        glUniform3fv(program.Ground, 1, &state.Ground[0]);
        glUniform1i(program.Map, 0);
    }
    glUniform3f(program.Surface, glm::clamp(look.Softness, 0.0f, 1.0f), glm::clamp(look.HighlightSize, 0.0f, 1.0f),
                look.DoubleSided ? 1.0f : 0.0f);
    glUniform3fv(program.RimColor, 1, &look.RimColor[0]);
    // The spot's angular radius runs from 3 to 30 degrees, its edge fading over half of that.
    const float radius = glm::radians(glm::mix(3.0f, 30.0f, glm::clamp(look.HighlightSize, 0.0f, 1.0f)));
    // A HighlightSize of 0.5 gives a radius of 16.5 degrees and the cosines of 20.6 and 12.4
    // degrees, about 0.936 and 0.977. The wider angle has the smaller cosine, so the smaller value
    // comes first.
    glUniform3f(program.Highlight, look.DoubleSided ? 1.0f : 0.0f, std::cos(radius * 1.25f), std::cos(radius * 0.75f));
    const bool opaque = look.Blend == Blending::Opaque;
    glUniform2f(program.Blend, opaque ? 1.0f : 0.0f, look.Blend == Blending::Additive ? 0.0f : 1.0f);
    if (look.Map)
    {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, look.Map->Id());
    }
    if (look.DoubleSided)
    {
        glDisable(GL_CULL_FACE);
    }
    else
    {
        glEnable(GL_CULL_FACE);
    }
    // Opaque surfaces write depth for the rest of the pass to be tested against; see-through ones
    // are only tested, so they do not hide each other.
    if (opaque)
    {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    else
    {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
    }
}

void DrawBatch(const Batch& batch)
{
    BindInstances(*batch.Shape, state.InstanceBuffer, batch.First * sizeof(Instance), InstanceVectors,
                  sizeof(Instance));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.Shape->Indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.Count));
    ++state.DrawCalls;
}

// Draws one renderer's particles in one call. Blending is left on and depth writes off; UseSurface
// sets both again for a surface that follows.
void DrawParticles(const ParticleItem& item, const View& view, GLuint& current)
{
    const ParticleRenderer& renderer = *item.Renderer;
    const ParticleProgram& program = state.Particles[renderer.Map ? 1 : 0];
    glUseProgram(program.Id);
    current = program.Id;
    glUniformMatrix4fv(program.ViewProjection, 1, GL_FALSE, &view.ViewProjection[0][0]);
    glUniform3fv(program.CameraRight, 1, &view.Right[0]);
    glUniform3fv(program.CameraUp, 1, &view.Up[0]);
    const bool free = renderer.Facing == ParticleFacing::Free;
    glUniform1f(program.Free, free ? 1.0f : 0.0f);
    glUniform1f(program.AlphaOut, renderer.Additive ? 0.0f : 1.0f);
    if (renderer.Map)
    {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, renderer.Map->Id());
        glUniform1i(program.Map, 0);
    }
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);

    std::vector<ParticleInstance>& data = state.ParticleData;
    data.clear();
    for (const ParticleSprite& p : renderer.Sprites)
    {
        data.push_back({glm::vec4(p.Position, p.Size.x), glm::vec4(p.Size.y, glm::radians(p.Rotation)), p.Color});
    }
    // Covering particles must go from far to near. Additive ones give the same sum in whatever
    // order, so the sort is spared.
    if (!renderer.Additive)
    {
        const auto depth = [&](const ParticleInstance& p)
        { return glm::dot(glm::vec3(p.PositionWidth) - view.Position, view.Forward); };
        std::sort(data.begin(), data.end(),
                  [&](const ParticleInstance& a, const ParticleInstance& b) { return depth(a) > depth(b); });
    }
    // A buffer of their own, because InstanceBuffer still holds the surfaces that later steps of
    // this pass draw.
    glBindBuffer(GL_ARRAY_BUFFER, state.ParticleBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(ParticleInstance)), data.data(),
                 GL_STREAM_DRAW);
    BindInstances(*state.ParticleQuad, state.ParticleBuffer, 0, 3, sizeof(ParticleInstance));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(state.ParticleQuad->Indices.size()), GL_UNSIGNED_INT,
                            nullptr, static_cast<GLsizei>(data.size()));
    ++state.DrawCalls;
}

// Draws the renderers of `mask` as the camera sees them into the bound frame buffer.
void DrawPass(const View& view, uint32_t mask)
{
    std::vector<size_t>& order = state.Order;
    std::vector<Instance>& instances = state.Instances;
    std::vector<Batch>& batches = state.Batches;
    std::vector<Step>& steps = state.Steps;
    order.clear();
    instances.clear();
    batches.clear();
    steps.clear();
    // Another pass may mean another camera, so each variant must be sent its values again.
    state.CameraSet.fill(false);

    // Opaque surfaces grouped by material and mesh, each group one instanced call; within a group and among the
    // groups, nearer ones first, so that the depth test spares shading what they cover (the software rasteriser
    // tests depth before it shades).
    const auto depthOf = [&](const glm::vec3& point) { return glm::dot(point - view.Position, view.Forward); };
    for (size_t i = 0; i < state.Items.size(); ++i)
    {
        Item& item = state.Items[i];
        // Set for every item, as the see-through sort below reads it too. It is the distance along
        // the view direction, not to the camera's position.
        item.Depth = depthOf(item.Center);
        if ((item.LayerBit & mask) && item.Look->Blend == Blending::Opaque)
        {
            order.push_back(i);
        }
    }
    // Material and then mesh bring together what can share a call; the pointer order itself means
    // nothing. Within a group the nearest comes first and so gives the batch its Near.
    std::sort(order.begin(), order.end(),
              [](size_t ia, size_t ib)
              {
                  const Item& a = state.Items[ia];
                  const Item& b = state.Items[ib];
                  if (a.Look->Order != b.Look->Order)
                  {
                      return a.Look->Order < b.Look->Order;
                  }
                  if (a.Look != b.Look)
                  {
                      return a.Look < b.Look;
                  }
                  if (a.Shape != b.Shape)
                  {
                      return a.Shape < b.Shape;
                  }
                  return a.Depth < b.Depth;
              });
    // Adds to the last batch if mesh and material match, else opens a new one. A draw reads one
    // unbroken run of the instance array, so the batch's run must also end where the new instance
    // goes.
    const auto append = [&](const Item& item)
    {
        if (!batches.empty() && batches.back().Shape == item.Shape && batches.back().Look == item.Look &&
            batches.back().First + batches.back().Count == instances.size())
        {
            ++batches.back().Count;
        }
        else
        {
            batches.push_back({item.Shape, item.Look, instances.size(), 1, item.Depth, false});
        }
        // One glossy instance turns the highlight on for the whole batch, since a call has one
        // program.
        batches.back().Highlight |= item.Data.Emission.w > 0;
        instances.push_back(item.Data);
    };
    for (size_t i : order)
    {
        append(state.Items[i]);
    }
    // Orders whole batches: with group A at depths 2 and 9 and group B at 5, all of A goes first,
    // as 2 is less than 5. Instances need not move, since each batch knows its First.
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Batch& a, const Batch& b)
                     { return a.Look->Order != b.Look->Order ? a.Look->Order < b.Look->Order : a.Near < b.Near; });
    // Batches added after this are see-through and reached through steps. The array must not be
    // sorted again, as steps refer to batches by index.
    const size_t opaqueBatches = batches.size();

    // Contact shadows lie on the surfaces, under everything see-through.
    const size_t firstShadow = instances.size();
    for (const ShadowItem& shadow : state.Shadows)
    {
        if (shadow.LayerBit & mask)
        {
            instances.push_back(shadow.Data);
        }
    }
    const size_t shadowCount = instances.size() - firstShadow;

    // See-through surfaces and particles, back to front; neighbours that share mesh and material still batch.
    order.clear();
    for (size_t i = 0; i < state.Items.size(); ++i)
    {
        if ((state.Items[i].LayerBit & mask) && state.Items[i].Look->Blend != Blending::Opaque)
        {
            order.push_back(i);
        }
    }
    // Depth decides right after Order here; grouping by material first would draw nearer surfaces
    // before farther ones.
    std::sort(order.begin(), order.end(),
              [&](size_t ia, size_t ib)
              {
                  const Item& a = state.Items[ia];
                  const Item& b = state.Items[ib];
                  if (a.Look->Order != b.Look->Order)
                  {
                      return a.Look->Order < b.Look->Order;
                  }
                  return a.Depth > b.Depth;
              });
    for (size_t i : order)
    {
        const size_t before = batches.size();
        append(state.Items[i]);
        // Only a new batch makes a step, at the depth of its first and farthest item: panes at 10
        // and 8 that share mesh and material make one step at 10, drawn before particles at 6.
        if (batches.size() != before)
        {
            steps.push_back({batches.back().Look->Order, state.Items[i].Depth, batches.size() - 1, false});
        }
    }
    for (size_t i = 0; i < state.ParticleItems.size(); ++i)
    {
        if (state.ParticleItems[i].LayerBit & mask)
        {
            // Order 0 sorts particles by depth among materials of order 0, after those below and
            // before those above.
            steps.push_back({0, depthOf(state.ParticleItems[i].Center), i, true});
        }
    }
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Step& a, const Step& b)
                     { return a.Order != b.Order ? a.Order < b.Order : a.Depth > b.Depth; });

    if (instances.empty() && steps.empty())
    {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, state.InstanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STREAM_DRAW);

    GLuint current = 0;
    // One function serves covering and adding: the source colour goes in whole and the background
    // keeps 1 minus the source alpha. At alpha 1 it is covered, at alpha 0 it stays and the colour
    // is added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (size_t b = 0; b < opaqueBatches; ++b)
    {
        UseSurface(*batches[b].Look, batches[b].Highlight, view, current);
        DrawBatch(batches[b]);
    }
    if (shadowCount > 0)
    {
        glUseProgram(state.Blob);
        current = state.Blob;
        glUniformMatrix4fv(state.BlobViewProjection, 1, GL_FALSE, &view.ViewProjection[0][0]);
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        // Shadows lie on the surface under them; the offset keeps them from flickering through it.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -4);
        DrawBatch({state.BlobQuad.get(), nullptr, firstShadow, shadowCount, 0, false});
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    for (const Step& step : steps)
    {
        if (step.Particles)
        {
            DrawParticles(state.ParticleItems[step.Index], view, current);
            // Makes the next surface bind its own program again.
            current = 0;
            continue;
        }
        UseSurface(*batches[step.Index].Look, batches[step.Index].Highlight, view, current);
        DrawBatch(batches[step.Index]);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// The scissor limits a clear, so SetViewport comes first. Premultiplied, a background of (1, 0.5,
// 0, 0.5) is stored as (0.5, 0.25, 0, 0.5), the form that the blend function expects of a picture.
void Clear(const Camera& camera, bool premultiply)
{
    if (camera.Clear == ClearMode::Nothing)
    {
        return;
    }
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (camera.Clear == ClearMode::Color)
    {
        const glm::vec4 c = camera.Background;
        const float scale = premultiply ? c.a : 1.0f;
        glClearColor(c.r * scale, c.g * scale, c.b * scale, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    // glClear obeys the depth mask: with it off, the old depth would stay.
    glDepthMask(GL_TRUE);
    glClear(bits);
}

// Sets the camera's rectangle of a target of that size as viewport and scissor; true when it is the whole target.
bool SetViewport(const Camera& camera, glm::ivec2 size)
{
    const glm::vec4 r = glm::clamp(camera.Viewport, 0.0f, 1.0f);
    const int x = static_cast<int>(std::lround(r.x * float(size.x)));
    const int y = static_cast<int>(std::lround(r.y * float(size.y)));
    // Cut at the target's edge, as rounding can run over: 101 pixels with x and width both 0.5
    // give x = 51 and a width of 51, of which 50 remain.
    const int w = std::max(0, std::min(size.x - x, static_cast<int>(std::lround(r.z * float(size.x)))));
    const int h = std::max(0, std::min(size.y - y, static_cast<int>(std::lround(r.w * float(size.y)))));
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, so a camera with part of the target
    // clears only its part.
    glScissor(x, y, w, h);
    const bool whole = x == 0 && y == 0 && w == size.x && h == size.y;
    if (whole)
    {
        glDisable(GL_SCISSOR_TEST);
    }
    else
    {
        glEnable(GL_SCISSOR_TEST);
    }
    return whole;
}

// Meshes are clockwise from the front; a flipped view mirrors them, so there the counterclockwise
// side is the front.
void Begin3D(bool flipped)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    glFrontFace(flipped ? GL_CCW : GL_CW);
}

void DrawTextureCameras()
{
    for (Camera* camera : state.Cameras)
    {
        if (!camera->Target)
        {
            continue;
        }
        RenderTexture& target = *camera->Target;
        glBindFramebuffer(GL_FRAMEBUFFER, target.DrawFrameBuffer());
        SetViewport(*camera, {target.Width(), target.Height()});
        Clear(*camera, true);
        Begin3D(true);
        DrawPass(MakeView(*camera, true), camera->CullingMask);
        glDisable(GL_SCISSOR_TEST);
        target.Resolve();
        ++camera->DrawnCount;
    }
}

// Draws a texture over the bound frame buffer. The three vertices have no attributes, hence the
// empty vertex array: the vertex shader places them itself. Blending is the caller's choice.
void DrawComposite(GLuint texture, float strength)
{
    glUseProgram(state.Composite);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(state.CompositePicture, 0);
    glUniform1f(state.CompositeStrength, strength);
    glBindVertexArray(state.EmptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++state.DrawCalls;
}

// The greyed picture, then the kept objects over it, into the target.
void FinishGreyOut()
{
    if (!state.GreyPending)
    {
        return;
    }
    state.GreyPending = false;
    glBindFramebuffer(GL_FRAMEBUFFER, state.Target);
    glViewport(0, 0, state.Width, state.Height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // The greyed picture replaces what the target held, so blending is off; the kept objects then
    // go over it by their alpha, with a strength of 0.
    DrawComposite(state.Picture->Id(), state.GreyStrength);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawComposite(state.Overlay->Id(), 0);
    glDisable(GL_BLEND);
}

} // namespace

unsigned RenderSystem::ContextGeneration()
{
    return contextGeneration;
}

// Drops a running renderer first, then builds everything for the current context. Sizes below 1
// become 1. On failure it returns false with the reason in `error`, and Ready stays false.
bool RenderSystem::Initialise(int width, int height, unsigned frameBuffer, std::string& error)
{
    Shutdown();
    ++contextGeneration;
    state.Width = std::max(width, 1);
    state.Height = std::max(height, 1);
    state.Target = frameBuffer;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Four samples, or as many as the driver allows: a limit of 2 gives 2, one of 16 gives 4.
    state.Samples = std::clamp(4, 1, std::max(maxSamples, 1));
    if (!BuildPrograms(error))
    {
        error = "cannot build the renderer's shaders: " + error;
        return false;
    }
    state.SceneColor = MultisampledBuffer(GL_RGBA8);
    state.SceneDepth = MultisampledBuffer(GL_DEPTH24_STENCIL8);
    glGenFramebuffers(1, &state.SceneFrameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, state.SceneFrameBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, state.SceneColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, state.SceneDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    {
        error = "cannot create the multisampled scene target";
        return false;
    }
    glGenBuffers(1, &state.InstanceBuffer);
    glGenBuffers(1, &state.ParticleBuffer);

    glGenVertexArrays(1, &state.UiVertexArray);
    glGenBuffers(1, &state.UiVertexBuffer);
    glGenBuffers(1, &state.UiIndexBuffer);
    // The vertex array remembers the index buffer and the attribute pointers set while it is
    // bound. Unbinding it at the end keeps later index buffers out of it.
    glBindVertexArray(state.UiVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, state.UiVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state.UiIndexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, Uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, Color)));
    glGenVertexArrays(1, &state.EmptyVertexArray);
    glBindVertexArray(0);

    state.BlobQuad = std::make_unique<Mesh>(Shapes::Plane({2, 2}));
    state.ParticleQuad = std::make_unique<Mesh>(Shapes::Quad({1, 1}));
    const uint8_t white[4] = {255, 255, 255, 255};
    state.White = Texture::FromPixels(1, 1, white, false);
    Texture::RegisterLoader();
    glBindFramebuffer(GL_FRAMEBUFFER, state.Target);
    state.Ready = true;
    return true;
}

void RenderSystem::DrawScene()
{
    GatherScene();
    DrawGathered();
}

// Returns 0 when not ready. The lists hold plain pointers into the scenes, so DrawGathered must
// come before anything they point to is destroyed.
uint64_t RenderSystem::GatherScene()
{
    // The count runs on through DrawGathered and DrawUi.
    state.DrawCalls = 0;
    if (!state.Ready)
    {
        return 0;
    }
    Gather();
    return SceneDigest();
}

// Vertices go in as raw bytes, so UiVertex must have no padding. A texture counts by pointer and
// by version, as it can change while the pointer stays.
uint64_t RenderSystem::Digest(const UiDrawList& list)
{
    engine::Digest digest;
    digest.AddBytes(list.Vertices.data(), list.Vertices.size() * sizeof(UiVertex));
    digest.AddBytes(list.Indices.data(), list.Indices.size() * sizeof(uint32_t));
    for (const UiDrawCommand& command : list.Commands)
    {
        digest.Add(command.Source.get());
        digest.Add(command.Source ? command.Source->Version() : 0);
        digest.Add(command.Clip.Enabled);
        digest.Add(command.Clip.Min);
        digest.Add(command.Clip.Max);
        digest.Add(command.SceneGreyOut);
        digest.Add(command.FirstIndex);
        digest.Add(command.IndexCount);
    }
    return digest.Value();
}

// Without a grey-out the picture is in the target on return; with one it waits for DrawUi or
// ReadPixels, so one of them must follow even when there is no UI.
void RenderSystem::DrawGathered()
{
    if (!state.Ready)
    {
        return;
    }
    state.GreyPending = false;
    for (Item& item : state.Items)
    {
        CompleteInstance(item.Data);
        // The middle of the local bounds, moved to the world. It must be ready before the first
        // pass, which measures depth from it.
        item.Center = TransformPoint(item.Data, (item.Shape->BoundsMin() + item.Shape->BoundsMax()) * 0.5f);
    }
    for (ShadowItem& shadow : state.Shadows)
    {
        CompleteInstance(shadow.Data);
    }
    DrawTextureCameras();

    const glm::ivec2 size(state.Width, state.Height);
    const bool greyOut = state.GreyStrength > 0;
    glBindFramebuffer(GL_FRAMEBUFFER, state.SceneFrameBuffer);
    // Whatever the first camera leaves uncleared starts black, not as the last frame left it.
    const auto first = std::find_if(state.Cameras.begin(), state.Cameras.end(), [](Camera* c) { return !c->Target; });
    if (first == state.Cameras.end() || (*first)->Clear != ClearMode::Color ||
        glm::clamp((*first)->Viewport, 0.0f, 1.0f) != glm::vec4(0, 0, 1, 1))
    {
        glViewport(0, 0, state.Width, state.Height);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : state.Cameras)
    {
        if (camera->Target)
        {
            continue;
        }
        SetViewport(*camera, size);
        Clear(*camera, false);
        Begin3D(false);
        // The kept layers are left out of the picture that turns grey. With a culling mask of 7
        // and KeepLayers of 4, this pass draws layers 0 and 1, the overlay pass layer 2.
        const uint32_t mask = greyOut ? camera->CullingMask & ~state.KeepLayers : camera->CullingMask;
        DrawPass(MakeView(*camera, false), mask);
        ++camera->DrawnCount;
    }
    // The scissor also cuts blits, so it must be off before Resolve.
    glDisable(GL_SCISSOR_TEST);

    if (!greyOut)
    {
        Resolve(state.SceneFrameBuffer, state.Target);
        glBindFramebuffer(GL_FRAMEBUFFER, state.Target);
        return;
    }
    EnsureGreyOutTargets();
    Resolve(state.SceneFrameBuffer, state.PictureFrameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, state.OverlayFrameBuffer);
    glViewport(0, 0, state.Width, state.Height);
    // Transparent, so that only the kept objects cover the grey picture later. Depth is not
    // cleared: it is the scene's, against which they are still tested.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    for (Camera* camera : state.Cameras)
    {
        const uint32_t mask = camera->CullingMask & state.KeepLayers;
        if (camera->Target || !mask)
        {
            continue;
        }
        SetViewport(*camera, size);
        Begin3D(false);
        DrawPass(MakeView(*camera, false), mask);
    }
    glDisable(GL_SCISSOR_TEST);
    Resolve(state.OverlayFrameBuffer, state.OverlayResolveFrameBuffer);
    state.GreyPending = true;
    glBindFramebuffer(GL_FRAMEBUFFER, state.Target);
}

// A command marked SceneGreyOut draws nothing but divides the list: what comes before it is greyed
// with the scene, what follows is not. Without a mark the whole UI goes over the grey-out; with no
// grey-out pending, marks are skipped.
void RenderSystem::DrawUi(const UiDrawList& list)
{
    if (!state.Ready)
    {
        return;
    }
    const auto& commands = list.Commands;
    size_t greyAt = commands.size();
    if (state.GreyPending)
    {
        const auto marked =
            std::find_if(commands.begin(), commands.end(), [](const UiDrawCommand& c) { return c.SceneGreyOut; });
        greyAt = static_cast<size_t>(marked - commands.begin());
        if (greyAt == commands.size())
        {
            FinishGreyOut();
        }
    }
    // Even with nothing to draw, a pending grey-out must reach the target.
    if (commands.empty() || list.Indices.empty())
    {
        FinishGreyOut();
        return;
    }
    // Bound before the index upload, because the index buffer binding belongs to the vertex array:
    // with another one bound, the upload would go into that one's buffer.
    glBindVertexArray(state.UiVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, state.UiVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices.size() * sizeof(UiVertex)),
                 list.Vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices.size() * sizeof(uint32_t)),
                 list.Indices.data(), GL_STREAM_DRAW);

    // The UI before a grey-out mark goes under the grey-out, into the picture that is greyed.
    const auto begin = [&](GLuint frameBuffer)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glViewport(0, 0, state.Width, state.Height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(state.Ui);
        glUniform2f(state.UiScreen, float(state.Width), float(state.Height));
        glUniform1i(state.UiMap, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(state.UiVertexArray);
    };
    begin(greyAt < commands.size() ? state.PictureFrameBuffer : state.Target);
    for (size_t i = 0; i < commands.size(); ++i)
    {
        const UiDrawCommand& command = commands[i];
        if (i == greyAt)
        {
            glDisable(GL_SCISSOR_TEST);
            FinishGreyOut();
            // FinishGreyOut leaves its own program, vertex array and blending behind, so the UI's
            // state is set again.
            begin(state.Target);
            continue;
        }
        // Ranges that run past the indices are dropped: first 297 with count 6 needs 303 and does
        // not fit a list of 300.
        if (command.SceneGreyOut || command.IndexCount == 0 ||
            static_cast<size_t>(command.FirstIndex) + command.IndexCount > list.Indices.size())
        {
            continue;
        }
        if (command.Clip.Enabled)
        {
            const int x0 = static_cast<int>(std::floor(command.Clip.Min.x));
            const int x1 = static_cast<int>(std::ceil(command.Clip.Max.x));
            const int y0 = static_cast<int>(std::floor(command.Clip.Min.y));
            const int y1 = static_cast<int>(std::ceil(command.Clip.Max.y));
            glEnable(GL_SCISSOR_TEST);
            // UI rows count from the top, the scissor's from the bottom. On a screen 100 high, a
            // clip from 10.4 to 30.2 widens to rows 10 to 31, so the scissor starts at 69 with
            // height 21. An inverted clip becomes empty, as OpenGL refuses negative sizes.
            glScissor(x0, state.Height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
        }
        else
        {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, command.Source ? command.Source->Id() : state.White->Id());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(command.FirstIndex) * sizeof(uint32_t)));
        ++state.DrawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Returns RGBA bytes, top row first. A pending grey-out is finished before reading, so a scene
// without UI comes back complete. Needs a running renderer with its context current.
std::vector<uint8_t> RenderSystem::ReadPixels()
{
    FinishGreyOut();
    const int width = state.Width;
    const int height = state.Height;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, state.Target);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // OpenGL's rows run bottom up.
    const size_t row = static_cast<size_t>(width) * 4;
    // Swaps rows from both ends inwards; with a height of 5 that is 0 with 4 and 1 with 3, and the
    // middle one stays.
    for (int y = 0; y < height / 2; ++y)
    {
        std::swap_ranges(rgba.begin() + static_cast<long>(y * row), rgba.begin() + static_cast<long>((y + 1) * row),
                         rgba.begin() + static_cast<long>((height - 1 - y) * row));
    }
    return rgba;
}

int RenderSystem::DrawCalls()
{
    return state.DrawCalls;
}

glm::ivec2 RenderSystem::ScreenSize()
{
    if (state.Ready)
    {
        return {state.Width, state.Height};
    }
    return {Screen::Width(), Screen::Height()};
}

// The context that made the GPU objects must still be current. Those never made have the name 0,
// which OpenGL's delete calls ignore, so the grey-out's targets need no test.
void RenderSystem::Shutdown()
{
    if (!state.Ready)
    {
        return;
    }
    for (SurfaceProgram& program : state.Surfaces)
    {
        if (program.Id)
        {
            glDeleteProgram(program.Id);
        }
    }
    for (ParticleProgram& program : state.Particles)
    {
        glDeleteProgram(program.Id);
    }
    glDeleteProgram(state.Blob);
    glDeleteProgram(state.Ui);
    glDeleteProgram(state.Composite);
    const GLuint frameBuffers[] = {state.SceneFrameBuffer, state.OverlayFrameBuffer, state.PictureFrameBuffer,
                                   state.OverlayResolveFrameBuffer};
    glDeleteFramebuffers(4, frameBuffers);
    const GLuint renderBuffers[] = {state.SceneColor, state.SceneDepth, state.OverlayColor};
    glDeleteRenderbuffers(3, renderBuffers);
    const GLuint buffers[] = {state.InstanceBuffer, state.ParticleBuffer, state.UiVertexBuffer, state.UiIndexBuffer};
    glDeleteBuffers(4, buffers);
    const GLuint arrays[] = {state.UiVertexArray, state.EmptyVertexArray};
    glDeleteVertexArrays(2, arrays);
    // Also destroys the renderer's own meshes, lets go of its textures and clears Ready, so
    // another call does nothing.
    state = State();
}

} // namespace engine
