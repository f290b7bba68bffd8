// The four directions of a grid, and their vectors.
#pragma once

#include <array>

#include <glm/glm.hpp>

namespace framework
{

enum class Direction
{
    None = -1,
    Up = 0,
    Right = 1,
    Down = 2,
    Left = 3,
};

constexpr auto DefinedValues(Direction)
{
    return std::array{Direction::None, Direction::Up, Direction::Right, Direction::Down, Direction::Left};
}

struct DirectionExt
{
    // Left gives the down vector, Right the up vector, anything else zero.
    static glm::vec3 ObtainRotate(Direction value)
    {
        switch (value)
        {
        case Direction::Left:
            return {0, -1, 0};
        case Direction::Right:
            return {0, 1, 0};
        default:
            return {0, 0, 0};
        }
    }
    static Direction ObtainReverse(Direction value)
    {
        switch (value)
        {
        case Direction::Up:
            return Direction::Down;
        case Direction::Right:
            return Direction::Left;
        case Direction::Down:
            return Direction::Up;
        case Direction::Left:
            return Direction::Right;
        default:
            return Direction::None;
        }
    }
};

} // namespace framework
