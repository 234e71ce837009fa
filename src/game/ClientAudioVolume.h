// The volume control of the client's own audio session: its share of the default output
// device, as the system's volume mixer shows it, not the system volume. Each output device has
// a session of its own, known by the device's id. Where it comes from is replaceable, so tests
// can stand in for a machine's audio devices.
#pragma once

#include <audioclient.h>

#include <functional>
#include <string>

#include "framework/ComPtr.h"

// The client's session on one output device; no volume where there is none.
struct DeviceAudioSession {
    std::wstring device; // the device's id
    ComPtr<ISimpleAudioVolume> volume;
};

using AudioVolumeSource = std::function<DeviceAudioSession()>;

// Installs the source for every later lookup; an empty one restores the system's. Returns the
// source that was installed before.
AudioVolumeSource SetAudioVolumeSource(AudioVolumeSource source);

// The session on the default output device, from the installed source, else from the system;
// no volume where the machine has no such device. Relies on COM being initialised on the thread.
DeviceAudioSession ClientAudioVolume();
