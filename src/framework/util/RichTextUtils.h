/*
 * Marks links by plain text replacement, keeping the link tags inside the added colour and
 * underline tags.
 */
#pragma once

#include <QString>

namespace VONK::Utils::RichTextUtils {

// Stops before the closing bracket, so that it matches an opening tag whatever attributes follow.
inline constexpr QLatin1String LINK_BEGIN_REPLACE_STRING{"<link"};
inline constexpr QLatin1String LINK_END_REPLACE_STRING{"</link>"};
inline constexpr QLatin1String HIGHLIGHTED_LINK_BEGIN{"<color=#0000ff><u>"};
inline constexpr QLatin1String HIGHLIGHTED_LINK_END{"</u></color>"};

/// Makes every link of a rich text blue and underlined.
inline QString GetHighlightedLinks(QString text)
{
    return text.replace(LINK_BEGIN_REPLACE_STRING, QString(HIGHLIGHTED_LINK_BEGIN) + LINK_BEGIN_REPLACE_STRING)
        .replace(LINK_END_REPLACE_STRING, QString(LINK_END_REPLACE_STRING) + HIGHLIGHTED_LINK_END);
}

} // namespace VONK::Utils::RichTextUtils
