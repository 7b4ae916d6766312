/*
 * Keeps an endless carousel filled by moving its pages around the content. Apply() picks a case
 * from x and the direction of travel, then calls helpers that put pages beyond an end or bring
 * them home, to their index times the page width.
 */
#include "widgets/carousel/LoopRules.h"

#include "platform/scene/SceneObject.h"

#include <cmath>

namespace VONK::Library::UI {

double LoopRules::Apply(double x, double lastX, bool jumpBack) const
{
    const double P = pageWidth, W = content->width();
    const int L = visibleLeft, R = visibleRight;
    if (P <= 0)
        return x;

    // The view reaches past the end. With 5 pages of 100 and one visible on each side the limit is
    // -300, so x = -350 gives k = 1 and page 0 goes to 500.
    if (x < P * (R + 1) - W && x < lastX) {
        const int k = int(std::ceil((P * (R + 1) - W - x) / P));
        if (x < -W) {
            // Comes first, because the helpers move only pages that are at home outward. In the
            // same example x = -520 becomes -20.
            FirstPagesHome(k);
            x += W;
            LastPagesBeforeTheStart(L + 1);
        } else {
            FirstPagesAfterTheEnd(k);
        }
    } else if (x > -P * (L + 1) && x > lastX) {
        // The mirror case: x = -150 gives k = 1 and puts page 4 at -100.
        const int k = int(std::ceil((x + P * (L + 1)) / P));
        if (jumpBack) {
            LastPagesHome(k);
            x -= W;
            FirstPagesAfterTheEnd(R + 1);
        } else {
            LastPagesBeforeTheStart(k);
        }
    } else if (x < -P * L && x < lastX) {
        LastPagesHome(R + 1);
    } else if (x > P - W + P * R && x > lastX) {
        FirstPagesHome(L + 1);
    } else if (std::abs(x) <= tolerance) {
        // No case of travel fits, as when x and lastX are both 0.
        LastPagesBeforeTheStart(L);
    }
    return x;
}

void LoopRules::FirstPagesHome(int count) const
{
    const int pages = content->ChildCount();
    // The caps keep a large count within the pages that the view needs and that exist.
    for (int i = 0; i < std::min({count, visibleLeft + 1, pages}); ++i) {
        if (!IsHome(i))
            Put(i, i);
    }
}

void LoopRules::LastPagesBeforeTheStart(int count) const
{
    const int pages = content->ChildCount();
    for (int i = pages - 1; i >= std::max(0, pages - std::min(count, visibleLeft + 1)); --i) {
        if (IsHome(i))
            Put(i, i - pages);
    }
}

void LoopRules::FirstPagesAfterTheEnd(int count) const
{
    const int pages = content->ChildCount();
    for (int i = 0; i < std::min({count, visibleRight + 1, pages}); ++i) {
        if (IsHome(i))
            Put(i, i + pages);
    }
}

void LoopRules::LastPagesHome(int count) const
{
    const int pages = content->ChildCount();
    for (int i = pages - 1; i >= std::max(0, pages - std::min(count, visibleRight + 1)); --i) {
        if (!IsHome(i))
            Put(i, i);
    }
}

bool LoopRules::IsHome(int index) const
{
    return std::abs(content->Child(index)->AnchoredPosition().x() - pageWidth * index) <= tolerance;
}

void LoopRules::Put(int index, int position) const
{
    content->Child(index)->SetAnchoredX(pageWidth * position);
}

double ScrollShare(double x, double span)
{
    return span != 0 ? std::abs(x / span) : 0;
}

QList<int> PagesAround(int current, int count, int left, int right, double offset, double tolerance)
{
    // Wraps once only, so neither side may reach more than count beyond the ends. With 5 pages,
    // current 0 and one on each side the list is 4, 0, 1; a positive offset adds 2.
    const auto wrap = [count](int index) { return index < 0 ? index + count : index >= count ? index - count : index; };
    QList<int> indexes;
    for (int i = current - left; i <= current + right; ++i)
        indexes.append(wrap(i));
    if (offset > tolerance)
        indexes.append(wrap(current + right + 1));
    else if (offset < -tolerance)
        indexes.append(wrap(current - left - 1));
    return indexes;
}

} // namespace VONK::Library::UI
