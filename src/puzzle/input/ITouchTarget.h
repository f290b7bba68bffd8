// A scene object that a tap on the board can reach: the touch ray asks the first object it hits.
#pragma once

namespace puzzle
{

class ITouchTarget
{
public:
    virtual ~ITouchTarget() = default;
    virtual void OnTouch() = 0;
};

} // namespace puzzle
