#pragma once

#include <concepts>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Api.h"

namespace Velkor {

/// Scene and enumeration helpers.
struct QuindleExtensions {
    /// `field` if it refers to a live object, otherwise the first active object of its class
    /// in the current scene (null when there is none). Needs a current engine.
    template <class T>
    static T* FindOrUse(const engine::Ref<T>& field) {
        if (T* target = field.get()) return target;
        return engine::FindObjectOfType<T>();
    }

    /// The name of an enumeration value, from the `ToString(E)` declared next to the enum.
    template <class E>
    requires std::is_enum_v<E> && requires(E e) {
        { ToString(e) } -> std::convertible_to<std::string>;
    }
    static std::string GetName(E enumValue) { return ToString(enumValue); }
    /// The names of `enumValues`, in order.
    template <class E>
    static std::vector<std::string> GetNames(std::span<const E> enumValues) {
        std::vector<std::string> names;
        names.reserve(enumValues.size());
        for (const E value : enumValues) names.push_back(GetName(value));
        return names;
    }
    template <class E>
    static std::vector<std::string> GetNames(const std::vector<E>& enumValues) {
        return GetNames(std::span<const E>(enumValues));
    }

    /// A uniformly random real number between range.x and range.y, both included.
    static float FromMinMax(const glm::vec2& range) {
        return engine::Random::Range(range.x, range.y);
    }
};

}  // namespace Velkor
