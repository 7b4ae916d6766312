#include "support/VirtualDisplay.h"

#include <QByteArray>
#include <QFile>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

namespace {

[[noreturn]] void BecomeServer(int displayNumberPipe)
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execlp("Xvfb", "Xvfb", "-displayfd", QByteArray::number(displayNumberPipe).constData(), "-screen", "0",
           "2560x2560x24", "-nolisten", "tcp", "-noreset", nullptr);
    _exit(127);
}

} // namespace

VirtualDisplay::VirtualDisplay()
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0 || (_server = fork()) < 0)
        throw std::runtime_error("Xvfb could not be started");
    if (_server == 0)
        BecomeServer(ends[1]);
    close(ends[1]);

    QFile answer;
    answer.open(ends[0], QIODevice::ReadOnly | QIODevice::Unbuffered, QFile::AutoCloseHandle);
    const QByteArray displayNumber = answer.readLine().trimmed();
    if (displayNumber.isEmpty())
        throw std::runtime_error("Xvfb could not be started");

    qputenv("DISPLAY", ':' + displayNumber);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LP_NUM_THREADS", "2");
}

VirtualDisplay::~VirtualDisplay()
{
    // Xvfb now and then ignores a request to end while it is busy on a loaded machine; the test's result is in by
    // then, so it is ended for good after a while rather than waited for.
    kill(_server, SIGTERM);
    for (int waited = 0; waited < 50; ++waited) {
        if (waitpid(_server, nullptr, WNOHANG) == _server)
            return;
        usleep(100'000);
    }
    kill(_server, SIGKILL);
    waitpid(_server, nullptr, 0);
}

} // namespace Testing
