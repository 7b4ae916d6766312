#include "sync/client/Request.h"

#include <nlohmann/json.hpp>

namespace VONK::FileSync {
namespace {

constexpr std::array METHOD_WIRE_TEXTS{"Unset", "getMetaData", "getFile", "getSize", "getFileLinks"};

} // namespace

Request Request::CreateGetMetaDataRequest(const QString& path, PlatformType platform, int version,
                                          const QString& customParameter, bool deep)
{
    return {.Method = RequestType::GetMetaData, .Path = path, .Filter = {platform, customParameter, version, deep}};
}

Request Request::CreateGetFileRequest(const QString& path, PlatformType platform, int version,
                                      const QString& customParameter)
{
    return {.Method = RequestType::GetFile, .Path = path, .Filter = {platform, customParameter, version}};
}

Request Request::CreateGetSizeRequest(const QString& path, PlatformType platform, int version,
                                      const QString& customParameter)
{
    return {.Method = RequestType::GetSize, .Path = path, .Filter = {platform, customParameter, version}};
}

Request Request::CreateGetFileLinksRequest(const std::vector<int>& fileIds, PlatformType platform, int version,
                                           const QString& customParameter)
{
    return {.Method = RequestType::GetFileLinks, .FileIds = fileIds, .Filter = {platform, customParameter, version}};
}

QString Request::GetJsonString(bool indentation) const
{
    using Json = nlohmann::ordered_json;
    const Json body{{"method", METHOD_WIRE_TEXTS.at(size_t(Method))},
                    {"path", Path.toStdString()},
                    {"ids", FileIds ? Json(*FileIds) : Json()},
                    {"filter",
                     {{"platform", ToWireText(Filter.Platform).toStdString()},
                      {"customParameter", Filter.CustomParamter.toStdString()},
                      {"version", Filter.DataVersion},
                      {"deep", Filter.GetSubSubfoldersToo}}}};
    return QString::fromStdString(body.dump(indentation ? 2 : -1));
}

} // namespace VONK::FileSync
