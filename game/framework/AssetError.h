#pragma once

#include <stdexcept>
#include <string>

namespace Velkor {

/// What is wrong with a data asset: the file, the field (a path such as "elements[2].key";
/// empty for the whole file) and the problem. Thrown by AssetResult::ValueOrThrow so that a bad
/// asset stops start-up with a message naming both.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string field, std::string problem);

    const std::string& File() const { return file_; }
    const std::string& Field() const { return field_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string file_;
    std::string field_;
    std::string problem_;
};

}  // namespace Velkor
