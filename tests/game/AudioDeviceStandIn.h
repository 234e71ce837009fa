// The client's audio sessions where the machine has no audio device: volume controls that keep
// their mute state and record each change, installed as the source of the default device's session
// for as long as the stand-in lives. With `present` false it stands for a machine without a device.
#pragma once

#include <audioclient.h>

#include <vector>

#include "framework/ComPtr.h"
#include "framework/ComRefCount.h"
#include "game/ClientAudioVolume.h"

namespace gametest {

class FakeAudioVolume final : public ISimpleAudioVolume, private ComRefCount {
public:
    static ComPtr<FakeAudioVolume> Create() { return ComPtr<FakeAudioVolume>::Adopt(new FakeAudioVolume()); }

    BOOL muted = FALSE;
    std::vector<BOOL> changes; // every SetMute, in order

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
    ULONG STDMETHODCALLTYPE Release() override { return ReleaseReference(); }
    HRESULT STDMETHODCALLTYPE SetMasterVolume(float, LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMasterVolume(float*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMute(BOOL mute, LPCGUID) override;
    HRESULT STDMETHODCALLTYPE GetMute(BOOL* mute) override;

private:
    FakeAudioVolume() = default;
    ~FakeAudioVolume() override = default;
};

class AudioDeviceStandIn {
public:
    explicit AudioDeviceStandIn(bool present);
    AudioDeviceStandIn(const AudioDeviceStandIn&) = delete;
    AudioDeviceStandIn& operator=(const AudioDeviceStandIn&) = delete;
    ~AudioDeviceStandIn();

    // The client's session on the first device.
    FakeAudioVolume& Volume() { return *m_sessions.front().Get(); }
    // Another device arrives and becomes the default; the client's session on it.
    FakeAudioVolume& PlugIn();

private:
    std::vector<ComPtr<FakeAudioVolume>> m_sessions{FakeAudioVolume::Create()}; // the last is the default's
    AudioVolumeSource m_previous;
};

} // namespace gametest
