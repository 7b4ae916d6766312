/*
 * Picks the wrapper at each call: the linked one first, else the live instance, with
 * std::logic_error when there is neither.
 */
#include "app/catalogue/io/UpdateController.h"

namespace OZEL::Controllers {

IO::FileSyncWrapper& UpdateController::Wrapper() const
{
    IO::FileSyncWrapper* wrapper = _fileSyncWrapper ? _fileSyncWrapper.data() : IO::FileSyncWrapper::Instance();
    if (!wrapper)
        throw std::logic_error("There is no file-sync wrapper");
    return *wrapper;
}

} // namespace OZEL::Controllers
