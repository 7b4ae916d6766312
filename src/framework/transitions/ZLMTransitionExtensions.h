/*
 * Defines single actions that a transition performs on a panel when their trigger is reached, with
 * a common base that holds the record.
 */
#pragma once

#include "framework/transitions/ZLMTypes.h"

namespace VONK::Library::Navigation {

class ZLMPanel;

class IZLMTransitionExtension {
public:
    virtual ~IZLMTransitionExtension() = default;
    // Const and handed the panel, as one extension may serve many panels.
    virtual void Act(ZLMPanel& panel) const = 0;
};

class ZLMDefineExtension : public IZLMTransitionExtension {
public:
    explicit ZLMDefineExtension(const ExtensionParameters& parameters) : _parameters(parameters) {}

protected:
    // A copy, so the extension does not depend on the record it was made from.
    ExtensionParameters _parameters;
};

class ZLMSetInactiveExt final : public ZLMDefineExtension {
public:
    using ZLMDefineExtension::ZLMDefineExtension;
    void Act(ZLMPanel& panel) const override;
};

class ZLMSetSiblingIndexExt final : public ZLMDefineExtension {
public:
    using ZLMDefineExtension::ZLMDefineExtension;
    void Act(ZLMPanel& panel) const override;
};

} // namespace VONK::Library::Navigation
