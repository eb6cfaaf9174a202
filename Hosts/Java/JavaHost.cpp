/*
 * Hands both texts to the current activity under a fixed signature, and ignores the answer.
 */
#include "Hosts/Java/JavaHost.h"

#include "Classes/Platform/Activity.h"

void JavaHost::showMessageBox(const std::string& title, const std::string& message)
{
    Activity::current().call("showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V", {title, message});
}
