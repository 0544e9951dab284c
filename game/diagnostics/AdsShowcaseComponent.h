#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Velkor {

/// What the ads showcase asks for by itself as soon as it can (for screenshots).
enum class EAdsShowcaseStart { Nothing, Video, Interstitial, Banner };

/// The ads showcase's buttons and its list of answers.
class AdsShowcaseComponent : public engine::Component {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::ui::Button> videoButton;
    engine::Ref<engine::ui::Button> interstitialButton;
    engine::Ref<engine::ui::Button> bannerButton;
    engine::Ref<engine::ui::Text> answers;
    EAdsShowcaseStart start = EAdsShowcaseStart::Nothing;

private:
    void Note(const std::string& line);

    std::string log_;
};

}  // namespace Velkor
