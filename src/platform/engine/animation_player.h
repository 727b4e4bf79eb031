#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/animation_event_listener.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/model_definition.h"

namespace kunai {

// Plays the clips of one model on scaled game time and raises each clip's events to the listener once
// per pass, in time order, also when one frame steps past several of them. A looping clip starts a new
// pass every `length` seconds; a clip that does not loop holds its last moment. Playing a clip always
// starts it from the beginning, also when it is already playing, so that an attack can follow an attack.
class AnimationPlayer : public Behaviour {
  public:
    explicit AnimationPlayer(std::shared_ptr<const ModelDefinition> model);

    const ModelDefinition& model() const { return *m_model; }
    void SetEventListener(AnimationEventListener* listener) { m_listener = listener; }

    // Starts the clip from its beginning; a name the model lacks is logged and changes nothing.
    bool Play(std::string_view clipName);
    // Moves playback on by `seconds` of game time (before the speed multiplier); Update calls it with the
    // frame's scaled time.
    void Advance(float seconds);

    // The clip playing, or none before the first Play.
    const AnimationClip* currentClip() const { return m_clip; }
    const std::string& currentClipName() const;
    // Seconds into the current pass.
    float time() const { return m_time; }
    // Progress through the current pass, 0 to 1 (a clip of length 0 reads as 1).
    float normalizedTime() const;
    bool isFinished() const { return m_finished; }
    // The length of the first clip with that name, or a negative value when there is none.
    float ClipLength(std::string_view clipName) const;

    // Playback speed relative to authored time; attack-speed buffs raise it, 0 or less holds the clip.
    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    void Update() override;

  private:
    // Raises the events of the current pass up to `until`; false when a listener started another clip.
    bool RaiseEventsUpTo(float until);

    std::shared_ptr<const ModelDefinition> m_model;
    AnimationEventListener* m_listener = nullptr;
    const AnimationClip* m_clip = nullptr;
    float m_time = 0;
    float m_speed = 1;
    std::size_t m_nextEvent = 0;
    std::uint64_t m_playCount = 0;
    bool m_finished = false;
};

}  // namespace kunai
