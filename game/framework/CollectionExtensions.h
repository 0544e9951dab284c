#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/core/RandomSource.h"

namespace Velkor {

/// List helpers: a bounded push and random picks. `List` is any sequence with size(),
/// push_back() and at() (std::vector, std::deque). Random picks use the current engine's source.
struct CollectionExtensions {
    /// Appends `item` while the list holds fewer than `maxCount` elements; otherwise drops the
    /// element at 0, moves positions 1 .. maxCount-1 one place forward and puts `item` at
    /// maxCount-1. Elements beyond maxCount stay untouched. A `maxCount` below 1 keeps nothing new.
    template <class List, class Item>
    static void Push(List& collection, Item&& item, int maxCount) {
        if (maxCount < 1) return;
        const auto max = static_cast<std::size_t>(maxCount);
        if (collection.size() < max) {
            collection.push_back(std::forward<Item>(item));
            return;
        }
        for (std::size_t i = 1; i < max; ++i) collection.at(i - 1) = std::move(collection.at(i));
        collection.at(max - 1) = std::forward<Item>(item);
    }

    /// The element at a uniformly random index in [min, max) (`max` 0 means the list's length);
    /// `rng` receives the index. Throws std::out_of_range when the index is outside the list
    /// (an empty list, a bound beyond it). The reference is valid until the list changes.
    template <class List>
    static auto& GetRandom(List& collection, int& rng, int min, int max) {
        if (max == 0) max = static_cast<int>(collection.size());
        rng = engine::Random::Range(min, max);
        if (rng < 0) throw std::out_of_range("GetRandom: negative index");
        return collection.at(static_cast<std::size_t>(rng));
    }
    template <class List>
    static auto& GetRandom(List& collection, int min, int max) {
        int rng = 0;
        return GetRandom(collection, rng, min, max);
    }
    template <class List>
    static auto& GetRandom(List& collection) {
        return GetRandom(collection, 0, 0);
    }
};

}  // namespace Velkor
