/*
 * Holds the title, id and colour of a similar book. Each setter goes through SetProperty, which
 * gets the field, the new value and the property's name.
 */
#pragma once

#include "framework/mvvm/ViewModelBase.h"

#include <QColor>

namespace OZEL::ViewModels {

/// A book that looks like the page in view.
class SimilarBookButtonViewModel : public VONK::Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    const QString& Title() const { return _title; }
    void SetTitle(const QString& title) { SetProperty(_title, title, "Title"); }
    const QString& Id() const { return _id; }
    void SetId(const QString& id) { SetProperty(_id, id, "Id"); }
    QColor Color() const { return _color; }
    void SetColor(const QColor& color) { SetProperty(_color, color, "Color"); }

private:
    // These defaults stand until the setters are called.
    QString _title = "title";
    QString _id = "bookId";
    QColor _color = Qt::black;
};

} // namespace OZEL::ViewModels
