#pragma once

#include <QtGlobal>

namespace Platform {

/// Base of the few things that a run of the app has one of. Whoever creates one owns it (normally the Runtime);
/// everybody else reaches it through Current().
template <class T>
class Service {
public:
    static T& Current()
    {
        if (!_current)
            qFatal("%s: the service does not exist", Q_FUNC_INFO);
        return static_cast<T&>(*_current);
    }

    static bool Exists() { return _current != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { _current = this; }
    ~Service() { _current = nullptr; }

private:
    static inline Service* _current = nullptr;
};

} // namespace Platform
