// A font face read from a file and rasterised by the platform's text library, one whole pixel size at a time.
//
// Sizes are pixels per em on the screen. A glyph comes back as a coverage bitmap cropped to its ink, placed
// against the pen position on the baseline, so the caller can pack it into an atlas of its own.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{

class Font
{
public:
    // Null with `error` set when the file cannot be read as a font.
    static std::unique_ptr<Font> Open(const std::string& path, std::string& error);
    // The file of a font by name ("Mplus2-ExtraBold"): the system's font folders, or empty.
    static std::string FindSystemFont(std::string_view name);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // Pixels; Ascent above the baseline, Descent below it (positive), LineSkip from one baseline to the next.
    struct LineMetrics
    {
        int Ascent = 0;
        int Descent = 0;
        int LineSkip = 0;
    };
    LineMetrics Line(int pixelSize);
    bool HasGlyph(char32_t code);
    // Horizontal advance of the pen in pixels.
    int Advance(char32_t code, int pixelSize);

    struct Bitmap
    {
        int Width = 0;
        int Height = 0;
        // Left: from the pen to the first column; Top: from the baseline up to the first row.
        int Left = 0;
        int Top = 0;
        // Coverage 0-255, rows top first; empty for a glyph without ink (a space).
        std::vector<uint8_t> Coverage;
    };
    Bitmap Rasterise(char32_t code, int pixelSize);

private:
    struct Face;
    Font() = default;
    Face* At(int pixelSize);

    // The whole file stays in memory: every size's face reads from it.
    std::vector<uint8_t> _file;
    std::map<int, std::unique_ptr<Face>> _faces;
    std::map<std::pair<char32_t, int>, int> _advances;
    bool _started = false;
};

} // namespace platform
