#pragma once

#include <string_view>

// One entry per kind of data asset the asset fuzz targets try: the kind's folder name (its seed
// corpus is tests/fuzz/corpus/asset_<kind>) and what loading one file of that kind means.
// Adding a kind of asset: an entry here, and the kind in FUZZ_ASSET_KINDS of
// tests/fuzz/CMakeLists.txt.
namespace fuzz {

struct AssetKind {
    std::string_view name;
    void (*load)(std::string_view text);
};

/// The kind called `name`; stops the program for an unknown one (a build mistake).
const AssetKind& FindAssetKind(std::string_view name);

}  // namespace fuzz
