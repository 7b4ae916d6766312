#pragma once

namespace OZEL::Controllers {

/// For the controller of a screen or player that keeps something open inside itself. The main scene links it to its
/// place in the BackButtonController.
class IBackKeyTarget {
public:
    virtual ~IBackKeyTarget() = default;

    /// Closes what the back key should close here, and answers true. With nothing open, or while another screen covers
    /// this one, it does nothing and answers false, and the key goes on to the next in line.
    virtual bool TakeBackKey() = 0;
};

} // namespace OZEL::Controllers
