/*
 * Resolves the type text of a content to a ContentType once, while the view model is constructed.
 */
#include "app/media/list/ContentButtonViewModel.h"

#include "platform/Enums.h"

namespace OZEL::ViewModels {

namespace {

ContentType ParseContentType(const QString& text)
{
    if (const auto named = Platform::ParseEnum<ContentType>(text))
        return *named;
    // Text that is no number becomes 0 and is looked up like a real 0; valueToKey gives null for a
    // number without an enumerator.
    const int number = text.toInt();
    return QMetaEnum::fromType<ContentType>().valueToKey(number) ? ContentType(number) : ContentType::Undefined;
}

} // namespace

ContentButtonViewModel::ContentButtonViewModel(Meta::ContentPtr content)
    : ContentViewModel(std::move(content)), _contentType(ParseContentType(Content()->type))
{}

} // namespace OZEL::ViewModels
