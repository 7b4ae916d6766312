#pragma once

#include "support/PrintedPages.h"

namespace Vision {
class PictureCamera;
}

namespace Testing {

/// The pages in front of the camera, which lies over a desk. Made once the app runs, it is the app's camera.
class Desk {
public:
    Desk();

    /// One of the sample pages, such as "seite-40" of "bio1".
    void HoldUp(const QString& directory, const QString& target, const QPolygonF& corners = TiltedCorners());
    void Clear();

    static QImage Page(const QString& directory, const QString& target);

    /// How many pictures the camera has taken so far: it takes none while it is stopped.
    int PicturesTaken() const { return _picturesTaken; }

private:
    Vision::PictureCamera* _camera;
    int _picturesTaken = 0;
};

} // namespace Testing
