/*
 * Plays the real game through a test driver and saves pictures of it. A session is opened first,
 * then brought to a state by taps, a chosen stage or an invented board, and then captured as a
 * single shot, a strip of moments or a colour-vision comparison. Steps that cannot be carried out
 * throw Unreached, so a script stops there instead of saving a wrong picture. The free functions
 * at the end work on plain RGBA images and need no session.
 */
#include "gallery/Gallery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include <unistd.h>

#include "data/models/DBModel.h"
#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/StageService.h"
#include "support/MasterCache.h"

namespace gallery
{

// The process id in the folder name keeps sessions of different processes apart. Leftovers under
// the same name are removed first, so the game starts without old data; the output folder keeps
// its contents.
Session::Session(Screen screen, std::filesystem::path output)
    : _screen(std::move(screen))
    , _output(std::move(output))
    , _folder(std::filesystem::temp_directory_path() / ("tessary-gallery-" + std::to_string(::getpid())))
{
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    std::filesystem::create_directories(_output);
}

Session::~Session()
{
    // The game goes first, as its data lies in the folder deleted next.
    _driver.reset();
    std::filesystem::remove_all(_folder);
}

void Session::Open(bool consentRegion, bool boot)
{
    // The time zone has to be set before the driver starts the game. It applies to the whole
    // process and stays set afterwards.
    if (consentRegion)
    {
        ::setenv("TZ", "Europe/Berlin", 1);
    }
    std::vector<std::string> arguments{"--data-dir", (_folder / "data").string(), "--size",
                                       std::to_string(_screen.Width) + "x" + std::to_string(_screen.Height)};
    if (!_screen.SafeArea.empty())
    {
        arguments.insert(arguments.end(), {"--safe-area", _screen.SafeArea});
    }
    _driver = std::make_unique<testing_support::Driver>(arguments);
    if (!_driver->Started())
    {
        throw Unreached("the game did not start: " + _driver->Error());
    }
    // Without this the caller gets the game right after its start and can picture the boot itself.
    if (boot)
    {
        WaitFor([] { return engine::World::I().FindScene("InGame") != nullptr; }, "the stage scene after the boot");
        WaitForBoard(true);
    }
}

// Tests before each frame, so a condition that already holds costs no frame, and once more after
// the last. The condition is asked again after it came true, so it should have no side effects.
void Session::WaitFor(const std::function<bool()>& done, const std::string& what, int frames)
{
    for (int i = 0; i < frames && !done(); ++i)
    {
        _driver->Frames(1);
    }
    if (!done())
    {
        throw Unreached("never came: " + what);
    }
}

// Also finds controls that lie off the screen, which Tap would pass over.
bool Session::HasControl(const std::string& name)
{
    const std::vector<testing_support::Driver::Control> controls = _driver->Controls();
    return std::any_of(controls.begin(), controls.end(), [&name](const auto& control) { return control.Name == name; });
}

// nth counts from 0 among the controls that match and have their centre on the screen.
void Session::Tap(const std::string& name, int nth)
{
    // Of the ones that lie on the screen now, when pages hold controls of the same name.
    for (const testing_support::Driver::Control& control : _driver->Controls())
    {
        const glm::vec2 centre = control.Bounds.Center();
        // The countdown stands last in the condition, so it moves only for a match. With nth 1 the
        // first match lowers it to 0 and the second is tapped.
        if (control.Name == name && centre.x > 0 && centre.x < static_cast<float>(_screen.Width) && centre.y > 0 &&
            centre.y < static_cast<float>(_screen.Height) && nth-- == 0)
        {
            _driver->TapAt(centre.x, centre.y);
            return;
        }
    }
    throw Unreached("no tap reaches " + name);
}

void Session::TapContainer(int index)
{
    if (!_driver->TapContainer(index))
    {
        throw Unreached("no container " + std::to_string(index));
    }
}

void Session::GoToStage(int stage, bool special, bool popupsAllowed)
{
    // A reference to the row itself, so the changes below are what gets saved.
    data::player::PlayerInfoDTO& info = *data::DBModel::I().Player.PlayerInfo.Value();
    // The flag decides which stage number is written; the other keeps its value.
    if (special)
    {
        info.IsSpecialLevel = true;
        info.PlayerCurrentSpecialStageOrder = stage;
    }
    else
    {
        info.IsSpecialLevel = false;
        info.CurrentStageNum = stage;
    }
    // The row is saved and the stage service reset before the scene loads, so that the new scene
    // starts from the changed stage.
    data::DBModel::I().Player.PlayerInfo.SaveAll();
    services::StageService::I().ResetNowStage();
    engine::World::I().LoadScene("InGame");
    // The wait below tests before it runs a frame, so without these frames the outgoing board
    // could pass for the new one.
    _driver->Frames(2);
    WaitForBoard(popupsAllowed);
}

void Session::WaitForBoard(bool popupsAllowed)
{
    WaitFor(
        [this, popupsAllowed]
        {
            const nlohmann::json state = _driver->State();
            const nlohmann::json& board = state["board"];
            // The board is checked to be an object before its field is read, since there may be
            // none while a scene loads.
            return board.is_object() && !board["moving"].get<bool>() && (popupsAllowed || state["popups"].empty());
        },
        "a board at rest");
    // The board's own entrance settles.
    _driver->Frames(30);
}

// Swaps a stage's board for the given rows, one list of piece kinds per container. It changes the
// cached tables, not a board already on screen, so it belongs before the stage is loaded. Stages
// that share the same content id get the new board too.
void Session::SetBoard(int stage, const std::vector<std::vector<int>>& rows, bool hidden)
{
    data::GameMasterModel& game = data::DBModel::I().Game;
    // Zero means not found; if several rows name the stage, the last one counts.
    int content = 0;
    for (const data::game::StageDTO& row : game.Stage.Values())
    {
        content = row.StageId == stage ? row.ContentId : content;
    }
    if (content == 0)
    {
        throw Unreached("no stage " + std::to_string(stage));
    }
    auto contents = std::make_shared<std::vector<data::game::StageContentDTO>>();
    for (const data::game::StageContentDTO& row : game.StageContent.Values())
    {
        // Rows of other contents are kept, the stage's own are dropped and replaced below.
        if (row.ContentId != content)
        {
            contents->push_back(row);
        }
    }
    for (const std::vector<int>& kinds : rows)
    {
        data::game::StageContentDTO row{};
        // The list grows with each row, so the new ids differ from one another.
        row.Id = 100000 + static_cast<int>(contents->size());
        row.ContentId = content;
        // Pointers to the eight columns let a loop fill them. Kinds beyond the eighth are ignored,
        // and seats without a kind keep their initial value.
        std::array<int*, 8> seats{&row.Piece1, &row.Piece2, &row.Piece3, &row.Piece4,
                                  &row.Piece5, &row.Piece6, &row.Piece7, &row.Piece8};
        for (size_t i = 0; i < kinds.size() && i < seats.size(); ++i)
        {
            *seats[i] = kinds[i];
        }
        contents->push_back(row);
    }
    game.StageContent.Cache = contents;
    // A changed copy replaces the table; the flag is set in each order row of this stage.
    auto orders = std::make_shared<std::vector<data::game::StageOrderDTO>>(game.StageOrder.Values());
    for (data::game::StageOrderDTO& order : *orders)
    {
        if (order.StageId == stage)
        {
            order.EnableHideGimmick = hidden ? 1 : 0;
        }
    }
    game.StageOrder.Cache = orders;
}

void Session::SetParameter(std::string_view keyword, float number)
{
    testing_support::SetParameter(keyword, number);
}

platform::Image Session::Capture()
{
    // Draws without advancing the game, so repeated captures show the same moment.
    engine::Engine::Draw();
    platform::Image image;
    image.Width = _screen.Width;
    image.Height = _screen.Height;
    image.Pixels = engine::RenderSystem::ReadPixels();
    return image;
}

std::filesystem::path Session::PathOf(const std::string& name) const
{
    return _output / (name + _screen.Suffix + ".png");
}

void Session::Save(const platform::Image& image, const std::filesystem::path& path)
{
    std::string error;
    if (!platform::Image::SavePng(path, image.Width, image.Height, image.Pixels.data(), error))
    {
        throw Unreached("cannot write " + path.string() + ": " + error);
    }
}

void Session::Shot(const std::string& name)
{
    Save(Capture(), PathOf(name));
}

// The first picture is taken at once and the others after `every` frames each: 4 pictures with 10
// between them show frames 0, 10, 20 and 30. They are shrunk before they are joined, which keeps
// the strip small.
void Session::Strip(const std::string& name, int count, int every, int scale)
{
    std::vector<platform::Image> frames;
    for (int i = 0; i < count; ++i)
    {
        if (i > 0)
        {
            _driver->Frames(every);
        }
        frames.push_back(ScaleDown(Capture(), scale));
    }
    Save(SideBySide(frames, 4), PathOf(name));
}

void Session::ColourCheck(const std::string& name)
{
    // One capture serves all three versions, so they differ in colour alone.
    const platform::Image picture = Capture();
    Save(SideBySide({picture, Greyscale(picture), Deuteranopia(picture)}, 12), PathOf(name));
}

platform::Image SideBySide(const std::vector<platform::Image>& pictures, int gap)
{
    platform::Image out;
    for (const platform::Image& picture : pictures)
    {
        // The gap goes between pictures, not before the first: three of 100 with a gap of 12 make
        // 324.
        out.Width += picture.Width + (out.Width > 0 ? gap : 0);
        out.Height = std::max(out.Height, picture.Height);
    }
    // Light grey, seen in the gaps and below shorter pictures.
    out.Pixels.assign(static_cast<size_t>(out.Width) * out.Height * 4, 200);
    int left = 0;
    for (const platform::Image& picture : pictures)
    {
        for (int y = 0; y < picture.Height; ++y)
        {
            std::copy_n(picture.Pixels.begin() + static_cast<long>(y) * picture.Width * 4, picture.Width * 4,
                        out.Pixels.begin() + (static_cast<long>(y) * out.Width + left) * 4);
        }
        left += picture.Width + gap;
    }
    // Makes the result opaque, both the filler and whatever alpha the pictures brought along.
    for (size_t i = 3; i < out.Pixels.size(); i += 4)
    {
        out.Pixels[i] = 255;
    }
    return out;
}

// Averages blocks of scale by scale pixels. The scale must be at least 1, and pixels left over at
// the right and bottom are dropped: a width of 1001 at scale 2 gives 500.
platform::Image ScaleDown(const platform::Image& picture, int scale)
{
    platform::Image out;
    out.Width = picture.Width / scale;
    out.Height = picture.Height / scale;
    out.Pixels.resize(static_cast<size_t>(out.Width) * out.Height * 4);
    for (int y = 0; y < out.Height; ++y)
    {
        for (int x = 0; x < out.Width; ++x)
        {
            for (int c = 0; c < 4; ++c)
            {
                int sum = 0;
                for (int dy = 0; dy < scale; ++dy)
                {
                    for (int dx = 0; dx < scale; ++dx)
                    {
                        sum += picture.Pixels[((static_cast<size_t>(y) * scale + dy) * picture.Width +
                                               static_cast<size_t>(x) * scale + dx) *
                                                  4 +
                                              c];
                    }
                }
                // Whole-number division rounds down: 10, 11, 11 and 11 sum to 43 and give 10.
                out.Pixels[(static_cast<size_t>(y) * out.Width + x) * 4 + c] =
                    static_cast<uint8_t>(sum / (scale * scale));
            }
        }
    }
    return out;
}

namespace
{
// Decodes an sRGB byte to linear light, where colours may be mixed by weights. Bytes up to 10 fall
// on the straight part of the curve.
float ToLinear(uint8_t value)
{
    const float c = static_cast<float>(value) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
uint8_t ToSrgb(float linear)
{
    // A matrix with negative weights can leave the range: pure blue gives a red of about -0.228
    // for deuteranopia. Without the clamp the byte conversion would go wrong.
    const float c = std::clamp(linear, 0.0f, 1.0f);
    const float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return static_cast<uint8_t>(std::lround(s * 255.0f));
}
// Each pixel's linear RGB through a 3x3 matrix, rows giving the new red, green and blue.
platform::Image Transform(const platform::Image& picture, const std::array<std::array<float, 3>, 3>& matrix)
{
    // Starts from a copy, so size and alpha carry over.
    platform::Image out = picture;
    for (size_t i = 0; i < out.Pixels.size(); i += 4)
    {
        // The three channels are read before any is written, as each new one depends on all of
        // them.
        const std::array<float, 3> rgb{ToLinear(picture.Pixels[i]), ToLinear(picture.Pixels[i + 1]),
                                       ToLinear(picture.Pixels[i + 2])};
        for (size_t c = 0; c < 3; ++c)
        {
            out.Pixels[i + c] = ToSrgb(matrix[c][0] * rgb[0] + matrix[c][1] * rgb[1] + matrix[c][2] * rgb[2]);
        }
    }
    return out;
}
} // namespace

// The same row three times makes the channels equal. The weights add up to 1, so white stays
// white.
platform::Image Greyscale(const platform::Image& picture)
{
    // Relative luminance of linear sRGB.
    const std::array<float, 3> y{0.2126f, 0.7152f, 0.0722f};
    return Transform(picture, {y, y, y});
}

// Each row adds up to about 1, so greys hardly change while red and green move closer together.
platform::Image Deuteranopia(const platform::Image& picture)
{
    // Full-severity deuteranopia of the physiological model most simulators use.
    return Transform(
        picture,
        {{{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}});
}

} // namespace gallery
