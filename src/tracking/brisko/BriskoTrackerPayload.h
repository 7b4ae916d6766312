/*
 * Holds the data of one tracking event as nested structs and gives each field its JSON key.
 * BriskoTrackerPayload is the root: its MapJson hands the four parts to the map callable, and each
 * part names its own fields in turn, down to the EventPayload inside Event. The keys are spelled
 * out as text, so renaming a member leaves the JSON unchanged, while a new member stays out of it
 * until MapJson names it.
 */
#pragma once

#include "tracking/TrackerPlugIn.h"

// One event of the JSON tracking. These are plain values, so a copy is a deep one. An empty text goes to the server; a
// null one does not.
namespace VONK::Tracking::Brisko {

// Qt tells "" apart from a null QString, so a key that nobody filled in still goes out, with an
// empty value. Without the initializer the key would be missing instead.
struct Head {
    QString created = "";
    QString appId = "";
    QString appVersion = "";
    QString appStage = "";
    QString usageProductId = "";
    QString salesProductId = "";
    QString userId = "";
    QString location = "";
    QString requestId = "";
    QString userAgent = "";

    void MapJson(auto& map)
    {
        map("Created", created);
        map("AppId", appId);
        map("AppVersion", appVersion);
        map("AppStage", appStage);
        map("UsageProductId", usageProductId);
        map("SalesProductId", salesProductId);
        map("UserId", userId);
        map("Location", location);
        map("RequestId", requestId);
        map("UserAgent", userAgent);
    }
};

struct User {
    QString userRole = "";
    QString userSessionId = "";
    QString userCohortId = "";
    QString userClient = "";
    QString userCountry = "";

    void MapJson(auto& map)
    {
        map("UserRole", userRole);
        map("UserSessionId", userSessionId);
        map("UserCohortId", userCohortId);
        map("UserClient", userClient);
        map("UserCountry", userCountry);
    }
};

struct Group {
    QString groupId = "";
    QString groupTitle = "";

    void MapJson(auto& map)
    {
        map("GroupId", groupId);
        map("GroupTitle", groupTitle);
    }
};

// These texts have no initializer and start out null, unlike those of the other parts, so only
// what was set for this event is sent: with just screenId set to "7", the object holds ScreenId
// alone.
struct EventPayload {
    QString assetTitle;
    QString assetId;
    QString assetFilename;
    QString assetType;
    QString assetDownloadState;
    QString profileTitle;
    QString profileId;
    QString profileLanguageSetting;
    QString screenTitle;
    QString screenId;
    QString uielementTitle;
    QString uielementId;
    QString uielementType;
    QString uielementAction;
    QString uielementInput;

    void MapJson(auto& map)
    {
        map("AssetTitle", assetTitle);
        map("AssetId", assetId);
        map("AssetFilename", assetFilename);
        map("AssetType", assetType);
        map("AssetDownloadState", assetDownloadState);
        map("ProfileTitle", profileTitle);
        map("ProfileId", profileId);
        map("ProfileLanguageSetting", profileLanguageSetting);
        map("ScreenTitle", screenTitle);
        map("ScreenId", screenId);
        map("UielementTitle", uielementTitle);
        map("UielementId", uielementId);
        map("UielementType", uielementType);
        map("UielementAction", uielementAction);
        map("UielementInput", uielementInput);
    }
};

struct Event {
    QString eventId = "";
    QString eventSubject = "";
    QString eventVerb = "";
    QString eventObject = "";
    EventPayload eventPayload;

    void MapJson(auto& map)
    {
        map("EventId", eventId);
        map("EventSubject", eventSubject);
        map("EventVerb", eventVerb);
        map("EventObject", eventObject);
        map("EventPayload", eventPayload);
    }
};

struct BriskoTrackerPayload : TrackerPayload {
    Head head;
    User user;
    Group group;
    Event event;

    // The copy constructor takes in the TrackerPayload base as well as the four parts. The result
    // is exactly a BriskoTrackerPayload, so a type derived from it needs its own Clone to keep its
    // extra fields.
    std::shared_ptr<BriskoTrackerPayload> Clone() const { return std::make_shared<BriskoTrackerPayload>(*this); }

    void MapJson(auto& map)
    {
        map("Head", head);
        map("User", user);
        map("Group", group);
        map("Event", event);
    }
};

} // namespace VONK::Tracking::Brisko
