/*
 * Turns characters into textured rectangles on shared pages, doing the costly work once per
 * combination of face, character, size, look and radius. Find rasterises a glyph, grows or blurs
 * it if asked, has Place reserve room, and writes the result into the page's copy in memory. The
 * texture gets those pixels only in Upload, which sends the rows marked dirty since the last one.
 * BeginList may empty the whole atlas, so it has to come before the first Find of a list.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "platform/Font.h"

namespace engine
{
namespace
{
// One pixel of empty border around every glyph keeps filtering from picking up a neighbour.
constexpr int kGap = 1;

struct Coverage
{
    int Width = 0;
    int Height = 0;
    std::vector<float> Values;
    // Reads outside the bitmap count as empty, so Grow and Blur can slide their windows past its
    // edges.
    float At(int x, int y) const
    {
        return x < 0 || y < 0 || x >= Width || y >= Height ? 0.0f : Values[static_cast<size_t>(y) * Width + x];
    }
};

// Each pixel takes the strongest coverage within `radius`, softened over the last pixel of the disc.
Coverage Grow(const Coverage& in, int radius)
{
    Coverage out{in.Width + 2 * radius, in.Height + 2 * radius, {}};
    out.Values.assign(static_cast<size_t>(out.Width) * out.Height, 0.0f);
    const float reach = static_cast<float>(radius) + 0.5f;
    for (int y = 0; y < out.Height; ++y)
    {
        for (int x = 0; x < out.Width; ++x)
        {
            float best = 0;
            for (int dy = -radius; dy <= radius; ++dy)
            {
                for (int dx = -radius; dx <= radius; ++dx)
                {
                    // With radius 2 the reach is 2.5: a pixel at distance 1 counts fully, one at
                    // distance 2 by half, and the corner at 2.83 not at all.
                    const float weight = std::clamp(reach - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
                    if (weight > 0)
                    {
                        // The output has `radius` extra pixels on each side, so its pixel x lies
                        // over input pixel x - radius.
                        best = std::max(best, in.At(x - radius + dx, y - radius + dy) * weight);
                    }
                }
            }
            out.Values[static_cast<size_t>(y) * out.Width + x] = best;
        }
    }
    return out;
}

// A separable Gaussian whose reach is `radius` pixels.
Coverage Blur(const Coverage& in, int radius)
{
    // The kernel ends at two sigma; the lower bound keeps the division below valid for a radius of
    // 0.
    const float sigma = std::max(0.5f, static_cast<float>(radius) / 2.0f);
    std::vector<float> kernel(static_cast<size_t>(2 * radius + 1));
    float total = 0;
    for (int i = -radius; i <= radius; ++i)
    {
        kernel[static_cast<size_t>(i + radius)] = std::exp(-float(i * i) / (2 * sigma * sigma));
        total += kernel[static_cast<size_t>(i + radius)];
    }
    // Weights that add up to 1 keep the inside of a wide solid area at full coverage.
    for (float& k : kernel)
    {
        k /= total;
    }
    // The first pass blurs and widens along x only, the second along y only. That takes two runs
    // of 2 * radius + 1 samples per pixel instead of a full square of them.
    Coverage wide{in.Width + 2 * radius, in.Height, {}};
    wide.Values.assign(static_cast<size_t>(wide.Width) * wide.Height, 0.0f);
    for (int y = 0; y < wide.Height; ++y)
    {
        for (int x = 0; x < wide.Width; ++x)
        {
            float sum = 0;
            for (int i = -radius; i <= radius; ++i)
            {
                sum += in.At(x - radius + i, y) * kernel[static_cast<size_t>(i + radius)];
            }
            wide.Values[static_cast<size_t>(y) * wide.Width + x] = sum;
        }
    }
    Coverage out{wide.Width, in.Height + 2 * radius, {}};
    out.Values.assign(static_cast<size_t>(out.Width) * out.Height, 0.0f);
    for (int y = 0; y < out.Height; ++y)
    {
        for (int x = 0; x < out.Width; ++x)
        {
            float sum = 0;
            for (int i = -radius; i <= radius; ++i)
            {
                sum += wide.At(x, y - radius + i) * kernel[static_cast<size_t>(i + radius)];
            }
            out.Values[static_cast<size_t>(y) * out.Width + x] = sum;
        }
    }
    return out;
}
} // namespace

GlyphAtlas& GlyphAtlas::I()
{
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::Page& GlyphAtlas::NewPage()
{
    Page page;
    page.Pixels.assign(static_cast<size_t>(PageSize) * PageSize * 4, 0);
    // Glyphs are white; only their alpha varies, so the vertex colour tints them.
    for (size_t i = 0; i < page.Pixels.size(); i += 4)
    {
        page.Pixels[i] = page.Pixels[i + 1] = page.Pixels[i + 2] = 255;
    }
    if (_pages.empty())
    {
        // The white patch that shapes sample, at the start of the first shelf.
        for (int y = 0; y < 16; ++y)
        {
            for (int x = 0; x < 16; ++x)
            {
                page.Pixels[(static_cast<size_t>(y) * PageSize + x) * 4 + 3] = 255;
            }
        }
        // Glyphs start right of the patch at x 17, and the shelf counts as 16 high, so the next
        // one begins at y 17 or lower and can't overwrite the patch.
        page.ShelfX = 16 + kGap;
        page.ShelfHeight = 16;
    }
    page.Picture = Texture::FromPixels(PageSize, PageSize, page.Pixels.data(), true);
    _pages.push_back(std::move(page));
    return _pages.back();
}

// The reference points into the page list, so it holds only until a page is added or the atlas is
// cleared; copy the pointer to keep it.
const std::shared_ptr<Texture>& GlyphAtlas::WhitePage()
{
    if (_pages.empty())
    {
        NewPage();
    }
    return _pages.front().Picture;
}

// Packs glyphs left to right on shelves, trying the pages in order and adding one when none has
// room.
bool GlyphAtlas::Place(int width, int height, int& pageIndex, glm::ivec2& at)
{
    // Refusing what an empty page can't hold also ends the recursion below: whatever passes fits
    // on the page just added.
    if (width + kGap > PageSize || height + kGap > PageSize)
    {
        return false;
    }
    if (_pages.empty())
    {
        NewPage();
    }
    for (size_t i = 0; i < _pages.size(); ++i)
    {
        Page& page = _pages[i];
        if (page.ShelfX + width + kGap > PageSize)
        {
            // The shelf closes even if the glyph then turns out too tall for the page. The new
            // shelf is empty, so another failed try doesn't move it further down.
            page.ShelfY += page.ShelfHeight + kGap;
            page.ShelfX = 0;
            page.ShelfHeight = 0;
        }
        if (page.ShelfY + height + kGap > PageSize)
        {
            continue;
        }
        at = {page.ShelfX, page.ShelfY};
        page.ShelfX += width + kGap;
        page.ShelfHeight = std::max(page.ShelfHeight, height);
        pageIndex = static_cast<int>(i);
        return true;
    }
    NewPage();
    return Place(width, height, pageIndex, at);
}

const AtlasGlyph* GlyphAtlas::Find(Font& font, char32_t code, int pixelSize, GlyphLook look, int radius)
{
    // A plain glyph ignores the radius, so every request for it shares one key. The upper limit
    // bounds the cost of Grow, which rises with the square of the radius.
    radius = look == GlyphLook::Plain ? 0 : std::clamp(radius, 1, 32);
    const Key key{font.Id(), code, pixelSize, look, radius};
    if (auto found = _glyphs.find(key); found != _glyphs.end())
    {
        return found->second.get();
    }
    const platform::Font::Bitmap bitmap = font.Face().Rasterise(code, pixelSize);
    if (bitmap.Coverage.empty())
    {
        // Remembering the null saves rasterising a space again each time it is asked for.
        _glyphs.emplace(key, nullptr);
        return nullptr;
    }
    Coverage coverage{bitmap.Width, bitmap.Height, {}};
    coverage.Values.reserve(bitmap.Coverage.size());
    for (uint8_t value : bitmap.Coverage)
    {
        coverage.Values.push_back(static_cast<float>(value) / 255.0f);
    }
    if (look == GlyphLook::Grown)
    {
        coverage = Grow(coverage, radius);
    }
    else if (look == GlyphLook::Blurred)
    {
        coverage = Blur(coverage, radius);
    }
    int pageIndex = 0;
    glm::ivec2 at{0};
    if (!Place(coverage.Width, coverage.Height, pageIndex, at))
    {
        _glyphs.emplace(key, nullptr);
        return nullptr;
    }
    Page& page = _pages[static_cast<size_t>(pageIndex)];
    for (int y = 0; y < coverage.Height; ++y)
    {
        for (int x = 0; x < coverage.Width; ++x)
        {
            const float value = coverage.Values[static_cast<size_t>(y) * coverage.Width + x];
            page.Pixels[(static_cast<size_t>(at.y + y) * PageSize + at.x + x) * 4 + 3] =
                static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
        }
    }
    // The dirty rows are a half-open range covering every glyph added since the last upload: rows
    // 0 to 20 and 17 to 40 become 0 to 40.
    page.DirtyMin = std::min(page.DirtyMin, at.y);
    page.DirtyMax = std::max(page.DirtyMax, at.y + coverage.Height);

    auto glyph = std::make_unique<AtlasGlyph>();
    glyph->Page = page.Picture;
    glyph->UvMin = glm::vec2(at) / float(PageSize);
    glyph->UvMax = glm::vec2(at + glm::ivec2(coverage.Width, coverage.Height)) / float(PageSize);
    // Growing and blurring add `radius` pixels on each side, so the left edge moves left and the
    // top edge up: left 2 and top 20 with radius 3 become -1 and 23.
    glyph->Offset = {bitmap.Left - radius, bitmap.Top + radius};
    glyph->Size = {coverage.Width, coverage.Height};
    // Each glyph is allocated on its own, so the returned pointer survives later insertions and
    // ends only with Clear.
    return _glyphs.emplace(key, std::move(glyph)).first->second.get();
}

void GlyphAtlas::BeginList()
{
    // Past the budget, or with pages of an earlier drawing context, the atlas starts over: every label finds
    // its glyphs again from here, and the ones still shown are rasterised anew.
    if (_pages.size() > MaxPages || (!_pages.empty() && !_pages.front().Picture->IsCurrent()))
    {
        // Glyphs already handed out for a list would dangle if this happened while it is being
        // filled. A fifth page is therefore still used to the end of its list and dropped at the
        // start of the next.
        Clear();
    }
}

void GlyphAtlas::Upload()
{
    for (Page& page : _pages)
    {
        if (page.DirtyMax > page.DirtyMin)
        {
            page.Picture->Update(0, page.DirtyMin, PageSize, page.DirtyMax - page.DirtyMin,
                                 page.Pixels.data() + static_cast<size_t>(page.DirtyMin) * PageSize * 4);
            // The minimum above the maximum marks an empty range, which the next glyph's min and
            // max replace with its own rows.
            page.DirtyMin = PageSize;
            page.DirtyMax = 0;
        }
    }
}

void GlyphAtlas::Clear()
{
    _glyphs.clear();
    _pages.clear();
}

} // namespace engine
