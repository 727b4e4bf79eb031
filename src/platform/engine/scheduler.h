#pragma once

#include <cstdint>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/sequence.h"

namespace kunai {

// Resumes timed sequences (and delayed calls) when their waits are due. Waiting sequences sit in two
// heaps ordered by due time (game and real), each with a batch of waits due at one time beside it, and
// one list of one-frame waits, so a frame costs only the sequences that are due. Due sequences resume in
// creation order, which keeps the game deterministic.
class Scheduler {
  public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the sequence up to its first wait at once; the owner's hiding or destruction ends it.
    SequenceHandle Start(ObjectId owner, Sequence sequence);
    // Starts what a sequence of one game-time wait and then the call would be: the same handle, order
    // and bookkeeping, with no coroutine frame.
    SequenceHandle StartCall(ObjectId owner, double gameSeconds, DelayedCall call);
    void Stop(SequenceHandle handle);
    bool IsRunning(SequenceHandle handle) const;
    void StopAllOwnedBy(ObjectId owner);
    // The sequences of `owner` that still run.
    std::vector<SequenceHandle> OwnedBy(ObjectId owner) const;
    void StopAll();

    // Moves both clocks to the given totals and resumes everything that is due.
    void Advance(double gameNow, double realNow);
    double gameNow() const { return m_gameNow; }
    double realNow() const { return m_realNow; }
    std::size_t runningCount() const { return m_running; }

    // The scheduler of the current world; waits use it to queue themselves.
    static Scheduler& current();
    void Enqueue(SequenceHandle handle, WaitKind kind, double seconds);

  private:
    struct Slot {
        // A live slot holds either a coroutine frame or a delayed call.
        Sequence::Handle frame;
        DelayedCall call;
        std::uint64_t order = 0;
        ObjectId owner = 0;
        // The owner's entry in m_byOwner, which stays while it holds a live sequence.
        std::vector<SequenceHandle>* owned = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t ownerIndex = 0;
        bool resuming = false;
        bool stopRequested = false;
    };
    struct Due {
        double time;
        std::uint64_t order;
        SequenceHandle handle;
        bool operator>(const Due& other) const {
            return time != other.time ? time > other.time : order > other.order;
        }
    };
    using Heap = std::priority_queue<Due, std::vector<Due>, std::greater<Due>>;
    // Waits on one clock. Beside the heap runs one batch: the latest run of waits that fall due at one
    // time, as the one-frame waits started within one frame do, which then take no heap step. A wait
    // due at another time sends the batch to the heap and starts a new one. Which of the two holds a
    // wait does not matter, since what is due is resumed in creation order.
    struct Timed {
        Heap heap;
        std::vector<Due> batch;
        void Push(const Due& wait) {
            if (!batch.empty() && batch.front().time != wait.time) {
                for (const Due& held : batch)
                    heap.push(held);
                batch.clear();
            }
            batch.push_back(wait);
        }
    };

    bool IsLive(SequenceHandle handle) const;
    static bool Holds(const Slot& slot) { return slot.frame || slot.call.run; }
    SequenceHandle Occupy(ObjectId owner);
    std::vector<SequenceHandle>& OwnedList(ObjectId owner);
    void Resume(SequenceHandle handle);
    void RunCall(SequenceHandle handle);
    void Release(SequenceHandle handle);
    void CollectDue(Timed& waits, double now, std::vector<Due>& out);

    std::vector<Slot> m_slots{1};  // slot 0 is never used, so a default handle names nothing
    std::vector<std::uint32_t> m_freeSlots;
    std::unordered_map<ObjectId, std::vector<SequenceHandle>> m_byOwner;
    Timed m_gameWaits;
    Timed m_realWaits;
    std::vector<Due> m_frameWaits;
    std::vector<Due> m_dueScratch;
    double m_gameNow = 0;
    double m_realNow = 0;
    std::uint64_t m_nextOrder = 1;
    // The slot whose sequence or call runs right now (0: none); a sequence started inside it nests.
    std::uint32_t m_runningSlot = 0;
    std::size_t m_running = 0;
};

}  // namespace kunai
