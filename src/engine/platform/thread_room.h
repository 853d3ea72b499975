#pragma once

namespace engine {

/// Throws `StartupError` when the limit on the process's address space leaves too little room for the stacks of
/// `threads` more threads. Without a limit there is always room.
void requireRoomForThreads(int threads);

}  // namespace engine
