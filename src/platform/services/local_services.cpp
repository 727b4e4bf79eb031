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
    Install<LocalAdNetwork>(scene, "AdNetwork", options.ads);
    // Without a save folder there is nowhere to write: analytics then fails to initialise.
    Install<LocalAnalytics>(
        scene, "Analytics",
        options.dataDir.empty() ? std::filesystem::path() : options.dataDir / kAnalyticsFileName);
    Install<LocalNotificationCenter>(
        scene, "Notifications",
        options.dataDir.empty() ? std::filesystem::path() : options.dataDir / kNotificationsFileName);
}

}  // namespace kunai
