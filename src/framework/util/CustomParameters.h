#pragma once

#include "framework/util/ParameterBag.h"

namespace VONK::Library::Utils {

/// The payload that a caller hands to a pop-up and gets back with its answer.
class CustomParameters : public ParameterBag {
public:
    using ParameterBag::ParameterBag;
};

} // namespace VONK::Library::Utils
