#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class Component;

/// How the components of each class are seen as one asked-for type T (the class itself, a base
/// class or an interface): one table per T, indexed by the class id every component carries,
/// holding the offset from the component to its T part, or "not a T". An entry is learnt the
/// first time a component of its class is asked about T, with the one cast that class and T
/// ever need; every later lookup is an array read and an integer compare.
class TypeCastTable {
public:
    /// The answer for a component that is no T.
    static constexpr std::int32_t kNotA = INT32_MIN;
    /// Casts `component` to T once: kNotA, or the offset of its T part.
    using Probe = std::int32_t (*)(const Component& component);

    /// A table that learns its entries with `probe`; made once per asked-for type, never freed.
    explicit TypeCastTable(Probe probe) : probe_(probe) {}
    TypeCastTable(const TypeCastTable&) = delete;
    TypeCastTable& operator=(const TypeCastTable&) = delete;

    /// A new class id, dense from 1; 0 stays for a component that was never added to an object.
    static std::uint32_t NewClassId();

    /// The offset from `component` (of class `classId`) to its T part, or kNotA; thread-safe.
    std::int32_t Offset(const Component& component, std::uint32_t classId) {
        const Row* row = row_.load(std::memory_order_acquire);
        if (row && classId < row->size) {
            const std::int32_t known = row->entries[classId].load(std::memory_order_relaxed);
            if (known != kUnknown) return known;
        }
        return Learn(component, classId);
    }

private:
    static constexpr std::int32_t kUnknown = INT32_MIN + 1;
    struct Row {
        explicit Row(std::uint32_t n);
        std::uint32_t size;
        std::unique_ptr<std::atomic<std::int32_t>[]> entries;
    };

    std::int32_t Learn(const Component& component, std::uint32_t classId);

    Probe probe_;
    std::atomic<const Row*> row_{nullptr};
    std::mutex learning_;
    // Every row ever published: a reader may still hold an older, smaller one.
    std::vector<std::unique_ptr<Row>> rows_;
};

}  // namespace engine
