/*
 * Plays the part of an ad network with sequences on the frame loop, so handlers for loading and
 * showing run in a later frame than the call that caused them. A load marks its unit as loaded,
 * showing uses that video up, and Play or CloseVideo finishes through EndVideo, which reports the
 * reward if earned and then hidden. One video shows at a time, and while it does no unit counts as
 * ready. Video times are in the clock's real time.
 */
#include "platform/services/local_ad_network.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

double RealNow() {
    return World::current().clock().realTime;
}

}  // namespace

void LocalAdNetwork::InitializeSdk() {
    if (m_sdkReady || m_initSequence.IsRunning())
        return;
    if (!m_hasKey) {
        Log::Warning("local ad network: no SDK key, not initialised");
        return;
    }
    m_initSequence = StartSequence(Initialise());
}

Sequence LocalAdNetwork::Initialise() {
    co_await NextFrame();
    m_sdkReady = true;
    // The handler is copied before the call, here and below, so that it stays alive even if it
    // installs a replacement for itself.
    if (const auto handler = m_readyHandler)
        handler();
}

void LocalAdNetwork::CreateBanner(const std::string& adUnit, BannerPosition) {
    m_bannerUnit = adUnit;
    m_bannerShowing = false;
}

void LocalAdNetwork::SetBannerBackgroundColour(const std::string& adUnit, Rgba colour) {
    if (adUnit == m_bannerUnit)
        m_bannerColour = colour;
}

void LocalAdNetwork::ShowBanner(const std::string& adUnit) {
    m_bannerShowing = !m_bannerUnit.empty() && adUnit == m_bannerUnit;
}

void LocalAdNetwork::HideBanner(const std::string& adUnit) {
    if (adUnit == m_bannerUnit)
        m_bannerShowing = false;
}

void LocalAdNetwork::LoadRewardedAd(const std::string& adUnit) {
    // The first load of a unit creates its record here; Load and ShowRewardedAd rely on it.
    RewardedUnit& unit = m_rewarded[adUnit];
    if (unit.m_loadSequence.IsRunning())
        return;
    ++m_loadsStarted;
    unit.m_loadSequence = StartSequence(Load(adUnit, unit.loaded));
}

// The unit name is taken by value, because the sequence resumes after the caller's string may be
// gone.
Sequence LocalAdNetwork::Load(std::string adUnit, bool alreadyLoaded) {
    // A video that is already loaded answers at once; a new one takes the load time.
    co_await (alreadyLoaded ? NextFrame() : WaitReal(m_settings.loadSeconds));
    RewardedUnit& unit = m_rewarded[adUnit];
    // Cleared before the handlers run, so that a handler may ask for the next load at once.
    unit.m_loadSequence = {};
    // The first matching reason wins: without an initialised SDK the answer is kNotInitialised
    // even when the network is down too. A video loaded earlier skips the fill draw but still
    // needs the network.
    int error = 0;
    if (!m_sdkReady)
        error = kNotInitialised;
    else if (!World::current().device().IsNetworkReachable())
        error = kNoNetwork;
    else if (!unit.loaded && !Fills())
        error = kNoFill;
    if (error != 0) {
        if (const auto handler = m_handlers.loadFailed)
            handler(adUnit, error);
        co_return;
    }
    unit.loaded = true;
    if (const auto handler = m_handlers.loaded)
        handler(adUnit);
}

// Rates of 1 and above or 0 and below are settled without drawing, so they leave the world's
// random sequence untouched. In between, a rate of 0.25 fills when the drawn value is below 0.25.
bool LocalAdNetwork::Fills() {
    if (m_settings.fillRate >= 1)
        return true;
    if (m_settings.fillRate <= 0)
        return false;
    return World::current().random().Value() < m_settings.fillRate;
}

bool LocalAdNetwork::IsRewardedAdReady(const std::string& adUnit) const {
    const auto it = m_rewarded.find(adUnit);
    return m_sdkReady && !m_showing && it != m_rewarded.end() && it->second.loaded;
}

void LocalAdNetwork::ShowRewardedAd(const std::string& adUnit) {
    const bool ready = IsRewardedAdReady(adUnit);
    // The video is used up even when the mode then makes the display fail, so the unit needs a new
    // load either way.
    if (ready)
        m_rewarded[adUnit].loaded = false;
    if (!ready || m_settings.mode == LocalAdSettings::Mode::Fail) {
        StartSequence(FailDisplay(adUnit));
        return;
    }
    m_showing = true;
    m_showingUnit = adUnit;
    m_videoEnd = RealNow() + m_settings.videoSeconds;
    m_playSequence = StartSequence(Play(adUnit));
}

Sequence LocalAdNetwork::FailDisplay(std::string adUnit) {
    co_await NextFrame();
    if (const auto handler = m_handlers.displayFailed)
        handler(adUnit, kDisplayFailed);
}

Sequence LocalAdNetwork::Play(std::string adUnit) {
    const bool watch = m_settings.mode == LocalAdSettings::Mode::Watch;
    // With 5-second videos and a start at real time 100, m_videoEnd is 105: Watch closes at 105
    // and Close at 102.5.
    const double closeAt = watch ? m_videoEnd : m_videoEnd - m_settings.videoSeconds / 2;
    co_await NextFrame();
    if (const auto handler = m_handlers.displayed)
        handler(adUnit);
    // Waiting for what is left until closeAt, not a fixed length, keeps the frame above and the
    // displayed handler's time from lengthening the video.
    co_await WaitReal(std::max(0.0, closeAt - RealNow()));
    EndVideo(watch);
}

double LocalAdNetwork::VideoSecondsLeft() const {
    return m_showing ? std::max(0.0, m_videoEnd - RealNow()) : 0.0;
}

void LocalAdNetwork::CloseVideo() {
    if (!m_showing)
        return;
    // Stopped first, or the old sequence could wake later and end a video shown after this one.
    m_playSequence.Stop();
    EndVideo(false);
}

void LocalAdNetwork::EndVideo(bool rewarded) {
    if (!m_showing)
        return;
    // Cleared before the handlers run, so that a handler may show another video and a second
    // EndVideo does nothing.
    m_showing = false;
    // Copied, because a handler that shows another video overwrites m_showingUnit while hidden
    // must still name the one that ended.
    const std::string adUnit = m_showingUnit;
    if (rewarded) {
        if (const auto handler = m_handlers.rewardReceived)
            handler(adUnit);
    }
    if (const auto handler = m_handlers.hidden)
        handler(adUnit);
}

}  // namespace kunai
