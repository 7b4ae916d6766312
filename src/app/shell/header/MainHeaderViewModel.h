/*
 * Holds the header's title and its state, and gives scenes the state enum under the name
 * HeaderState.
 */
#pragma once

#include "framework/mvvm/ViewModelBase.h"

#include <QtQml/qqmlregistration.h>

namespace OZEL::ViewModels {

class MainHeaderViewModel : public VONK::Library::MVVM::ViewModelBase {
    Q_OBJECT
    QML_NAMED_ELEMENT(HeaderState)
    QML_UNCREATABLE("Only the states are for scenes")

public:
    // The header remembers BookSelection and BookMode as states to return to; MenuOpen and Close
    // are passing states over one of them.
    enum class MainHeaderState { BookSelection, BookMode, MenuOpen, Close };
    Q_ENUM(MainHeaderState)

    const QString& Title() const { return _title; }
    void SetTitle(const QString& title) { SetProperty(_title, title, "Title"); }
    MainHeaderState HeaderState() const { return _headerState; }
    void SetHeaderState(MainHeaderState state) { SetProperty(_headerState, state, "HeaderState"); }

private:
    QString _title;
    MainHeaderState _headerState = MainHeaderState::BookSelection;
};

} // namespace OZEL::ViewModels
