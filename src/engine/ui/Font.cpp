/*
 * Finds a typeface by name, first among the game's own files and then the system's, and keeps the
 * result, found or missing, in a table that lasts for the run.
 */
#include "engine/ui/Font.h"

#include <map>

#include "engine/Log.h"
#include "engine/scene/Resources.h"
#include "platform/Font.h"

namespace engine
{

std::shared_ptr<Font> Font::Named(std::string_view name)
{
    // A missing face stays missing for the run: one error line, not one per label per frame.
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> faces;
    if (auto found = faces.find(name); found != faces.end())
    {
        return found->second;
    }
    std::string path = Resources::FindFile("Fonts/" + std::string(name), {".otf", ".ttf"}).string();
    if (path.empty())
    {
        path = platform::Font::FindSystemFont(name);
    }
    std::shared_ptr<Font> font;
    std::string error = "no font file named " + std::string(name);
    if (!path.empty())
    {
        if (auto face = platform::Font::Open(path, error))
        {
            // The id is the table's size before this name is added. Entries are never removed, so
            // ids don't repeat, though a missing face uses up a number: after one found and one
            // missing, the next gets 2.
            font = std::make_shared<Font>(std::move(face), std::string(name), static_cast<int>(faces.size()));
        }
    }
    if (!font)
    {
        Log::Error(error);
    }
    faces.emplace(std::string(name), font);
    return font;
}

Font::Font(std::unique_ptr<platform::Font> face, std::string name, int id)
    : _face(std::move(face))
    , _name(std::move(name))
    , _id(id)
{
}

Font::~Font() = default;

} // namespace engine
