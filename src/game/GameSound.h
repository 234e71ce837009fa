// The game's sound as the player controls it: the settings menu mutes and unmutes the client's
// audio session, and hiding the game window mutes it until the window shows again, when the
// player's own choice comes back. The session's mute state is the player's choice while the
// window shows, so a change made in the system's volume mixer counts as well.
#pragma once

class GameSound {
public:
    // Whether the machine has an output device whose session the client can mute.
    bool Available() const;
    // The session's mute state; false without a device.
    bool IsMuted() const;
    // The player's command: muted becomes unmuted and the other way round.
    void ToggleMute();
    // The game window hides (false) or shows again (true).
    void WindowShown(bool shown);

private:
    bool m_hidden = false;
    bool m_choice = false; // the player's mute state while the window is hidden
};
