#include "app/glossary/pages/DefinitionScreenView.h"

#include "app/content/state/ColorBranding.h"
#include "app/glossary/GlossaryController.h"
#include "framework/util/RichTextUtils.h"

#include <QRegularExpression>

namespace OZEL::Views {

namespace RichTextUtils = VONK::Utils::RichTextUtils;

namespace {

// A link to a term that is not here, as one of a book not downloaded, would lead nowhere: it reads as plain text.
QString WithoutDeadLinks(QString text)
{
    static const QRegularExpression link(R"re(<link=("?)([^">]*)\1>(.*?)</link>)re",
                                         QRegularExpression::DotMatchesEverythingOption);
    const auto* glossary = Controllers::GlossaryController::Instance();
    QString kept;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
        kept += text.mid(from, match.capturedStart() - from);
        const bool leads = glossary && glossary->Collections().FindById(match.captured(2));
        kept += leads ? match.captured() : match.captured(3);
        from = match.capturedEnd();
    }
    return kept + text.mid(from);
}

// Marked as the books mark links, in the app's colour rather than a browser's blue.
QString Highlighted(const QString& text)
{
    const QString appColoured = "<color=" + UI::ColorBranding::BasicAppColor().name() + "><u>";
    return RichTextUtils::GetHighlightedLinks(WithoutDeadLinks(text))
        .replace(RichTextUtils::HIGHLIGHTED_LINK_BEGIN, appColoured);
}

} // namespace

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
    _description = Highlighted(term->description);
    for (const QString& entry : term->links) {
        if (!entry.trimmed().isEmpty())
            _links.append(Highlighted(LinkLine(entry)));
    }
}

} // namespace OZEL::Views
