/*
 * Finds things on the app's screen by path or by shown text, and tells whether they can be seen
 * and reached. Candidates lists the matches, FindVisible picks the first that passes CanBeSeen,
 * and the waiting methods step the stage until the result is the wanted one. Reach also scrolls
 * and waits for the item to come to rest. A wait that runs out ends in Fail, which takes a
 * screenshot and throws.
 */
#include "support/Reader.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace Testing {

namespace {

// For a Label, the item that counts is its child, and the text comes without markup. No value
// means that the item is not a text at all, unlike an empty string.
std::optional<QString> TextOf(const QQuickItem& item)
{
    if (const auto* label = qobject_cast<const Label*>(item.parentItem()))
        return RichText(label->Text()).PlainText();
    if (item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"))
        return item.property("text").toString();
    return std::nullopt;
}

void CollectLabels(QQuickItem& item, QList<QQuickItem*>& labels)
{
    if (!item.isVisible())
        return;
    if (TextOf(item))
        labels.append(&item);
    for (QQuickItem* child : item.childItems())
        CollectLabels(*child, labels);
}

QRectF WindowRect(const QQuickItem& item)
{
    return item.mapRectToScene({QPointF(), item.size()});
}

QRectF VisibleRect(const QQuickItem& item)
{
    QRectF rect = WindowRect(item) & QRectF(QPointF(), Device::Current().ScreenSize());
    qreal opacity = item.isVisible() ? 1 : 0;
    // Opacity multiplies up the tree: 0.1 within 0.05 gives 0.005, which counts as unseen. Each
    // clipping ancestor cuts the rectangle further.
    for (const QQuickItem* above = &item; above; above = above->parentItem()) {
        opacity *= above->opacity();
        if (above->clip())
            rect &= WindowRect(*above);
    }
    return opacity > 0.01 ? rect : QRectF();
}

SceneObject* ObjectAround(QQuickItem* item)
{
    while (item && !qobject_cast<SceneObject*>(item))
        item = item->parentItem();
    return static_cast<SceneObject*>(item);
}

// Among siblings, and so among their descendants, the higher z and then the later one is drawn on top.
bool IsDrawnOver(const QQuickItem* upper, const QQuickItem* lower)
{
    // Both climb to the siblings below their nearest common ancestor. An item and its own ancestor
    // end at the same sibling, which is not over itself, so the answer is false.
    while (!upper->parentItem()->isAncestorOf(lower))
        upper = upper->parentItem();
    while (lower->parentItem() != upper->parentItem())
        lower = lower->parentItem();
    const auto siblings = upper->parentItem()->childItems();
    return std::pair(upper->z(), siblings.indexOf(upper)) > std::pair(lower->z(), siblings.indexOf(lower));
}

/// Whether a tap at one place lands where it would at the other. What the camera follows trembles by less than a
/// pixel from frame to frame, for as long as the page is in view; what slides or grows moves by more.
bool StaysPut(const QRectF& place, const QRectF& before)
{
    constexpr double HALF_A_PIXEL = 0.5;
    const auto near = [](QPointF a, QPointF b) { return QLineF(a, b).length() < HALF_A_PIXEL; };
    return !place.isEmpty() && near(place.topLeft(), before.topLeft())
           && near(place.bottomRight(), before.bottomRight());
}

bool CanBeSeen(const QQuickItem* item)
{
    const QRectF rect = VisibleRect(*item);
    if (rect.isEmpty())
        return false;
    // The centre alone decides. An object hit there hides the item only if it lies outside the
    // item's subtree and is drawn over it; where nothing is hit, nothing hides it.
    const SceneObject* hit = Input::Current().ObjectAt(FlipScreenY(rect.center()));
    return !hit || item->isAncestorOf(hit) || !IsDrawnOver(hit, item);
}

} // namespace

Target Text(const QString& text, const QString& inside)
{
    Target target(inside);
    target.text = text;
    return target;
}

QList<QQuickItem*> Reader::Candidates(const Target& target) const
{
    const auto named = target.path.isEmpty() ? QList<QQuickItem*>{_stage.Screen()} : _stage.Items(target.path);
    if (target.text.isEmpty())
        return named;

    QList<QQuickItem*> labels;
    for (QQuickItem* item : named)
        CollectLabels(*item, labels);
    labels.removeIf([&](const QQuickItem* label) { return !TextOf(*label)->contains(target.text); });
    // Exact matches come first, so "Next" is preferred to "Next page" when both can be seen.
    // Within each group the order on the screen tree stays.
    std::ranges::stable_partition(labels, [&](const QQuickItem* label) { return TextOf(*label) == target.text; });
    return labels;
}

QQuickItem* Reader::FindVisible(const Target& target) const
{
    const auto candidates = Candidates(target);
    const auto found = std::ranges::find_if(candidates, CanBeSeen);
    return found == candidates.end() ? nullptr : *found;
}

QStringList Reader::VisibleTexts() const
{
    QList<QQuickItem*> labels;
    CollectLabels(*_stage.Screen(), labels);

    QStringList texts;
    for (const QQuickItem* label : labels) {
        // An icon is a character of a font's private area.
        const QString text = *TextOf(*label);
        if (!text.isEmpty() && text.front().category() != QChar::Other_PrivateUse && CanBeSeen(label))
            texts.append(text);
    }
    return texts;
}

QQuickItem* Reader::WaitFor(const Target& target, double timeoutSeconds)
{
    if (!_stage.StepUntil([&] { return Sees(target); }, timeoutSeconds))
        Fail("Never saw", target);
    // Fail throws, so this is reached only once the target has been seen.
    return FindVisible(target);
}

void Reader::WaitUntilGone(const Target& target, double timeoutSeconds)
{
    if (!_stage.StepUntil([&] { return !Sees(target); }, timeoutSeconds))
        Fail("Still sees", target);
}

QPointF Reader::Reach(const Target& target)
{
    QRectF place;
    const auto isReachable = [&] {
        QQuickItem* item = FindVisible(target);
        if (!item)
            ScrollTowards(target);
        // place outlives the call, so each step compares with the one before. Losing sight of the
        // item empties it, and the item then has to hold still anew.
        const QRectF before = std::exchange(place, item ? VisibleRect(*item) : QRectF());
        return item && StaysPut(place, before) && CanvasGroup::AllowInteraction(ObjectAround(item));
    };
    if (!_stage.StepUntil(isReachable, 20))
        Fail("Could not reach", target);
    return place.center();
}

void Reader::ScrollTowards(const Target& target)
{
    for (QQuickItem* item : Candidates(target)) {
        const auto* list = item->isVisible() ? ObjectAround(item)->GetComponentInParent<ScrollRect>() : nullptr;
        if (list && CanBeSeen(list->Viewport())) {
            const QPointF center = VisibleRect(*list->Viewport()).center();
            // One turn per call, for the first candidate whose list can be seen. Scene y grows
            // downwards: an item at 1500 in a list centred at 600 gives -1.
            return Wheel(center, WindowRect(*item).center().y() > center.y() ? -1 : 1);
        }
    }
}

void Reader::Fail(const QString& problem, const Target& target)
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Names of parameterised tests contain a slash, which would read as a folder: "Opens/0"
    // becomes "failed-Opens-0". Outside a test the name is just "failed-".
    const QString name = "failed-" + QString(test ? test->name() : "").replace('/', '-');
    _stage.Screenshot(name);
    // A single arg call fills all places at once, so a "%1" within a text from the screen stays as
    // it is.
    throw std::runtime_error(QString("%1 '%2' \"%3\" (see screenshots/%4). On the screen: %5")
                                 .arg(problem, target.path, target.text, name, VisibleTexts().join(" | "))
                                 .toStdString());
}

} // namespace Testing
