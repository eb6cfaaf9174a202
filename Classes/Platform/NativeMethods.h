#pragma once

#include <string>

/// What the activity calls in the game. They run game code at once, so the activity calls them on the engine's thread.
namespace NativeMethods {

/// Writes the line to the log.
void executeCpp(const std::string& line);
/// A movie has been watched to its end: the present hint opens, and the tables are saved.
void provideIncentive();
/// The activity could not fetch a movie.
void showFrameLayer();
/// The platform's message box, with this title and no message.
void showAlert(const std::string& title);
bool isJapan();

} // namespace NativeMethods
