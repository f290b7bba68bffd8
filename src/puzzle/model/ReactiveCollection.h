// A list that tells its subscribers how many elements it holds after every change.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/async/Stream.h"

namespace puzzle
{

// A vector is wrapped so that its new size is published after Add, RemoveLast, Clear and a Remove
// that found its item. Reading gives const access only, so the list cannot be altered past these
// methods. The list is already changed when the notification goes out, so a subscriber that reads
// it back sees the new content.
template <class T>
class ReactiveCollection
{
public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items)
        : _items(std::move(items))
    {
    }
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    int Count() const { return static_cast<int>(_items.size()); }
    bool Empty() const { return _items.empty(); }
    // The caller keeps 0 <= index < Count().
    const T& operator[](int index) const { return _items[static_cast<size_t>(index)]; }
    // The list must not be empty.
    const T& Back() const { return _items.back(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    const std::vector<T>& Items() const { return _items; }
    // Gives the first match, or -1. Shared pointers are equal when they point to the same object,
    // not when the objects look alike.
    int IndexOf(const T& item) const
    {
        auto found = std::find(_items.begin(), _items.end(), item);
        return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
    }

    void Add(T item)
    {
        _items.push_back(std::move(item));
        _countChanged.OnNext(Count());
    }
    // The caller checks Empty() first, as there must be a last element to take.
    T RemoveLast()
    {
        T last = std::move(_items.back());
        _items.pop_back();
        _countChanged.OnNext(Count());
        return last;
    }
    bool Remove(const T& item)
    {
        auto found = std::find(_items.begin(), _items.end(), item);
        if (found == _items.end())
        {
            return false;
        }
        // Only the first equal element goes, and those behind it move down one index.
        _items.erase(found);
        _countChanged.OnNext(Count());
        return true;
    }
    void Clear()
    {
        _items.clear();
        // Sent even when the list was empty before.
        _countChanged.OnNext(0);
    }

    engine::Observable<int> ObserveCountChanged() const { return _countChanged.AsObservable(); }

private:
    std::vector<T> _items;
    engine::Subject<int> _countChanged;
};

} // namespace puzzle
