/*
 * Composes the message of an asset error and keeps its parts for separate reading; an empty field
 * leaves its clause out.
 */
#include "game/framework/AssetError.h"

#include <utility>

namespace Velkor {

namespace {
std::string Describe(const std::string& file, const std::string& field,
                     const std::string& problem) {
    std::string text = "Bad asset \"" + file + "\"";
    if (!field.empty()) text += ", field \"" + field + "\"";
    return text + ": " + problem;
}
}  // namespace

// The base is initialised before the members, so Describe copies the strings before they are moved
// from.
AssetError::AssetError(std::string file, std::string field, std::string problem)
    : std::runtime_error(Describe(file, field, problem)),
      file_(std::move(file)),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

}  // namespace Velkor
