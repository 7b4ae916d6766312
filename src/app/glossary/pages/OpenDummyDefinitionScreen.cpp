/*
 * Puts a made-up term on the assigned page stack, going straight to the stack instead of through a
 * glossary screen, so no list, search or lookup by id is involved. Without an assigned stack a
 * click does nothing.
 */
#include "app/glossary/pages/OpenDummyDefinitionScreen.h"

#include "framework/build/AppSettings.h"
#include "framework/panels/Panel.h"

#include <QRandomGenerator>

namespace OZEL::Helpers {

using VONK::Library::Build::AppSettings;

void OpenDummyDefinitionScreen::Awake()
{
    if (AppSettings::RuntimeBuildMode() == AppSettings::BuildMode::RELEASE)
        Object()->Destroy();
}

void OpenDummyDefinitionScreen::OpenDefintion()
{
    Platform::Guarded([this] {
        if (!_definitionScreenController)
            return;
        auto definition = std::make_shared<Meta::Definition>();
        // The upper bound is exclusive, so titles run from 1111 to 9998.
        definition->title = QString::number(QRandomGenerator::global()->bounded(1111, 9999));
        definition->description = DUMMY_DESCRIPTION;
        // The stack's own panel, which the glossary screen otherwise shows before it opens a page.
        if (auto* panel = _definitionScreenController->Object()->GetComponent<VONK::Library::Navigation::Panel>())
            panel->Show(false);
        _definitionScreenController->OpenDefinition(ViewModels::DefinitionViewModel::Create(definition, false, false));
    });
}

} // namespace OZEL::Helpers
