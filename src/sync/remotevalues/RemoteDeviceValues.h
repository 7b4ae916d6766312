#pragma once

#include "platform/storage/JsonMapping.h"

namespace VONK::RemoteValues {

/// What the remote-values service knows about one device model.
struct RemoteDeviceValues {
    Platform::Json JsonProperties;

    /// None when the record has no such member. Throws JsonError when it is not of this type.
    template <class T>
    std::optional<T> TryGetValue(const std::string& key) const
    {
        const auto member = JsonProperties.find(key);
        return member == JsonProperties.end() ? std::nullopt : std::optional(Platform::FromJson<T>(*member));
    }

    /// 0 when the record has no usable value.
    int GetScreenDPI() const
    {
        try {
            return TryGetValue<int>("dpi").value_or(0);
        } catch (const Platform::JsonError&) {
            return 0;
        }
    }
};

} // namespace VONK::RemoteValues
