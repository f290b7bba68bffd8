/*
 * Lays the rack out from where the containers already stand: heights decide the rows, x decides
 * the order within a row, and new x positions are then written back at a fixed spacing.
 * MakeGroupRows is the shared step; the refresh places containers from its rows, while the sort
 * walks them from the top down to reorder the list. SetLayout has to run before AddPieceContainer,
 * which finds the extra container only through the reference stored there.
 */
#include "puzzle/views/StagePositionView.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/model/PuzzleDTO.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/views/PieceContainerView.h"

namespace puzzle
{

void StagePositionView::SetLayout(float containerXInterval, std::vector<engine::SceneObject*> containerRows,
                                  PieceContainerView* addedContainerView)
{
    _containerXInterval = containerXInterval;
    _containerRows.assign(containerRows.begin(), containerRows.end());
    _addedContainerView = addedContainerView;
}

// A reference that gives null is skipped, so a position in the result equals the container index
// only while all of them resolve.
std::vector<PieceContainerView*> StagePositionView::AllContainers() const
{
    std::vector<PieceContainerView*> all;
    all.reserve(PieceContainerViews.size() + 1);
    for (const auto& view : PieceContainerViews)
    {
        if (PieceContainerView* container = view.Get())
        {
            all.push_back(container);
        }
    }
    if (PieceContainerView* added = _addedContainerView.Get())
    {
        all.push_back(added);
    }
    return all;
}

void StagePositionView::Setup(const data::game::StagePositionDTO*, const std::vector<StagePositionRowTransformDTO>&) {}

// Calling it again finds the same container, so the rack is just laid out once more.
PieceContainerView* StagePositionView::AddPieceContainer()
{
    PieceContainerView* added = _addedContainerView.Get();
    if (!added)
    {
        return nullptr;
    }
    added->Object().SetActive(true);
    RefreshContainerAndRackPositions(AllContainers());
    return added;
}

std::vector<std::vector<int>> StagePositionView::MakeGroupRows(const std::vector<PieceContainerView*>& containers) const
{
    std::vector<int> order(containers.size());
    // Indices are sorted instead of pointers, so callers can map each row entry back to their own
    // vector.
    std::iota(order.begin(), order.end(), 0);
    const auto heightOf = [&](int i) { return containers[static_cast<size_t>(i)]->GetTransform().Position().y; };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return heightOf(a) < heightOf(b); });

    std::vector<std::vector<int>> rows;
    float previous = -std::numeric_limits<float>::infinity();
    for (int i : order)
    {
        const float y = heightOf(i);
        // The gap is measured from the previous container, not from the row's first: heights 0,
        // 0.008 and 0.016 make one row, while 0 and 0.02 make two.
        if (rows.empty() || y > previous + 0.01f)
        {
            rows.emplace_back();
        }
        rows.back().push_back(i);
        previous = y;
    }
    const PieceContainerView* added = _addedContainerView.Get();
    for (std::vector<int>& row : rows)
    {
        std::stable_sort(row.begin(), row.end(),
                         [&](int a, int b)
                         {
                             return containers[static_cast<size_t>(a)]->GetTransform().Position().x <
                                    containers[static_cast<size_t>(b)]->GetTransform().Position().x;
                         });
        auto extra = std::find_if(row.begin(), row.end(),
                                  [&](int i) { return added && containers[static_cast<size_t>(i)] == added; });
        if (extra != row.end())
        {
            // Moves the extra container last and keeps the others in order, whatever its own x:
            // with 7 as the extra one, 4, 7, 5 becomes 4, 5, 7.
            std::rotate(extra, extra + 1, row.end());
        }
    }
    return rows;
}

void StagePositionView::RefreshContainerAndRackPositions(const std::vector<PieceContainerView*>& containers)
{
    if (containers.empty())
    {
        return;
    }
    const engine::Camera* camera = PlayingCamera.Get();
    const float centre = camera ? camera->GetTransform().Position().x : GetTransform().Position().x;
    // The grouping is finished before the first x is written, so moving containers cannot change
    // the order being applied.
    for (const std::vector<int>& row : MakeGroupRows(containers))
    {
        // A row always holds at least one index, so the unsigned subtraction cannot wrap. Four
        // containers at interval 2 around centre 0 give half 1.5 and x of -3, -1, 1 and 3.
        const float half = static_cast<float>(row.size() - 1) / 2.0f;
        for (size_t k = 0; k < row.size(); ++k)
        {
            engine::Transform& transform = containers[static_cast<size_t>(row[k])]->GetTransform();
            glm::vec3 position = transform.Position();
            position.x = centre + _containerXInterval * (static_cast<float>(k) - half);
            transform.SetPosition(position);
            // A container alone in its row is both first and last, so both flags are true.
            containers[static_cast<size_t>(row[k])]->UpdateSeparatorsVisibility(k == 0, k + 1 == row.size());
        }
    }
    // A separate pass, so that every container has its final x first; one without a model is
    // skipped.
    for (PieceContainerView* container : containers)
    {
        if (const auto& model = container->Model())
        {
            SnapContainPieces(*model);
        }
    }
}

void StagePositionView::SortContainersByPosition()
{
    std::vector<PieceContainerView*> views;
    for (const auto& view : PieceContainerViews)
    {
        if (PieceContainerView* container = view.Get())
        {
            views.push_back(container);
        }
    }
    std::vector<std::vector<int>> rows = MakeGroupRows(views);
    std::vector<engine::Ref<PieceContainerView>> sorted;
    // Rows come lowest first, so they are read backwards: rows {0, 1} and {2, 3} give the order 2,
    // 3, 0, 1.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    {
        for (int i : *row)
        {
            sorted.emplace_back(views[static_cast<size_t>(i)]);
        }
    }
    // References that gave null are dropped here, and container indices taken before this call may
    // no longer match.
    PieceContainerViews = std::move(sorted);
}

} // namespace puzzle
