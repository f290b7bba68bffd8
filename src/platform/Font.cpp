// Font faces on SDL_ttf: one open face per pixel size, all reading the same bytes in memory.
#include "platform/Font.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform
{

// Owns one SDL_ttf handle and closes it on destruction, so erasing an entry from _faces is all it
// takes to release a size.
struct Font::Face
{
    TTF_Font* Handle = nullptr;
    ~Face()
    {
        if (Handle)
        {
            TTF_CloseFont(Handle);
        }
    }
};

std::unique_ptr<Font> Font::Open(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = "cannot read the font " + path;
        return nullptr;
    }
    // The constructor is private, which rules out make_unique. From here on an early return
    // destroys the half-built font, and _started tells the destructor whether there is a TTF_Init
    // to undo.
    std::unique_ptr<Font> font(new Font());
    font->_file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // SDL_ttf counts its starts, so each font pairs one TTF_Init with one TTF_Quit and several
    // fonts can be alive together.
    if (TTF_Init() != 0)
    {
        error = std::string("cannot start the font rasteriser: ") + TTF_GetError();
        return nullptr;
    }
    font->_started = true;
    // Opening one size proves that the bytes are a font before anyone relies on it.
    if (!font->At(16))
    {
        error = "not a font: " + path;
        return nullptr;
    }
    return font;
}

std::string Font::FindSystemFont(std::string_view name)
{
    // Where Debian's font packages put their files; M PLUS 2 comes from fonts-mplus.
    static const char* const folders[] = {"/usr/share/fonts/opentype/mplus", "/usr/share/fonts/opentype",
                                          "/usr/share/fonts/truetype", "/usr/local/share/fonts"};
    for (const char* folder : folders)
    {
        for (const char* extension : {".otf", ".ttf"})
        {
            std::filesystem::path file = std::filesystem::path(folder) / (std::string(name) + extension);
            // The error_code overload makes a missing folder count as no match instead of
            // throwing.
            std::error_code ignored;
            if (std::filesystem::is_regular_file(file, ignored))
            {
                return file.string();
            }
        }
    }
    return {};
}

Font::~Font()
{
    // Members are destroyed only after this body has run, so the faces are closed by hand here,
    // before TTF_Quit shuts the library down.
    _faces.clear();
    if (_started)
    {
        TTF_Quit();
    }
}

// The returned pointer belongs to _faces and holds only until a later call evicts that size, so
// callers fetch it anew each time. A size that fails to open returns null and is not remembered.
Font::Face* Font::At(int pixelSize)
{
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto found = _faces.find(pixelSize);
    if (found != _faces.end())
    {
        return found->second.get();
    }
    // The stream reads _file in place without copying, so those bytes must not move or change
    // while a face is open.
    SDL_RWops* stream = SDL_RWFromConstMem(_file.data(), static_cast<int>(_file.size()));
    // The 1 hands the stream over to SDL_ttf, which closes it with the font or when opening fails.
    TTF_Font* handle = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
    if (!handle)
    {
        return nullptr;
    }
    // Light hinting keeps stems sharp without bending the outlines of the rounded face.
    TTF_SetFontHinting(handle, TTF_HINTING_LIGHT);
    auto face = std::make_unique<Face>();
    face->Handle = handle;
    // A long session of auto-sized labels must not keep a face for every size it ever tried.
    if (_faces.size() >= 48)
    {
        // The map is ordered by size, so this drops the smallest size, not the oldest: with 10 to
        // 57 open, asking for 60 closes 10. Erasing before the insert keeps the new face from
        // being its own victim.
        _faces.erase(_faces.begin());
    }
    return _faces.emplace(pixelSize, std::move(face)).first->second.get();
}

Font::LineMetrics Font::Line(int pixelSize)
{
    Face* face = At(pixelSize);
    if (!face)
    {
        return {};
    }
    // SDL_ttf gives the descent as a negative number below the baseline; -9 becomes 9 here.
    return {TTF_FontAscent(face->Handle), -TTF_FontDescent(face->Handle), TTF_FontLineSkip(face->Handle)};
}

bool Font::HasGlyph(char32_t code)
{
    // Whether a glyph exists does not depend on the size, so this uses the one Open has already
    // tried.
    Face* face = At(16);
    return face && TTF_GlyphIsProvided32(face->Handle, code) != 0;
}

int Font::Advance(char32_t code, int pixelSize)
{
    // The key holds the size as asked, before At clamps it.
    const auto key = std::make_pair(code, pixelSize);
    if (auto found = _advances.find(key); found != _advances.end())
    {
        return found->second;
    }
    Face* face = At(pixelSize);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!face || TTF_GlyphMetrics32(face->Handle, code, &minX, &maxX, &minY, &maxY, &advance) != 0)
    {
        // A failure is cached as 0 too, so it is not measured again until the cache is emptied.
        advance = 0;
    }
    if (_advances.size() > 65536)
    {
        _advances.clear();
    }
    _advances.emplace(key, advance);
    return advance;
}

Font::Bitmap Font::Rasterise(char32_t code, int pixelSize)
{
    Bitmap bitmap;
    Face* face = At(pixelSize);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!face || TTF_GlyphMetrics32(face->Handle, code, &minX, &maxX, &minY, &maxY, &advance) != 0)
    {
        return bitmap;
    }
    // Blended rendering puts the coverage into alpha, so the colour itself does not matter.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face->Handle, code, white);
    if (!rendered)
    {
        return bitmap;
    }
    // This fixes the pixel layout: alpha sits in the top 8 bits of each 32-bit pixel, which the
    // shift in alphaAt relies on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface)
    {
        return bitmap;
    }
    SDL_LockSurface(surface);
    auto alphaAt = [&](int x, int y)
    {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<ptrdiff_t>(y) * surface->pitch);
        return static_cast<uint8_t>(row[x] >> 24);
    };
    // The box starts inside out, so the first inked pixel sets all four edges. Without ink x1
    // stays -1 and the bitmap stays empty. Ink in columns 2 to 7 gives a width of 6.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y)
    {
        for (int x = 0; x < surface->w; ++x)
        {
            if (alphaAt(x, y) != 0)
            {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 >= x0)
    {
        bitmap.Width = x1 - x0 + 1;
        bitmap.Height = y1 - y0 + 1;
        // The rendered cell starts at the pen, or further left when the ink reaches behind it; its top row
        // is the font's ascent above the baseline.
        bitmap.Left = x0 + std::min(0, minX);
        // With an ascent of 30 and the first ink in row 8, Top is 22.
        bitmap.Top = TTF_FontAscent(face->Handle) - y0;
        bitmap.Coverage.resize(static_cast<size_t>(bitmap.Width) * bitmap.Height);
        for (int y = 0; y < bitmap.Height; ++y)
        {
            for (int x = 0; x < bitmap.Width; ++x)
            {
                bitmap.Coverage[static_cast<size_t>(y) * bitmap.Width + x] = alphaAt(x0 + x, y0 + y);
            }
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return bitmap;
}

} // namespace platform
