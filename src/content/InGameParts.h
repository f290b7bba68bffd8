// The pieces of the stage scene that the creative-recording scene is made of too: the camera rig that camera
// fitting drives, the header band, the item bar with its badges and the clear confetti.
#pragma once

#include <string>

#include "puzzle/views/TessaryRootView.h"

namespace engine
{
class Button;
class Label;
class Light;
class ParticleEmitter;
class SceneObject;
class UiGroup;
class UiRect;
class World;
} // namespace engine

namespace scenes
{
class ConfettiView;
} // namespace scenes

namespace puzzle
{
class InGameInputManager;
}

namespace content
{

struct Header
{
    engine::UiGroup* Buttons = nullptr;
    engine::UiGroup* LevelText = nullptr;
    engine::Label* StageText = nullptr;
    engine::Button* Home = nullptr;
    engine::Button* Back = nullptr;
    engine::Button* Skin = nullptr;
    engine::Button* Retry = nullptr;
    engine::Button* Setting = nullptr;
    engine::SceneObject* Notice = nullptr;
};

struct ItemBar
{
    puzzle::TessaryRootView::Parts Parts;
    engine::Button* Skip = nullptr;
    engine::UiRect* SkipBadge = nullptr;
};

// The main camera with its sky, the playing and start-effect virtual cameras and their controller.
engine::SceneObject& MakeCameraRig(engine::World& world);

// What every scene that plays a board starts with: the tuning asset, the camera rig, the sun and the touch
// input.
struct StageBase
{
    engine::SceneObject* Camera = nullptr;
    engine::Light* Sun = nullptr;
    puzzle::InGameInputManager* Input = nullptr;
};
StageBase MakeStageBase(engine::World& world);
// The board's screen canvas: at the back a catcher that turns a press no control takes into a tap on the
// board, over it the stretched rectangle that the controls go in, which it returns.
engine::UiRect& MakeStageCanvas();
// The band at the top of the safe area: the level text and the header's buttons.
Header MakeHeader(engine::SceneObject& safeArea);
// The band at the bottom of the safe area: reset, undo and extra container, and the hidden skip.
ItemBar MakeItemBar(engine::SceneObject& safeArea);
// The clear's confetti in front of the camera: a falling shower and three bursts in the piece colours.
scenes::ConfettiView& MakeConfetti(engine::SceneObject& camera);

} // namespace content
