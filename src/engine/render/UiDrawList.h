// What the UI hands the renderer each frame: textured, coloured triangles in screen pixels, in drawing
// order, with scissor rectangles for masks. The renderer batches runs that share a texture and a clip.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine
{

class Texture;

struct UiVertex
{
    // Screen pixels, origin top left.
    glm::vec2 Position;
    glm::vec2 Uv;
    // Straight (not premultiplied) colour, 0-255.
    glm::u8vec4 Color;
};

// A clip rectangle in screen pixels, origin top left; an empty optional means no clip.
struct UiClip
{
    glm::vec2 Min{0};
    glm::vec2 Max{0};
    bool Enabled = false;
};

struct UiDrawCommand
{
    // Null draws with plain white (the vertex colour alone).
    std::shared_ptr<Texture> Source;
    UiClip Clip;
    // Draws the grey-out of the 3D scene here instead of triangles (see RenderSystem).
    bool SceneGreyOut = false;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
};

class UiDrawList
{
public:
    void Clear()
    {
        Vertices.clear();
        Indices.clear();
        Commands.clear();
    }

    // Appends triangles (indices relative to the given vertices); merges with the previous command when
    // texture and clip are the same.
    void Add(const std::shared_ptr<Texture>& texture, const UiClip& clip, const UiVertex* vertices, size_t vertexCount,
             const uint32_t* indices, size_t indexCount)
    {
        const uint32_t base = static_cast<uint32_t>(Vertices.size());
        Vertices.insert(Vertices.end(), vertices, vertices + vertexCount);
        if (Commands.empty() || Commands.back().Source != texture || Commands.back().SceneGreyOut ||
            !SameClip(Commands.back().Clip, clip))
        {
            Commands.push_back({texture, clip, false, static_cast<uint32_t>(Indices.size()), 0});
        }
        const size_t at = Indices.size();
        Indices.resize(at + indexCount);
        uint32_t* const out = Indices.data() + at;
        for (size_t i = 0; i < indexCount; ++i)
        {
            out[i] = base + indices[i];
        }
        Commands.back().IndexCount += static_cast<uint32_t>(indexCount);
    }

    // An axis-aligned quad: min and max corners, and the texture coordinates at those corners.
    void AddQuad(const std::shared_ptr<Texture>& texture, const UiClip& clip, glm::vec2 min, glm::vec2 max,
                 glm::vec2 uvMin, glm::vec2 uvMax, glm::u8vec4 color)
    {
        const UiVertex quad[4] = {{min, uvMin, color},
                                  {{max.x, min.y}, {uvMax.x, uvMin.y}, color},
                                  {max, uvMax, color},
                                  {{min.x, max.y}, {uvMin.x, uvMax.y}, color}};
        const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
        Add(texture, clip, quad, 4, indices, 6);
    }

    std::vector<UiVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<UiDrawCommand> Commands;

private:
    static bool SameClip(const UiClip& a, const UiClip& b)
    {
        return a.Enabled == b.Enabled && (!a.Enabled || (a.Min == b.Min && a.Max == b.Max));
    }
};

} // namespace engine
