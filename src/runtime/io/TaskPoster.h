#pragma once

#include <functional>

namespace runtime::io {

// Hands a task to the loop thread; the task runs there later, in turn with
// frame ticks and input. Background work (decoding, fetching) delivers its
// results through one of these, so every callback runs on the loop thread.
// Must be safe to call from any thread.
using TaskPoster = std::function<void(std::function<void()> task)>;

}  // namespace runtime::io
