// The view side's shared record of a stage: the container and piece views given at setup, and whether each
// warning has been shown in this stage (the tutorial overlay counts a warned stage once per kind).
#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace puzzle
{

class PieceContainerView;
class PieceView;

class TessaryViewModel
{
public:
    std::vector<engine::Ref<PieceContainerView>> Containers;
    std::vector<engine::Ref<PieceView>> Pieces;
    bool DisplayedMaximumWarning = false;
    bool DisplayedSameColorWarning = false;
};

} // namespace puzzle
