/*
 * Hands each of the activity's calls straight on to the manager or host that does the work, and
 * keeps no state.
 */
#include "Classes/Platform/NativeMethods.h"

#include "Classes/Common/Localized.h"
#include "Classes/Manager/AdManager.h"
#include "Classes/Manager/ProgressManager.h"

namespace NativeMethods {

void executeCpp(const std::string& line)
{
    // Passed as an argument, not as the format, so a percent sign in the line prints as it is.
    Engine::log("%s", line.c_str());
}

void provideIncentive()
{
    ProgressManager::getInstance()->provideIncentive();
}

void showFrameLayer()
{
    AdManager::showMovieFailedDialog();
}

void showAlert(const std::string& title)
{
    Director::get().host().showMessageBox(title, "");
}

bool isJapan()
{
    return isJapanese();
}

} // namespace NativeMethods
