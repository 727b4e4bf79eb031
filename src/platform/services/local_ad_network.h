#pragma once

#include <map>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/local_ad_settings.h"

namespace kunai {

// Our own ad network: rewarded "videos" that take real time to load and to play, on the frame loop, with
// fill and failures as settings say and no fill while the device has no network. A front end may draw
// the video that is showing (a countdown and a close button) and close it; left alone, the video ends as
// the mode says.
class LocalAdNetwork : public Behaviour, public AdMediation {
  public:
    static constexpr int kNoFill = 204;
    static constexpr int kNoNetwork = -1009;
    static constexpr int kNotInitialised = -5;
    static constexpr int kDisplayFailed = -23;

    explicit LocalAdNetwork(LocalAdSettings settings = {}) : m_settings(settings) {}

    void SetSdkReadyHandler(std::function<void()> handler) override { m_readyHandler = std::move(handler); }
    void SetSdkKey(std::string key) override { m_hasKey = !key.empty(); }
    void InitializeSdk() override;

    void CreateBanner(const std::string& adUnit, BannerPosition position) override;
    void SetBannerBackgroundColour(const std::string& adUnit, Rgba colour) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;

    void SetRewardedHandlers(RewardedHandlers handlers) override { m_handlers = std::move(handlers); }
    void LoadRewardedAd(const std::string& adUnit) override;
    bool IsRewardedAdReady(const std::string& adUnit) const override;
    void ShowRewardedAd(const std::string& adUnit) override;

    // What a front end needs to draw and end the video that is showing.
    bool IsVideoShowing() const { return m_showing; }
    double VideoSecondsLeft() const;
    // The player's close button: before the countdown is over, the video ends without its reward.
    void CloseVideo();

    bool isBannerShowing() const { return m_bannerShowing; }
    Rgba bannerColour() const { return m_bannerColour; }
    // Loads started (a load asked for while one runs joins it and is not counted).
    int loadsStarted() const { return m_loadsStarted; }
    const LocalAdSettings& settings() const { return m_settings; }

  private:
    struct RewardedUnit {
        bool loaded = false;
        SequenceHandle m_loadSequence;
    };

    Sequence Initialise();
    Sequence Load(std::string adUnit, bool alreadyLoaded);
    Sequence Play(std::string adUnit);
    Sequence FailDisplay(std::string adUnit);
    void EndVideo(bool rewarded);
    bool Fills();

    LocalAdSettings m_settings;
    std::function<void()> m_readyHandler;
    RewardedHandlers m_handlers;
    std::map<std::string, RewardedUnit> m_rewarded;
    std::string m_bannerUnit;
    Rgba m_bannerColour;
    std::string m_showingUnit;
    double m_videoEnd = 0;
    SequenceHandle m_initSequence;
    SequenceHandle m_playSequence;
    int m_loadsStarted = 0;
    bool m_hasKey = false;
    bool m_sdkReady = false;
    bool m_bannerShowing = false;
    bool m_showing = false;
};

}  // namespace kunai
