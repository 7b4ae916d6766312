#pragma once

#include "framework/navigation/NavigationParameters.h"
#include "framework/panels/IPanel.h"

namespace VONK::Library::Navigation {

class ZLMTransition;

/// For components on a screen's own object. "Complete" is when the screen's panel has finished, which includes the
/// panel's closing when the scene starts.
class INavigationAware {
public:
    virtual ~INavigationAware() = default;
    virtual void OnNavigatedTo(NavigationParameters& /*parameters*/) {}
    virtual void OnNavigatedToComplete(NavigationParameters& /*parameters*/) {}
    virtual void OnNavigatedFrom(NavigationParameters& /*parameters*/) {}
    virtual void OnNavigatedFromComplete(NavigationParameters& /*parameters*/) {}
};

class IBackButtonAware {
public:
    virtual ~IBackButtonAware() = default;
    virtual void OnBackPressed() = 0;
};

/// Makes its object, which also carries a panel and a view, a screen of the navigation.
class NavigationScreen : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Also: a back navigation to this screen shows its panel again.
    Q_PROPERTY(bool closePanelOnNavigateFrom MEMBER _closePanelOnNavigateFrom)
    Q_PROPERTY(VONK::Library::Navigation::NavigationScreenType type MEMBER _type)

public:
    NavigationScreenType Type() const { return _type; }
    bool IsLastInStack() const { return _type == NavigationScreenType::LastInStack; }
    bool IsOverlay() const { return _type == NavigationScreenType::Overlay; }
    /// From its OnNavigatedTo until its OnNavigatedFrom.
    bool IsActive() const { return _isActive; }

    void Open(NavigationParametersPtr parameters, bool animate = true);
    void Close(NavigationParametersPtr parameters, bool animate = true);
    /// A panel that is no ZLMPanel hides in its own way.
    void Close(const std::shared_ptr<ZLMTransition>& transition, NavigationParametersPtr parameters,
               bool animate = true);
    void NavigateTo(NavigationParametersPtr parameters, bool animate = true);
    void NavigateFrom(NavigationParametersPtr parameters, bool animate = true,
                      bool disableClosePanelOnNavigateFrom = false);
    void OnBackPressed();
    void SetToTop(bool forceObjectActive = false);

signals:
    void panelOpenFinished(const VONK::Library::Navigation::NavigationParametersPtr& parameters);
    void panelCloseFinished(const VONK::Library::Navigation::NavigationParametersPtr& parameters);

private:
    using Callback = void (INavigationAware::*)(NavigationParameters&);

    void Awake() override;
    void Keep(const NavigationParametersPtr& parameters);
    void BeginClose(const NavigationParametersPtr& parameters);
    void SetActive(bool active, NavigationParameters& parameters);
    void Tell(Callback callback, NavigationParameters& parameters) const;

    bool _closePanelOnNavigateFrom = false;
    NavigationScreenType _type = NavigationScreenType::Default;
    bool _isActive = false;
    NavigationParametersPtr _currentNavigationParameters = std::make_shared<NavigationParameters>();
};

/// There is only one kind of screen.
using INavigationScreen = NavigationScreen;

} // namespace VONK::Library::Navigation
