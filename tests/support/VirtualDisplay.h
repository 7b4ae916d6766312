#pragma once

#include <sys/types.h>

namespace Testing {

/// An Xvfb for this process alone, so that tests running side by side do not take each other's keyboard focus.
/// Create it before the QGuiApplication.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    pid_t _server = 0;
};

} // namespace Testing
