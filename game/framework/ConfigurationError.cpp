/*
 * Builds the errors for missing and duplicate keys, which the caller throws itself, and turns a
 * class's mangled runtime name into readable text for such messages.
 */
#include "game/framework/ConfigurationError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Velkor {

ConfigurationError ConfigurationError::MissingKey(const std::string& key,
                                                  const std::string& where) {
    return ConfigurationError("Missing key '" + key + "' in " + where);
}

ConfigurationError ConfigurationError::DuplicateKey(const std::string& key,
                                                    const std::string& where) {
    return ConfigurationError("Duplicate key '" + key + "' in " + where);
}

std::string ConfigurationError::TypeName(const std::type_info& type) {
    return TypeName(std::type_index(type));
}

std::string ConfigurationError::TypeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates the result with malloc, so it must be released with std::free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // When demangling fails, the mangled name is returned instead, so a message still identifies
    // the class.
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace Velkor
