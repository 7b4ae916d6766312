#pragma once

#include <QList>

namespace Platform {
class SceneObject;
} // namespace Platform

namespace VONK::Library::UI {

/// Lets the pages of an endless carousel circulate: while the content runs towards one end, pages from the other end
/// are put beyond it, so that pages stand on both sides of the view; once it has run past an end, the content jumps
/// back by its whole width. Pages are moved, never made.
struct LoopRules {
    Platform::SceneObject* content;
    double pageWidth;
    int visibleLeft;
    int visibleRight;
    /// How far from its home a page may stand and still be at home.
    double tolerance = 0;

    /// Answers the x at which to place the content, which may lie a content width away from `x`. `lastX` is where the
    /// content was placed last; `jumpBack` whether it has run past the start, towards positive x.
    double Apply(double x, double lastX, bool jumpBack) const;

private:
    void FirstPagesHome(int count) const;
    void LastPagesBeforeTheStart(int count) const;
    void FirstPagesAfterTheEnd(int count) const;
    void LastPagesHome(int count) const;
    bool IsHome(int index) const;
    void Put(int index, int position) const;
};

/// |x / span| as a share of the way through the content, and 0 for a span of 0: a single page cannot scroll.
double ScrollShare(double x, double span);

/// The pages around the current one `current`, wrapped into 0 ... count - 1 on both sides, and one more beyond the
/// side where the content stands off a page (`offset` is how far; nothing within the tolerance).
QList<int> PagesAround(int current, int count, int left, int right, double offset, double tolerance);

} // namespace VONK::Library::UI
