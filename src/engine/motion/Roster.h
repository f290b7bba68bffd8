// The components of one kind that the motion phase advances; private to the motion folder.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine::detail
{

// A component joins when it is enabled; destroyed ones drop out, and disabled ones are passed over.
template <class T>
class Roster
{
public:
    void Enlist(T& member)
    {
        if (std::find(_members.begin(), _members.end(), &member) == _members.end())
        {
            _members.emplace_back(member);
        }
    }

    // Members enlisted while it runs wait for the next pass.
    template <class F>
    void ForEach(F&& visit)
    {
        std::erase_if(_members, [](const Ref<T>& member) { return !member; });
        const size_t count = _members.size();
        for (size_t i = 0; i < count && i < _members.size(); ++i)
        {
            const Ref<T> member = _members[i];
            if (T* alive = member.Get(); alive && alive->IsActiveAndEnabled())
            {
                visit(*alive);
            }
        }
    }

    void Clear() { _members.clear(); }

private:
    std::vector<Ref<T>> _members;
};

} // namespace engine::detail
