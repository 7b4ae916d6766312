#pragma once

#include "platform/media/VideoPlayer.h"

namespace VONK::Library::Extensions::VideoPlayerExtentions {

/// Leaves a prepared player paused on its first picture, and calls back once that is shown.
void StopAndRewind(Platform::VideoPlayer& player, std::function<void()> callback = {});

} // namespace VONK::Library::Extensions::VideoPlayerExtentions
