#pragma once

// The coroutine library under one name for both standard libraries the game is built with: libc++
// before version 14 (the browser build's) has it only under std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace kunai::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace kunai::coro
#else
#include <experimental/coroutine>
namespace kunai::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace kunai::coro
#endif
