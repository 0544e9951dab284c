#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"

namespace Velkor {

/// A data asset holding an ordered list of records of one type (`T` needs a default
/// constructor), with a cursor for stepping through the records while authoring. The game reads
/// it through GetElements and GetRandomElement; both hand out the records themselves, so a
/// change made through them stays in the database. References and pointers into the list are
/// valid until the list changes size.
template <class T>
class Database {
public:
    virtual ~Database() = default;

    /// The records themselves, in authoring order (not a copy).
    virtual std::vector<T>& GetElements() { return elementsList; }
    const std::vector<T>& GetElements() const { return elementsList; }
    int GetElementsCount() const { return static_cast<int>(elementsList.size()); }

    /// Appends a default record and puts the cursor on it.
    virtual void AddElement() {
        currentElement = T{};
        elementsList.push_back(currentElement);
        currentIndex = GetElementsCount() - 1;
    }
    /// Moves the cursor one forward unless it is on the last record; the record under it
    /// (a default record when there is none).
    virtual T GetNext() {
        if (currentIndex < GetElementsCount() - 1) ++currentIndex;
        return ReadCurrent();
    }
    /// Moves the cursor one back unless it is on the first record; the record under it.
    virtual T GetPrev() {
        if (currentIndex > 0) --currentIndex;
        return ReadCurrent();
    }
    /// The record under the cursor; nothing for an empty list (the last read record is kept).
    virtual std::optional<T> GetCurrent() {
        if (elementsList.empty()) return std::nullopt;
        return ReadCurrent();
    }
    /// Leaves exactly one default record, with the cursor on it.
    virtual void ClearDatabase() {
        elementsList.clear();
        currentElement = T{};
        elementsList.push_back(currentElement);
        currentIndex = 0;
    }
    /// Puts the cursor on `newInd` clamped to the list (on 0 for an empty list).
    virtual void GoToIndex(int newInd) {
        currentIndex = std::clamp(newInd, 0, std::max(0, GetElementsCount() - 1));
        ReadCurrent();
    }
    /// A uniformly random record (the record itself); the cursor does not move. Throws
    /// std::out_of_range for an empty database. Needs a current engine (its random source).
    virtual T& GetRandomElement() {
        if (elementsList.empty()) throw std::out_of_range("GetRandomElement on an empty database");
        return elementsList[static_cast<std::size_t>(engine::Random::Range(0, GetElementsCount()))];
    }
    /// Removes the record under the cursor; the cursor steps back onto the record before it
    /// (on the first record the next one moves up under the cursor). Removing the only record
    /// leaves one default record, as ClearDatabase. Nothing happens when the cursor is on no
    /// record.
    virtual void RemoveCurrentElement() {
        if (currentIndex < 0 || currentIndex >= GetElementsCount()) return;
        if (GetElementsCount() == 1) {
            ClearDatabase();
            return;
        }
        elementsList.erase(elementsList.begin() + currentIndex);
        if (currentIndex > 0) --currentIndex;
        ReadCurrent();
    }

    /// Index read: a copy of the record at `index`, or nothing when `index` is out of range.
    virtual std::optional<T> ElementAt(int index) const {
        if (index < 0 || index >= GetElementsCount()) return std::nullopt;
        return elementsList[static_cast<std::size_t>(index)];
    }
    /// Index write: replaces the record at `index`. A bad index or a missing value logs
    /// "Выход за границы!" at error level and changes nothing.
    virtual void SetElementAt(int index, std::optional<T> value) {
        if (index < 0 || index >= GetElementsCount() || !value) {
            engine::Log::Error("Выход за границы!");
            return;
        }
        elementsList[static_cast<std::size_t>(index)] = std::move(*value);
    }
    /// The index read, as `db[i]`.
    std::optional<T> operator[](int index) const { return ElementAt(index); }

protected:
    Database() = default;
    Database(const Database&) = default;
    Database& operator=(const Database&) = default;

    /// Where the cursor stands (for databases that extend the authoring operations).
    int CurrentIndex() const { return currentIndex; }

    std::vector<T> elementsList;  // the records, in authoring order
    T currentElement{};           // the record under the cursor, as last read

private:
    /// currentElement = index read at the cursor (a default record when there is none).
    T ReadCurrent() {
        currentElement = ElementAt(currentIndex).value_or(T{});
        return currentElement;
    }

    int currentIndex = 0;
};

}  // namespace Velkor
