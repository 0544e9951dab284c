#pragma once

#include <memory>
#include <vector>

#include "game/framework/IInjectable.h"

namespace Velkor {

/// The slots of one system that injection may fill, gathered fresh for each injection pass
/// (so copies of a system never point at the original's fields). A slot takes an object whose
/// dynamic type is the slot's type or derives from it.
class InjectionSlots {
public:
    /// Registers `slot`; it must outlive this list.
    template <class T>
    void Add(std::shared_ptr<T>& slot) {
        entries_.push_back({&slot, &Store<T>});
    }

    /// Stores `item` in every slot that can hold it (a later offer overwrites an earlier one).
    void Offer(const std::shared_ptr<IInjectable>& item) const {
        for (const Entry& e : entries_) e.store(e.slot, item);
    }

    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        void* slot;
        void (*store)(void* slot, const std::shared_ptr<IInjectable>& item);
    };

    template <class T>
    static void Store(void* slot, const std::shared_ptr<IInjectable>& item) {
        if (auto typed = std::dynamic_pointer_cast<T>(item)) {
            *static_cast<std::shared_ptr<T>*>(slot) = std::move(typed);
        }
    }

    std::vector<Entry> entries_;
};

}  // namespace Velkor
