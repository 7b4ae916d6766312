#include "app/glossary/pages/DefinitionScreenView.h"

#include "app/glossary/GlossaryController.h"
#include "framework/util/RichTextUtils.h"

namespace OZEL::Views {

using VONK::Utils::RichTextUtils::GetHighlightedLinks;

QString DefinitionScreenView::LinkLine(const QString& entry)
{
    const auto* glossary = Controllers::GlossaryController::Instance();
    const bool bareId = !entry.contains('<') && !entry.contains(' ');
    if (bareId && glossary) {
        if (const auto term = glossary->Collections().FindById(entry.trimmed())) {
            // The title is the reader's or the publisher's text, and must not open a tag of its own.
            QString title = term->Definition()->title;
            title.replace('<', QChar(0x2039));
            return "<link=\"" + entry.trimmed() + "\">" + title + "</link>";
        }
    }
    return entry;
}

void DefinitionScreenView::ViewModelUpdated()
{
    _links.clear();
    const Meta::Definition* term = ViewModel() ? ViewModel()->Definition().get() : nullptr;
    if (!term) {
        _title.clear();
        _description.clear();
        return;
    }
    _title = term->title;
    _description = GetHighlightedLinks(term->description);
    for (const QString& entry : term->links) {
        if (!entry.trimmed().isEmpty())
            _links.append(GetHighlightedLinks(LinkLine(entry)));
    }
}

} // namespace OZEL::Views
