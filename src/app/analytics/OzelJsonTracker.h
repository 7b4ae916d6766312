#pragma once

#include "tracking/brisko/BriskoJsonTracker.h"

namespace OZEL::Analytics {

/// The JSON batch tracker under the app's own processing flag.
class OzelJsonTracker : public VONK::Tracking::Brisko::BriskoJsonTracker {
    Q_OBJECT
    QML_ELEMENT

public:
    OzelJsonTracker() : BriskoJsonTracker("OzelJsonTracker_Queue_Is_Processing") {}
};

} // namespace OZEL::Analytics
