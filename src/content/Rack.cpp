/*
 * Builds one lane as a tree of child objects under the scene object it is given, then hands back
 * pointers to the parts that change later. Rack::BuildLane places the pieces with the mesh,
 * material and particle helpers above it and fills LaneParts from the bottom seat up.
 * Rack::ShowSeats works purely from the lists in that struct, so it needs a lane that has been
 * built. Meshes and materials sit in function statics and are shared between lanes, while objects,
 * renderers and emitters are made anew for each lane.
 */
#include "content/Rack.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/Theme.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Visual.h"

namespace content
{
namespace
{
using engine::Mesh;
namespace Shapes = engine::Shapes;

// Both the radius of the rack pieces and part of the dividers' length, so a rounder rack also gets
// longer dividers.
constexpr float kCorner = 0.2f;
// The gap between two lanes' own rack pieces, which the dividers fill.
constexpr float kGap = 0.12f;
constexpr float kSeatRadius = 0.4f;

std::shared_ptr<engine::Material> MakeMaterial(uint32_t rgb, float gloss, float rim, glm::vec3 emission = glm::vec3(0))
{
    auto material = std::make_shared<engine::Material>();
    material->Color = engine::Rgb(rgb);
    material->Gloss = gloss;
    material->HighlightSize = 0.5f;
    material->Rim = rim;
    material->Softness = 0.7f;
    material->Emission = emission;
    return material;
}

// One instance serves all lanes, here and in the getters below, so a change to it at run time
// shows on each lane that uses it.
const std::shared_ptr<engine::Material>& RackMaterial()
{
    static const auto material = MakeMaterial(Theme::Cream, 0.12f, 0.08f);
    return material;
}
const std::shared_ptr<engine::Material>& BaseMaterial()
{
    static const auto material = MakeMaterial(Theme::RackWood, 0.1f, 0.05f);
    return material;
}
const std::shared_ptr<engine::Material>& LaneMaterial()
{
    static const auto material = MakeMaterial(Theme::Seat, 0.05f, 0.0f);
    return material;
}
const std::shared_ptr<engine::Material>& SeatMaterial()
{
    // An upper rack shows its seats from below, where no light falls: the wrapped light and a glow of their
    // own keep those faces the seat's tan instead of dark slits.
    static const auto material = []
    {
        auto seat = MakeMaterial(0xD9B98A, 0.05f, 0.0f, glm::vec3(0.16f, 0.13f, 0.09f));
        seat->Softness = 1;
        return seat;
    }();
    return material;
}
const std::shared_ptr<engine::Material>& GoldMaterial()
{
    static const auto material = []
    {
        auto gold = MakeMaterial(Theme::Gold, 0.7f, 0.3f, glm::vec3(0.18f, 0.12f, 0.0f));
        gold->Metallic = 0.35f;
        return gold;
    }();
    return material;
}

// Meshes are shared by size, so that all lanes of all templates draw together.
using SizeKey = std::tuple<int, int, int>;
// Whole thousandths make floats usable as map keys. Sizes that fall in the same thousandth share a
// mesh, and the first one built wins: 0.5001 and 0.5004 both give 500.
SizeKey KeyOf(glm::vec3 size)
{
    return {int(size.x * 1000), int(size.y * 1000), int(size.z * 1000)};
}

// The returned reference points into the map, whose entries stay in place when others are added,
// so a caller may hold it across later calls. The mesh is shared, so editing it would alter other
// lanes too.
const std::shared_ptr<Mesh>& RoundedBoxMesh(glm::vec3 size, float radius)
{
    static std::map<std::pair<SizeKey, int>, std::shared_ptr<Mesh>> cache;
    auto& mesh = cache[{KeyOf(size), int(radius * 1000)}];
    if (!mesh)
    {
        mesh = std::make_shared<Mesh>(Shapes::RoundedBox(size, radius, 2));
        mesh->Changed();
    }
    return mesh;
}

// A bar of the rack's rounded profile whose two ends are cut flat, so that it joins two lanes' pieces without
// a seam: a rounded box whose rounded ends are pressed onto its end planes.
const std::shared_ptr<Mesh>& FlatEndedBarMesh(glm::vec3 size, float radius)
{
    // A cache of its own, because the same size and radius give a different shape in
    // RoundedBoxMesh.
    static std::map<std::pair<SizeKey, int>, std::shared_ptr<Mesh>> cache;
    auto& mesh = cache[{KeyOf(size), int(radius * 1000)}];
    if (!mesh)
    {
        // Lengthened by one radius at each end, so the rounding lies wholly outside the wanted
        // length. A divider of 0.28 with radius 0.2 starts as a box of 0.68, whose straight part
        // is the middle 0.28.
        Mesh bar = Shapes::RoundedBox(size + glm::vec3(2 * radius, 0, 0), radius, 2);
        for (glm::vec3& p : bar.Positions)
        {
            // Only x moves, so the rounded profile in y and z survives right up to the cut.
            p.x = std::clamp(p.x, -size.x / 2, size.x / 2);
        }
        // The pressed vertices have left the round ends, so normals made for the old shape would
        // shade the flat ends wrongly.
        bar.RecalculateNormals(50);
        bar.Changed();
        mesh = std::make_shared<Mesh>(std::move(bar));
    }
    return mesh;
}

// A flat band with round corners, facing the viewer, its back `depth` behind its front.
const std::shared_ptr<Mesh>& StripMesh(glm::vec2 size, float radius, float depth)
{
    static std::map<std::pair<SizeKey, int>, std::shared_ptr<Mesh>> cache;
    auto& mesh = cache[{KeyOf({size, depth}), int(radius * 1000)}];
    if (!mesh)
    {
        std::vector<glm::vec2> outline;
        // Centres of the corner arcs, measured from the middle. The radius must not exceed half
        // the shorter side, or the centres swap sides and the outline crosses itself.
        const glm::vec2 inner = size / 2.0f - radius;
        const glm::vec2 corners[] = {
            {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
        for (int c = 0; c < 4; ++c)
        {
            for (int i = 0; i <= 6; ++i)
            {
                // Corner c sweeps the quarter turn that starts at c times 90 degrees, in steps of
                // 15, which matches the counter-clockwise order of the centres. Corner 1, top
                // left, runs from 90 to 180 degrees. The straight edges arise between one arc's
                // last point and the next arc's first.
                const float a = glm::half_pi<float>() * (float(c) + float(i) / 6.0f);
                outline.push_back(corners[c] + radius * glm::vec2(std::cos(a), std::sin(a)));
            }
        }
        mesh = std::make_shared<Mesh>(Shapes::Polygon(outline, depth));
        mesh->Changed();
    }
    return mesh;
}

const std::shared_ptr<Mesh>& SeatMesh()
{
    static const auto mesh = []
    {
        auto made = std::make_shared<Mesh>(Shapes::Cylinder(kSeatRadius, kSeatRadius * 0.92f, 0.06f, 18));
        made->Changed();
        return made;
    }();
    return mesh;
}

// The renderer it returns also leads to the new child through Object(), which is how callers get
// hold of a part to switch or scale it.
engine::MeshRenderer& AddPart(engine::SceneObject& parent, const std::string& name, const std::shared_ptr<Mesh>& mesh,
                              const std::shared_ptr<engine::Material>& material, glm::vec3 position)
{
    engine::SceneObject& part = parent.CreateChild(name);
    part.GetTransform().SetLocalPosition(position);
    return part.AddComponent<engine::MeshRenderer>(mesh, material);
}

// Particles of an emitter drawn as soft dots.
void DrawParticles(engine::ParticleEmitter& emitter, bool additive)
{
    engine::ParticleRenderer& renderer =
        engine::DrawEmitter(emitter,
                            [](const engine::Particle& particle, engine::ParticleSprite& sprite)
                            {
                                sprite.Size = glm::vec2(particle.Size);
                                sprite.Color = particle.Color;
                                sprite.Rotation = {0, 0, particle.Rotation};
                            });
    renderer.Additive = additive;
}

void AddSparkles(engine::SceneObject& effects, const LaneSize& size)
{
    engine::SceneObject& object = effects.CreateChild("Sparkles");
    // Halfway up the opening and half a unit nearer the viewer than the pieces, so the sparkles
    // show in front of them.
    object.GetTransform().SetLocalPosition({0, size.LaneHeight() / 2, LaneSize::PieceZ - 0.5f});
    auto& sparkles = object.AddComponent<engine::ParticleEmitter>();
    engine::ParticleSettings& settings = sparkles.Settings;
    settings.Duration = 1;
    settings.Looping = true;
    // Taller lanes get more sparkles to fill the larger box: four seats give a rate of 9 and a
    // burst of 10.
    settings.Rate = 3.0f + 1.5f * float(size.Seats);
    settings.Bursts = {{0, 6 + size.Seats, 1, 0.01f}};
    settings.LifeSeconds = {0.6f, 1.1f};
    settings.StartSpeed = {0.2f, 0.6f};
    settings.StartSize = {0.1f, 0.22f};
    settings.StartColor = {engine::Rgb(0xFFF2B0), engine::Rgb(0xFFFFFF)};
    // Alpha starts and ends at zero, so a sparkle neither pops in nor cuts off.
    settings.ColorOverLife = {{0, glm::vec4(1, 1, 1, 0)}, {0.2f, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
    settings.SizeOverLife = {{0, 0.3f}, {0.3f, 1}, {1, 0.2f}};
    settings.Shape.Kind = engine::EmitterShapeKind::Box;
    settings.Shape.Size = {size.Interval * 0.8f, size.LaneHeight(), 0.2f};
    settings.Shape.Direction = {0, 1, 0};
    settings.Space = engine::ParticleSpace::Local;
    DrawParticles(sparkles, true);
}

// A single burst of 14 with no steady rate, and it doesn't start on enabling. It sits at the
// lane's origin, and ShowSeats neither moves nor plays it; that is left to the holder of
// LaneParts::ShowEffect.
engine::ParticleEmitter& AddShowPuff(engine::SceneObject& lane)
{
    engine::SceneObject& object = lane.CreateChild("ShowEffect");
    auto& puff = object.AddComponent<engine::ParticleEmitter>();
    engine::ParticleSettings& settings = puff.Settings;
    settings.Duration = 0.5f;
    settings.Looping = false;
    settings.PlayOnEnable = false;
    settings.Rate = 0;
    settings.Bursts = {{0, 14, 1, 0.01f}};
    settings.LifeSeconds = {0.35f, 0.6f};
    settings.StartSpeed = {1.2f, 2.4f};
    settings.StartSize = {0.14f, 0.26f};
    settings.StartColor = {engine::Rgb(Theme::Cream), engine::Rgb(0xFFFFFF)};
    settings.ColorOverLife = {{0, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
    settings.SizeOverLife = {{0, 0.6f}, {1, 1.2f}};
    settings.Shape.Kind = engine::EmitterShapeKind::Sphere;
    settings.Shape.Radius = 0.3f;
    settings.Space = engine::ParticleSpace::World;
    DrawParticles(puff, true);
    return puff;
}
} // namespace

// Call it once per lane object, since each call adds a full set of children. The pointers returned
// don't own anything and last only as long as those children.
LaneParts Rack::BuildLane(engine::SceneObject& lane, const LaneSize& size, bool growing)
{
    LaneParts parts;
    const float laneHeight = size.LaneHeight();
    const float rackHeight = size.RackHeight();
    // Puts the bottom rim below the lane's origin. With the default size the rack is 4.96 high and
    // centred at 2.14, so it runs from -0.34 to 4.62, which is the opening at 4.32 plus the top
    // rim.
    const float rackCentreY = rackHeight / 2 - LaneSize::RimBottom;
    const float tileWidth = size.Interval - kGap;

    // The lane's own piece of rack, with a darker base peeking out below it like the tray's underside.
    // A lane in a lesson's focus keeps its strip, seats and pieces out of the grey, not this square tile,
    // whose hard edges would stand out of the greyed rack.
    engine::SceneObject& art = lane.CreateChild("Art");
    // Half the depth back in z leaves the front face at z = 0, the plane that the strips and seats
    // are placed against.
    AddPart(art, "Rack", RoundedBoxMesh({tileWidth, rackHeight, LaneSize::Depth}, kCorner), RackMaterial(),
            {0, rackCentreY, LaneSize::Depth / 2});
    AddPart(art, "Base", RoundedBoxMesh({tileWidth, rackHeight, LaneSize::Depth}, kCorner), BaseMaterial(),
            {0, rackCentreY - 0.14f, LaneSize::Depth / 2 + 0.08f});

    // Dividers reach from inside this lane's piece to the middle between it and its neighbour.
    const float dividerLength = kGap / 2 + kCorner + 0.02f;
    // The outer end lands exactly on the middle between lanes. By default the divider spans 0.32
    // to 0.6, while the tile ends at 0.54 and starts rounding at 0.34, so the divider covers the
    // rounded edge and overlaps the flat face by 0.02.
    const float dividerX = size.Interval / 2 - dividerLength / 2;
    for (int side = 0; side < 2; ++side)
    {
        const float x = side == 0 ? -dividerX : dividerX;
        engine::SceneObject& divider = lane.CreateChild(side == 0 ? "SeparatorLeft" : "SeparatorRight");
        const auto& bar = FlatEndedBarMesh({dividerLength, rackHeight, LaneSize::Depth}, kCorner);
        AddPart(divider, "Rack", bar, RackMaterial(), {x, rackCentreY, LaneSize::Depth / 2});
        AddPart(divider, "Base", bar, BaseMaterial(), {x, rackCentreY - 0.14f, LaneSize::Depth / 2 + 0.08f});
        (side == 0 ? parts.SeparatorLeft : parts.SeparatorRight) = &divider;
    }

    // The lane strip: a recess-coloured band behind the seats, open at the top where pieces come in.
    const float stripWidth = size.Interval * 0.8f;
    const float stripTop = laneHeight + 0.08f;
    // The top edge is the same for each depth, so a deeper strip grows downward. With four seats
    // the top is at 4.4: depth 1 reaches down to 2.95, just under the top seat at 3.15, and depth
    // 4 to -0.2.
    const auto stripFor = [&](int depth, const std::string& name)
    {
        const float height = size.Pitch * float(depth) + 0.4f;
        auto& strip = AddPart(art, name, StripMesh({stripWidth, height}, 0.3f, 0.04f), LaneMaterial(),
                              {0, stripTop - height / 2, -0.03f});
        parts.FocusRenderers.push_back(&strip);
        return &strip.Object();
    };
    if (growing)
    {
        for (int depth = 1; depth <= size.Seats; ++depth)
        {
            // Pushed in order of depth, so the strip for depth d is at index d - 1, which
            // ShowSeats relies on.
            engine::SceneObject* strip = stripFor(depth, "Lane " + std::to_string(depth));
            strip->SetActive(false);
            parts.LaneStrips.push_back(strip);
        }
    }
    else
    {
        // Not added to LaneStrips, so the strip of a lane that doesn't grow stays visible whatever
        // ShowSeats is given.
        stripFor(size.Seats, "Lane");
    }

    engine::SceneObject& clear = lane.CreateChild("ClearEffects");
    const float goldHeight = size.Pitch * float(size.Seats) + 0.44f;
    // Stands out 0.02 beyond the full strip on each side and 0.006 in front of it, so it hides the
    // strip without the two surfaces flickering through each other.
    AddPart(clear, "Gold", StripMesh({stripWidth + 0.04f, goldHeight}, 0.32f, 0.04f), GoldMaterial(),
            {0, stripTop + 0.02f - goldHeight / 2, -0.036f});

    for (int i = 0; i < size.Seats; ++i)
    {
        const float floor = size.Pitch * float(i);
        engine::SceneObject& slot = lane.CreateChild("Slot " + std::to_string(i));
        slot.GetTransform().SetLocalPosition({0, floor, LaneSize::PieceZ});
        parts.Slots.push_back(&slot);

        // A round seat the piece stands on, so that its shadow has somewhere to fall.
        auto& seat = AddPart(art, "Seat " + std::to_string(i), SeatMesh(), SeatMaterial(),
                             {0, floor - 0.03f, LaneSize::PieceZ + 0.02f});
        parts.FocusRenderers.push_back(&seat);
        parts.Seats.push_back(&seat.Object());
        // The same mesh as the seat, slightly larger and 0.002 higher, so the gold wraps the
        // ordinary seat, which stays active beneath it.
        AddPart(clear, "Gold Seat " + std::to_string(i), SeatMesh(), GoldMaterial(),
                {0, floor - 0.028f, LaneSize::PieceZ + 0.02f})
            .Object()
            .GetTransform()
            .SetLocalScale({1.04f, 1.05f, 1.04f});
    }
    AddSparkles(clear, size);
    // Gold strip, gold seats and sparkles share this parent, so activating it alone brings up the
    // whole finished look.
    clear.SetActive(false);
    parts.ClearEffects = &clear;

    // A lifted piece hovers just above the opening; flights pass a little higher.
    engine::SceneObject& selected = lane.CreateChild("SelectedPoint");
    selected.GetTransform().SetLocalPosition({0, laneHeight + 0.3f, LaneSize::PieceZ});
    parts.SelectedPoint = &selected;
    engine::SceneObject& waypoint = lane.CreateChild("Waypoint");
    waypoint.GetTransform().SetLocalPosition({0, laneHeight + 0.75f, LaneSize::PieceZ});
    parts.Waypoint = &waypoint;

    parts.ShowEffect = &AddShowPuff(lane);
    if (growing)
    {
        // Must come after the loops that fill Seats and LaneStrips. It hides the seat art only;
        // the slots stay active.
        ShowSeats(parts, 0);
    }
    return parts;
}

// Seats open from the top down. For four seats, depth 1 shows seat 3 with the first strip, depth 2
// shows seats 2 and 3 with the second, and depth 0 shows neither seats nor strip.
void Rack::ShowSeats(const LaneParts& parts, int depth)
{
    const int seats = static_cast<int>(parts.Seats.size());
    // Without the upper limit, a depth beyond the seat count would show all the seats but match no
    // strip.
    depth = std::clamp(depth, 0, seats);
    for (int i = 0; i < seats; ++i)
    {
        parts.Seats[static_cast<size_t>(i)]->SetActive(i >= seats - depth);
    }
    for (size_t i = 0; i < parts.LaneStrips.size(); ++i)
    {
        parts.LaneStrips[i]->SetActive(static_cast<int>(i) + 1 == depth);
    }
}

} // namespace content
