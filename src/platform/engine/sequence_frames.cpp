#include "platform/engine/sequence_frames.h"

#include <array>
#include <new>

namespace kunai::sequence_frames {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeep = false;
#else
constexpr bool kKeep = true;
#endif

// Frames are kept in sizes rounded up to kGrain bytes; larger ones come from the heap every time.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kSizes = 32;

struct Kept {
    Kept* next;
};

// One list of kept frames per size, per thread. A frame may end while statics are torn down, so the
// lists are never destroyed: what they hold is only given back when the process ends.
struct KeptFrames {
    std::array<Kept*, kSizes> lists{};
};

thread_local KeptFrames t_kept;

std::size_t SizeClass(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t sizeClass = SizeClass(size);
    if (!kKeep || sizeClass >= kSizes)
        return ::operator new(size);
    if (Kept* kept = t_kept.lists[sizeClass]) {
        t_kept.lists[sizeClass] = kept->next;
        return kept;
    }
    return ::operator new(sizeClass* kGrain);
}

void Release(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = SizeClass(size);
    if (!kKeep || sizeClass >= kSizes) {
        ::operator delete(frame);
        return;
    }
    Kept* kept = static_cast<Kept*>(frame);
    kept->next = t_kept.lists[sizeClass];
    t_kept.lists[sizeClass] = kept;
}

}  // namespace kunai::sequence_frames
