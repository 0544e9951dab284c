#pragma once

#include <filesystem>
#include <string_view>

#include <glm/glm.hpp>

namespace Velkor {

/// The shop as designers tune it in "shop/shop.json": tiles per page, the coins a watched video
/// gives, and the camera that films the preview stand.
struct ShopData {
    static constexpr const char* kFile = "shop/shop.json";

    /// The camera of the preview stand and the picture it makes on the shop screen.
    struct PreviewCamera {
        glm::vec3 position{0.0f, 0.0f, -3.2f};  // from the stand's centre
        float fieldOfView = 40.0f;              // degrees, top to bottom
        glm::ivec2 pictureSize{400, 260};       // pixels of the picture and of its place on screen
    };

    int itemsPerPage = 9;
    int videoCoins = 300;
    PreviewCamera previewCamera;

    /// Reads `assetsFolder`/kFile; a missing file or a bad field throws the AssetError naming it.
    [[nodiscard]] static ShopData Load(const std::filesystem::path& assetsFolder);
    /// The same from the file's text.
    [[nodiscard]] static ShopData Parse(std::string_view text);
};

}  // namespace Velkor
