#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "build_settings.h"
#include "game/ads/ad_manager.h"
#include "game/ads/mediated_ad_client.h"
#include "platform/engine/world.h"
#include "platform/services/local_ad_network.h"

namespace kunai {

// A world with our local ad network and an initialised ad client, ticked at 60 frames a second of both
// game and real time.
struct AdWorld {
    static constexpr float kStep = 1.0f / 60;

    struct Answer {
        int result;
        double realTime;
    };

    explicit AdWorld(LocalAdSettings settings = {}) {
        SceneObject& object = world.scene().Create("AdNetwork");
        network = &object.AddComponent<LocalAdNetwork>(settings);
        MediatedAdClient::instance()->Initialize();
    }

    ManualDevice& device() { return static_cast<ManualDevice&>(world.device()); }
    double now() { return world.clock().realTime; }

    void Tick(double seconds) {
        for (long i = std::lround(seconds / kStep); i > 0; --i)
            world.frame().Tick(kStep, kStep);
    }
    // Ticks until `answers` holds something or `limit` seconds have passed.
    void TickUntilAnswered(const std::vector<Answer>& answers, double limit = 60) {
        for (double waited = 0; answers.empty() && waited < limit; waited += kStep)
            world.frame().Tick(kStep, kStep);
    }

    // A result callback that records what it got and when.
    std::function<void(int)> Recorder(std::vector<Answer>& answers) {
        return [this, &answers](int result) { answers.push_back({result, now()}); };
    }
    void Request(std::vector<Answer>& answers, AdsType type = AdsType::ShopDiaAds) {
        AdManager::instance()->ShowRewardVideo(type, Recorder(answers));
    }

    bool VideoReady() const { return network->IsRewardedAdReady(build_settings::kRewardedAdUnitId); }

    World world;
    LocalAdNetwork* network = nullptr;
};

}  // namespace kunai
