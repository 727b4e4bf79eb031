/*
 * Starts timed sequences on the current scheduler under the owner's object id. A hidden owner gets
 * a logged warning and an empty handle instead, and the work is dropped, not put off until the
 * owner is shown again.
 */
#include "platform/engine/behaviour.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scheduler.h"

namespace kunai {

SequenceHandle Behaviour::StartSequence(Sequence sequence) {
    if (!sceneObject().activeInHierarchy()) {
        Log::Warning("sequence not started: " + sceneObject().name() + " is hidden");
        return {};
    }
    return Scheduler::current().Start(sceneObject().id(), std::move(sequence));
}

SequenceHandle Behaviour::CallAfter(double gameSeconds, DelayedCall call) {
    if (!sceneObject().activeInHierarchy()) {
        Log::Warning("sequence not started: " + sceneObject().name() + " is hidden");
        return {};
    }
    return Scheduler::current().StartCall(sceneObject().id(), gameSeconds, call);
}

}  // namespace kunai
