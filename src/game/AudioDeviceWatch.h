// Tells a window, by a posted message, when an output device arrives or another one becomes the
// default. The system calls from a thread of its own; the window acts on its own thread.
#pragma once

#include <windows.h>

#include <mmdeviceapi.h>

#include "framework/ComPtr.h"

class AudioDeviceWatch {
public:
    // Watches for as long as this object lives; watches nothing where the machine has no audio
    // device system. Relies on COM being initialised on the thread.
    AudioDeviceWatch(HWND window, UINT message);
    AudioDeviceWatch(const AudioDeviceWatch&) = delete;
    AudioDeviceWatch& operator=(const AudioDeviceWatch&) = delete;
    ~AudioDeviceWatch();

private:
    ComPtr<IMMDeviceEnumerator> m_devices;
    ComPtr<IMMNotificationClient> m_client;
};
