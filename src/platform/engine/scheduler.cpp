#include "platform/engine/scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

// Sums of fixed frame steps land a hair before the exact due time; this keeps a 1 s wait at 60 steps.
constexpr double kDueTolerance = 1e-6;

}  // namespace

bool SequenceHandle::IsRunning() const {
    World* world = World::currentOrNull();
    return world && world->scheduler().IsRunning(*this);
}

void SequenceHandle::StopNamed() const {
    if (World* world = World::currentOrNull())
        world->scheduler().Stop(*this);
}

void WaitAwaiter::await_suspend(Sequence::Handle handle) const {
    Scheduler::current().Enqueue(handle.promise().self, kind, seconds);
}

Scheduler& Scheduler::current() {
    return World::current().scheduler();
}

Scheduler::~Scheduler() {
    StopAll();
}

std::vector<SequenceHandle>& Scheduler::OwnedList(ObjectId owner) {
    // A unit that waits again from inside its own wait finds its list without a lookup: the running
    // slot holds it until it is released, after its run.
    if (m_runningSlot != 0) {
        const Slot& running = m_slots[m_runningSlot];
        if (running.owner == owner && running.owned)
            return *running.owned;
    }
    return m_byOwner[owner];
}

SequenceHandle Scheduler::Occupy(ObjectId owner) {
    auto& owned = OwnedList(owner);
    std::uint32_t index;
    if (m_freeSlots.empty()) {
        index = static_cast<std::uint32_t>(m_slots.size());
        m_slots.emplace_back();
    } else {
        index = m_freeSlots.back();
        m_freeSlots.pop_back();
    }
    Slot& slot = m_slots[index];
    slot.order = m_nextOrder++;
    slot.owner = owner;
    slot.resuming = false;
    slot.stopRequested = false;
    const SequenceHandle handle{index, slot.generation};
    slot.owned = &owned;
    slot.ownerIndex = static_cast<std::uint32_t>(owned.size());
    owned.push_back(handle);
    ++m_running;
    return handle;
}

SequenceHandle Scheduler::Start(ObjectId owner, Sequence sequence) {
    Sequence::Handle frame = sequence.Release();
    if (!frame)
        return {};
    const SequenceHandle handle = Occupy(owner);
    m_slots[handle.slot()].frame = frame;
    frame.promise().self = handle;
    Resume(handle);
    return handle;
}

SequenceHandle Scheduler::StartCall(ObjectId owner, double gameSeconds, DelayedCall call) {
    if (!call.run)
        return {};
    const SequenceHandle handle = Occupy(owner);
    m_slots[handle.slot()].call = call;
    Enqueue(handle, WaitKind::Game, gameSeconds);
    return handle;
}

bool Scheduler::IsLive(SequenceHandle handle) const {
    return handle.slot() > 0 && handle.slot() < m_slots.size() && Holds(m_slots[handle.slot()]) &&
           m_slots[handle.slot()].generation == handle.generation();
}

bool Scheduler::IsRunning(SequenceHandle handle) const {
    return IsLive(handle) && !m_slots[handle.slot()].stopRequested;
}

void Scheduler::Stop(SequenceHandle handle) {
    if (!IsLive(handle))
        return;
    Slot& slot = m_slots[handle.slot()];
    // A sequence that is executing right now (it stopped itself, or a sequence it started did) is
    // destroyed by Resume once it reaches its next wait.
    if (slot.resuming) {
        slot.stopRequested = true;
        return;
    }
    Release(handle);
}

void Scheduler::StopAllOwnedBy(ObjectId owner) {
    const auto it = m_byOwner.find(owner);
    if (it == m_byOwner.end())
        return;
    const std::vector<SequenceHandle> owned = it->second;
    for (const SequenceHandle handle : owned)
        Stop(handle);
    // A sequence still executing is released when it reaches its next wait, and needs the entry.
    if (const auto left = m_byOwner.find(owner); left != m_byOwner.end() && left->second.empty())
        m_byOwner.erase(left);
}

std::vector<SequenceHandle> Scheduler::OwnedBy(ObjectId owner) const {
    std::vector<SequenceHandle> running;
    if (const auto it = m_byOwner.find(owner); it != m_byOwner.end())
        for (const SequenceHandle handle : it->second)
            if (IsRunning(handle))
                running.push_back(handle);
    return running;
}

void Scheduler::StopAll() {
    for (std::uint32_t i = 1; i < m_slots.size(); ++i)
        if (Holds(m_slots[i]))
            Stop({i, m_slots[i].generation});
}

void Scheduler::Release(SequenceHandle handle) {
    Slot& slot = m_slots[handle.slot()];
    Sequence::Handle frame = slot.frame;
    slot.frame = {};
    slot.call = {};
    ++slot.generation;
    if (slot.generation == 0)
        slot.generation = 1;
    auto& list = *slot.owned;
    const std::uint32_t at = slot.ownerIndex;
    if (at + 1 != list.size()) {
        list[at] = list.back();
        m_slots[list[at].slot()].ownerIndex = at;
    }
    list.pop_back();
    slot.owned = nullptr;
    // An emptied list stays while its owner lives, as a unit replaces its one sequence every frame.
    // A stopped sequence released only now, at its wait, may have been stopped with its owner.
    if (list.empty() && slot.stopRequested)
        m_byOwner.erase(slot.owner);
    m_freeSlots.push_back(handle.slot());
    --m_running;
    if (frame)
        frame.destroy();
}

void Scheduler::Resume(SequenceHandle handle) {
    if (!IsLive(handle))
        return;
    if (!m_slots[handle.slot()].frame) {
        RunCall(handle);
        return;
    }
    Sequence::Handle frame = m_slots[handle.slot()].frame;
    m_slots[handle.slot()].resuming = true;
    const std::uint32_t outer = std::exchange(m_runningSlot, handle.slot());
    // A sequence's own error is kept in its promise: resuming does not throw.
    frame.resume();
    m_runningSlot = outer;
    // The slot vector may have grown while the sequence ran: index again.
    Slot& slot = m_slots[handle.slot()];
    slot.resuming = false;
    std::exception_ptr error = frame.promise().error;
    if (frame.done() || slot.stopRequested)
        Release(handle);
    if (error)
        std::rethrow_exception(error);
}

void Scheduler::RunCall(SequenceHandle handle) {
    const DelayedCall call = m_slots[handle.slot()].call;
    m_slots[handle.slot()].resuming = true;
    // As a sequence's body would, an error is held until the slot is released.
    std::exception_ptr error;
    const std::uint32_t outer = std::exchange(m_runningSlot, handle.slot());
    try {
        call.run(call.context);
    } catch (...) {
        error = std::current_exception();
    }
    m_runningSlot = outer;
    m_slots[handle.slot()].resuming = false;
    Release(handle);
    if (error)
        std::rethrow_exception(error);
}

void Scheduler::Enqueue(SequenceHandle handle, WaitKind kind, double seconds) {
    if (!IsLive(handle))
        return;
    const std::uint64_t order = m_slots[handle.slot()].order;
    switch (kind) {
        case WaitKind::Game:
            m_gameWaits.Push({m_gameNow + seconds, order, handle});
            break;
        case WaitKind::Real:
            m_realWaits.Push({m_realNow + seconds, order, handle});
            break;
        case WaitKind::Frame:
            m_frameWaits.push_back({0, order, handle});
            break;
    }
}

void Scheduler::CollectDue(Timed& waits, double now, std::vector<Due>& out) {
    Heap& heap = waits.heap;
    while (!heap.empty() && heap.top().time <= now + kDueTolerance) {
        if (IsLive(heap.top().handle))
            out.push_back(heap.top());
        heap.pop();
    }
    // The batch shares one due time: all of it is due, or none.
    if (!waits.batch.empty() && waits.batch.front().time <= now + kDueTolerance) {
        for (const Due& wait : waits.batch)
            if (IsLive(wait.handle))
                out.push_back(wait);
        waits.batch.clear();
    }
}

void Scheduler::Advance(double gameNow, double realNow) {
    m_gameNow = gameNow;
    m_realNow = realNow;
    // Everything due is gathered first: waits queued while these resume belong to a later frame.
    std::vector<Due>& due = m_dueScratch;
    due.clear();
    CollectDue(m_gameWaits, gameNow, due);
    CollectDue(m_realWaits, realNow, due);
    for (const Due& wait : m_frameWaits)
        if (IsLive(wait.handle))
            due.push_back(wait);
    m_frameWaits.clear();
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.order < b.order; });
    for (const Due& wait : due)
        Resume(wait.handle);
}

}  // namespace kunai
