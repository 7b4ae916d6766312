#pragma once

#include <QObject>
#include <QtQmlIntegration>

namespace OZEL::Controllers {

/// The cards of one known count on the learning-mode screen.
struct LearningModeGroup {
    Q_GADGET
    QML_VALUE_TYPE(learningModeGroup)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString count MEMBER count)

public:
    QString title;
    QString count;
};

} // namespace OZEL::Controllers
