/*
 * Holds a title and a subtitle in a view model and offers them to QML as two writable properties.
 * Reading and writing both go through to the view model, so the view keeps no text of its own, and
 * a view model shared with other code shows the same values there.
 */
#pragma once

#include "framework/mvvm/ViewBase.h"

namespace OZEL::ViewModels {

class SimpleTitleWithSubtitleViewModel : public VONK::Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<SimpleTitleWithSubtitleViewModel>;

    static Ptr Create(const QString& title, const QString& subtitle)
    {
        auto created = std::make_shared<SimpleTitleWithSubtitleViewModel>();
        // Written straight to the fields and not through the setters: the object is brand new, so
        // nobody can be listening for a change yet.
        created->_title = title;
        created->_subtitle = subtitle;
        return created;
    }

    const QString& Title() const { return _title; }
    void SetTitle(const QString& title) { SetProperty(_title, title, "Title"); }
    const QString& Subtitle() const { return _subtitle; }
    void SetSubtitle(const QString& subtitle) { SetProperty(_subtitle, subtitle, "Subtitle"); }

private:
    QString _title;
    QString _subtitle;
};

} // namespace OZEL::ViewModels

namespace OZEL::Views {

/// The two texts of a row, for its labels to bind to.
class SimpleTitleWithSubtitleView : public VONK::Library::MVVM::ViewBase<ViewModels::SimpleTitleWithSubtitleViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title WRITE SetTitle NOTIFY redrawn)
    Q_PROPERTY(QString subtitle READ Subtitle WRITE SetSubtitle NOTIFY redrawn)

public:
    // Empty while there is no view model, so that a label may bind before one arrives.
    QString Title() const { return ViewModel() ? ViewModel()->Title() : QString(); }
    // Needs a view model to be set first, as that is where the text is stored.
    void SetTitle(const QString& title) { ViewModel()->SetTitle(title); }
    QString Subtitle() const { return ViewModel() ? ViewModel()->Subtitle() : QString(); }
    void SetSubtitle(const QString& subtitle) { ViewModel()->SetSubtitle(subtitle); }
};

} // namespace OZEL::Views
