#pragma once

#include "app/content/model/BookDefinitionsData.h"

namespace OZEL::Meta::CustomJsonConverters {

/// Older glossaries list their chapters as bare titles, so an element that is no chapter object becomes a chapter with
/// its text as the title. Every element keeps its position, which is what the terms refer to.
struct DefinitionChaptersJsonConverter {
    static std::optional<BookDefinitionsData::Chapters> ReadJson(const Platform::Json& json);
    static Platform::Json WriteJson(const std::optional<BookDefinitionsData::Chapters>& chapters);
};

} // namespace OZEL::Meta::CustomJsonConverters
