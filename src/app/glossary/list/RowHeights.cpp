/*
 * Measures rows by laying out their rich text, and estimates them from character counts until
 * then. Both ways go through Valid(), which drops all heights when the metrics change and renews
 * the font averages that the estimate needs.
 */
#include "app/glossary/list/RowHeights.h"

#include "app/glossary/pages/DefinitionView.h"
#include "platform/ui/RichText.h"

#include <QFontMetricsF>

namespace OZEL::Views {

namespace {

// With 100 characters 7 wide in a width of 300, 700 / 300 rounds up to 3 lines. An empty text
// still takes one.
qreal Lines(qsizetype characters, qreal characterWidth, qreal width)
{
    return std::max(1.0, std::ceil(qreal(characters) * characterWidth / width));
}

} // namespace

RowHeights::Entry* RowHeights::Valid(const ViewModels::DefinitionViewModel& term, const RowMetrics& metrics)
{
    if (!(metrics == _metrics)) {
        _entries.clear();
        _metrics = metrics;
        const QFontMetricsF title(metrics.titleFont);
        const QFontMetricsF description(metrics.descriptionFont);
        _titleCharacter = title.averageCharWidth();
        _descriptionCharacter = description.averageCharWidth();
        _titleLine = title.height();
        _descriptionLine = description.height();
    }
    const Meta::Definition& definition = *term.Definition();
    // The key is only the term's address, so the texts are compared too: an edited term, or
    // another one at the same address with other texts, is measured anew. The pointer returned
    // holds only until the table next changes.
    const auto entry = _entries.find(&term);
    if (entry == _entries.end() || entry->title != definition.title || entry->description != definition.description)
        return nullptr;
    return &*entry;
}

qreal RowHeights::Of(const ViewModels::DefinitionViewModel& term, const RowMetrics& metrics)
{
    if (const Entry* entry = Valid(term, metrics))
        return entry->height;
    const Meta::Definition& definition = *term.Definition();
    const auto height = [&](const QString& text, const QFont& font) {
        return Platform::RichText(DefinitionView::OrBlank(text)).Height(font, metrics.textWidth, metrics.lineHeight);
    };
    const qreal measured = std::ceil(2 * metrics.padding + metrics.spacing + height(definition.title, metrics.titleFont)
                                     + height(definition.description, metrics.descriptionFont));
    _entries.insert(&term, {definition.title, definition.description, metrics.textWidth, measured});
    return measured;
}

qreal RowHeights::Guess(const ViewModels::DefinitionViewModel& term, const RowMetrics& metrics, bool& measured)
{
    if (const Entry* entry = Valid(term, metrics)) {
        measured = true;
        return entry->height;
    }
    // A guess is not stored, so a later Of() still measures the row. With padding 12, spacing 4,
    // one title line of 20 and three description lines of 16, it comes to 24 + 4 + 20 + 48 = 96.
    measured = false;
    const Meta::Definition& definition = *term.Definition();
    const qreal titleLines = Lines(definition.title.size(), _titleCharacter, metrics.textWidth);
    const qreal descriptionLines = Lines(definition.description.size(), _descriptionCharacter, metrics.textWidth);
    return std::ceil(2 * metrics.padding + metrics.spacing
                     + metrics.lineHeight * (titleLines * _titleLine + descriptionLines * _descriptionLine));
}

} // namespace OZEL::Views
