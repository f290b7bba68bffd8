/*
 * Turns the layouts sheet into rack templates: the text is parsed into one layout per valid row,
 * each layout is registered under its own path, and a rack is built when its template is
 * instantiated. Building goes from rows down to single lanes, then frames the result with two
 * cameras. One LaneSize gives the lanes, the row spacing, the touch boxes and the camera distance,
 * so a change to it carries through to all of them.
 */
#include "content/StageTemplates.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <glm/gtc/constants.hpp>

#include "content/Backdrop.h"
#include "content/Rack.h"
#include "content/Theme.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Visual.h"
#include "framework/Const.h"
#include "puzzle/model/PieceContainerModel.h"
#include "puzzle/views/PieceContainerView.h"
#include "puzzle/views/StagePositionView.h"

namespace content
{
namespace
{
// How far every rack row leans back, degrees.
constexpr float kLean = 10;
// Room above a row for a lifted piece and the flights, below the row above.
constexpr float kRowGap = 1.3f;
// Room kept on screen above the top row's openings, for the flights between its lanes.
constexpr float kHeadroom = 1.3f;
constexpr float kCameraPitch = 14;
constexpr float kCameraFov = 40;
// The reference screen's width over its height: the template's own camera is framed for it.
constexpr float kAspect = 640.0f / 1136.0f;

// Keeps empty cells between tabs, so that columns stay in place, but drops an empty cell after the
// last tab: "A", tab, tab, "4" gives three cells, while "A", tab gives one.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream stream(line);
    while (std::getline(stream, cell, '\t'))
    {
        if (!cell.empty() && cell.back() == '\r')
        {
            cell.pop_back();
        }
        cells.push_back(cell);
    }
    return cells;
}

// The extra lane grows one seat per use: it shows the seats its model has so far.
class GrowingLane : public engine::Component
{
public:
    GrowingLane(LaneParts parts, puzzle::PieceContainerView& view)
        : _parts(std::move(parts))
        , _view(view)
    {
    }
    // Polls the model and touches the seats only on a change. With no view or no model yet the
    // depth is 0, which equals the starting _shown, so the lane stays as it was built.
    void OnFrame() override
    {
        const puzzle::PieceContainerView* view = _view.Get();
        const int depth = view && view->Model() ? view->Model()->MaxPieceCount() : 0;
        if (depth != _shown)
        {
            _shown = depth;
            Rack::ShowSeats(_parts, depth);
        }
    }

private:
    LaneParts _parts;
    engine::Ref<puzzle::PieceContainerView> _view;
    int _shown = 0;
};

puzzle::PieceContainerView& MakeContainer(engine::SceneObject& row, const std::string& name, float x,
                                          const LaneSize& size, bool growing)
{
    engine::SceneObject& lane = row.CreateChild(name);
    lane.GetTransform().SetLocalPosition({x, 0, 0});
    const LaneParts parts = Rack::BuildLane(lane, size, growing);
    auto& view = lane.AddComponent<puzzle::PieceContainerView>();
    puzzle::PieceContainerView::Parts wiring;
    wiring.PieceSelectedPoint = parts.SelectedPoint;
    wiring.PieceMoveWaypoint = parts.Waypoint;
    wiring.PiecePutPositions = parts.Slots;
    wiring.ClearEffectsContainer = parts.ClearEffects;
    wiring.ShowEffect = parts.ShowEffect;
    wiring.ExpandedSeparatorLeft = parts.SeparatorLeft;
    wiring.ExpandedSeparatorRight = parts.SeparatorRight;
    wiring.TutorialFocusRenderers = parts.FocusRenderers;
    view.SetParts(wiring);

    // The touch ray finds the lane anywhere on its piece of rack or in the air where its pieces come in.
    auto& collider = lane.AddComponent<engine::Collider>();
    collider.Shape = engine::ColliderShape::Box;
    // Reaching 1.0 above the lane is less than kRowGap, so the box ends about 0.3 short of the box
    // of the row above and a touch cannot mean both. In width it is one interval, so neighbouring
    // lanes' boxes meet without a gap.
    const float top = size.LaneHeight() + 1.0f;
    const float bottom = -LaneSize::RimBottom;
    collider.Center = {0, (top + bottom) / 2, -0.2f};
    collider.Size = {size.Interval, top - bottom, 1.2f};
    if (growing)
    {
        lane.AddComponent<GrowingLane>(parts, view);
    }
    return view;
}
} // namespace

// A bad row costs only itself: it is logged and left out, and parsing goes on. The result keeps
// the sheet's order and may be empty.
std::vector<RackLayout> ParseRackLayouts(std::string_view sheet)
{
    std::vector<RackLayout> layouts;
    std::istringstream stream{std::string(sheet)};
    std::string line;
    // Counts skipped and empty lines too, so that the number in an error is the line in the sheet.
    int number = 0;
    while (std::getline(stream, line))
    {
        // The column names, then a row of notes for designers.
        if (++number <= 2 || line.empty())
        {
            continue;
        }
        const std::vector<std::string> cells = SplitTabs(line);
        RackLayout layout;
        try
        {
            if (cells.size() < 5)
            {
                throw std::invalid_argument("too few cells");
            }
            layout.Name = cells[0];
            std::istringstream rows(cells[1]);
            // The counts are separated by spaces, top row first: "3 4" is three lanes above four.
            // Reading ends at the first text that is not a number.
            for (int count = 0; rows >> count;)
            {
                layout.Rows.push_back(count);
            }
            // std::stoi throws on an empty or non-numeric cell, and the catch below turns that
            // into a logged, skipped row.
            layout.Capacity = std::stoi(cells[2]);
            layout.Extra = std::stoi(cells[3]) == 1;
            layout.ExtraRow = std::stoi(cells[4]);
            const bool rowsValid = !layout.Rows.empty() &&
                                   std::all_of(layout.Rows.begin(), layout.Rows.end(), [](int n) { return n > 0; });
            // ExtraRow counts from 0 and is checked even when Extra is off, so its cell needs a
            // valid row in either case: 0 to 2 for a layout of three rows.
            if (!rowsValid || layout.Capacity < 1 || layout.Capacity > 8 || layout.ExtraRow < 0 ||
                layout.ExtraRow >= static_cast<int>(layout.Rows.size()))
            {
                throw std::invalid_argument("values out of range");
            }
        }
        catch (const std::exception& error)
        {
            engine::Log::Error("layouts sheet, line " + std::to_string(number) + ": " + error.what());
            continue;
        }
        layouts.push_back(std::move(layout));
    }
    return layouts;
}

std::vector<RackLayout> LoadRackLayouts()
{
    const std::filesystem::path file = engine::Resources::FindFile("layouts", {".tsv"});
    std::ifstream stream(file);
    if (file.empty() || !stream)
    {
        engine::Log::Error("the rack layouts (layouts.tsv) are missing; no stage template is registered");
        return {};
    }
    std::stringstream text;
    text << stream.rdbuf();
    return ParseRackLayouts(text.str());
}

engine::SceneObject& BuildStageTemplate(const RackLayout& layout, engine::SceneObject* parent)
{
    engine::World& world = engine::World::I();
    engine::SceneObject& root = parent ? parent->CreateChild("StagePosition " + layout.Name)
                                       : world.CreateObject("StagePosition " + layout.Name);
    auto& stage = root.AddComponent<puzzle::StagePositionView>();
    stage.ClearPieceCount = layout.Capacity;

    LaneSize size;
    size.Seats = layout.Capacity;
    const float rowSpacing = size.LaneHeight() + LaneSize::RimBottom + kRowGap;
    const int rowCount = static_cast<int>(layout.Rows.size());

    std::vector<engine::SceneObject*> rows;
    puzzle::PieceContainerView* extra = nullptr;
    int widest = 0;
    int index = 0;
    for (int r = 0; r < rowCount; ++r)
    {
        engine::SceneObject& row = root.CreateChild("Row " + std::to_string(r));
        // Row 0 is the highest and the last row stands at height 0: three rows are at 2, 1 and 0
        // spacings.
        row.GetTransform().SetLocalPosition({0, float(rowCount - 1 - r) * rowSpacing, 0});
        row.GetTransform().SetLocalEulerAngles({kLean, 0, 0});
        rows.push_back(&row);
        const int n = layout.Rows[static_cast<size_t>(r)];
        const bool joins = layout.Extra && layout.ExtraRow == r;
        // Counts the extra lane although it starts hidden, so that the framing below already
        // allows for its width.
        widest = std::max(widest, n + (joins ? 1 : 0));
        // Centres the row on its ordinary lanes. With three, half is 1 and they stand at -1, 0 and
        // 1 intervals, with the extra one at 2; with four they run from -1.5 to 1.5.
        const float half = float(n - 1) / 2;
        for (int k = 0; k < n; ++k)
        {
            // Numbers run on across the rows from 1, in the order of PieceContainerViews. The
            // extra lane is not in that list and reaches the stage through SetLayout.
            puzzle::PieceContainerView& view = MakeContainer(row, "Container " + std::to_string(++index),
                                                             size.Interval * (float(k) - half), size, false);
            view.UpdateSeparatorsVisibility(k == 0, k + 1 == n);
            stage.PieceContainerViews.emplace_back(view);
        }
        if (joins)
        {
            extra = &MakeContainer(row, "Container Extra", size.Interval * (float(n) - half), size, true);
            extra->UpdateSeparatorsVisibility(false, true);
            extra->Object().SetActive(false);
        }
    }
    stage.SetLayout(size.Interval, rows, extra);

    // What must stay on screen: every row at its widest, from the bottom rim to the flights above the top row.
    const float lean = glm::radians(kLean);
    const float bottom = -LaneSize::RimBottom - 0.2f;
    // The lean shortens a lane's upright height by the cosine of 10 degrees, about 0.985.
    const float top = float(rowCount - 1) * rowSpacing + (size.LaneHeight() + kHeadroom) * std::cos(lean);
    const float width = float(widest) * size.Interval + 0.4f;
    const glm::vec3 centre(0, (top + bottom) / 2, LaneSize::PieceZ);
    engine::SceneObject& area = root.CreateChild("VisibleArea");
    area.GetTransform().SetLocalPosition(centre);
    // The plane's x-z becomes the world's x-y, facing the camera.
    area.GetTransform().SetLocalEulerAngles({-90, 0, 0});
    area.GetTransform().SetLocalScale({width / 10, 1, (top - bottom) / 10});
    stage.VisibleArea = &area;

    const float halfV = std::tan(glm::radians(kCameraFov / 2));
    // The larger of the distances at which the width and the height fit, plus 6 percent. For an
    // area 6 wide and 12 high these are 3 / 0.205 = 14.6 and 6 / 0.364 = 16.5, so the height
    // decides and the camera stands 17.5 away.
    const float distance = std::max(width / 2 / (halfV * kAspect), (top - bottom) / 2 / halfV) * 1.06f;
    const float pitch = glm::radians(kCameraPitch);
    // The view direction for kCameraPitch; it must match the angles set on the camera below, or
    // the centre leaves the middle of the picture. At 14 degrees it is (0, -0.24, 0.97), so
    // stepping back along it also raises the camera.
    const glm::vec3 forward(0, -std::sin(pitch), std::cos(pitch));

    engine::SceneObject& cameraObject = root.CreateChild("Stage Camera");
    cameraObject.GetTransform().SetLocalPosition(centre - forward * distance);
    cameraObject.GetTransform().SetLocalEulerAngles({kCameraPitch, 0, 0});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.FieldOfView = kCameraFov;
    camera.Background = engine::Rgb(Theme::SkyBottom);
    MakeBackdrop(cameraObject, Theme::SkyTop, Theme::SkyBottom);
    stage.PlayingCamera = &camera;

    // The creative-recording start effect looks at the rack from closer in and lower down.
    engine::SceneObject& startObject = root.CreateChild("Start Effect Camera");
    startObject.GetTransform().SetLocalPosition(centre + glm::vec3(0, -1.5f, 0) - forward * (distance * 0.7f));
    startObject.GetTransform().SetLocalEulerAngles({kCameraPitch - 6, 0, 0});
    auto& startCamera = startObject.AddComponent<engine::Camera>();
    startCamera.FieldOfView = kCameraFov;
    startCamera.Background = engine::Rgb(Theme::SkyBottom);
    startObject.SetActive(false);
    stage.StartEffectCamera = &startCamera;
    return root;
}

void RegisterStageTemplates(const std::vector<RackLayout>& layouts)
{
    for (const RackLayout& layout : layouts)
    {
        // The layout is captured by value, because the builder can run after the list, a temporary
        // in the overload below, is gone.
        engine::Resources::RegisterTemplate(
            framework::Const::FormatPath(framework::Const::StagePositionPath, layout.Name),
            [layout](engine::SceneObject* parent) -> engine::SceneObject&
            { return BuildStageTemplate(layout, parent); });
    }
}

void RegisterStageTemplates()
{
    RegisterStageTemplates(LoadRackLayouts());
}

} // namespace content
