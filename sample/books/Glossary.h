#pragma once

#include "Book.h"

namespace Sample {

/// Turns a glossary.txt into the content of a definitions.json. Throws on a link to a term that the file lacks.
///
///     < A prepended chapter
///     # A chapter
///     id | Title | Description with a [cross-link](other-id) | [Related term](third-id); a-bare-id
///     > An appended chapter
Json ReadGlossary(const QString& path);

} // namespace Sample
