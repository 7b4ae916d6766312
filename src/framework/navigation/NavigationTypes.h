#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// In QML these are Navigation.Overlay, Navigation.AlphaFade and so on.
namespace VONK::Library::Navigation {
Q_NAMESPACE
QML_ELEMENT

enum class NavigationDirection { Forward, Back, Detached };
Q_ENUM_NS(NavigationDirection)

/// An overlay leaves the stack when the reader navigates on; so does a last-in-stack screen, except under an overlay.
enum class NavigationScreenType { Default, Overlay, LastInStack };
Q_ENUM_NS(NavigationScreenType)

enum class TweenType { None, AlphaFade, SlideToSide, Scale };
Q_ENUM_NS(TweenType)

enum class ExtensionType { None, DisableAfterHide, SetSiblingIndex };
Q_ENUM_NS(ExtensionType)

enum class ExtensionTrigger { BeforeShow, AfterShow, BeforeHide, AfterHide };
Q_ENUM_NS(ExtensionTrigger)

} // namespace VONK::Library::Navigation
