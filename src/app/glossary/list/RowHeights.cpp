#include "app/glossary/list/RowHeights.h"

#include "app/glossary/pages/DefinitionView.h"
#include "platform/ui/RichText.h"

namespace OZEL::Views {

qreal RowHeights::Of(const ViewModels::DefinitionViewModel& term, const RowMetrics& metrics)
{
    if (!(metrics == _metrics)) {
        _entries.clear();
        _metrics = metrics;
    }
    const Meta::Definition& definition = *term.Definition();
    Entry& entry = _entries[&term];
    if (entry.textWidth != metrics.textWidth || entry.title != definition.title
        || entry.description != definition.description) {
        const auto height = [&](const QString& text, const QFont& font) {
            return Platform::RichText(DefinitionView::OrBlank(text))
                .Height(font, metrics.textWidth, metrics.lineHeight);
        };
        entry = {definition.title, definition.description, metrics.textWidth,
                 std::ceil(2 * metrics.padding + metrics.spacing + height(definition.title, metrics.titleFont)
                           + height(definition.description, metrics.descriptionFont))};
    }
    return entry.height;
}

} // namespace OZEL::Views
