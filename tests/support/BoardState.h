// What the test driver reports of the stage on screen: the board as the model holds it and as the piece
// views show it, and where each container is tapped.
#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "support/StageRules.h"

namespace testing_support
{

// Null outside a stage, else {"capacity", "held", "moving", "cleared", "containers": [{"pieces", "hidden",
// "max", "shown", "x", "y"}]}: pieces and shown bottom up, held the held kind or 0, x and y the tap point in
// window pixels with the origin top left.
nlohmann::json BoardState();
// That board as the stage search plays it: the capacity, each container's kinds and hidden count.
PlayBoard PlayBoardOf(const nlohmann::json& board);
// The tap point of container `index` (from 0, the added one last once it is in play), or none.
std::optional<glm::vec2> ContainerTapPoint(int index);

} // namespace testing_support
