#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Velkor {

/// A fault in how the scene is put together (a missing or duplicate key). Start-up does not
/// recover from it; the top of the application reports it and exits.
class ConfigurationError : public std::runtime_error {
public:
    explicit ConfigurationError(const std::string& what) : std::runtime_error(what) {}

    /// "Missing key 'Shop' in <where>".
    static ConfigurationError MissingKey(const std::string& key, const std::string& where);
    /// "Duplicate key 'Shop' in <where>".
    static ConfigurationError DuplicateKey(const std::string& key, const std::string& where);
    /// The readable name of a class ("Velkor::ResultUIScreen"), for messages.
    static std::string TypeName(const std::type_info& type);
    static std::string TypeName(std::type_index type);
};

}  // namespace Velkor
