#pragma once

#include <cstddef>

namespace kunai::sequence_frames {

// The memory of sequence frames. Sequences start and end every frame (a unit walking or easing its
// collider starts them often), so a frame's memory is kept for the next frame of its size rather than
// handed back to the heap. The sanitizer build takes every frame from the heap, where a frame touched
// after its end is caught.
void* Allocate(std::size_t size);
void Release(void* frame, std::size_t size) noexcept;

}  // namespace kunai::sequence_frames
