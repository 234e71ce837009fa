#include "game/GameSound.h"

#include "game/ClientAudioVolume.h"

namespace {
bool MuteOf(ISimpleAudioVolume& volume)
{
    BOOL muted = FALSE;
    return SUCCEEDED(volume.GetMute(&muted)) && muted != FALSE;
}

void SetMute(bool muted)
{
    if (ComPtr<ISimpleAudioVolume> volume = ClientAudioVolume()) {
        volume->SetMute(muted ? TRUE : FALSE, nullptr);
    }
}
} // namespace

bool GameSound::Available() const { return static_cast<bool>(ClientAudioVolume()); }

bool GameSound::IsMuted() const
{
    const ComPtr<ISimpleAudioVolume> volume = ClientAudioVolume();
    return volume && MuteOf(*volume.Get());
}

void GameSound::ToggleMute() { SetMute(!IsMuted()); }

void GameSound::WindowShown(bool shown)
{
    if (shown == !m_hidden) {
        return; // a second hide would take the hiding's own mute for the player's choice
    }
    m_hidden = !shown;
    if (m_hidden) {
        m_choice = IsMuted();
        SetMute(true);
    } else {
        SetMute(m_choice);
    }
}
