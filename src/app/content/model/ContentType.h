#pragma once

#include <QObject>

namespace OZEL {

// Only one header may give a namespace its meta-object, so the enumeration has one to itself.
namespace ContentTypes {
Q_NAMESPACE

enum class ContentType { Undefined, Audio, Video, PictureGallery, WebLink, WebVideo };
Q_ENUM_NS(ContentType)

} // namespace ContentTypes

using ContentTypes::ContentType;

} // namespace OZEL
