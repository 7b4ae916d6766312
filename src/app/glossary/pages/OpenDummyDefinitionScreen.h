#pragma once

#include "app/glossary/pages/DefinitionScreenContainer.h"

namespace OZEL::Helpers {

/// A developer's button: opens a page of a made-up term, to try pages out without a glossary. Its object goes in
/// RELEASE.
class OpenDummyDefinitionScreen : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        OZEL::Controllers::DefinitionScreenContainer* definitionScreenController MEMBER _definitionScreenController)

public:
    static constexpr auto DUMMY_DESCRIPTION = "Das ist nur ein Dummy";

    Q_INVOKABLE void OpenDefintion();

private:
    void Awake() override;

    QPointer<Controllers::DefinitionScreenContainer> _definitionScreenController;
};

} // namespace OZEL::Helpers
