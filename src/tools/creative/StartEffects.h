// The opening animations of the creative-recording scene. Before a take the board's pieces wait out of the
// camera's view; on S they drop into their containers one after another. The manager holds the chosen
// effect and plays it once per scene run.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/async/Task.h"
#include "framework/Singleton.h"
#include "tools/creative/StartEffectType.h"

namespace engine
{
class Camera;
}

namespace puzzle
{
class PieceContainerView;
class PieceView;
} // namespace puzzle

namespace tools::creative
{

class IStartEffect
{
public:
    virtual ~IStartEffect() = default;
    // Completes when the effect has finished.
    virtual engine::Task<> Play() = 0;
    // Every piece it moves rests in its container again; Play may complete before that.
    virtual bool Landed() const = 0;
};

// Hides every piece above its container, out of view, and drops them in layer by layer.
class StartEffect01_BallSort : public IStartEffect
{
public:
    // After the board's pieces sit in their containers and before Play.
    void Setup(const std::vector<puzzle::PieceContainerView*>& containers);
    // Completes after the last piece's wait; the last drops may still be moving then.
    engine::Task<> Play() override;
    bool Landed() const override { return *_landed == _sortedPieces.size(); }

    // Where the ray from `basePosition` along `normal` leaves the camera's view vertically, `offset` further on.
    static glm::vec3 GetInvisiblePosition(const engine::Camera& camera, glm::vec3 basePosition, glm::vec3 normal,
                                          float offset);

    const std::vector<puzzle::PieceView*>& SortedPieces() const { return _sortedPieces; }

private:
    std::vector<puzzle::PieceView*> _sortedPieces;
    std::map<puzzle::PieceView*, puzzle::PieceContainerView*> _pieceContainerMap;
    std::map<puzzle::PieceContainerView*, int> _pieceCounts;
    // Drops completed; shared with the drops' callbacks, which may outlive the effect.
    std::shared_ptr<size_t> _landed = std::make_shared<size_t>(0);
};

class StartEffectManager : public framework::LKSingletonBehaviour<StartEffectManager>
{
public:
    // True once the effect has been started.
    bool IsPlay = false;

    // Prepares the effect of `type` on the stage's containers, in container order; only BallSort has one.
    void Setup(StartEffectType type, const std::vector<puzzle::PieceContainerView*>& containers);
    void Play();
    // An effect is held and has not yet played to its last landing. The board's pieces are not where the
    // stage has them until then, so the scene takes no touch or item meanwhile.
    bool Waiting() const { return _effect && !_played; }

    IStartEffect* Effect() const { return _effect.get(); }

private:
    engine::Task<> PlayToTheEnd();

    std::unique_ptr<IStartEffect> _effect;
    bool _played = false;
};

} // namespace tools::creative
