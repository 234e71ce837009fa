// The game's sound as the player controls it: the settings menu mutes and unmutes the client's
// audio session, and hiding the game window mutes it until the window shows again, when the
// player's own choice comes back. The session's mute state is the player's choice while the
// window shows, so a change made in the system's volume mixer counts as well. Each output device
// has its own session: one that becomes the default while the game is hidden, or while the
// player has muted it, is muted too.
#pragma once

#include <vector>

#include "game/ClientAudioVolume.h"

class GameSound {
public:
    // Knows the session the client has now, so that a later device can follow its mute.
    GameSound();

    // Whether the machine has an output device whose session the client can mute.
    bool Available() const;
    // The session's mute state; false without a device.
    bool IsMuted() const;
    // The player's command: muted becomes unmuted and the other way round.
    void ToggleMute();
    // The game window hides (false) or shows again (true).
    void WindowShown(bool shown);
    // An output device arrived or another one became the default.
    void DevicesChanged();

private:
    // Looks up the default device's session and keeps it as the current one.
    const DeviceAudioSession& LookUpCurrent();
    bool Silenced(const std::wstring& device) const;

    bool m_hidden = false;
    bool m_choice = false;                      // the player's mute state while the window is hidden
    DeviceAudioSession m_current;               // the session on the default device, as last seen
    std::vector<DeviceAudioSession> m_silenced; // what the hiding muted, one session per device
};
