#pragma once

#include "support/Paths.h"

namespace Testing {

/// A file of the first sample book's media folder: "zelle-video.mp4" (720p, 14 s), "zelle-audio.mp3" (32 s) and so on.
inline QString SampleMedia(const QString& filename)
{
    return BuildPath("sample/server/publications/bio1/content/required/content/" + filename);
}

} // namespace Testing
