#include "engine/core/TypeCastTable.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::uint32_t kFirstRowSize = 64;
}

TypeCastTable::Row::Row(std::uint32_t n)
    : size(n), entries(std::make_unique<std::atomic<std::int32_t>[]>(n)) {
    for (std::uint32_t i = 0; i < n; ++i) entries[i].store(kUnknown, std::memory_order_relaxed);
}

std::uint32_t TypeCastTable::NewClassId() {
    static std::atomic<std::uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Rows grow by doubling, so a table is copied a handful of times over the program's life; the
// entry itself is written in place, where readers see either "unknown" or the answer.
std::int32_t TypeCastTable::Learn(const Component& component, std::uint32_t classId) {
    const std::int32_t answer = probe_(component);
    if (classId == 0) return answer;
    std::lock_guard<std::mutex> lock(learning_);
    const Row* row = row_.load(std::memory_order_relaxed);
    if (!row || classId >= row->size) {
        const std::uint32_t size = std::max({kFirstRowSize, classId + 1, row ? row->size * 2 : 0u});
        auto grown = std::make_unique<Row>(size);
        for (std::uint32_t i = 0; row && i < row->size; ++i)
            grown->entries[i].store(row->entries[i].load(std::memory_order_relaxed),
                                    std::memory_order_relaxed);
        row = grown.get();
        rows_.push_back(std::move(grown));
        row_.store(row, std::memory_order_release);
    }
    row->entries[classId].store(answer, std::memory_order_relaxed);
    return answer;
}

}  // namespace engine
