#pragma once

#include "Classes/Common/Singleton.h"

/// Two effects that no screen of the game asks for: a circle that closes over the screen or opens from it, and a
/// full-screen video.
class Animator final : public Singleton<Animator> {
public:
    /// The colour outside the circle.
    static constexpr Color CURTAIN{182, 52, 54, 255};

    /// Opening grows the circle from nothing and then takes the wipe away; closing shrinks it to nothing and leaves
    /// the screen covered; both cover the screen at once, hold it for the seconds and one more, and open it again.
    /// Returns the wipe, a child of the target.
    Node* clipping(bool open, bool close, float seconds, Node* target);
    /// Plays the video over the current scene for that long, with input off meanwhile.
    void showMovie(const std::string& file, float seconds);
};
