// The label the inspector shows for a field of a popup; nothing reads it at run time.
#pragma once

#include <string>
#include <utility>

namespace scenes
{

struct LabelAttribute
{
    explicit LabelAttribute(std::string label)
        : Label(std::move(label))
    {
    }
    std::string Label;
};

} // namespace scenes
