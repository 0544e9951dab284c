#pragma once

#include "engine/core/Component.h"

namespace Orvane::TamsaSDK {

/// The SDK layer's consent and cross-promotion component; the game uses it only as the source
/// of the advertising consent the player gave, kept in the stored preferences.
class CrossPromoManager : public engine::Component {
public:
    static constexpr const char* kConsentKey = "OrvaneAdvertisingConsent";

    /// The stored consent; none stored reads as no consent.
    bool HasAdvertisingConsent() const;
    void SetAdvertisingConsent(bool consent);
};

}  // namespace Orvane::TamsaSDK
