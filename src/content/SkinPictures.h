// The skins' pictures: the skin screen's thumbnails, the clear popup's gift pictures and the side button's
// icons ("Sprites/Skin/thumb_*", "gift_*", "button_*"), each rendered from the skin's real piece.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/scene/SceneObject.h"

namespace engine
{
class Texture;
}

namespace content
{

// A studio far below the board that renders one piece of every skin into a picture of its own, registered
// at once under the names that the skin master gives; the studio removes itself once they are drawn.
// Called by scene builders: the pictures show from the first frame drawn. The pictures stay registered, so
// once drawn in a drawing context they are not made again; only a skin without one gets a studio place.
void MakeSkinPictureStudio();

// The rows of a skin picture that its piece covers, bottom and top as fractions of the picture's height
// from its bottom; nothing for another picture, or before the studio has drawn it.
std::optional<glm::vec2> SkinPictureRows(const engine::Texture* picture);

// A piece of `shape` and `kind` before a camera that draws it into a square picture of `pixels`, under
// `parent`; the reward popups' previews and the studio share it.
struct PiecePreview
{
    engine::SceneObject* Root = nullptr;
    engine::SceneObject* Camera = nullptr;
};
PiecePreview MakePiecePreview(engine::SceneObject& parent, int skinId, int kind);

} // namespace content
