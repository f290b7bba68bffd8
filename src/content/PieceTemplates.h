// The piece templates: the piece root ("BuildIn/Prefabs/PieceRoot") with its cover, a cloth with a question
// mark, and the skins' pieces ("BuildIn/Prefabs/Pieces/Skin NN/Piece KK"), each a glossy body with the kind's
// colour and emblem and the states "Standing", "Running" and "Sitting".
#pragma once

#include "content/PieceArt.h"
#include "engine/scene/SceneObject.h"

namespace content
{

// One skin piece under `parent`; its root carries the skin view and the states.
engine::SceneObject& BuildSkinPiece(engine::SceneObject* parent, PieceShape shape, int kind);
engine::SceneObject& BuildPieceRoot(engine::SceneObject* parent);
void RegisterPieceTemplates();
// The shape of a skin's pieces; the first skin's for an id no skin has.
PieceShape ShapeOfSkin(int skinId);

} // namespace content
