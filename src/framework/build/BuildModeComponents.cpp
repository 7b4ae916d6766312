/*
 * Adapts scene objects to the build mode in force: one component may switch its object off, the
 * others write the mode's name into label text.
 */
#include "framework/build/BuildModeComponents.h"

#include "framework/build/AppSettings.h"
#include "framework/util/Labels.h"
#include "platform/Enums.h"

namespace VONK::Library::Utils {

using Build::AppSettings;

namespace {

void WriteBuildMode(QQuickItem* label, const QString& marker)
{
    // An empty marker would match between all characters, so it is refused.
    if (!label || marker.isEmpty())
        return;
    const QString mode = Platform::EnumName(AppSettings::RuntimeBuildMode());
    label->setProperty("text", label->property("text").toString().replace(marker, mode));
}

} // namespace

void SceneObjectDisablerByBuildMode::Start()
{
    const bool isSelected = _selectedBuildModes.contains(int(AppSettings::RuntimeBuildMode()));
    // With EnableOnSelectedBuildModes and only TEST in the list, DEBUG gives false == false and
    // the object goes off; in TEST it stays.
    if (isSelected == (_disableMode == DisableMode::DisableOnSelectedBuildModes))
        Object()->SetActive(false);
}

void RuntimeBuildmodeInfoTextfield::Start()
{
    WriteBuildMode(Labels::FindRich(*Object()), "#BUILDMODE#");
}

void TextFieldBuildModeReplacer::Start()
{
    WriteBuildMode(Labels::FindPlain(*Object()), _buildModeReplaceString);
    WriteBuildMode(Labels::FindRich(*Object()), _buildModeReplaceString);
}

} // namespace VONK::Library::Utils
