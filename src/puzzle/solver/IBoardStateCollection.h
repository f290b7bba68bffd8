// The frontier of a search: a stack for depth-first, a queue for breadth-first.
#pragma once

#include <cstddef>
#include <deque>
#include <queue>
#include <stack>
#include <stdexcept>

namespace TessarySolver
{

template <typename T>
class IBoardStateCollection
{
public:
    virtual ~IBoardStateCollection() = default;

    virtual void Add(T item) = 0;
    // Throws std::out_of_range when empty.
    virtual T Remove() = 0;
    virtual std::size_t Count() const = 0;
};

// Last in, first out. `Sequence` is what std::stack keeps its items in.
template <typename T, typename Sequence = std::deque<T>>
class BoardStateStack final : public IBoardStateCollection<T>
{
public:
    void Add(T item) override { _items.push(std::move(item)); }
    T Remove() override
    {
        if (_items.empty())
        {
            throw std::out_of_range("BoardStateStack: nothing to remove");
        }
        T item = std::move(_items.top());
        _items.pop();
        return item;
    }
    std::size_t Count() const override { return _items.size(); }

private:
    // A deque underneath grows in blocks, so a frontier of millions never copies itself whole.
    std::stack<T, Sequence> _items;
};

// First in, first out. `Sequence` is what std::queue keeps its items in.
template <typename T, typename Sequence = std::deque<T>>
class BoardStateQueue final : public IBoardStateCollection<T>
{
public:
    void Add(T item) override { _items.push(std::move(item)); }
    T Remove() override
    {
        if (_items.empty())
        {
            throw std::out_of_range("BoardStateQueue: nothing to remove");
        }
        T item = std::move(_items.front());
        _items.pop();
        return item;
    }
    std::size_t Count() const override { return _items.size(); }

private:
    std::queue<T, Sequence> _items;
};

} // namespace TessarySolver
