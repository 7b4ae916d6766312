/*
 * Opens and leaves the same book again and again and compares the resident memory of the process
 * after an early round with that after the last. The book is downloaded once beforehand, so the
 * rounds measure opening and leaving alone. It reads /proc and therefore needs Linux.
 */
#include "app/content/state/AppValues.h"
#include "support/app/BookSteps.h"
#include "support/app/CatalogueSteps.h"
#include "support/app/ShellSteps.h"

#include <QProcessEnvironment>

#include <malloc.h>
#include <unistd.h>

#include <fstream>

using namespace Testing;
namespace AppValues = OZEL::Meta::AppValues;

namespace {

/// In kilobytes, once the allocator has handed back what it holds free.
long ResidentMemory()
{
    malloc_trim(0);
    long pages = 0;
    // The first two fields of statm are the total and the resident size in pages. With pages of
    // 4096 bytes, 500 resident pages make 2000 kB.
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Starts and ends in the catalogue with the book downloaded, so it can be called in a loop.
void OpenAndLeave(Journey& app, const QString& directory)
{
    app.Tap(Cover(directory) + "/Show");
    if (!app.StepUntil([] { return AppValues::CurrentAppMode() == AppValues::AppMode::BookContent; }))
        throw std::runtime_error("The book did not open");
    app.WaitUntilGone("BookLoadingPanel");
    for (const char* tab : {"MediaButton", "GlossaryButton", "LearningButton"})
        ChooseBookScreen(app, tab);
    ChooseFromSideMenu(app, "CatalogueEntry");
    WaitForCatalogue(app, directory);
}

} // namespace

TEST(Memory, OpeningAndLeavingABookFiftyTimesKeepsTheMemoryFlat)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The address sanitizer holds freed memory back on purpose";
#endif
    // Needs at least 5 rounds, because the value to compare with is taken after the fifth.
    const int rounds = QProcessEnvironment::systemEnvironment().value("OZEL_MEMORY_ROUNDS", "50").toInt();
    Journey app;
    app.Start();
    WaitForCatalogue(app);
    DownloadAndOpen(app, "bio1");
    ChooseFromSideMenu(app, "CatalogueEntry");
    WaitForCatalogue(app);

    long afterFifth = 0;
    for (int round = 1; round <= rounds; ++round) {
        OpenAndLeave(app, "bio1");
        // The first rounds may still fill caches, so they do not count as growth.
        if (round == 5)
            afterFifth = ResidentMemory();
    }
    const long afterLast = ResidentMemory();
    std::cout << "Resident memory after round 5: " << afterFifth << " kB, after round " << rounds << ": " << afterLast
              << " kB\n";
    // Allows a tenth of growth: from 200000 kB up to 220000 kB.
    EXPECT_LE(afterLast, afterFifth * 1.1);
}
