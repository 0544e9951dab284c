/*
 * Turns ad impressions into single-line JSON and appends them to the sink. Impressions reported
 * before Initialize wait in early_ and are written in arrival order once the sink is open.
 */
#include "game/ads/InternalAnalyticsManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/FloatText.h"

namespace Orvane::Internal::Analytics {

void AnalyticsManager::Initialize(const std::filesystem::path& dataFolder) {
    if (initialized_) return;
    initialized_ = true;
    sink_.Open(dataFolder);
    for (const AdImpression& impression : early_) sink_.Append(Line(impression));
    early_.clear();
}

void AnalyticsManager::ReportAdImpression(const AdImpression& impression) {
    if (!initialized_) {
        early_.push_back(impression);
        return;
    }
    sink_.Append(Line(impression));
}

std::string AnalyticsManager::RevenueText(double revenue) {
    // NaN and the infinities have no plain number text, so they are reported as "0".
    if (!std::isfinite(revenue)) return "0";
    return engine::FloatText::Shortest(revenue);
}

std::string AnalyticsManager::Line(const AdImpression& impression) {
    // ordered_json keeps the keys in the order they are assigned; the plain json type would sort
    // them by name.
    nlohmann::ordered_json line;
    line["event"] = impression.event;
    line["adUnit"] = impression.adUnit;
    line["revenue"] = impression.revenue;
    line["country"] = impression.country;
    line["network"] = impression.network;
    // Text from the outside world is written as is; invalid UTF-8 is replaced, never thrown.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Orvane::Internal::Analytics
