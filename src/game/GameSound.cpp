#include "game/GameSound.h"

#include <algorithm>

namespace {
bool MuteOf(const DeviceAudioSession& session)
{
    BOOL muted = FALSE;
    return session.volume && SUCCEEDED(session.volume->GetMute(&muted)) && muted != FALSE;
}

void SetMute(const DeviceAudioSession& session, bool muted)
{
    if (session.volume) {
        session.volume->SetMute(muted ? TRUE : FALSE, nullptr);
    }
}
} // namespace

GameSound::GameSound() : m_current(ClientAudioVolume()) {}

bool GameSound::Available() const { return static_cast<bool>(ClientAudioVolume().volume); }

bool GameSound::IsMuted() const { return MuteOf(ClientAudioVolume()); }

void GameSound::ToggleMute()
{
    const DeviceAudioSession session = ClientAudioVolume();
    SetMute(session, !MuteOf(session));
}

void GameSound::WindowShown(bool shown)
{
    if (shown == !m_hidden) {
        return; // a second hide would take the hiding's own mute for the player's choice
    }
    m_hidden = !shown;
    if (m_hidden) {
        const DeviceAudioSession& session = LookUpCurrent();
        m_choice = MuteOf(session);
        SetMute(session, true);
        m_silenced.assign(1, session);
        return;
    }
    for (const DeviceAudioSession& session : m_silenced) {
        SetMute(session, m_choice);
    }
    m_silenced.clear();
}

// While the game shows, the player's choice is the mute of the session the client last played
// on; unmuted, the new device's session keeps its own state.
void GameSound::DevicesChanged()
{
    const bool playerMuted = !m_hidden && MuteOf(m_current);
    const std::wstring before = m_current.device;
    const DeviceAudioSession& session = LookUpCurrent();
    if (!session.volume || session.device == before || !(m_hidden || playerMuted)) {
        return;
    }
    if (m_hidden && !Silenced(session.device)) {
        m_silenced.push_back(session);
    }
    SetMute(session, true);
}

const DeviceAudioSession& GameSound::LookUpCurrent()
{
    m_current = ClientAudioVolume();
    return m_current;
}

bool GameSound::Silenced(const std::wstring& device) const
{
    return std::any_of(m_silenced.begin(), m_silenced.end(),
                       [&](const DeviceAudioSession& session) { return session.device == device; });
}
