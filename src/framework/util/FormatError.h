#pragma once

#include <stdexcept>

namespace VONK::Library {

/// A text is not in the form that the operation reads.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace VONK::Library
