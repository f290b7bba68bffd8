// A piece on screen, at the root of the piece template: it wears a skin instance, can hide under a cover,
// and animates every change of container (the lift of a pick, the flight between containers, the drop into
// a slot, realignments and snaps). The presenter decides; the view performs, and reports each landing
// through its destination container.
#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine
{
class SceneObject;
struct Template;
} // namespace engine

namespace puzzle
{

class PieceContainerView;
class PieceSkinView;

class PieceView : public engine::Component
{
public:
    // The first skin of the catalogue: the default skin when the parameter table names none.
    static constexpr int FirstSkinId = 1;

    // What the piece template wires in. The plain skin is shown when neither the asked skin nor the default
    // one has a template for the piece's kind.
    struct Parts
    {
        engine::SceneObject* PieceScaleOrigin = nullptr;
        engine::SceneObject* HiddenPlaceholderScaleOrigin = nullptr;
        const engine::Template* PlainSkin = nullptr;
    };
    void SetParts(const Parts& parts);

    int ColorId() const { return _colorId; }
    // Null while the piece is held or flying.
    PieceContainerView* CurrentContainer() const { return _currentContainer.Get(); }
    PieceSkinView* Skin() const { return _skin.Get(); }
    bool IsPickingUp() const { return _isPickingUp; }
    // A lift, a flight, a drop, a delayed put or a realignment is under way.
    bool IsMoving() const;

    void Setup(int skinId, int colorId);
    // Keeps the skin's place; logs an error before Setup.
    void UpdateSkin(int skinId);
    // The piece stays in, or rejoins, the container's list; with withMove it rises to the selected point.
    void PickFromContainer(PieceContainerView* currentContainer, bool withMove);
    // Starts the put after `delay` seconds of unscaled time, never inside the calling operation.
    void PutToContainerDelayed(float delay, PieceContainerView* src, PieceContainerView* dest, int index);
    // `index` is the piece's index in dest's model after the move. With src equal to dest the piece drops
    // straight back into its slot.
    void PutToContainer(PieceContainerView* src, PieceContainerView* dest, int index);
    // The end of a finger follow: the piece travels to dest's waypoint over `duration`, then drops into its
    // slot there. The travel is the piece's own move, so a later pick, put or snap ends it like any other.
    void ReleaseToContainer(PieceContainerView* dest, int index, float duration, int ease);
    // Nothing while the piece is being lifted or its move plays.
    void AlignIfPossible(glm::vec3 position, glm::quat rotation, float duration, int ease);
    // Stops all motion and places the piece at once, filed under `container` (none allowed).
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation, PieceContainerView* container);
    // Moves the piece from its container's list to the new one's.
    void UpdateCurrentContainer(PieceContainerView* newContainer);
    void SetHidden(bool isHidden, bool withMotion);

    // A piece draws no shine, focus or put effect.
    void EnableShining() {}
    void DisableShining() {}
    void EnableTutorialFocus() {}
    void DisableTutorialFocus() {}
    void PlayPutEffects() {}

    // Flight time between two waypoints, by the tuning asset's speed mode.
    static float CalculateMoveDuration(glm::vec3 a, glm::vec3 b);
    // The skin every player starts with (parameter default_skin_id); its pieces stand in for a skin whose
    // template is missing.
    static int DefaultSkinId();
    // The template name of a piece kind in a skin: the master's name for it, else "Skin 01/Piece 02".
    static std::string SkinPieceName(int skinId, int pieceId);
    // The skin template for a skin and a piece kind; a missing one logs its error and gives the default
    // skin's piece, or null.
    static const engine::Template* LoadSkinPieceTemplate(int skinId, int pieceId);

    void OnDestroyed() override;

private:
    PieceSkinView& MakeSkin(int skinId);
    void PlaySkinState(const std::string& state);
    void KillMotion();

    engine::Ref<engine::SceneObject> _pieceScaleOrigin;
    engine::Ref<engine::SceneObject> _hiddenPlaceholderScaleOrigin;
    const engine::Template* _plainSkin = nullptr;
    engine::Ref<PieceContainerView> _currentContainer;
    int _colorId = 0;
    engine::TweenHandle _moveTween;
    engine::TweenHandle _alignTween;
    engine::TweenHandle _moveDelayTween;
    engine::TweenHandle _hiddenTween;
    bool _isPickingUp = false;
    // The cover's animation, seconds.
    static constexpr float _clothCoverAnimationDuration = 0.25f;
    engine::Ref<PieceSkinView> _skin;
};

} // namespace puzzle
