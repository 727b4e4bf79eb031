#pragma once

#include <filesystem>

#include "platform/engine/scene.h"
#include "platform/services/local_ad_settings.h"

namespace kunai {

struct LocalServiceOptions {
    LocalAdSettings ads;
    // The save folder: the analytics events and the pending notifications are kept there.
    std::filesystem::path dataDir;
};

// File names inside the save folder.
inline constexpr char kAnalyticsFileName[] = "analytics.jsonl";
inline constexpr char kNotificationsFileName[] = "notifications.json";

// Puts our ad network, analytics and notification package into the scene, each on its own object that
// survives scene changes. The game's clients find them there.
void InstallLocalServices(Scene& scene, const LocalServiceOptions& options);

}  // namespace kunai
