#pragma once

#include "app/shell/header/MainHeaderViewModel.h"
#include "framework/mvvm/ViewBase.h"
#include "framework/panels/Panel.h"

namespace OZEL::Views {

/// The bar above every screen. Its state picks the leading button, the colour, and whether the book buttons and the
/// update hints show. It is in the registry.
class MainHeaderView : public VONK::Library::MVVM::ViewBase<ViewModels::MainHeaderViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::Panel* bookModeButtonsPanel MEMBER _bookModeButtonsPanel)
    Q_PROPERTY(VONK::Library::Navigation::Panel* updateAvailableHintPanel MEMBER _updateAvailableHintPanel)
    Q_PROPERTY(VONK::Library::Navigation::Panel* updateAvailableButtonPanel MEMBER _updateAvailableButtonPanel)
    Q_PROPERTY(Platform::SceneObject* menuButton MEMBER _menuButtonGO)
    Q_PROPERTY(Platform::SceneObject* backButton MEMBER _backButtonGO)
    Q_PROPERTY(Platform::SceneObject* closeButton MEMBER _closeButtonGO)
    /// The app's colour in the catalogue and the book's in a book.
    Q_PROPERTY(QColor appModeColor MEMBER _appModeColor NOTIFY appModeColorChanged)
    // What is on the screen now; these follow the view model over the time of a state change.
    Q_PROPERTY(QString title MEMBER _titleText NOTIFY titleChanged)
    Q_PROPERTY(qreal titleAlpha MEMBER _titleAlpha NOTIFY titleAlphaChanged)
    Q_PROPERTY(QColor backgroundColor MEMBER _titleBackground NOTIFY backgroundColorChanged)
    /// The catalogue below spans the whole width; every other screen keeps to the reading column.
    Q_PROPERTY(bool overCatalogue MEMBER _overCatalogue NOTIFY overCatalogueChanged)

public:
    using State = ViewModels::MainHeaderViewModel::MainHeaderState;

    /// An update of the catalogue is waiting.
    bool PublicationsUpdateAvailable() const { return _publicationsUpdateAvailable; }
    void SetPublicationsUpdateAvailable(bool available);
    /// An update of the opened book or of its series is waiting.
    bool PublicationUpdateAvailable() const { return _publicationUpdateAvailable; }
    void SetPublicationUpdateAvailable(bool available);

    bool AnimateStateChange() const { return _animateStateChange; }
    void SetAnimateStateChange(bool animate) { _animateStateChange = animate; }
    static double StateChangeAnimTime() { return VONK::Library::Navigation::Panel::TweenTimeDefault(); }

    /// The last state that was BookSelection or BookMode.
    State FormerAppModeHeaderState() const { return _formerAppModeHeaderState; }

signals:
    void appModeColorChanged();
    void titleChanged();
    void titleAlphaChanged();
    void backgroundColorChanged();
    void overCatalogueChanged();
    void backgroundColorChangedAnimated(bool animated);

private:
    void Awake() override;
    void ViewModelUpdated() override;
    // A duration of 0 stands for no animation.
    void DrawTitle(double duration);
    void DrawPanels(State state, double duration);
    void DrawBackground(const QColor& color, double duration);

    QPointer<VONK::Library::Navigation::Panel> _bookModeButtonsPanel;
    QPointer<VONK::Library::Navigation::Panel> _updateAvailableHintPanel;
    QPointer<VONK::Library::Navigation::Panel> _updateAvailableButtonPanel;
    QPointer<Platform::SceneObject> _menuButtonGO;
    QPointer<Platform::SceneObject> _backButtonGO;
    QPointer<Platform::SceneObject> _closeButtonGO;

    QColor _appModeColor;
    QString _titleText;
    qreal _titleAlpha = 1;
    bool _overCatalogue = true;
    QColor _titleBackground;
    Platform::Tween _titleTween;
    Platform::Tween _backgroundTween;

    bool _publicationsUpdateAvailable = false;
    bool _publicationUpdateAvailable = false;
    bool _animateStateChange = true;
    State _formerAppModeHeaderState = State::BookSelection;
};

} // namespace OZEL::Views
