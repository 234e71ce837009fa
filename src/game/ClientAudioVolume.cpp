#include "game/ClientAudioVolume.h"

#include <audiopolicy.h>
#include <mmdeviceapi.h>

#include <utility>

namespace {
AudioVolumeSource installedSource;

// The process's default session on the default output device.
ComPtr<ISimpleAudioVolume> SystemAudioVolume()
{
    ComPtr<IMMDeviceEnumerator> devices;
    ComPtr<IMMDevice> device;
    ComPtr<IAudioSessionManager> sessions;
    ComPtr<ISimpleAudioVolume> volume;
    if (SUCCEEDED(::CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER,
                                     __uuidof(IMMDeviceEnumerator), devices.PutVoid())) &&
        SUCCEEDED(devices->GetDefaultAudioEndpoint(eRender, eConsole, device.Put())) &&
        SUCCEEDED(device->Activate(__uuidof(IAudioSessionManager), CLSCTX_INPROC_SERVER, nullptr,
                                   sessions.PutVoid()))) {
        sessions->GetSimpleAudioVolume(nullptr, FALSE, volume.Put());
    }
    return volume;
}
} // namespace

AudioVolumeSource SetAudioVolumeSource(AudioVolumeSource source)
{
    return std::exchange(installedSource, std::move(source));
}

ComPtr<ISimpleAudioVolume> ClientAudioVolume()
{
    return installedSource ? installedSource() : SystemAudioVolume();
}
