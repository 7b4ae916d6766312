/*
 * Holds the data of one service call: the method, a path or a list of file ids, and a filter.
 * Callers get a Request from the static factory for the method they need, then take its JSON text
 * or bytes. GetBytes builds on GetJsonString, so a change to the JSON also changes the bytes.
 */
#pragma once

#include "sync/client/PlatformType.h"

#include <QString>

#include <optional>
#include <vector>

namespace VONK::FileSync {

enum class RequestType { Unset = 0, GetMetaData = 1, GetFile = 2, GetSize = 3, GetFileLinks = 4 };

struct Filter {
    PlatformType Platform = PlatformType::Unset;
    QString CustomParamter;
    int DataVersion = 0;
    bool GetSubSubfoldersToo = false;
};

/// The body of a call to the file-sync service.
struct Request {
    RequestType Method = RequestType::Unset;
    QString Path = "/";
    // None is distinct from an empty list, so test for presence before use.
    std::optional<std::vector<int>> FileIds;
    // The type is qualified because the member of the same name hides it inside this struct.
    FileSync::Filter Filter;

    static Request CreateGetMetaDataRequest(const QString& path, PlatformType platform, int version,
                                            const QString& customParameter, bool deep = true);
    static Request CreateGetFileRequest(const QString& path, PlatformType platform, int version,
                                        const QString& customParameter);
    static Request CreateGetSizeRequest(const QString& path, PlatformType platform, int version,
                                        const QString& customParameter);
    static Request CreateGetFileLinksRequest(const std::vector<int>& fileIds, PlatformType platform, int version,
                                             const QString& customParameter);

    QString GetJsonString(bool indentation = false) const;

    /// What is signed and sent: the indented text in UTF-8.
    QByteArray GetBytes() const { return GetJsonString(true).toUtf8(); }
};

} // namespace VONK::FileSync
