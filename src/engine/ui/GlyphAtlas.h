// The UI's shared texture: rasterised glyphs of every face and size, plus a white patch that shapes draw with,
// so that panels, buttons and their text merge into one draw command.
//
// Pages are 1024 pixels square and made on demand; glyphs are added while the draw list is built and reach
// the GPU in Upload, which the UI calls once at the end of each list. When the pages outgrow the budget the
// atlas starts over at the beginning of the next list. Needs a current OpenGL context.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine
{

class Font;
class Texture;

enum class GlyphLook : uint8_t
{
    Plain,
    // Grown by Radius pixels: the outline drawn behind the plain glyph.
    Grown,
    // Blurred by Radius pixels: a soft shadow.
    Blurred,
};

struct AtlasGlyph
{
    std::shared_ptr<Texture> Page;
    glm::vec2 UvMin{0};
    glm::vec2 UvMax{0};
    // Pixels: from the pen to the bitmap's left edge, and from the baseline up to its top edge.
    glm::ivec2 Offset{0};
    glm::ivec2 Size{0};
};

class GlyphAtlas
{
public:
    static GlyphAtlas& I();

    // Null for a glyph without ink.
    const AtlasGlyph* Find(Font& font, char32_t code, int pixelSize, GlyphLook look = GlyphLook::Plain, int radius = 0);
    // The white patch, for untextured shapes.
    const std::shared_ptr<Texture>& WhitePage();
    glm::vec2 WhiteUv() const { return glm::vec2(8.0f / PageSize); }

    // Called before and after the UI fills a draw list.
    void BeginList();
    void Upload();
    // Drops every page (the GL context is going away).
    void Clear();
    int PageCount() const { return static_cast<int>(_pages.size()); }

    static constexpr int PageSize = 1024;

private:
    struct Page
    {
        std::shared_ptr<engine::Texture> Picture;
        std::vector<uint8_t> Pixels;
        int ShelfX = 0;
        int ShelfY = 0;
        int ShelfHeight = 0;
        int DirtyMin = PageSize;
        int DirtyMax = 0;
    };
    struct Key
    {
        int Font;
        char32_t Code;
        int Size;
        GlyphLook Look;
        int Radius;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key& key) const
        {
            size_t h = std::hash<uint64_t>()((uint64_t(key.Code) << 32) ^ uint64_t(key.Size) << 8 ^ uint64_t(key.Font));
            return h ^ (std::hash<int>()(key.Radius * 4 + static_cast<int>(key.Look)) << 1);
        }
    };

    Page& NewPage();
    bool Place(int width, int height, int& page, glm::ivec2& at);

    std::vector<Page> _pages;
    std::unordered_map<Key, std::unique_ptr<AtlasGlyph>, KeyHash> _glyphs;
    static constexpr int MaxPages = 4;
};

} // namespace engine
