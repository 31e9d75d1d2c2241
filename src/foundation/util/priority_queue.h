/*
 * Keeps items in a vector laid out as a binary heap, where the children of position p are at 2p +
 * 1 and 2p + 2 and no child is better than its parent. Better alone decides the direction, so the
 * same code serves smallest-first and largest-first queues. Changes append, replace or
 * reprioritise a node and then let MoveUp or MoveDown mend the one path that may be out of order.
 * Lookups by item scan the whole vector, since the heap orders priorities only.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hm {

// A binary heap of items with float priorities, smallest or largest on top as fixed at
// construction. The named-spot bus keeps its listeners in one and calls them in position order,
// so positions beyond the top follow the heap's layout, not a full sort.
template <typename T>
class PriorityQueue {
public:
    struct Node {
        float Priority;
        T Item;
    };

    explicit PriorityQueue(bool isMinPriorityQueue) : _isMinPriorityQueue(isMinPriorityQueue) {}

    int Count() const { return static_cast<int>(_nodes.size()); }

    // Position 0 is the top; the others are in heap order.
    const T& operator[](int index) const { return _nodes.at(Position(index)).Item; }

    void Enqueue(T item, float priority) {
        _nodes.push_back({priority, std::move(item)});
        MoveUp(_nodes.size() - 1);
    }

    T Dequeue() { return RemoveAt(0); }
    T Dequeue(float& priority) { return RemoveAt(0, priority); }

    const T& Peek() const {
        if (_nodes.empty()) throw std::out_of_range("Queue is empty");
        return _nodes.front().Item;
    }

    // Throws std::out_of_range for an empty queue or a position outside it, as does Dequeue, which
    // comes through here.
    T RemoveAt(int index) {
        float ignored = 0;
        return RemoveAt(index, ignored);
    }
    T RemoveAt(int index, float& priority) {
        if (_nodes.empty()) throw std::out_of_range("Queue is empty");
        std::size_t position = Position(index);
        Node removed = std::move(_nodes[position]);
        // The last node fills the gap so that the vector stays dense. When the removed node is
        // itself the last, there is nothing to move and nothing to restore.
        if (position != _nodes.size() - 1) _nodes[position] = std::move(_nodes.back());
        _nodes.pop_back();
        if (position < _nodes.size()) Restore(position);
        priority = removed.Priority;
        return std::move(removed.Item);
    }

    // Takes out just the first equal item in heap order; further duplicates stay.
    bool Remove(const T& item) {
        for (std::size_t i = 0; i < _nodes.size(); ++i) {
            if (_nodes[i].Item == item) {
                RemoveAt(static_cast<int>(i));
                return true;
            }
        }
        return false;
    }

    bool Contains(const T& item) const { return Find(item).has_value(); }

    // Answers a copy, so the result stays valid when the queue changes later.
    std::optional<T> Find(const T& item) const {
        for (const Node& node : _nodes)
            if (node.Item == item) return node.Item;
        return std::nullopt;
    }
    std::optional<T> Find(const std::function<bool(const T&)>& predicate) const {
        for (const Node& node : _nodes)
            if (predicate(node.Item)) return node.Item;
        return std::nullopt;
    }

    void UpdatePriority(const T& item, float priority) {
        for (std::size_t i = 0; i < _nodes.size(); ++i) {
            if (_nodes[i].Item == item) {
                _nodes[i].Priority = priority;
                // At most one of the two calls moves the node: after a rise it is better than
                // everything below it, so MoveDown returns at once.
                std::size_t position = MoveUp(i);
                MoveDown(position);
            }
        }
    }

    // Copying out in heap order would suggest an order the queue does not keep.
    template <typename Array>
    void CopyTo(Array& /*array*/, int /*index*/) const {
        throw std::logic_error("PriorityQueue::CopyTo is not implemented");
    }

private:
    std::size_t Position(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= _nodes.size()) {
            throw std::out_of_range("No such position in the queue");
        }
        return static_cast<std::size_t>(index);
    }

    bool Better(const Node& a, const Node& b) const {
        return _isMinPriorityQueue ? a.Priority < b.Priority : a.Priority > b.Priority;
    }

    // A node brought in from the end may come from another branch, so it can be better than its
    // new parent. In the smallest-first heap 1, 5, 2, 6, 7, 3, removing position 3 puts 3 beneath
    // 5, and it has to rise, giving 1, 3, 2, 5, 7.
    void Restore(std::size_t position) {
        if (position > 0 && Better(_nodes[position], _nodes[(position - 1) / 2])) {
            MoveUp(position);
        } else {
            MoveDown(position);
        }
    }

    std::size_t MoveUp(std::size_t position) {
        while (position > 0) {
            std::size_t parent = (position - 1) / 2;
            // Better is strict, so a node equal to its parent stays below it; equal priorities
            // carry no promise of insertion order.
            if (!Better(_nodes[position], _nodes[parent])) break;
            std::swap(_nodes[position], _nodes[parent]);
            position = parent;
        }
        return position;
    }

    void MoveDown(std::size_t position) {
        for (;;) {
            // The better of the two children must be the one to rise, otherwise it would end up
            // beneath its worse sibling.
            std::size_t best = position;
            std::size_t left = 2 * position + 1;
            std::size_t right = left + 1;
            // A tie keeps the earlier of the two.
            if (left < _nodes.size() && Better(_nodes[left], _nodes[best])) best = left;
            if (right < _nodes.size() && Better(_nodes[right], _nodes[best])) best = right;
            if (best == position) return;
            std::swap(_nodes[position], _nodes[best]);
            position = best;
        }
    }

    std::vector<Node> _nodes;
    bool _isMinPriorityQueue;
};

}  // namespace hm
