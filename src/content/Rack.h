// The kit's rack: one lane of round seats on its own piece of cream rack, with the dividers that join it to
// its neighbours, the gold that shows when it is finished and the puff that shows a new seat. A row of lanes
// side by side reads as one rack, whichever lanes it holds.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"

namespace engine
{
class MeshRenderer;
class ParticleEmitter;
} // namespace engine

namespace content
{

// Sizes in world units; a piece is about one unit tall.
struct LaneSize
{
    int Seats = 4;
    // Distance between neighbouring lanes of a row.
    float Interval = 1.2f;
    // Distance between neighbouring seats of a lane.
    float Pitch = 1.05f;

    // From the lane's origin (the bottom seat's floor) to the top of its opening.
    float LaneHeight() const { return Pitch * float(Seats) + 0.12f; }
    // Of the rack piece behind the lane, rims included.
    float RackHeight() const { return LaneHeight() + RimBottom + RimTop; }
    static constexpr float RimBottom = 0.34f;
    static constexpr float RimTop = 0.3f;
    static constexpr float Depth = 0.5f;
    // How far in front of the rack's face a piece stands.
    static constexpr float PieceZ = -0.48f;
};

// The parts of one lane that a container view is wired to.
struct LaneParts
{
    // Bottom seat first; where a piece's feet rest.
    std::vector<engine::SceneObject*> Slots;
    engine::SceneObject* SelectedPoint = nullptr;
    engine::SceneObject* Waypoint = nullptr;
    engine::SceneObject* ClearEffects = nullptr;
    engine::ParticleEmitter* ShowEffect = nullptr;
    engine::SceneObject* SeparatorLeft = nullptr;
    engine::SceneObject* SeparatorRight = nullptr;
    std::vector<engine::MeshRenderer*> FocusRenderers;
    // Seat i's art, bottom first, and for a growing lane the lane strip of each depth (1 to Seats).
    std::vector<engine::SceneObject*> Seats;
    std::vector<engine::SceneObject*> LaneStrips;
};

class Rack
{
public:
    // Builds a lane under `lane`, whose origin becomes the centre of the bottom seat's floor on the rack's
    // face, y up the lane and -z toward the viewer. A growing lane (the extra container) has a lane strip
    // per depth and starts with none shown.
    static LaneParts BuildLane(engine::SceneObject& lane, const LaneSize& size, bool growing);
    // Shows the topmost `depth` seats of a growing lane, and the strip behind them.
    static void ShowSeats(const LaneParts& parts, int depth);
};

} // namespace content
