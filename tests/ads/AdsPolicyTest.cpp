// The ads policy's name is what a recording keeps: each one reads back as itself.

#include <gtest/gtest.h>

#include "game/ads/EAdsPolicy.h"

TEST(AdsPolicy, EveryNameReadsBackAsItsPolicy) {
    using Orvane::EAdsPolicy;
    for (EAdsPolicy policy : {EAdsPolicy::Player, EAdsPolicy::Watch, EAdsPolicy::Close,
                              EAdsPolicy::None, EAdsPolicy::Mixed}) {
        EXPECT_EQ(Orvane::ParseAdsPolicy(Orvane::AdsPolicyName(policy)), policy);
    }
    EXPECT_FALSE(Orvane::ParseAdsPolicy("Watch"));
}
