/*
 * Compares live settings, loaded scenes and registered types with what each checker expects. The
 * checks only read, and are answered from the state at the moment of the call, so the same checker
 * can answer differently later in a run. The manifest check instead passes a path and a permission
 * to the manifest parser.
 */
#include "framework/debugging/ProjectSettingCheckers.h"

#include "framework/debugging/AndroidManifest.h"
#include "framework/debugging/AudioSessionSetter.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Input.h"

using namespace Platform;

namespace VONK::Library::Utils::Debugging {

bool ProjectSettingCheckerFrameRate::Check() const
{
    return FrameLoop::Current().TargetFrameRate() == _expectedValue;
}

bool ProjectSettingCheckerSleepTimeout::Check() const
{
    return Device::Current().Requests().sleepTimeout == _expectedValue;
}

bool ProjectSettingCheckerMultiTouchEnabled::Check() const
{
    return Input::Current().MultiTouchEnabled() == _expectedValue;
}

bool ProjectSettingCheckerAudioSessionSetter::Check() const
{
    return (SceneManager::Current().FindComponent<Plugins::AudioSessionSetter>() != nullptr) == _expectedValue;
}

bool ProjectSettingCheckerPackage::Check() const
{
    // qmlTypeId gives -1 for a type it cannot find, so any id from 0 up counts as present.
    return (qmlTypeId(qUtf8Printable(_assembly), 1, 0, qUtf8Printable(_class)) >= 0) == _expectedValue;
}

bool ProjectSettingCheckerEditorPostProcess::Check() const
{
    QStringList names;
    // Types registered at run time have ids above User, and the walk ends at the first id that is
    // not registered.
    for (int id = QMetaType::User + 1; QMetaType::isRegistered(id); ++id)
        names.append(QString::fromUtf8(QMetaType(id).name()));
    const QStringList editorTypes = names.filter(QRegularExpression(R"(\bEditor::)"));
    // The == binds tighter than the &&, so expectedValue is compared only with the search for the
    // class name. Without editor types the result is false whatever is expected.
    return !editorTypes.isEmpty() && !editorTypes.filter(_class).isEmpty() == _expectedValue;
}

bool ProjectSettingCheckerAndroidManifestReadPhoneState::Check() const
{
    const QString path =
        QDir::cleanPath(Resources::StreamingAssetsFolder() + "/../Plugins/Android/AndroidManifest.xml");
    return AndroidManifest::RemovesPermission(path, "android.permission.READ_PHONE_STATE");
}

} // namespace VONK::Library::Utils::Debugging
