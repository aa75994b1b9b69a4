#pragma once

// libc++ 14 (the web toolchain) has only the experimental header; g++ 12 has the standard one.
#if __has_include(<coroutine>)
#include <coroutine>
namespace pellora::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace pellora::coro
#else
#include <experimental/coroutine>
namespace pellora::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace pellora::coro
#endif
