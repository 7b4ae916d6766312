#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace OZEL::UI {

/// The palette's changing colours, for QML to bind to: `color: Branding.selectedBookOrSeriesColor`. C++ reads and sets
/// them through ColorBranding.
class Branding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor basicAppColor MEMBER _basicAppColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor selectedBookOrSeriesColor MEMBER _selectedBookOrSeriesColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor selectedBookColor MEMBER _selectedBookColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor selectionColorLearningCards MEMBER _selectionColorLearningCards NOTIFY colorsChanged)

public:
    static Branding& Current();
    static Branding* create(QQmlEngine*, QJSEngine*);

signals:
    void colorsChanged();

private:
    friend class ColorBranding;

    // Were this public, QML would construct a palette of its own instead of calling create().
    Branding() = default;

    QColor _basicAppColor{0x002F6C};
    QColor _selectedBookOrSeriesColor{0xC04040};
    QColor _selectedBookColor{0xC04040};
    QColor _selectionColorLearningCards{0xC04040};
};

} // namespace OZEL::UI
