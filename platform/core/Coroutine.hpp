#pragma once
// The one place that includes the coroutine header: the browser toolchain's standard library still
// keeps it under <experimental/coroutine>.
#if defined(__clang__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <experimental/coroutine>
namespace starhop::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace starhop::co
#else
#include <coroutine>
namespace starhop::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace starhop::co
#endif
