/*
 * Gives the client's audio session from an installed source, else from the system on each call.
 * The system path goes from the device enumerator to the default render endpoint for the console
 * role, then to its session manager and the simple volume of the process's default session. Each
 * step runs only after the one before succeeds.
 */
#include "game/ClientAudioVolume.h"

#include <audiopolicy.h>
#include <mmdeviceapi.h>

#include <memory>
#include <utility>

namespace {
// Empty until SetAudioVolumeSource installs one.
AudioVolumeSource installedSource;

struct CoTaskMemFreer {
    void operator()(void* memory) const { ::CoTaskMemFree(memory); }
};

std::wstring IdOf(IMMDevice& device)
{
    wchar_t* id = nullptr;
    // A failed GetId leaves the id empty.
    if (FAILED(device.GetId(&id))) {
        return {};
    }
    // The system's string is freed with CoTaskMemFree once the return has copied it.
    const std::unique_ptr<wchar_t, CoTaskMemFreer> held(id);
    return id;
}

// The process's default session on the default output device.
DeviceAudioSession SystemAudioVolume()
{
    ComPtr<IMMDeviceEnumerator> devices;
    ComPtr<IMMDevice> device;
    ComPtr<IAudioSessionManager> sessions;
    DeviceAudioSession session;
    if (SUCCEEDED(::CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER,
                                     __uuidof(IMMDeviceEnumerator), devices.PutVoid())) &&
        SUCCEEDED(devices->GetDefaultAudioEndpoint(eRender, eConsole, device.Put())) &&
        SUCCEEDED(device->Activate(__uuidof(IAudioSessionManager), CLSCTX_INPROC_SERVER, nullptr,
                                   sessions.PutVoid()))) {
        session.device = IdOf(*device.Get());
        // The result is not checked: the device id can be set while volume stays empty.
        sessions->GetSimpleAudioVolume(nullptr, FALSE, session.volume.Put());
    }
    return session;
}
} // namespace

AudioVolumeSource SetAudioVolumeSource(AudioVolumeSource source)
{
    return std::exchange(installedSource, std::move(source));
}

DeviceAudioSession ClientAudioVolume()
{
    // An empty std::function tests false, so the system is asked.
    return installedSource ? installedSource() : SystemAudioVolume();
}
