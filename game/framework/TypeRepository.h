#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace Velkor {

/// A dictionary of single objects keyed by their class: at most one `T` (derived from `TValue`,
/// or anything when `TValue` is void) per class. Entries are shared, so an object stays alive
/// while the repository or a caller holds it.
template <class TValue>
class TypeRepository {
    template <class T>
    static constexpr bool Storable = std::is_void_v<TValue> || std::is_base_of_v<TValue, T>;

public:
    using Dictionary = std::unordered_map<std::type_index, std::shared_ptr<TValue>>;

    TypeRepository() = default;
    /// Starts from the entries of `dataBase` (keys must be the class of their object).
    explicit TypeRepository(Dictionary dataBase) : dataBase_(std::move(dataBase)) {}

    /// The entry of class T. Throws std::out_of_range (a missing-key error) when there is none.
    /// Valid while the entry stays in the repository.
    template <class T>
    requires Storable<T> T& Get() const {
        const auto it = dataBase_.find(Key<T>());
        if (it == dataBase_.end()) {
            throw std::out_of_range(std::string("TypeRepository has no entry of type ") +
                                    typeid(T).name());
        }
        return *std::static_pointer_cast<T>(it->second);
    }
    template <class T>
    requires Storable<T>
    bool HasType() const { return dataBase_.contains(Key<T>()); }
    /// Adds `data` under T only when T has no entry yet.
    template <class T>
    requires Storable<T>
    void TryCreateData(std::shared_ptr<T> data) {
        dataBase_.try_emplace(Key<T>(), std::move(data));
    }
    /// Replaces the entry of T only when one exists.
    template <class T>
    requires Storable<T>
    void OverrideData(std::shared_ptr<T> data) {
        const auto it = dataBase_.find(Key<T>());
        if (it != dataBase_.end()) it->second = std::move(data);
    }
    /// Removes the entry of T if there is one; the argument is not used.
    template <class T>
    requires Storable<T>
    void Remove(const std::shared_ptr<T>& /*data*/ = nullptr) { dataBase_.erase(Key<T>()); }

    const Dictionary& Entries() const { return dataBase_; }

private:
    template <class T>
    static std::type_index Key() {
        return std::type_index(typeid(T));
    }

    Dictionary dataBase_;
};

}  // namespace Velkor
