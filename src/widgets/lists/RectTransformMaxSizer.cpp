/*
 * Adds up the givers' heights and the extra size, caps the sum and writes it to the getter.
 */
#include "widgets/lists/RectTransformMaxSizer.h"

#include "platform/ui/Layout.h"

namespace VONK::Kavo::Utils {

void RectTransformMaxSizer::UpdateSize(bool rebuildSizeGiverLayout)
{
    qreal total = _sizeGetterAdditionalSize;
    for (QQuickItem* giver : _sizeGivers) {
        // Laid out before its height is read, or the sum would use the old one.
        if (giver && rebuildSizeGiverLayout)
            Platform::RebuildLayoutNow(*giver);
        total += giver ? giver->height() : 0;
    }
    if (_maxSizeSetter)
        total = std::min(total, _maxSizeSetter->height());
    if (_sizeGetter && _sizeGetter->height() != total)
        _sizeGetter->SetHeight(total);
}

} // namespace VONK::Kavo::Utils
