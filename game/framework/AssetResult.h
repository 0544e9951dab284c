#pragma once

#include <utility>
#include <variant>

#include "game/framework/AssetError.h"

namespace Velkor {

/// The outcome of loading an asset: its value, or the error naming the file and the field.
template <class T>
class [[nodiscard]] AssetResult {
public:
    AssetResult(T value) : outcome_(std::move(value)) {}
    AssetResult(AssetError error) : outcome_(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(outcome_); }
    explicit operator bool() const { return Ok(); }

    /// The value; only when Ok().
    T& Value() { return std::get<T>(outcome_); }
    const T& Value() const { return std::get<T>(outcome_); }
    /// The error; only when !Ok().
    const AssetError& Error() const { return std::get<AssetError>(outcome_); }

    /// The value, or throws the AssetError (start-up stops; the app's top level reports it).
    T ValueOrThrow() && {
        if (!Ok()) throw Error();
        return std::move(Value());
    }

private:
    std::variant<T, AssetError> outcome_;
};

}  // namespace Velkor
