#include "platform/services/local_services.h"

#include "platform/services/local_ad_network.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_notification_center.h"

namespace kunai {
namespace {

template <class Service, class... Args>
void Install(Scene& scene, const char* name, Args&&... args) {
    SceneObject& object = scene.Create(name);
    object.MarkSurvivesSceneChange();
    object.AddComponent<Service>(std::forward<Args>(args)...);
}

}  // namespace

void InstallLocalServices(Scene& scene, const LocalServiceOptions& options) {
    // Without a save folder nothing is written: analytics fails to initialise and the notifications are
    // kept in memory only.
    auto inSaveFolder = [&](const char* name) {
        return options.dataDir.empty() ? std::filesystem::path() : options.dataDir / name;
    };
    Install<LocalAdNetwork>(scene, "AdNetwork", options.ads);
    Install<LocalAnalytics>(scene, "Analytics", inSaveFolder(kAnalyticsFileName));
    Install<LocalNotificationCenter>(scene, "Notifications", inSaveFolder(kNotificationsFileName));
}

}  // namespace kunai
