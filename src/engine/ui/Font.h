// A typeface that labels use, by name ("Mplus2-ExtraBold"), shared by every label that names it.
//
// Faces are looked up under the asset root's Fonts/ first, then among the system's fonts. The default is the
// game's UI face, M PLUS 2 ExtraBold, which covers Latin and Japanese.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform
{
class Font;
}

namespace engine
{

class Font
{
public:
    static constexpr std::string_view DefaultName = "Mplus2-ExtraBold";
    // Null, with an error logged once, when no file of that name can be read.
    static std::shared_ptr<Font> Named(std::string_view name);
    static std::shared_ptr<Font> Default() { return Named(DefaultName); }

    explicit Font(std::unique_ptr<platform::Font> face, std::string name, int id);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return _name; }
    // Distinguishes faces in the glyph atlas.
    int Id() const { return _id; }
    platform::Font& Face() const { return *_face; }

private:
    std::unique_ptr<platform::Font> _face;
    std::string _name;
    int _id;
};

} // namespace engine
