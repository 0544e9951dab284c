#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// A 64-bit FNV-1a hash of a run's state, fed value by value. Floats go in by their bits, so two
/// states hash alike only when every value is exactly the same.
class StateHasher {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) Byte(static_cast<std::uint8_t>(c));
    }
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    void Add(glm::vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(glm::quat q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }
    std::uint64_t Value() const { return hash_; }

private:
    void Byte(std::uint8_t b) {
        hash_ ^= b;
        hash_ *= 0x100000001b3ULL;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace engine
