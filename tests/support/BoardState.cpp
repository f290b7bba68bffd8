/*
 * Turns the running stage into JSON for the test driver, and that JSON into the board the stage
 * search plays. Everything starts from the presenter that has a stage on screen; without one there
 * is no board and no tap point. The model supplies the kinds and counts, while the views supply
 * what is visibly at rest, so the two can be compared during a move.
 */
#include "support/BoardState.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/views/PieceContainerView.h"
#include "puzzle/views/PieceView.h"
#include "puzzle/views/StagePositionView.h"

namespace testing_support
{
namespace
{
// Finds the presenter whose model exists and has a stage position view. Both are checked here, so
// callers use them without checking again.
puzzle::TessaryPresenter* StagePresenter()
{
    for (puzzle::TessaryPresenter* presenter : engine::World::I().FindObjectsOfType<puzzle::TessaryPresenter>())
    {
        if (presenter->Model() && presenter->Model()->PuzzleDTO().StagePositionView())
        {
            return presenter;
        }
    }
    return nullptr;
}

// The middle of the container's touch box, or of the container itself without one.
glm::vec3 TapWorldPoint(const puzzle::PieceContainerView& view)
{
    const engine::Transform& transform = view.GetTransform();
    if (const auto* collider = view.Object().GetComponent<engine::Collider>())
    {
        // The collider's centre is in the container's local space and has to be taken through its
        // transform to become a world point.
        return transform.TransformPoint(collider->Center);
    }
    return transform.Position();
}

// The piece views resting in the container's slots, bottom slot first.
nlohmann::json Shown(const puzzle::PieceContainerView& view, const std::vector<puzzle::PieceView*>& pieces)
{
    nlohmann::json shown = nlohmann::json::array();
    const int slots = view.SlotCount();
    for (int slot = 0; slot < slots; ++slot)
    {
        // Seats are asked for as if the container were full, so slot n is the same place however
        // many pieces it holds now.
        const glm::vec3 seat = view.GetPiecePutPositionAndRotation(slot, slots).Position;
        for (const puzzle::PieceView* piece : pieces)
        {
            // A piece counts once it has stopped within a thousandth of a unit of the seat. Empty
            // slots add no entry, so the list can be shorter than the slot count, and its index is
            // not a slot number.
            if (!piece->IsMoving() && glm::distance(piece->GetTransform().Position(), seat) < 1e-3f)
            {
                shown.push_back(piece->ColorId());
                break;
            }
        }
    }
    return shown;
}
} // namespace

std::optional<glm::vec2> ContainerTapPoint(int index)
{
    const puzzle::TessaryPresenter* presenter = StagePresenter();
    const engine::Camera* camera = engine::Camera::Main();
    // A negative index has to be refused here, before the cast to size_t would turn it into a huge
    // one.
    if (!presenter || !camera || index < 0)
    {
        return std::nullopt;
    }
    const auto& containers = presenter->Model()->PieceContainers;
    if (index >= static_cast<int>(containers.size()))
    {
        return std::nullopt;
    }
    const puzzle::PieceContainerView* view = containers[static_cast<size_t>(index)]->View();
    if (!view)
    {
        return std::nullopt;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(TapWorldPoint(*view));
    return glm::vec2(screen.x, screen.y);
}

nlohmann::json BoardState()
{
    const puzzle::TessaryPresenter* presenter = StagePresenter();
    if (!presenter)
    {
        return nullptr;
    }
    const puzzle::TessaryModel& model = *presenter->Model();
    // Views are gathered over the whole board, not per container, so a piece is listed where it is
    // seen, even if the model files it elsewhere.
    std::vector<puzzle::PieceView*> pieces;
    bool moving = false;
    for (const auto& piece : model.Pieces)
    {
        if (puzzle::PieceView* view = piece->View())
        {
            pieces.push_back(view);
            moving = moving || view->IsMoving();
        }
    }
    nlohmann::json containers = nlohmann::json::array();
    for (size_t i = 0; i < model.PieceContainers.size(); ++i)
    {
        const puzzle::PieceContainerModel& container = *model.PieceContainers[i];
        nlohmann::json kinds = nlohmann::json::array();
        int hidden = 0;
        if (const puzzle::PieceCollection* contained = container.ContainPieces())
        {
            for (const auto& piece : *contained)
            {
                kinds.push_back(piece->TypeId());
                hidden += piece->IsHidden() ? 1 : 0;
            }
        }
        nlohmann::json entry{{"pieces", kinds}, {"hidden", hidden}, {"max", container.MaxPieceCount()}};
        const puzzle::PieceContainerView* view = container.View();
        entry["shown"] = view ? Shown(*view, pieces) : nlohmann::json::array();
        const std::optional<glm::vec2> tap = ContainerTapPoint(static_cast<int>(i));
        // Without a tap point both coordinates read 0, which keeps the entry's shape the same for
        // every container.
        entry["x"] = tap ? std::lround(tap->x) : 0;
        entry["y"] = tap ? std::lround(tap->y) : 0;
        containers.push_back(std::move(entry));
    }
    return {{"capacity", model.PuzzleDTO().StagePositionView()->ClearPieceCount},
            {"held", model.PickingPiece ? model.PickingPiece->TypeId() : 0},
            {"moving", moving},
            {"cleared", presenter->IsGameClear()},
            {"containers", containers}};
}

// Needs the object form of the board, so null has to be ruled out first. The three lists run in
// parallel: pieces [3, 3, 5] with hidden 1 and max 4 add [3, 3, 5], 1 and 4 at the same index. A
// held piece is not carried over.
PlayBoard PlayBoardOf(const nlohmann::json& board)
{
    PlayBoard play;
    play.Capacity = board["capacity"].get<int>();
    for (const nlohmann::json& container : board["containers"])
    {
        play.Containers.push_back(container["pieces"].get<std::vector<int>>());
        play.Covered.push_back(container["hidden"].get<int>());
        play.Seats.push_back(container["max"].get<int>());
    }
    return play;
}

} // namespace testing_support
