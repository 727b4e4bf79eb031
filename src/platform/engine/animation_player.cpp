/*
 * Moves one clip forward with the frame time and reports its events to the listener on the way.
 * Play resets the position and the event index, and Advance then carries both on through
 * RaiseEventsUpTo. A listener may call Play from inside an event, so state is written before
 * events are raised and the play count tells whether the clip was restarted meanwhile.
 */
#include "platform/engine/animation_player.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

// A looping clip this short would wrap without end inside one frame.
constexpr float kShortestLoop = 1e-3f;
// Lets currentClipName return a reference even when no clip is set.
const std::string kNoClip;

}  // namespace

AnimationPlayer::AnimationPlayer(std::shared_ptr<const ModelDefinition> model) : m_model(std::move(model)) {
    // An empty model stands in for null, so the other methods use m_model unchecked.
    if (!m_model)
        m_model = std::make_shared<const ModelDefinition>();
}

bool AnimationPlayer::Play(std::string_view clipName) {
    const AnimationClip* clip = m_model->FindClip(clipName);
    if (!clip) {
        Log::Warning("animation clip not found: \"" + std::string(clipName) + "\" in model " +
                     m_model->assetPath);
        return false;
    }
    m_clip = clip;
    m_time = 0;
    m_nextEvent = 0;
    m_finished = false;
    // Counts starts rather than comparing clips, so restarting the same clip is noticed too.
    ++m_playCount;
    // Events authored at the very start belong to this moment, not to the next frame.
    RaiseEventsUpTo(0);
    return true;
}

const std::string& AnimationPlayer::currentClipName() const {
    return m_clip ? m_clip->name : kNoClip;
}

float AnimationPlayer::normalizedTime() const {
    if (!m_clip)
        return 0;
    return m_clip->length > 0 ? m_time / m_clip->length : 1;
}

float AnimationPlayer::ClipLength(std::string_view clipName) const {
    const AnimationClip* clip = m_model->FindClip(clipName);
    return clip ? clip->length : -1;
}

void AnimationPlayer::Update() {
    Advance(World::current().clock().deltaTime);
}

bool AnimationPlayer::RaiseEventsUpTo(float until) {
    const std::uint64_t playing = m_playCount;
    const AnimationClip* clip = m_clip;
    while (m_nextEvent < clip->events.size() && clip->events[m_nextEvent].time <= until) {
        // The index moves on before the call: a Play inside it resets the index to 0, which a
        // later increment would spoil.
        const ClipEvent& event = clip->events[m_nextEvent++];
        if (m_listener)
            m_listener->OnAnimationEvent(event.name);
        if (m_playCount != playing)
            return false;
    }
    return true;
}

void AnimationPlayer::Advance(float seconds) {
    if (!m_clip || m_finished || seconds <= 0 || m_speed <= 0)
        return;
    float target = m_time + seconds * m_speed;
    const float length = m_clip->length;
    // A loop shorter than the limit is treated as a clip that plays once and finishes.
    if (m_clip->loop && length >= kShortestLoop) {
        // Each wrap finishes the pass (its remaining events) and starts the next from zero.
        while (target >= length) {
            m_time = length;
            if (!RaiseEventsUpTo(length))
                return;
            // With a length of 1.0, a step from 0.9 to 1.2 finishes the pass and leaves 0.2 for
            // the next.
            target -= length;
            m_time = 0;
            m_nextEvent = 0;
        }
        m_time = target;
        RaiseEventsUpTo(target);
        return;
    }
    if (target >= length) {
        m_time = length;
        // Set before the last events, so that a Play they trigger can clear it again.
        m_finished = true;
        RaiseEventsUpTo(length);
        return;
    }
    m_time = target;
    RaiseEventsUpTo(target);
}

}  // namespace kunai
