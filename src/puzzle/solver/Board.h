// A board as designers write it: one vector per container, piece kinds from the bottom up, real pieces only.
#pragma once

#include <vector>

namespace TessarySolver
{

using Board = std::vector<std::vector<int>>;

} // namespace TessarySolver
