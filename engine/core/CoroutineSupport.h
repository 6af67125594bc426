#pragma once
// The coroutine types, from <coroutine> where the standard library has it. The web build's libc++
// (13) still has them only as <experimental/coroutine>, with the same names one namespace down.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
