#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/core/Ref.h"
#include "game/machine/DetailComponent.h"

namespace Velkor {

/// The details of one kind on a machine, read as their class T, in the order they joined; a
/// destroyed one reads as null. Valid while the machine's details of that kind stay as they are.
template <class T>
class DetailList {
public:
    using Refs = std::vector<engine::Ref<DetailComponent>>;

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        Iterator() = default;
        explicit Iterator(Refs::const_iterator at) : at_(at) {}
        T* operator*() const { return static_cast<T*>(at_->get()); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        Refs::const_iterator at_;
    };

    DetailList() = default;
    explicit DetailList(const Refs* refs) : refs_(refs ? refs : &None()) {}

    size_t size() const { return refs_->size(); }
    bool empty() const { return refs_->empty(); }
    T* operator[](size_t i) const { return static_cast<T*>((*refs_)[i].get()); }
    Iterator begin() const { return Iterator(refs_->begin()); }
    Iterator end() const { return Iterator(refs_->end()); }

private:
    static const Refs& None() {
        static const Refs none;
        return none;
    }
    const Refs* refs_ = &None();
};

}  // namespace Velkor
