#pragma once

#include "framework/navigation/NavigationController.h"

namespace OZEL::Controllers {

/// The five screens of an opened book. They belong to the features above the shell, so the main scene names them here.
/// One that is not named is never offered.
class BookScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::NavigationController* navigation MEMBER navigation NOTIFY changed)
    Q_PROPERTY(VONK::Library::Navigation::NavigationScreen* scan MEMBER scan NOTIFY changed)
    Q_PROPERTY(VONK::Library::Navigation::NavigationScreen* mediaList MEMBER mediaList NOTIFY changed)
    Q_PROPERTY(VONK::Library::Navigation::NavigationScreen* definitions MEMBER definitions NOTIFY changed)
    Q_PROPERTY(VONK::Library::Navigation::NavigationScreen* favorites MEMBER favorites NOTIFY changed)
    Q_PROPERTY(VONK::Library::Navigation::NavigationScreen* learningCards MEMBER learningCards NOTIFY changed)

public:
    using Screen = QPointer<VONK::Library::Navigation::NavigationScreen>;

    QPointer<VONK::Library::Navigation::NavigationController> navigation;
    Screen scan;
    Screen mediaList;
    Screen definitions;
    Screen favorites;
    Screen learningCards;

signals:
    void changed();
};

} // namespace OZEL::Controllers
