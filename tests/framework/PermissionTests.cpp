/*
 * Asks for permissions on a simulated Android device and checks the answers, the dialogs and the
 * stored count of denials. The fixture collects the answers that reach the callback, while a test
 * plays the user by editing the granted permissions and moving time on.
 */
#include "framework/permissions/Permissions.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using namespace VONK::Library::Native;
using enum PermissionRequestResult::PermissionState;
using testing::ElementsAre;

namespace {

const QString CAMERA = "android.permission.CAMERA";

struct PermissionRequests : testing::Test {
    PermissionRequests()
    {
        stage.device.EditTraits().system = OperatingSystem::Android;
        stage.device.EditTraits().sdkLevel = 30;
        stage.device.readerGrantsPermissions = false;
    }

    PermissionRequest Ask()
    {
        return Permissions::Request(Permissions::Permission::Camera,
                                    [this](const PermissionRequestResult& result) { answers.push_back(result.state); });
    }

    // Takes back earlier grants first, or the request would be granted. After 0.3 s without a
    // grant it counts as denied.
    void Deny()
    {
        stage.device.grantedPermissions.clear();
        Ask();
        stage.Advance(0.3);
    }

    std::vector<PermissionRequestResult::PermissionState> answers;
    Stage stage;
};

} // namespace

TEST_F(PermissionRequests, TheSecondDenialInARowIsForeverFromAndroid11On)
{
    // The count survives the restart, so the second denial is final. The grant resets it, which
    // makes the next denial an ordinary one; at level 29 a second in a row stays ordinary too.
    Deny();
    stage.Restart();
    Deny();
    EXPECT_EQ(Preferences::Current().GetInt("PH_Camera_Permission_Denied"), 2);

    // A grant that arrives a moment after the dialog still counts.
    Ask();
    stage.Advance(0.1);
    stage.device.grantedPermissions.insert(CAMERA);
    stage.Step();

    Deny();
    stage.device.EditTraits().sdkLevel = 29;
    Deny();
    EXPECT_THAT(answers, ElementsAre(Denied, DeniedForever, Granted, Denied, Denied));
    EXPECT_EQ(stage.device.requestedPermissions, QStringList(5, CAMERA));
}

TEST_F(PermissionRequests, ACancelledOrFailedRequestIsNotAnswered)
{
    Ask().Cancel();
    stage.Advance(1);
    EXPECT_FALSE(Preferences::Current().HasKey("PH_Camera_Permission_Denied"));

    // Off Android the request fails with a logged exception, and the callback stays silent.
    stage.device.EditTraits().system = OperatingSystem::Desktop;
    Deny();
    EXPECT_TRUE(stage.log.Contains("Exception in TryRequestAsync() with message: "));
    EXPECT_TRUE(answers.empty());
}

TEST_F(PermissionRequests, TheHelperAsksWhenItWakes)
{
    stage.Load("import Ozel.Framework; SceneObject { Android12API31Helper {} }");
    EXPECT_THAT(stage.device.requestedPermissions, ElementsAre("android.permission.READ_PHONE_STATE"));
}
