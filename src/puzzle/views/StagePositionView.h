// The root of a stage template: the containers in container-index order, their shared capacity, the extra
// container that the add-container item reveals, the cameras and the visible area that camera fitting keeps
// on screen. It lays the rack out again when the extra container joins.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace data::game
{
struct StagePositionDTO;
} // namespace data::game

namespace engine
{
class Camera;
class SceneObject;
} // namespace engine

namespace puzzle
{

class PieceContainerView;
struct StagePositionRowTransformDTO;

class StagePositionView : public engine::Component
{
public:
    // Capacity and completion count of every template container, and the completion count of the extra one.
    int ClearPieceCount = 4;
    // Array index = container index = row of the stage content.
    std::vector<engine::Ref<PieceContainerView>> PieceContainerViews;
    // The stage camera; its x is the rack's centre line.
    engine::Ref<engine::Camera> PlayingCamera;
    // The 10 x 10 plane (in its local x-z) that camera fitting keeps in view.
    engine::Ref<engine::SceneObject> VisibleArea;
    engine::Ref<engine::Camera> StartEffectCamera;

    // Template-set: the world distance between neighbouring containers of a row, the rack rows, and the extra
    // container (inactive until it is first added), which may be missing.
    void SetLayout(float containerXInterval, std::vector<engine::SceneObject*> containerRows,
                   PieceContainerView* addedContainerView);
    float ContainerXInterval() const { return _containerXInterval; }
    const std::vector<engine::Ref<engine::SceneObject>>& ContainerRows() const { return _containerRows; }
    PieceContainerView* AddedContainerView() const { return _addedContainerView.Get(); }

    // The template containers, then the extra container when the template has one.
    std::vector<PieceContainerView*> AllContainers() const;

    // The stage row's rack transforms, camera pose, rack text and material sets are not applied: the template
    // carries its own, and the presenter turns the light.
    void Setup(const data::game::StagePositionDTO* stagePositionDTO,
               const std::vector<StagePositionRowTransformDTO>& rowTransformDTOs);
    // Shows the extra container, lays the rack out again and returns it; null when the template has none.
    PieceContainerView* AddPieceContainer();
    // Top row first, each row left to right; no stage flow calls it, so numbering is the template's order.
    void SortContainersByPosition();

    // The rows, lowest first, as indices into `containers`: containers whose heights chain within 0.01 share
    // a row, ordered by x, with the extra container at the end of its row.
    std::vector<std::vector<int>> MakeGroupRows(const std::vector<PieceContainerView*>& containers) const;
    // Centres every row on the camera's x, sets the dividers (inner ones show, a row's outer ends none) and
    // snaps every piece to its container's slot, ending flights and realignments. Any rack shape is laid out
    // this way.
    void RefreshContainerAndRackPositions(const std::vector<PieceContainerView*>& containers);

private:
    float _containerXInterval = 1;
    std::vector<engine::Ref<engine::SceneObject>> _containerRows;
    engine::Ref<PieceContainerView> _addedContainerView;
};

} // namespace puzzle
